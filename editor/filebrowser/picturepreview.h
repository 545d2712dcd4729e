#pragma once
// The picture of the file browser's preview box: a still picture fitted into the box and centred,
// or an animated GIF playing at its own size.
#include <QPixmap>
#include <QWidget>

class QMovie;

namespace filebrowser {

class PicturePreview : public QWidget {
    Q_OBJECT
public:
    explicit PicturePreview(QWidget* parent = nullptr);

    // natural: the picture's own size (picture may have been decoded smaller).
    void showPicture(const QImage& picture, QSize natural);
    // Takes the movie, which plays until the preview is cleared.
    void showAnimation(QMovie* movie);
    void clear();

    bool isEmpty() const { return picture_.isNull() && !movie_; }
    bool isAnimated() const { return movie_ != nullptr; }
    // The picture's own size, and where it is drawn in the widget.
    QSize naturalSize() const;
    QRect pictureRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
    QSize natural_;
    QMovie* movie_ = nullptr;
};

}  // namespace filebrowser
