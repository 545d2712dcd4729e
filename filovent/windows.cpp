/*
 * Builds the two Filovent windows. Each drives an Lftp helper that runs one script at a time and
 * reports output lines and the end of the run through its onLine and onEnd callbacks.
 * publishWindow starts the publishing script at once and logs what progressText makes of each
 * line. remoteWindow lists the remote folder and runs one session script per button, reading the
 * list again after each command. A shared listing flag tells the callbacks whether the lines being
 * received belong to a listing. The widgets and the helper are owned by the returned window.
 */
#include "windows.h"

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
#include <QVBoxLayout>
#include <functional>
#include <memory>

namespace filovent {

namespace {

// Runs one lftp script, its output handed over line by line.
class Lftp : public QObject {
public:
    // Standard error is merged into standard output so error lines reach onLine with the rest.
    explicit Lftp(QObject* parent) : QObject(parent) {
        process_.setProcessChannelMode(QProcess::MergedChannels);
        connect(&process_, &QProcess::readyRead, this, [this] {
            // Only complete lines are taken here; a final line without a line break waits for
            // finished.
            while (process_.canReadLine()) {
                const QString line = QString::fromUtf8(process_.readLine()).trimmed();
                if (!line.isEmpty() && onLine)
                    onLine(line);
            }
        });
        connect(&process_, &QProcess::finished, this, [this](int code, QProcess::ExitStatus status) {
            // Whatever is still buffered when lftp exits is split and handed on before the end is
            // reported.
            const QString rest = QString::fromUtf8(process_.readAll()).trimmed();
            for (const QString& line : rest.split(u'\n', Qt::SkipEmptyParts))
                if (onLine)
                    onLine(line.trimmed());
            if (onEnd)
                onEnd(status == QProcess::NormalExit && code == 0);
        });
        connect(&process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
            // Only FailedToStart is handled here, since a program that fails to start emits no
            // finished signal.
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
        // Closing lftp's input marks the end of the script, so lftp exits after its last command
        // instead of waiting for more.
        process_.closeWriteChannel();
    }
    std::function<void(const QString&)> onLine;
    std::function<void(bool ok)> onEnd;

private:
    QProcess process_;
    QStringList output_;
};

}  // namespace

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
    // A range of 0 to 0 shows a busy indicator until end sets it to a full bar.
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
        // With closeAtEnd the exit code follows the result: 0 on success, 1 on failure.
        if (closeAtEnd)
            QCoreApplication::exit(ok ? 0 : 1);
    };
    if (!script.error.isEmpty()) {
        log->appendPlainText(script.error);
        // Queued, so end runs once the event loop started by main is running;
        // QCoreApplication::exit called before exec would have no effect.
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
    const auto button = [&](const QString& text, const char* name) {
        auto* b = new QPushButton(text);
        b->setObjectName(QString::fromLatin1(name));
        buttons->addWidget(b);
        return b;
    };
    QPushButton* refresh = button(QStringLiteral("&Actualiser"), "refreshButton");
    QPushButton* upload = button(QStringLiteral("&Envoyer..."), "uploadButton");
    QPushButton* download = button(QStringLiteral("&Télécharger..."), "downloadButton");
    QPushButton* remove = button(QStringLiteral("&Supprimer"), "deleteButton");
    QPushButton* rename = button(QStringLiteral("&Renommer..."), "renameButton");
    auto* layout = new QVBoxLayout(window);
    layout->addWidget(new QLabel(QStringLiteral("Dossier distant : %1").arg(s.remoteFolder.isEmpty() ? QStringLiteral("/") : s.remoteFolder)));
    layout->addWidget(list, 1);
    layout->addLayout(buttons);
    layout->addWidget(log);
    window->resize(560, 420);

    // Shared by the run, onLine and onEnd lambdas, which each hold a copy of this pointer; it is
    // true while a listing runs.
    auto listing = std::make_shared<bool>(false);
    const auto run = [=](const QString& command, const QStringList& arguments, const QString& what) {
        // A request made while lftp is still busy is dropped without a message.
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
    // cls -1 -F gives one name a line with a type mark, which selectedName removes.
    const auto refreshList = [=] { run(QStringLiteral("cls -1 -F"), {}, QStringLiteral("Lecture du dossier distant...")); };
    lftp->onLine = [=](const QString& line) {
        // During a listing every line without ": " is a name. Lines that contain it, and all lines
        // of other commands, go to the log only when they say something.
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
            // After any other command, successful or not, the list is read again. The refresh is
            // queued because calling it directly would set the listing flag for the new run, only
            // for the line below to clear it again.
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
        // Strips the type mark added by cls -F: / for a folder, @ for a link, * for an executable.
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
        // The mark, still present in the item text, tells a folder, removed with rmdir, from a
        // file, removed with rm.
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
    // The first listing is queued so it starts once the window is shown and the event loop runs.
    QMetaObject::invokeMethod(window, refreshList, Qt::QueuedConnection);
    return window;
}

}  // namespace filovent
