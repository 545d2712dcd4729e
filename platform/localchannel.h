#pragma once
// The local channel between the suite's programs: the stand-in for posting a window message to a
// window found by its class. A window "listens" as a per-user local socket named after its class
// ("tramelle-TForm1") in $XDG_RUNTIME_DIR, or, without one, in a private folder
// /tmp/tramelle-<uid> (mode 0700, owned by the user). Sending a message is connecting to that
// socket and writing one frame; nobody listening is the "window not found" case.
//
// The frame is in channelsend.h.
#include <QByteArray>
#include <QObject>
#include <QString>
#include <cstdint>

#include "channelsend.h"

class QLocalServer;
class QLocalSocket;

namespace platform {

// The socket path of a window class; empty when no private folder can be had.
QString localChannelPath(const QString& windowClass);

// Sends one frame to the window of that class. Never waits longer than timeoutMs, and returns at
// once when nobody listens. Needs no application object (the validator starts without one).
SendResult sendToWindow(const QString& windowClass, std::uint32_t message, const QByteArray& payload,
                        int timeoutMs = 2000);

// Whether a window of that class is listening now.
bool windowExists(const QString& windowClass);

// A window listening on its class's socket. Each frame received is emitted as messageReceived.
class LocalChannelListener : public QObject {
    Q_OBJECT
public:
    explicit LocalChannelListener(QObject* parent = nullptr);
    ~LocalChannelListener() override;

    // Starts listening; false when another live window of the class already listens or the
    // socket cannot be made. A stale socket left by a dead process is replaced.
    bool listen(const QString& windowClass);
    void close();
    bool isListening() const;

signals:
    void messageReceived(quint32 message, const QByteArray& payload);

private:
    void accept();
    void readFrames(QLocalSocket* socket);

    QLocalServer* server_ = nullptr;
};

}  // namespace platform
