/*
 * Turns the native folder paths into QStrings and seeds the user's program folder. The seeding
 * copies each missing file of the resources' "home" tree, keeping subfolders. It also records the
 * validator's path in the local machine hive when that entry is absent.
 */
#include "paths.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include "atomicfile.h"
#include "folders.h"
#include "registry.h"

namespace platform {

namespace {

// The bytes are decoded with Qt's file-name encoding.
QString fromPath(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

}  // namespace

QString programFolder() { return fromPath(programFolderPath()); }

QString executableFolder() { return fromPath(executableFolderPath()); }

QString resourcesFolder() { return fromPath(resourcesFolderPath()); }

bool seedProgramFolder() {
    const QString home = programFolder();
    if (!QDir().mkpath(home)) return false;
    const QString seed = resourcesFolder() + QStringLiteral("home");
    QDirIterator it(seed, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        // The relative layout is kept. For example, seed's "a/b.ini" becomes the program folder's
        // "a/b.ini".
        const QString target = home + QDir(seed).relativeFilePath(source);
        if (QFileInfo::exists(target)) continue;
        QDir().mkpath(QFileInfo(target).absolutePath());
        QByteArray bytes;
        // A file that cannot be read or written is skipped, and the result stays true.
        if (readWholeFile(source, &bytes)) writeFileAtomically(target, bytes);
    }
    const QString appPathsKey = QString::fromLatin1(kValidatorAppPathsKey);
    // An empty name addresses the key's default value.
    if (!Registry::read(Hive::LocalMachine, appPathsKey, QString()))
        Registry::write(Hive::LocalMachine, appPathsKey, QString(), home + QStringLiteral("syntaxe/tramellehtml"));
    return true;
}

}  // namespace platform
