/*
 * Computes where the site map draws the home box, each row of boxes under a parent with the lines
 * that join them, and how much the map grows to hold a new box.
 */
#include "maplayout.h"

#include <algorithm>

namespace site {

QRect homeBoxRect(int windowWidth) {
    return QRect(windowWidth / 2 - 75, 20, 150, 60);
}

// Worked: the home box of an 800-wide window is (325, 20, 150, 60), so its centre is 400 and its
// bottom 80. Three boxes then give y = 105, a horizontal line starting at 294 and 212 pixels long,
// box tops at 117 and lefts 249, 355 and 461. Those boxes are 90 wide, so their centres 294, 400
// and 506 meet the line's ends.
RowLayout rowLayout(const QRect& parent, int parentRowBottom, bool parentIsHome, int boxCount) {
    RowLayout row;
    const int parentBottom = parent.top() + parent.height();
    const int centre = parent.left() + parent.width() / 2;
    // The new row starts below the lowest box of the parent's row.
    const int below = parentIsHome ? 0 : std::max(0, parentRowBottom - parentBottom);
    const int y = parentBottom + below + 25;
    row.horizontalLine = QRect(std::max(53, centre - 53 * (boxCount - 1)), y, (boxCount - 1) * kBoxSpacing, 1);
    row.verticalLine = QRect(centre, parentBottom, 1, below + 25);
    row.boxTop = y + 12;
    const int first = std::max(8, centre + 8 - 53 * boxCount);
    for (int i = 0; i < boxCount; ++i) row.boxLefts.push_back(first + kBoxSpacing * i);
    return row;
}

QRect stubRect(const QRect& box) {
    return QRect(box.left() + box.width() / 2, box.top() - 11, 1, 12);
}

QSize grownCanvas(QSize canvas, const QRect& box) {
    const int bottom = box.top() + box.height();
    const int right = box.left() + box.width();
    if (canvas.height() < bottom)
        canvas.setHeight(canvas.height() + bottom + 20);
    if (canvas.width() < right)
        canvas.setWidth(canvas.width() + right + 8);
    return canvas;
}

}  // namespace site
