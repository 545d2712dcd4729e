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
#include "site/secretstore.h"
#include "site/sitetable.h"

namespace {

using filovent::Mode;

// Runs one lftp script, its output handed over line by line.
class Lftp : public QObject {
public:
    explicit Lftp(QObject* parent) : QObject(parent) {
        process_.setProcessChannelMode(QProcess::MergedChannels);
        connect(&process_, &QProcess::readyRead, this, [this] {
            while (process_.canReadLine()) {
                const QString line = QString::fromUtf8(process_.readLine()).trimmed();
                if (!line.isEmpty() && onLine)
                    onLine(line);
            }
        });
        connect(&process_, &QProcess::finished, this, [this](int code, QProcess::ExitStatus status) {
            const QString rest = QString::fromUtf8(process_.readAll()).trimmed();
            for (const QString& line : rest.split(u'\n', Qt::SkipEmptyParts))
                if (onLine)
                    onLine(line.trimmed());
            if (onEnd)
                onEnd(status == QProcess::NormalExit && code == 0);
        });
        connect(&process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart && onEnd) {
                if (onLine)
                    onLine(QStringLiteral("Le programme lftp est introuvable : installez le paquet « lftp »."));
                onEnd(false);
            }
        });
    }
    bool running() const { return process_.state() != QProcess::NotRunning; }
    // The script goes through lftp's standard input, never on its command line.
    void run(const QString& script) {
        output_.clear();
        process_.start(QStringLiteral("lftp"), {});
        process_.write(script.toUtf8());
        process_.closeWriteChannel();
    }
    std::function<void(const QString&)> onLine;
    std::function<void(bool ok)> onEnd;

private:
    QProcess process_;
    QStringList output_;
};

QWidget* publishWindow(const site::Site& s, const QString& password, Mode mode, bool closeAtEnd) {
    auto* window = new QWidget;
    window->setObjectName(QStringLiteral("filovent"));
    window->setWindowTitle(QStringLiteral("Filovent - %1").arg(s.name));
    auto* heading = new QLabel(mode == Mode::Whole
                                   ? QStringLiteral("Envoi du site « %1 » en entier vers %2").arg(s.name, s.server)
                                   : QStringLiteral("Envoi des fichiers modifiés du site « %1 » vers %2").arg(s.name, s.server));
    auto* log = new QPlainTextEdit;
    log->setObjectName(QStringLiteral("journal"));
    log->setReadOnly(true);
    auto* busy = new QProgressBar;
    busy->setRange(0, 0);
    auto* close = new QPushButton(QStringLiteral("&Fermer"));
    QObject::connect(close, &QPushButton::clicked, window, &QWidget::close);
    auto* layout = new QVBoxLayout(window);
    layout->addWidget(heading);
    layout->addWidget(log, 1);
    layout->addWidget(busy);
    layout->addWidget(close, 0, Qt::AlignRight);
    window->resize(560, 360);

    const filovent::Script script = filovent::publishScript(s, password, mode);
    const auto end = [=](bool ok) {
        busy->setRange(0, 1);
        busy->setValue(1);
        log->appendPlainText(ok ? QStringLiteral("Publication terminée.") : QStringLiteral("La publication a échoué."));
        if (closeAtEnd)
            QCoreApplication::exit(ok ? 0 : 1);
    };
    if (!script.error.isEmpty()) {
        log->appendPlainText(script.error);
        QMetaObject::invokeMethod(window, [end] { end(false); }, Qt::QueuedConnection);
        return window;
    }
    log->appendPlainText(QStringLiteral("Connexion à %1...").arg(s.server));
    auto* lftp = new Lftp(window);
    lftp->onLine = [log](const QString& line) {
        const QString text = filovent::progressText(line);
        if (!text.isEmpty())
            log->appendPlainText(text);
    };
    lftp->onEnd = end;
    lftp->run(script.text);
    return window;
}

// The remote folder window: the remote files with upload, download, delete and rename.
QWidget* remoteWindow(const site::Site& s, const QString& password) {
    auto* window = new QWidget;
    window->setObjectName(QStringLiteral("filovent"));
    window->setWindowTitle(QStringLiteral("Filovent - %1 (%2)").arg(s.name, s.server));
    auto* list = new QListWidget;
    list->setObjectName(QStringLiteral("distant"));
    auto* log = new QPlainTextEdit;
    log->setObjectName(QStringLiteral("journal"));
    log->setReadOnly(true);
    log->setMaximumBlockCount(500);
    auto* lftp = new Lftp(window);
    auto* buttons = new QHBoxLayout;
    const auto button = [&](const QString& text) {
        auto* b = new QPushButton(text);
        buttons->addWidget(b);
        return b;
    };
    QPushButton* refresh = button(QStringLiteral("&Actualiser"));
    QPushButton* upload = button(QStringLiteral("&Envoyer..."));
    QPushButton* download = button(QStringLiteral("&Télécharger..."));
    QPushButton* remove = button(QStringLiteral("&Supprimer"));
    QPushButton* rename = button(QStringLiteral("&Renommer..."));
    auto* layout = new QVBoxLayout(window);
    layout->addWidget(new QLabel(QStringLiteral("Dossier distant : %1").arg(s.remoteFolder.isEmpty() ? QStringLiteral("/") : s.remoteFolder)));
    layout->addWidget(list, 1);
    layout->addLayout(buttons);
    layout->addWidget(log);
    window->resize(560, 420);

    auto listing = std::make_shared<bool>(false);
    const auto run = [=](const QString& command, const QStringList& arguments, const QString& what) {
        if (lftp->running())
            return;
        const filovent::Script script = filovent::sessionScript(s, password, command, arguments);
        if (!script.error.isEmpty()) {
            log->appendPlainText(script.error);
            return;
        }
        *listing = command == QLatin1String("cls -1 -F");
        if (*listing)
            list->clear();
        log->appendPlainText(what);
        lftp->run(script.text);
    };
    const auto refreshList = [=] { run(QStringLiteral("cls -1 -F"), {}, QStringLiteral("Lecture du dossier distant...")); };
    lftp->onLine = [=](const QString& line) {
        if (*listing && !line.contains(QLatin1String(": ")))
            list->addItem(line);
        else if (const QString text = filovent::progressText(line); !text.isEmpty())
            log->appendPlainText(text);
        else if (line.contains(QLatin1String("failed")) || line.contains(QLatin1String("error")))
            log->appendPlainText(QStringLiteral("Erreur du serveur : %1").arg(line));
    };
    lftp->onEnd = [=](bool ok) {
        if (!*listing) {
            log->appendPlainText(ok ? QStringLiteral("Terminé.") : QStringLiteral("L'opération a échoué."));
            QMetaObject::invokeMethod(window, refreshList, Qt::QueuedConnection);
        } else if (!ok) {
            log->appendPlainText(QStringLiteral("Le dossier distant ne peut pas être lu."));
        }
        *listing = false;
    };
    const auto selectedName = [list]() {
        QListWidgetItem* item = list->currentItem();
        if (!item)
            return QString();
        QString name = item->text();
        if (name.endsWith(u'/') || name.endsWith(u'@') || name.endsWith(u'*'))
            name.chop(1);
        return name;
    };
    QObject::connect(refresh, &QPushButton::clicked, window, refreshList);
    QObject::connect(upload, &QPushButton::clicked, window, [=] {
        const QString file = QFileDialog::getOpenFileName(window, QStringLiteral("Fichier à envoyer"), s.folder);
        if (!file.isEmpty())
            run(QStringLiteral("put"), {file}, QStringLiteral("Envoi de %1...").arg(QFileInfo(file).fileName()));
    });
    QObject::connect(download, &QPushButton::clicked, window, [=] {
        const QString name = selectedName();
        if (name.isEmpty())
            return;
        const QString folder = QFileDialog::getExistingDirectory(window, QStringLiteral("Dossier de réception"), s.folder);
        if (!folder.isEmpty())
            run(QStringLiteral("get"), {name, QStringLiteral("-o"), QDir(folder).filePath(name)},
                QStringLiteral("Réception de %1...").arg(name));
    });
    QObject::connect(remove, &QPushButton::clicked, window, [=] {
        const QString name = selectedName();
        if (name.isEmpty())
            return;
        const bool folder = list->currentItem()->text().endsWith(u'/');
        run(folder ? QStringLiteral("rmdir") : QStringLiteral("rm"), {name}, QStringLiteral("Suppression de %1...").arg(name));
    });
    QObject::connect(rename, &QPushButton::clicked, window, [=] {
        const QString name = selectedName();
        if (name.isEmpty())
            return;
        bool ok = false;
        const QString to = QInputDialog::getText(window, QStringLiteral("Renommer"), QStringLiteral("Nouveau nom :"),
                                                 QLineEdit::Normal, name, &ok);
        if (ok && !to.isEmpty() && to != name)
            run(QStringLiteral("mv"), {name, to}, QStringLiteral("%1 devient %2...").arg(name, to));
    });
    QMetaObject::invokeMethod(window, refreshList, Qt::QueuedConnection);
    return window;
}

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
        window = publishWindow(s, password, Mode::Whole, closeAtEnd);
    else if (what == QLatin1String("mise_a_jour"))
        window = publishWindow(s, password, Mode::Changed, closeAtEnd);
    else if (what == QLatin1String("tramelle"))
        window = remoteWindow(s, password);
    else
        return fail(QStringLiteral("Utilisation : filovent entier | mise_a_jour | tramelle <programme>"), closeAtEnd);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    return QApplication::exec();
}
