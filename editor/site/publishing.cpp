/*
 * Wires the Site menu's publishing commands. The FTP client's path is read from the current user's
 * registry, and a shipped client is registered only when none is. The FTP command pops a menu
 * whose entries start that client detached with mode arguments, and the referencing command starts
 * a program from the site programs folder. Each command is hidden, with the separator before it,
 * when its program is absent.
 */
#include "publishing.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QMenu>
#include <QProcess>

#include "platform/paths.h"
#include "platform/registry.h"
#include "shell/editorhost.h"

namespace site {

namespace {

// The separator a command of the table stands after, if it has one.
QAction* separatorBefore(QAction* command) {
    // A command may sit in several menus; the first menu where a separator directly precedes it
    // decides.
    for (QObject* owner : command->associatedObjects()) {
        auto* menu = qobject_cast<QMenu*>(owner);
        if (!menu)
            continue;
        const QList<QAction*> actions = menu->actions();
        const qsizetype at = actions.indexOf(command);
        if (at > 0 && actions[at - 1]->isSeparator())
            return actions[at - 1];
    }
    return nullptr;
}

void showCommand(QAction* command, bool shown) {
    command->setVisible(shown);
    if (QAction* separator = separatorBefore(command))
        separator->setVisible(shown);
}

QMenu* menuOf(QAction* command) {
    for (QObject* owner : command->associatedObjects())
        if (auto* menu = qobject_cast<QMenu*>(owner))
            return menu;
    return nullptr;
}

}  // namespace

QString siteProgramsFolder() {
    // The environment variable, when set, replaces the executable's folder and gets a trailing '/'
    // so that file names can be appended directly.
    QString folder = qEnvironmentVariable("TRAMELLE_SITE_PROGRAMS");
    if (folder.isEmpty())
        return platform::executableFolder();
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

QString shippedFtpClient() {
    return siteProgramsFolder() + QStringLiteral("filovent");
}

QString referencingProgram() {
    return siteProgramsFolder() + QStringLiteral("tramelle-ref");
}

QString ftpClientPath() {
    return platform::Registry::read(platform::Hive::CurrentUser, kFtpClientKey, kFtpClientValue).value_or(QString());
}

bool ftpClientInstalled() {
    const QString path = ftpClientPath();
    // A registered path counts only when that file exists.
    return !path.isEmpty() && QFileInfo(path).isFile();
}

void registerShippedFtpClient() {
    // Any registered path is kept, even one to a missing file; the shipped client is written only
    // when it is executable.
    if (!ftpClientPath().isEmpty())
        return;
    const QString shipped = shippedFtpClient();
    if (QFileInfo(shipped).isExecutable())
        platform::Registry::write(platform::Hive::CurrentUser, kFtpClientKey, kFtpClientValue, shipped);
}

// Owned by the host through QObject parenting. The FTP command's visibility is decided once here,
// while the referencing entry is checked again each time its menu opens.
Publishing::Publishing(shell::EditorHost& host) : QObject(&host), host_(host) {
    clientInstalled_ = ftpClientInstalled();
    buildFtpMenu();

    QAction* ftp = host_.command("siteFtp");
    // The menu opens at a fixed point in screen coordinates.
    host_.setCommandHandler("siteFtp", [this] { ftpMenu_->exec(QPoint(320, 100)); });
    showCommand(ftp, clientInstalled_);

    host_.setCommandHandler("siteReferencing", [] { startReferencing(); });
    if (QMenu* siteMenu = menuOf(host_.command("siteReferencing")))
        connect(siteMenu, &QMenu::aboutToShow, this, &Publishing::refreshReferencingEntry);
    refreshReferencingEntry();
}

void Publishing::buildFtpMenu() {
    ftpMenu_ = new QMenu(host_.window());
    ftpMenu_->setObjectName(QStringLiteral("ftpMenu"));
    QAction* direct = ftpMenu_->addAction(QStringLiteral("Gestion directe FTP..."), this, [] {
        startFtpClient({QStringLiteral("tramelle"), QFileInfo(QApplication::applicationFilePath()).absoluteFilePath()});
    });
    direct->setObjectName(QStringLiteral("ftpDirect"));
    ftpMenu_->addSeparator();
    QMenu* update = ftpMenu_->addMenu(QStringLiteral("Mise à jour du serveur"));
    update->setObjectName(QStringLiteral("ftpUpdateMenu"));
    QAction* changed = update->addAction(QStringLiteral("Envoyer les fichiers modifiés depuis le dernier envoi..."),
                                         this, [] { startFtpClient({QStringLiteral("mise_a_jour")}); });
    changed->setObjectName(QStringLiteral("ftpSendChanged"));
    QAction* whole = update->addAction(QStringLiteral("Envoyer le site en entier..."), this,
                                       [] { startFtpClient({QStringLiteral("entier")}); });
    whole->setObjectName(QStringLiteral("ftpSendWhole"));
}

void Publishing::startFtpClient(const QStringList& arguments) {
    // The path is read again at each start, so a registry change made after construction is
    // followed; with no path registered, nothing runs.
    const QString client = ftpClientPath();
    if (!client.isEmpty())
        QProcess::startDetached(client, arguments);
}

void Publishing::startReferencing() {
    QProcess::startDetached(referencingProgram(), {});
}

void Publishing::refreshReferencingEntry() {
    showCommand(host_.command("siteReferencing"), QFileInfo(referencingProgram()).isExecutable());
}

}  // namespace site
