/*
 * Draws the preview box's picture: a still image scaled into the widget through fitPicture, or the
 * current frame of a movie it owns, centred at its own size. Each show call clears first, so only
 * one of the two is held at a time, and paintEvent and pictureRect choose by whether a movie is
 * set.
 */
#include "picturepreview.h"

#include <QMovie>
#include <QPainter>

#include "browserrules.h"

namespace filebrowser {

PicturePreview::PicturePreview(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("picturePreview"));
    setAccessibleName(QStringLiteral("Aperçu"));
}

void PicturePreview::showPicture(const QImage& picture, QSize natural) {
    clear();
    picture_ = QPixmap::fromImage(picture);
    natural_ = natural;
    update();
}

void PicturePreview::showAnimation(QMovie* movie) {
    clear();
    movie_ = movie;
    // Reparented so the movie is freed with the preview; clear stops it and deletes it later.
    movie_->setParent(this);
    // Each new frame repaints the widget.
    connect(movie_, &QMovie::frameChanged, this, qOverload<>(&QWidget::update));
    movie_->start();
    update();
}

void PicturePreview::clear() {
    picture_ = QPixmap();
    natural_ = QSize();
    if (movie_) {
        movie_->stop();
        movie_->deleteLater();
        movie_ = nullptr;
    }
    update();
}

QSize PicturePreview::naturalSize() const {
    // For a movie the size is that of its current frame.
    if (movie_)
        return movie_->currentPixmap().size();
    return natural_;
}

// A still picture is fitted into the box; an animation keeps its own size, centred, and is cut
// where it is larger than the box.
QRect PicturePreview::pictureRect() const {
    const QSize natural = naturalSize();
    if (movie_) {
        // A 200 by 150 frame in a 180 by 102 widget starts at x -10, y -24, so its edges are cut
        // evenly.
        return QRect(QPoint((width() - natural.width()) / 2, (height() - natural.height()) / 2), natural);
    }
    return fitPicture(natural, size(), true);
}

void PicturePreview::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRect target = pictureRect();
    if (movie_)
        painter.drawPixmap(target, movie_->currentPixmap());
    else if (!picture_.isNull())
        painter.drawPixmap(target, picture_);
}

}  // namespace filebrowser
