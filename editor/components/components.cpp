#include "components.h"

#include <QAction>
#include <QFileInfo>
#include <QUrl>

#include "platform/atomicfile.h"
#include "platform/paths.h"
#include "shell/boxes.h"
#include "shell/documents.h"
#include "shell/editorhost.h"
#include "shell/filedialogs.h"
#include "shell/pageeditor.h"
#include "shell/settings.h"
#include "shell/wizardrun.h"
#include "stylesheet.h"
#include "stylesheetwizard.h"
#include "widgets.h"

namespace components {

namespace {

const QString kStylesheetCaption = QStringLiteral("Création d'une feuille de style");

// The "Aperçu" button of the stylesheet wizard when no browser is embedded: the chosen external
// browser shows the preview file, the wizard's caption saying which while it is asked to.
void previewStylesheetExternally(shell::EditorHost& host, QWidget& wizard, const QString& file) {
    const QString address = QUrl::fromLocalFile(file).toString();
    if (host.command("optionsExplorer")->isChecked()) {
        wizard.setWindowTitle(kStylesheetCaption + QStringLiteral(" - Aperçu avec Internet Explorer..."));
        host.openAddressExternally(file);
    } else if (QFileInfo(host.settings().read(shell::keys::kNetscapePath)).isFile()) {
        wizard.setWindowTitle(kStylesheetCaption + QStringLiteral(" - Aperçu avec Netscape Navigator..."));
        host.openAddressExternally(address);
    } else {
        // The browser's program is asked for first; the preview follows only once it is given.
        host.openAddressExternally(address);
    }
    wizard.setWindowTitle(kStylesheetCaption);
}

void saveStylesheet(QWidget* parent, const QString& block) {
    const QString file = shell::askSaveFile(
        parent, {QStringLiteral("Enregistrer la feuille de style"), QString(),
                 QStringLiteral("Feuilles de style (*.css)|*.css"), QStringLiteral("css")});
    if (file.isEmpty())
        return;
    QString why;
    if (!platform::writeFileAtomically(file, (block + QStringLiteral("\r\n")).toUtf8(), &why))
        shell::errorBox(
            parent,
            QStringLiteral("Erreur d'entrée/sortie : impossible d'écrire \"%1\".\n%2").arg(file, why));
}

}  // namespace

void install(shell::EditorHost& host) {
    host.setCommandHandler("pageStylesheet", [&host] { stylesheet(host); });
}

void insertBeforeHeadEnd(shell::PageEditor& page, const QString& text) {
    page.setCaretOffset(headInsertionOffset(page.wholeText(), page.caretOffset()));
    page.replaceSelection(text);
}

void stylesheet(shell::EditorHost& host) {
    shell::WizardRun run(host);
    if (!run.ready())
        return;
    const QString previewFile = platform::programFolder() + QStringLiteral("tramelle-css.htm");
    StylesheetWizard* shown = nullptr;
    StylesheetWizard wizard(
        previewFile, embeddedBrowserChosen(host.settings()),
        [&host, &shown](const QString& file) { previewStylesheetExternally(host, *shown, file); },
        run.parent());
    shown = &wizard;
    run.exec(wizard, [&wizard](shell::PageEditor& page) {
        if (wizard.outcome() == StylesheetWizard::Outcome::ExistingFile)
            insertBeforeHeadEnd(page,
                                QStringLiteral("\r\n") + wizard.existingText() + QStringLiteral("\r\n"));
        else if (wizard.outcome() == StylesheetWizard::Outcome::Embed)
            insertBeforeHeadEnd(page, wizard.block());
    });
    if (wizard.outcome() == StylesheetWizard::Outcome::SaveToFile)
        saveStylesheet(host.window(), wizard.block());
}

void linkStylesheet(shell::EditorHost& host, const QString& stylesheetPath) {
    if (!host.activeDocument())
        return;
    const QString link = host.documents().relativeLinkTo(stylesheetPath);
    shell::PageEditor& page = host.editor();
    page.beginUndoAction();
    insertBeforeHeadEnd(page, stylesheetLink(link) + QStringLiteral("\r\n"));
    page.endUndoAction();
}

}  // namespace components
