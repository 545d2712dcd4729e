#pragma once
// The built-in viewer's history. It is the list of the address box: every page the viewer shows
// is put there, and the history buttons move a position through it. While the editor itself
// moves through the history, the pages it shows are not added again.
#include <QSet>
#include <QStringList>

namespace preview {

class ViewerHistory {
public:
    const QStringList& items() const { return items_; }
    int position() const { return position_; }
    int count() const { return int(items_.size()); }

    // A page is being shown. Unknown addresses are appended; an address already there is appended
    // once more when the user got to it, so following a link back to an earlier page puts it at
    // the end; when the history buttons got to it nothing changes. Returns the position.
    int pageShown(const QString& address);

    // The address one step back or forward, or nothing at either end; the position moves.
    bool stepBack();
    bool stepForward();
    QString current() const { return position_ >= 0 && position_ < count() ? items_[position_] : QString(); }

    // Set while the history buttons show a page.
    bool moving() const { return moving_; }
    void setMoving(bool moving) { moving_ = moving; }

private:
    QStringList items_;
    QSet<QString> known_;
    int position_ = 0;
    bool moving_ = false;
};

}  // namespace preview
