#include "atomicfile.h"

#include <QFile>
#include <QSaveFile>
#include <cerrno>

#include "fileerrors.h"

namespace platform {

namespace {

// The system's error number is read right after the call that failed, before anything else can
// change it; it says more than Qt's kind of failure ("disk full" rather than "write error").
void sayWhy(const QFileDevice& file, int systemError, QString* error) {
    if (error)
        *error = fileErrorText(file.error(), systemError);
}

}  // namespace

bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error) {
    QSaveFile file(path);
    // Write through to the target when the folder does not let us create a temporary file
    // beside it would lose atomicity; refuse instead.
    file.setDirectWriteFallback(false);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) {
        sayWhy(file, errno, error);
        return false;
    }
    // QSaveFile::commit() renames a short file into place when the last buffered write failed
    // (disk full, file size limit): flush first and check, so a failed write is never a success.
    errno = 0;
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        sayWhy(file, errno, error);
        file.cancelWriting();
        return false;
    }
    errno = 0;
    if (!file.commit()) {
        sayWhy(file, errno, error);
        return false;
    }
    return true;
}

bool readWholeFile(const QString& path, QByteArray* bytes, QString* error) {
    QFile file(path);
    errno = 0;
    if (!file.open(QIODevice::ReadOnly)) {
        sayWhy(file, errno, error);
        return false;
    }
    *bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        sayWhy(file, errno, error);
        return false;
    }
    return true;
}

}  // namespace platform
