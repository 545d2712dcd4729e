// Filovent, the FTP client of Tramelle: publishes the current site of the site list with lftp.
//   filovent entier        sends the whole site
//   filovent mise_a_jour   sends only the files changed since they were last sent
//   filovent tramelle PATH opens the remote folder window (upload, download, delete, rename)
// The site is the one last chosen in the site definitions ("actuellement_selectionne" of
// sites.dat); its password comes from the desktop's keyring, or is asked for when the keyring
// does not hold it. "--fermer-a-la-fin" closes the window once the work is done.
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <functional>

#include "publishscript.h"
#include "windows.h"
#include "site/secretstore.h"
#include "site/sitetable.h"

namespace {

int fail(const QString& text, bool closeAtEnd) {
    if (closeAtEnd) {
        fprintf(stderr, "%s\n", qPrintable(text));
        return 1;
    }
    auto* label = new QLabel(text);
    label->setWindowTitle(QStringLiteral("Filovent"));
    label->setWordWrap(true);
    label->setMargin(16);
    label->show();
    return QApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("filovent"));
    QStringList args = QApplication::arguments().mid(1);
    const bool closeAtEnd = args.removeAll(QStringLiteral("--fermer-a-la-fin")) > 0;
    const QString what = args.value(0);

    const site::SiteTable table = site::readSiteTable(site::sitesFilePath());
    if (table.sites.empty())
        return fail(QStringLiteral("Aucun site n'est défini : définissez-en un avec « Site WEB » › « Définir... » dans Tramelle."),
                    closeAtEnd);
    const site::Site& s =
        table.sites[size_t(table.selected >= 0 && size_t(table.selected) < table.sites.size() ? table.selected : 0)];
    if (s.server.trimmed().isEmpty())
        return fail(QStringLiteral("Le site « %1 » n'a pas de serveur FTP : indiquez-le dans la définition du site.").arg(s.name),
                    closeAtEnd);
    if (what != QLatin1String("tramelle") && !QFileInfo(s.folder).isDir())
        return fail(QStringLiteral("Le dossier du site « %1 » n'existe pas.").arg(s.folder), closeAtEnd);

    QString password;
    if (!s.secretKey.isEmpty()) {
        const site::SecretRead read = site::readSecret(s.secretKey);
        if (read.status == site::SecretStatus::Ok)
            password = read.password;
    }
    if (password.isEmpty() && !s.user.isEmpty() && s.user != QLatin1String("anonymous")) {
        if (closeAtEnd)
            return fail(QStringLiteral("Le mot de passe du site « %1 » n'est pas dans le trousseau.").arg(s.name), true);
        bool ok = false;
        password = QInputDialog::getText(nullptr, QStringLiteral("Filovent"),
                                         QStringLiteral("Mot de passe de %1 sur %2 :").arg(s.user, s.server),
                                         QLineEdit::Password, QString(), &ok);
        if (!ok)
            return 0;
    }

    QWidget* window = nullptr;
    if (what == QLatin1String("entier"))
        window = filovent::publishWindow(s, password, filovent::Mode::Whole, closeAtEnd);
    else if (what == QLatin1String("mise_a_jour"))
        window = filovent::publishWindow(s, password, filovent::Mode::Changed, closeAtEnd);
    else if (what == QLatin1String("tramelle"))
        window = filovent::remoteWindow(s, password);
    else
        return fail(QStringLiteral("Utilisation : filovent entier | mise_a_jour | tramelle <programme>"), closeAtEnd);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    return QApplication::exec();
}
