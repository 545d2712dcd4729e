/*
 * Hands a page or an address to the external browser chosen in the Options menu. explorerChosen
 * reads that choice from the host's command. Otherwise browserProgram supplies the stored
 * executable, asking through the path dialog when the stored path names no file. previewExternally
 * first writes the edited text to the temporary page file and shows a caption while it hands the
 * page over.
 */
#include "externalbrowser.h"

#include <QAction>
#include <QDesktopServices>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QUrl>

#include "browserpathdialog.h"
#include "shell/documents.h"
#include "shell/editorhost.h"
#include "shell/pageeditor.h"
#include "shell/settings.h"
#include "viewer.h"

namespace preview {

namespace {

// The caption the host window goes back to after each handoff.
const QString kTitle = QStringLiteral("Tramelle 4.1");

}  // namespace

void openInDefaultBrowser(const QString& address) {
    QDesktopServices::openUrl(urlOfAddress(address));
}

bool openInBrowserProgram(const QString& executable, const QString& address) {
    return QProcess::startDetached(executable, {address});
}

bool ExternalBrowsers::explorerChosen() const {
    return host_.command("optionsExplorer")->isChecked();
}

bool ExternalBrowsers::askBrowserPath(QString* chosenPath) {
    BrowserPathDialog dialog(
        host_.settings(), [this] { host_.showHelpTopic(QStringLiteral("apercu.htm")); }, host_.window());
    const bool confirmed = dialog.exec() == QDialog::Accepted;
    // The field's text is handed back even when the dialog was cancelled; the returned flag tells
    // which.
    if (chosenPath)
        *chosenPath = dialog.pathField()->text();
    return confirmed;
}

QString ExternalBrowsers::browserProgram() {
    const QString stored = host_.settings().read(shell::keys::kNetscapePath);
    if (QFileInfo(stored).isFile())
        return stored;
    // The path confirmed is used even when a read-only tramelle.cfg could not keep it.
    QString chosen;
    return askBrowserPath(&chosen) ? chosen : QString();
}

void ExternalBrowsers::previewExternally() {
    const QString page = host_.documents().writeTemporaryPageFile(host_.editor().wholeText());
    if (explorerChosen()) {
        host_.setCaption(kTitle + QStringLiteral(" - Transmission des paramètres à Internet Explorer..."));
        openInDefaultBrowser(page);
    } else if (const QString program = browserProgram(); !program.isEmpty()) {
        host_.setCaption(kTitle + QStringLiteral(" - Transmission des paramètres à Netscape Navigator..."));
        // This browser gets the temporary file as a file URL, while the default browser gets the
        // plain path.
        openInBrowserProgram(program, QUrl::fromLocalFile(page).toString());
    }
    host_.setCaption(kTitle);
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
