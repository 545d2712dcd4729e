#include "paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include "atomicfile.h"
#include "registry.h"

namespace platform {

namespace {

QString withSlash(QString folder) {
    if (!folder.endsWith(u'/')) folder += u'/';
    return folder;
}

}  // namespace

QString programFolder() {
    const QString home = qEnvironmentVariable("TRAMELLE_HOME");
    if (!home.isEmpty()) return withSlash(QDir(home).absolutePath());
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (config.isEmpty()) config = QDir::homePath() + QStringLiteral("/.config");
    return withSlash(config + QStringLiteral("/tramelle"));
}

QString executableFolder() {
    if (QCoreApplication::instance()) return withSlash(QCoreApplication::applicationDirPath());
    // Without an application object (the validator's light start), ask the kernel.
    return withSlash(QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).absolutePath());
}

QString resourcesFolder() {
    const QString explicitFolder = qEnvironmentVariable("TRAMELLE_RESOURCES");
    if (!explicitFolder.isEmpty()) return withSlash(QDir(explicitFolder).absolutePath());
    return withSlash(QDir(executableFolder() + QStringLiteral("../share/tramelle")).absolutePath());
}

bool seedProgramFolder() {
    const QString home = programFolder();
    if (!QDir().mkpath(home)) return false;
    const QString seed = resourcesFolder() + QStringLiteral("home");
    QDirIterator it(seed, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = home + QDir(seed).relativeFilePath(source);
        if (QFileInfo::exists(target)) continue;
        QDir().mkpath(QFileInfo(target).absolutePath());
        QByteArray bytes;
        if (readWholeFile(source, &bytes)) writeFileAtomically(target, bytes);
    }
    const QString appPathsKey = QString::fromLatin1(kValidatorAppPathsKey);
    if (!Registry::read(Hive::LocalMachine, appPathsKey, QString()))
        Registry::write(Hive::LocalMachine, appPathsKey, QString(), home + QStringLiteral("syntaxe/tramellehtml"));
    return true;
}

}  // namespace platform
