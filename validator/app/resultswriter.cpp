#include "resultswriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace validator {

ResultsWriter::~ResultsWriter() {
    discard();
}

void ResultsWriter::discard() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!temporary_.empty()) {
        ::unlink(temporary_.c_str());
        temporary_.clear();
    }
}

bool ResultsWriter::open(const std::string& path) {
    discard();
    path_ = path;
    // The results are a file that replaces any old one: a folder (or a link to one) standing
    // there cannot be opened as the results file, and is left alone.
    struct stat existing {};
    if (::stat(path_.c_str(), &existing) == 0 && S_ISDIR(existing.st_mode)) {
        errno = EISDIR;
        return false;
    }
    // A new name beside the results, made by this program alone (O_EXCL): created with the mode
    // any new file of the user gets, the umask applied by the system. (Reading the umask to set
    // the mode afterwards would change it for a moment, for every thread of the program.)
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = path_ + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
        fd_ = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd_ >= 0) {
            temporary_ = name;
            return true;
        }
        if (errno != EEXIST)
            return false;
    }
    return false;
}

bool ResultsWriter::commit(std::string_view bytes) {
    if (fd_ < 0)
        return false;
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd_, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        written += std::size_t(n);
    }
    const bool closed = ::close(fd_) == 0;
    fd_ = -1;
    if (written != bytes.size() || !closed || !putInPlace()) {
        discard();
        return false;
    }
    temporary_.clear();
    return true;
}

// Replacing an existing file by renaming another over it makes ext4 write the new file's blocks
// out at once (its guard for files replaced that way), which costs more than checking a small
// page. Exchanging the two names is just as atomic and spares it; the old results, left under the
// temporary name, are then removed. Anything but a regular file in the way takes a plain rename.
bool ResultsWriter::putInPlace() {
    struct stat existing {};
    if (::lstat(path_.c_str(), &existing) == 0 && S_ISREG(existing.st_mode) &&
        ::renameat2(AT_FDCWD, temporary_.c_str(), AT_FDCWD, path_.c_str(), RENAME_EXCHANGE) == 0) {
        if (::unlink(temporary_.c_str()) == 0)
            return true;
        // Not the old results after all (it changed meanwhile): everything back as it was.
        ::renameat2(AT_FDCWD, temporary_.c_str(), AT_FDCWD, path_.c_str(), RENAME_EXCHANGE);
        return false;
    }
    return ::rename(temporary_.c_str(), path_.c_str()) == 0;
}

}  // namespace validator
