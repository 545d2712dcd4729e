/*
 * Opens a platform local channel under the given window class and only counts what arrives;
 * listening() reports whether that channel is listening.
 */
#include "channellistener.h"

#include "platform/localchannel.h"

namespace shell {

ChannelListener::ChannelListener(const QString& windowClass, QObject* parent)
    : QObject(parent), listener_(new platform::LocalChannelListener(this)) {
    connect(listener_, &platform::LocalChannelListener::messageReceived, this, [this] { ++dropped_; });
    listener_->listen(windowClass);
}

bool ChannelListener::listening() const {
    return listener_->isListening();
}

}  // namespace shell
