#include "localchannel.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>

namespace platform {

namespace {

// A folder only this user can enter: $XDG_RUNTIME_DIR, else /tmp/tramelle-<uid>, which is
// refused when it is a link or belongs to someone else (anybody can create names in /tmp).
QString privateFolder() {
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty()) {
        struct stat st {};
        if (::stat(runtime.constData(), &st) == 0 && S_ISDIR(st.st_mode))
            return QFile::decodeName(runtime);
    }
    const QByteArray folder = "/tmp/tramelle-" + QByteArray::number(uint(::getuid()));
    if (::mkdir(folder.constData(), 0700) != 0 && errno != EEXIST)
        return {};
    struct stat st {};
    if (::lstat(folder.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid() ||
        (st.st_mode & 0077) != 0)
        return {};
    return QFile::decodeName(folder);
}

void putWord(QByteArray& bytes, std::uint32_t value) {
    for (int k = 0; k < 4; ++k) bytes.append(char((value >> (8 * k)) & 0xff));
}

// The sender and the listener live in separate files so that a program that only sends (the
// validator) does not load the network library.
bool waitFor(int fd, short events, int timeoutMs) {
    pollfd p{fd, events, 0};
    int r;
    do r = ::poll(&p, 1, timeoutMs);
    while (r < 0 && errno == EINTR);
    return r > 0 && (p.revents & events);
}

}  // namespace

QString localChannelPath(const QString& windowClass) {
    const QString folder = privateFolder();
    if (folder.isEmpty())
        return {};
    return folder + QStringLiteral("/tramelle-") + windowClass;
}

QByteArray encodeFrame(std::uint32_t message, const QByteArray& payload) {
    QByteArray frame;
    putWord(frame, message);
    putWord(frame, std::uint32_t(payload.size()));
    frame.append(payload);
    return frame;
}

SendResult sendToWindow(const QString& windowClass, std::uint32_t message, const QByteArray& payload,
                        int timeoutMs) {
    if (std::uint32_t(payload.size()) > kMaxPayload)
        return SendResult::Failed;
    const QByteArray path = QFile::encodeName(localChannelPath(windowClass));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || std::size_t(path.size()) >= sizeof(address.sun_path))
        return SendResult::Failed;
    std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));

    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return SendResult::Failed;
    SendResult result = SendResult::Failed;
    // A local socket connects at once or not at all: no listener gives ENOENT (no socket) or
    // ECONNREFUSED (a socket left by a process that died).
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
        const int why = errno;
        ::close(fd);
        return why == ENOENT || why == ECONNREFUSED ? SendResult::NoListener : SendResult::Failed;
    }
    const QByteArray frame = encodeFrame(message, payload);
    qsizetype sent = 0;
    while (sent < frame.size()) {
        const ssize_t n =
            ::send(fd, frame.constData() + sent, std::size_t(frame.size() - sent), MSG_NOSIGNAL);
        if (n > 0) {
            sent += n;
        } else if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
            if (!waitFor(fd, POLLOUT, timeoutMs))
                break;
        } else {
            break;
        }
    }
    if (sent == frame.size())
        result = SendResult::Sent;
    ::close(fd);
    return result;
}

bool windowExists(const QString& windowClass) {
    const QByteArray path = QFile::encodeName(localChannelPath(windowClass));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || std::size_t(path.size()) >= sizeof(address.sun_path))
        return false;
    std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return false;
    const bool live =
        ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 || errno == EAGAIN;
    ::close(fd);
    return live;
}

}  // namespace platform
