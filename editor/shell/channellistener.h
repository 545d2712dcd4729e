#pragma once
// The main window's local channel. The validator announces the end of a check to the window
// named TForm1; the editor relies on the end of the validator's process instead, so whatever
// arrives is read and dropped. Listening keeps the validator from reporting that nobody heard it.
#include <QObject>
#include <QString>

class QLocalServer;

namespace shell {

// The socket path of a channel, the one the validator sends to: in $XDG_RUNTIME_DIR, or in a
// private folder of the user under /tmp when there is no runtime folder.
QString channelPath(const QString& name);

class ChannelListener : public QObject {
    Q_OBJECT
public:
    explicit ChannelListener(const QString& name, QObject* parent = nullptr);
    bool listening() const;
    // Messages received so far (each dropped at once).
    int messagesDropped() const { return dropped_; }

private:
    QLocalServer* server_;
    int dropped_ = 0;
};

}  // namespace shell
