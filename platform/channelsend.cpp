#include "channelsend.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace platform {

namespace {

// A folder only this user can enter: $XDG_RUNTIME_DIR, else /tmp/tramelle-<uid>, which is
// refused when it is a link or belongs to someone else (anybody can create names in /tmp).
std::string privateFolder() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && *runtime) {
        struct stat st {};
        if (::stat(runtime, &st) == 0 && S_ISDIR(st.st_mode))
            return runtime;
    }
    const std::string folder = "/tmp/tramelle-" + std::to_string(unsigned(::getuid()));
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return {};
    struct stat st {};
    if (::lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid() ||
        (st.st_mode & 0077) != 0)
        return {};
    return folder;
}

void putWord(std::string& bytes, std::uint32_t value) {
    for (int k = 0; k < 4; ++k) bytes.push_back(char((value >> (8 * k)) & 0xff));
}

bool waitFor(int fd, short events, int timeoutMs) {
    pollfd p{fd, events, 0};
    int r;
    do r = ::poll(&p, 1, timeoutMs);
    while (r < 0 && errno == EINTR);
    return r > 0 && (p.revents & events);
}

// A socket connected to the class's channel, or -1 with errno telling why not.
int connectTo(std::string_view windowClass) {
    const std::string path = channelPath(windowClass);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.empty() || path.size() >= sizeof(address.sun_path)) {
        errno = ENAMETOOLONG;
        return -1;
    }
    std::memcpy(address.sun_path, path.data(), path.size());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return -1;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 && errno != EAGAIN) {
        const int why = errno;
        ::close(fd);
        errno = why;
        return -1;
    }
    return fd;
}

}  // namespace

std::string channelPath(std::string_view windowClass) {
    const std::string folder = privateFolder();
    if (folder.empty())
        return {};
    return folder + "/tramelle-" + std::string(windowClass);
}

std::string channelFrame(std::uint32_t message, std::string_view payload) {
    std::string frame;
    putWord(frame, message);
    putWord(frame, std::uint32_t(payload.size()));
    frame.append(payload);
    return frame;
}

SendResult sendFrame(std::string_view windowClass, std::uint32_t message, std::string_view payload,
                     int timeoutMs) {
    if (payload.size() > kMaxPayload)
        return SendResult::Failed;
    const int fd = connectTo(windowClass);
    // A local socket connects at once or not at all: no listener gives ENOENT (no socket) or
    // ECONNREFUSED (a socket left by a process that died).
    if (fd < 0)
        return errno == ENOENT || errno == ECONNREFUSED ? SendResult::NoListener : SendResult::Failed;
    const std::string frame = channelFrame(message, payload);
    std::size_t sent = 0;
    while (sent < frame.size()) {
        const ssize_t n = ::send(fd, frame.data() + sent, frame.size() - sent, MSG_NOSIGNAL);
        if (n > 0) {
            sent += std::size_t(n);
        } else if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
            if (!waitFor(fd, POLLOUT, timeoutMs))
                break;
        } else {
            break;
        }
    }
    ::close(fd);
    return sent == frame.size() ? SendResult::Sent : SendResult::Failed;
}

bool channelListening(std::string_view windowClass) {
    const int fd = connectTo(windowClass);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

}  // namespace platform
