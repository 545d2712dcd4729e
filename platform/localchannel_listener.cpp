/*
 * Listens on a local socket whose path comes from a window class, and cuts each connection's byte
 * stream into framed messages. listen() refuses when the path is empty or a window of that class
 * already exists, and it starts with a fresh server. accept() hooks every pending socket to
 * readFrames() through readyRead. Each frame is an 8-byte header of two little-endian 32-bit
 * words, a first word and a payload length, followed by that many payload bytes. The first word
 * and the payload of each whole frame go out through messageReceived.
 */
#include "localchannel.h"

#include <QLocalServer>
#include <QLocalSocket>

namespace platform {

namespace {

// The caller must have at least four bytes from at. For example, bytes 01 02 00 00 give 0x0201 =
// 513.
std::uint32_t wordAt(const QByteArray& bytes, int at) {
    std::uint32_t value = 0;
    for (int k = 0; k < 4; ++k) value |= std::uint32_t(std::uint8_t(bytes[at + k])) << (8 * k);
    return value;
}

}  // namespace

LocalChannelListener::LocalChannelListener(QObject* parent) : QObject(parent) {}

LocalChannelListener::~LocalChannelListener() {
    close();
}

bool LocalChannelListener::listen(const QString& windowClass) {
    // Any earlier server is dropped first, so at most one is owned.
    close();
    const QString path = localChannelPath(windowClass);
    if (path.isEmpty() || windowExists(windowClass))
        return false;
    // A leftover socket file at the path would make listen() fail, so it is removed first.
    QLocalServer::removeServer(path);  // a socket left by a process that died
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(path)) {
        delete server_;
        server_ = nullptr;
        return false;
    }
    connect(server_, &QLocalServer::newConnection, this, &LocalChannelListener::accept);
    return true;
}

void LocalChannelListener::close() {
    if (!server_)
        return;
    server_->close();
    delete server_;
    server_ = nullptr;
}

bool LocalChannelListener::isListening() const {
    return server_ && server_->isListening();
}

void LocalChannelListener::accept() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readFrames(socket); });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // Bytes can arrive before readyRead is connected, so they are read now.
        readFrames(socket);
    }
}

void LocalChannelListener::readFrames(QLocalSocket* socket) {
    // Frames may arrive in pieces: nothing is taken before a whole frame is there.
    for (;;) {
        const QByteArray head = socket->peek(8);
        if (head.size() < 8)
            return;
        const std::uint32_t length = wordAt(head, 4);
        // The length is checked before waiting for the payload, so a huge length aborts at once
        // and is never buffered.
        if (length > kMaxPayload) {
            socket->abort();
            return;
        }
        // For example, a length of 10 waits until 18 bytes are available.
        if (socket->bytesAvailable() < qint64(8 + length))
            return;
        // The header is consumed only once the whole frame is there. head, from peek, still holds
        // both words.
        socket->read(8);
        const QByteArray payload = socket->read(qint64(length));
        emit messageReceived(wordAt(head, 0), payload);
    }
}

}  // namespace platform
