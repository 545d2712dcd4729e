#include "externalbrowser.h"

#include <QAction>
#include <QDesktopServices>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QUrl>

#include "browserpathdialog.h"
#include "shell/mainwindow.h"
#include "shell/pageeditor.h"
#include "viewer.h"

namespace preview {

namespace {

const QString kTitle = QStringLiteral("Tramelle 4.1");

}  // namespace

void openInDefaultBrowser(const QString& address) {
    QDesktopServices::openUrl(urlOfAddress(address));
}

bool openInBrowserProgram(const QString& executable, const QString& address) {
    return QProcess::startDetached(executable, {address});
}

bool ExternalBrowsers::explorerChosen() const {
    return window_.command(QStringLiteral("optionsExplorer"))->isChecked();
}

bool ExternalBrowsers::askBrowserPath(QString* chosenPath) {
    BrowserPathDialog dialog(
        window_.settings(), [this] { window_.showHelpTopic(QStringLiteral("apercu.htm")); }, &window_);
    const bool confirmed = dialog.exec() == QDialog::Accepted;
    if (chosenPath)
        *chosenPath = dialog.pathField()->text();
    return confirmed;
}

QString ExternalBrowsers::browserProgram() {
    const QString stored = window_.settings().read(shell::keys::kNetscapePath);
    if (QFileInfo(stored).isFile())
        return stored;
    // The path confirmed is used even when a read-only tramelle.cfg could not keep it.
    QString chosen;
    return askBrowserPath(&chosen) ? chosen : QString();
}

void ExternalBrowsers::previewExternally() {
    const QString page = window_.writeTemporaryPageFile(window_.editor()->wholeText());
    if (explorerChosen()) {
        window_.setWindowTitle(kTitle +
                               QStringLiteral(" - Transmission des paramètres à Internet Explorer..."));
        openInDefaultBrowser(page);
    } else if (const QString program = browserProgram(); !program.isEmpty()) {
        window_.setWindowTitle(kTitle +
                               QStringLiteral(" - Transmission des paramètres à Netscape Navigator..."));
        openInBrowserProgram(program, QUrl::fromLocalFile(page).toString());
    }
    window_.setWindowTitle(kTitle);
}

void ExternalBrowsers::openAddressExternally(const QString& address) {
    if (explorerChosen()) {
        openInDefaultBrowser(address);
        return;
    }
    if (const QString program = browserProgram(); !program.isEmpty())
        openInBrowserProgram(program, address);
}

}  // namespace preview
