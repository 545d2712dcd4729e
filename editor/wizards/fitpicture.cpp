#include "fitpicture.h"

namespace wizards {

namespace {

// Sizes multiply in 64 bits: a picture may be tens of thousands of pixels each way.
int scaled(int value, int numerator, int denominator) {
    return int(qint64(value) * numerator / denominator);
}

// The size that fits: the long side takes the box's length, the other follows in proportion;
// when the other side then overflows the box, it is the one that takes the box's length.
QSize fittedSize(QSize picture, QSize box) {
    const int w = picture.width(), h = picture.height();
    if (h >= w) {
        const int width = scaled(w, box.height(), h);
        if (width <= box.width())
            return {width, box.height()};
        return {box.width(), scaled(h, box.width(), w)};
    }
    const int height = scaled(h, box.width(), w);
    if (height <= box.height())
        return {box.width(), height};
    return {scaled(w, box.height(), h), box.height()};
}

}  // namespace

QRect fitPicture(QSize picture, QSize box, bool centre) {
    if (picture.isEmpty() || box.isEmpty())
        return {};
    if (picture.width() < box.width() && picture.height() < box.height())
        return {QPoint((box.width() - picture.width()) / 2, (box.height() - picture.height()) / 2), picture};
    const QSize size = fittedSize(picture, box);
    if (!centre)
        return {QPoint(0, 0), size};
    return {QPoint((box.width() - size.width()) / 2, (box.height() - size.height()) / 2), size};
}

}  // namespace wizards
