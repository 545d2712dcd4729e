#include "localchannel.h"

#include <QFile>

namespace platform {

// The sender and the listener live in separate files so that a program that only sends does not
// load the network library; the sending itself is plain C++ (channelsend.cpp).

QString localChannelPath(const QString& windowClass) {
    return QFile::decodeName(QByteArray::fromStdString(channelPath(windowClass.toStdString())));
}

SendResult sendToWindow(const QString& windowClass, std::uint32_t message, const QByteArray& payload,
                        int timeoutMs) {
    return sendFrame(windowClass.toStdString(), message, payload.toStdString(), timeoutMs);
}

bool windowExists(const QString& windowClass) {
    return channelListening(windowClass.toStdString());
}

}  // namespace platform
