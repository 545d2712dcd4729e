#pragma once
// The main window's local channel. The validator announces the end of a check to the window
// named TForm1; the editor relies on the end of the validator's process instead, so whatever
// arrives is received and dropped. Listening keeps the validator from reporting that nobody heard.
#include <QObject>
#include <QString>

namespace platform {
class LocalChannelListener;
}

namespace shell {

class ChannelListener : public QObject {
    Q_OBJECT
public:
    explicit ChannelListener(const QString& windowClass, QObject* parent = nullptr);
    bool listening() const;
    // Messages received so far, each dropped at once.
    int messagesDropped() const { return dropped_; }

private:
    platform::LocalChannelListener* listener_;
    int dropped_ = 0;
};

}  // namespace shell
