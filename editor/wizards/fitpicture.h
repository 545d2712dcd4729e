#pragma once
// Where a picture goes when it is shown in a box of fixed size: unscaled and centred when it is
// smaller than the box both ways, otherwise stretched to the largest size that fits with its
// proportions kept (the image wizard's preview and the file browser's preview share this).
#include <QRect>
#include <QSize>

namespace wizards {

// The place of a picture of natural size `picture` in a box of size `box`, in the box's
// coordinates. With centre, a scaled picture is centred in the box; without, it stands at the
// top-left corner. An empty picture or box gives an empty rectangle.
QRect fitPicture(QSize picture, QSize box, bool centre);

}  // namespace wizards
