#include "channellistener.h"

#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>

#include "platform/localchannel.h"

namespace shell {

QString channelPath(const QString& name) {
    // The very path the validator sends its notice to.
    return platform::localChannelPath(name);
}

namespace {

// Another live window already answers on this path.
bool someoneListens(const QString& path) {
    QLocalSocket probe;
    probe.connectToServer(path);
    const bool live = probe.waitForConnected(200);
    probe.abort();
    return live;
}

}  // namespace

ChannelListener::ChannelListener(const QString& name, QObject* parent)
    : QObject(parent), server_(new QLocalServer(this)) {
    const QString path = channelPath(name);
    if (someoneListens(path))
        return;
    QLocalServer::removeServer(path);  // a socket left by a window that died
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(path))
        return;
    connect(server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server_->nextPendingConnection()) {
            connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
                socket->readAll();
                ++dropped_;
            });
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

bool ChannelListener::listening() const {
    return server_->isListening();
}

}  // namespace shell
