#include "resultswriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFile>
#include <cstdio>
#include <cstdlib>

namespace validator {

ResultsWriter::~ResultsWriter() {
    discard();
}

void ResultsWriter::discard() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!temporary_.isEmpty()) {
        ::unlink(temporary_.constData());
        temporary_.clear();
    }
}

bool ResultsWriter::open(const QString& path) {
    discard();
    path_ = QFile::encodeName(path);
    QByteArray pattern = path_ + ".XXXXXX";
    fd_ = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd_ < 0)
        return false;
    temporary_ = pattern;
    // mkostemp makes the file private; give it the mode a new file of the user gets.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd_, 0666 & ~mask);
    return true;
}

bool ResultsWriter::commit(const QByteArray& bytes) {
    if (fd_ < 0)
        return false;
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd_, bytes.constData() + written, std::size_t(bytes.size() - written));
        if (n <= 0)
            break;
        written += n;
    }
    const bool closed = ::close(fd_) == 0;
    fd_ = -1;
    if (written != bytes.size() || !closed || ::rename(temporary_.constData(), path_.constData()) != 0) {
        discard();
        return false;
    }
    temporary_.clear();
    return true;
}

}  // namespace validator
