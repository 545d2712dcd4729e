/*
 * Keeps the address box's list and a position in it: pageShown appends pages, and the step methods
 * move the position without going past either end.
 */
#include "viewerhistory.h"

namespace preview {

// Example: with items [a,b] at position 1 and not moving, pageShown("a") gives [a,b,a] at position
// 2. While moving it leaves the list alone and returns 1. An unknown address is appended even
// while moving.
int ViewerHistory::pageShown(const QString& address) {
    if (!known_.contains(address) || !moving_) {
        items_.append(address);
        known_.insert(address);
        position_ = count() - 1;
    }
    return position_;
}

bool ViewerHistory::stepBack() {
    if (position_ <= 0)
        return false;
    --position_;
    return true;
}

// On an empty list, count()-1 is -1, so the position 0 cannot step forward.
bool ViewerHistory::stepForward() {
    if (position_ >= count() - 1)
        return false;
    ++position_;
    return true;
}

}  // namespace preview
