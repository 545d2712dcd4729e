/*
 * Gives each test a fresh temporary folder and uses environment variables to point the program's
 * home, registry, data, config and runtime folders under it. The program folder can also be seeded
 * as at a first start. Files are written and read directly with QFile, and settings go through
 * ProfileFile on the settings file in the home folder. When the temporary folder cannot be made,
 * nothing is redirected and isValid() reports it.
 */
#include "sandbox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/paths.h"
#include "platform/profile.h"

namespace test_support {

namespace {

void isolateFolders(const QString& root) {
    qputenv("TRAMELLE_HOME", (root + "/home").toUtf8());
    qputenv("TRAMELLE_REGISTRY", (root + "/registry").toUtf8());
    qputenv("XDG_DATA_HOME", (root + "/data").toUtf8());
    qputenv("XDG_CONFIG_HOME", (root + "/config").toUtf8());
    qputenv("XDG_RUNTIME_DIR", (root + "/run").toUtf8());
    QDir().mkpath(root + "/home");
    QDir().mkpath(root + "/run");
    // The runtime folder is made owner-only, as the XDG base directory rules require of
    // XDG_RUNTIME_DIR.
    QFile::setPermissions(root + "/run", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

}  // namespace

Sandbox::Sandbox(Seed seed) {
    if (!dir_.isValid())
        return;
    isolateFolders(dir_.path());
    if (seed == Seed::ProgramFolder)
        platform::seedProgramFolder();
}

Sandbox::~Sandbox() {
    // The program may have made a folder of this sandbox its working folder.
    QDir::setCurrent(QDir::tempPath());
}

QString Sandbox::path(const QString& relative) const {
    return relative.isEmpty() ? dir_.path() : dir_.filePath(relative);
}

QString Sandbox::write(const QString& relative, const QByteArray& bytes) const {
    const QString full = path(relative);
    QDir().mkpath(QFileInfo(full).absolutePath());
    QFile f(full);
    // A short write counts as a failure, and the empty path tells the caller.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        return {};
    return full;
}

QString Sandbox::script(const QString& relative, const QByteArray& body) const {
    // The body is written after a sh shebang line, then the owner gets execute permission on top
    // of the file's other permissions.
    const QString full = write(relative, "#!/bin/sh\n" + body);
    QFile::setPermissions(full, QFile::permissions(full) | QFile::ExeOwner);
    return full;
}

QByteArray Sandbox::read(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString Sandbox::settingsFile() const {
    return path("home/tramelle.cfg");
}

void Sandbox::setSetting(const QString& section, const QString& key, const QString& value) const {
    platform::ProfileFile(settingsFile()).writeString(section, key, value);
}

QString Sandbox::setting(const QString& section, const QString& key) const {
    return platform::ProfileFile(settingsFile()).readString(section, key);
}

}  // namespace test_support
