/*
 * Keeps each registry hive as an INI file read through IniDocument. Registry's static calls read a
 * fresh copy of the hive each time. Its writes and removes each go through a one-shot
 * RegistryBatch. A batch takes a flock on "<hive>.lock" and then loads the hive. It records
 * changes in memory and writes the whole file atomically on commit, only when something changed
 * and the lock was obtained.
 */
#include "registry.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "atomicfile.h"
#include "folders.h"

namespace platform {

namespace {

IniDocument loadHive(Hive hive) {
    QByteArray bytes;
    if (!readWholeFile(Registry::hiveFile(hive), &bytes)) return IniDocument();
    // Decoded as UTF-8 only, with no Windows-1252 fallback as profile files have.
    return IniDocument::fromText(QString::fromUtf8(bytes));
}

// An empty value name maps to "@", the default value.
QString valueName(const QString& name) { return name.isEmpty() ? QStringLiteral("@") : name; }

}  // namespace

// An advisory lock on a file beside the hive. The system drops it when the process ends, so a
// crash never leaves a stale lock, and taking it writes nothing to disk: the validator takes it at
// every start.
struct RegistryBatch::Lock {
    explicit Lock(const QString& path)
        : fd(::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {}
    ~Lock() {
        if (fd >= 0) ::close(fd);
    }
    // Polls every 5 ms until timeoutMs has passed. A file that failed to open never locks.
    bool tryLock(int timeoutMs) {
        if (fd < 0) return false;
        QElapsedTimer waited;
        waited.start();
        while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            if (waited.elapsed() >= timeoutMs) return false;
            QThread::msleep(5);
        }
        return true;
    }
    int fd;
};

QString Registry::folder() { return QFile::decodeName(QByteArray::fromStdString(registryFolderPath())); }

QString Registry::hiveFile(Hive hive) { return QFile::decodeName(QByteArray::fromStdString(hiveFilePath(hive))); }

// For example, "\\Software\\X\\" becomes "Software\\X".
QString Registry::normalizeKey(const QString& keyPath) {
    QString key = keyPath;
    while (key.startsWith(u'\\')) key.remove(0, 1);
    while (key.endsWith(u'\\')) key.chop(1);
    return key;
}

std::optional<QString> Registry::read(Hive hive, const QString& keyPath, const QString& name) {
    return loadHive(hive).rawValue(normalizeKey(keyPath), valueName(name));
}

bool Registry::keyExists(Hive hive, const QString& keyPath) {
    return loadHive(hive).hasSection(normalizeKey(keyPath));
}

QStringList Registry::valueNames(Hive hive, const QString& keyPath) {
    return loadHive(hive).keys(normalizeKey(keyPath));
}

bool Registry::write(Hive hive, const QString& keyPath, const QString& name, const QString& value) {
    // Even a single write takes the lock, reloads the hive and commits.
    RegistryBatch batch(hive);
    batch.write(keyPath, name, value);
    return batch.commit();
}

bool Registry::remove(Hive hive, const QString& keyPath, const QString& name) {
    RegistryBatch batch(hive);
    batch.remove(keyPath, name);
    return batch.commit();
}

RegistryBatch::RegistryBatch(Hive hive) : hive_(hive) {
    // The lock file lives in the registry folder, so the folder is made first. If it cannot be
    // made, locked_ stays false and any commit with changes fails.
    if (QDir().mkpath(Registry::folder())) {
        lock_ = new Lock(Registry::hiveFile(hive) + QStringLiteral(".lock"));
        locked_ = lock_->tryLock(10000);
    }
    // Loaded after the lock is taken, so the document holds the latest committed hive.
    doc_ = loadHive(hive);
}

// Closing the descriptor releases the lock. Uncommitted changes are dropped.
RegistryBatch::~RegistryBatch() { delete lock_; }

std::optional<QString> RegistryBatch::read(const QString& keyPath, const QString& name) const {
    return doc_.rawValue(Registry::normalizeKey(keyPath), valueName(name));
}

void RegistryBatch::write(const QString& keyPath, const QString& name, const QString& value) {
    const QString key = Registry::normalizeKey(keyPath);
    // An equal value leaves changed_ false, so commit() does not write.
    if (doc_.rawValue(key, valueName(name)) == value) return;
    doc_.setValue(key, valueName(name), value);
    changed_ = true;
}

void RegistryBatch::remove(const QString& keyPath, const QString& name) {
    if (doc_.removeKey(Registry::normalizeKey(keyPath), valueName(name))) changed_ = true;
}

bool RegistryBatch::commit() {
    // With no change there is nothing to write, so success is reported even without the lock.
    if (!changed_) return true;
    if (!locked_) return false;
    if (!writeFileAtomically(Registry::hiveFile(hive_), doc_.toText().toUtf8())) return false;
    // Reset so that a second commit with no new change writes nothing.
    changed_ = false;
    return true;
}

}  // namespace platform
