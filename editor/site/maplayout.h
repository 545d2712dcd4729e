#pragma once
// Where the site map puts its boxes and lines, in pixels of the map (y growing downwards): the
// home box at the top, and under an expanded box a row of boxes 106 pixels apart, centred under
// it and pushed right so that no box starts left of x = 8, with the lines that join them.
#include <QRect>
#include <QSize>
#include <vector>

namespace site {

inline constexpr int kBoxSpacing = 106;
inline constexpr int kBoxWidth = 90;
inline constexpr int kFirstBoxHeight = 60;
inline constexpr QSize kFirstCanvasSize{1280, 1024};

// The home box: 150 x 60 at the top, centred on the window's width.
QRect homeBoxRect(int windowWidth);

// The row under a parent box: its lines and where its boxes start (their height comes from their
// labels later).
struct RowLayout {
    QRect horizontalLine;     // over the row; empty for a single box
    QRect verticalLine;       // under the parent box
    int boxTop = 0;
    std::vector<int> boxLefts;
};
// parentRowBottom: the lowest bottom edge of the parent's row (ignored for the home box, which
// has a row of its own).
RowLayout rowLayout(const QRect& parent, int parentRowBottom, bool parentIsHome, int boxCount);

// The short line over a box, from the horizontal line down to it.
QRect stubRect(const QRect& box);

// The map grows when a box at its first size (90 x 60) reaches past its edges.
QSize grownCanvas(QSize canvas, const QRect& firstSizeBox);

// The height of a linked page's box: its label's height plus 35 (the label starts at 25).
inline int boxHeight(int labelHeight) {
    return labelHeight + 35;
}

}  // namespace site
