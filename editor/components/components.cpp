/*
 * Wires the page and help commands for the stylesheet wizard, the JavaScript assistant, the Java
 * effects wizard and the two references to the editor host. Each wizard runs through
 * shell::WizardRun, whose callback receives the page editor to insert the result. install()
 * registers the handlers and builds the interactive reference, whose insert requests replace the
 * active page's selection as one undo step. Stylesheet text and links reach the page through
 * insertBeforeHeadEnd. The stylesheet wizard's external preview and its save-to-file outcome are
 * handled by the file-local helpers.
 */
#include "components.h"

#include <QAction>
#include <QDockWidget>
#include <QFileInfo>
#include <QLineEdit>
#include <QScreen>
#include <QUrl>

#include "javaeffectswizard.h"
#include "javascriptdialogs.h"
#include "platform/atomicfile.h"
#include "platform/paths.h"
#include "referencedialogs.h"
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

// The preview captions are built on this caption, and it is put back once the browser has been
// asked.
const QString kStylesheetCaption = QStringLiteral("Création d'une feuille de style");

// The "Aperçu" button of the stylesheet wizard when no browser is embedded: the chosen external
// browser shows the preview file, the wizard's caption saying which while it is asked to.
void previewStylesheetExternally(shell::EditorHost& host, QWidget& wizard, const QString& file) {
    const QString address = QUrl::fromLocalFile(file).toString();
    // Chosen in order: the checked optionsExplorer command, then a Netscape path setting that
    // names an existing file, then whatever openAddressExternally does with no browser set. Only
    // the first branch passes the plain path; the others pass the file URL.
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
    // Reset right after the call returns, so a browser-specific caption shows only while
    // openAddressExternally runs.
    wizard.setWindowTitle(kStylesheetCaption);
}

void saveStylesheet(QWidget* parent, const QString& block) {
    const QString file = shell::askSaveFile(
        parent, {QStringLiteral("Enregistrer la feuille de style"), QString(),
                 QStringLiteral("Feuilles de style (*.css)|*.css"), QStringLiteral("css")});
    // An empty path means the save dialog was cancelled, and nothing is written.
    if (file.isEmpty())
        return;
    QString why;
    // A trailing CRLF is added and the text is written as UTF-8; on failure, why holds the reason
    // shown in the error box.
    if (!platform::writeFileAtomically(file, (block + QStringLiteral("\r\n")).toUtf8(), &why))
        shell::errorBox(
            parent,
            QStringLiteral("Erreur d'entrée/sortie : impossible d'écrire \"%1\".\n%2").arg(file, why));
}

}  // namespace

// Every handler captures host by reference, so the host must outlive all of these commands. Two
// command names each lead to each reference.
void install(shell::EditorHost& host) {
    host.setCommandHandler("pageStylesheet", [&host] { stylesheet(host); });
    host.setCommandHandler("pageJavascript", [&host] { javascriptAssistant(host); });
    host.setCommandHandler("pageJavaEffects", [&host] { javaEffects(host); });
    host.setCommandHandler("toolsHierarchicalReference", [&host] { hierarchicalReference(host); });
    host.setCommandHandler("helpReferenceHierarchical", [&host] { hierarchicalReference(host); });
    host.setCommandHandler("toolsInteractiveReference", [&host] { interactiveReference(host); });
    host.setCommandHandler("helpReferenceInteractive", [&host] { interactiveReference(host); });

    // The interactive reference lives in its tool window for the whole run.
    QDockWidget* dock = host.toolWindow(shell::ToolWindow::InteractiveReference);
    // Created without a parent; setWidget gives it to the dock.
    auto* reference = new InteractiveReference;
    dock->setWidget(reference);
    // Using host as the context drops the connection when the host is destroyed.
    QObject::connect(reference, &InteractiveReference::insertRequested, &host,
                     [&host](const QString& syntax) {
                         // With no page open, an insert request is ignored.
                         if (!host.activeDocument())
                             return;
                         host.backToPageView();
                         shell::PageEditor& page = host.editor();
                         // Begin and end undo action make the insertion a single undo step.
                         page.beginUndoAction();
                         page.replaceSelection(syntax);
                         page.endUndoAction();
                         page.setFocus();
                     });
    // The context-menu entry is optional; it is connected only if the window holds it.
    if (auto* entry = host.window()->findChild<QAction*>(QStringLiteral("contextInteractiveReference")))
        QObject::connect(entry, &QAction::triggered, &host, [&host] { interactiveReference(host); });
}

QString componentFolder() {
    return platform::programFolder() + QStringLiteral("jscript/");
}

void hierarchicalReference(shell::EditorHost& host) {
    // Needs::Nothing lets the dialog open with no page; both callbacks check for an active
    // document themselves, and reading gives an empty string without one.
    shell::WizardRun run(host, shell::WizardRun::Needs::Nothing);
    HierarchicalReferenceDialog dialog(
        [&host] { return host.activeDocument() ? host.editor().selectedText() : QString(); },
        [&host](const QString& text) {
            if (!host.activeDocument())
                return;
            shell::PageEditor& page = host.editor();
            page.beginUndoAction();
            page.replaceSelection(text);
            page.endUndoAction();
        },
        run.parent());
    run.exec(dialog);
}

void interactiveReference(shell::EditorHost& host) {
    QDockWidget* dock = host.toolWindow(shell::ToolWindow::InteractiveReference);
    if (dock->isHidden()) {
        // Shown where the middle of the screen is, as the window has always come up.
        dock->setFloating(true);
        const QRect screen = host.window()->screen()->geometry();
        dock->move(screen.x() + screen.width() / 2, screen.y() + screen.height() / 2);
        dock->show();
    }
    dock->raise();
    // Selecting the entry's whole text lets new typing replace the last entry. The cast yields
    // null if the dock holds another widget, and then nothing is focused.
    if (auto* reference = qobject_cast<InteractiveReference*>(dock->widget())) {
        reference->input()->setFocus();
        reference->input()->selectAll();
    }
}

void javaEffects(shell::EditorHost& host) {
    shell::WizardRun run(host);
    // Unless the run reports ready, no wizard is shown.
    if (!run.ready())
        return;
    // An untitled page prompts before saving. Cancel stops the command, and Ok saves before the
    // wizard opens.
    if (host.activeDocument()->tabName == QLatin1String("sans nom")) {
        const auto answer = shell::askBox(
            run.parent(), platform::BoxKind::Information,
            QStringLiteral(
                "Il est recommandé d'enregistrer votre page HTML encore \"sans nom\" avant d'y appliquer "
                "des effets spéciaux (Applets Java de Tramelle) pour que Tramelle puisse prendre tout en "
                "charge automatiquement (liens relatifs, copie de l'Applet...)"),
            platform::BoxButtons::OkCancel);
        if (answer != platform::BoxAnswer::Ok)
            return;
        host.documents().save();
    }
    // A page still without a file gets no copy of the applet and no preview.
    const shell::EditingFile* document = host.activeDocument();
    // Empty when there is no active document or its path is not absolute; otherwise the folder
    // with a trailing slash, so /site/page.htm gives /site/.
    const QString pageFolder = document && QFileInfo(document->path).isAbsolute()
                                   ? QFileInfo(document->path).absolutePath() + u'/'
                                   : QString();
    JavaEffectsWizard wizard(platform::programFolder() + QStringLiteral("effets/"), pageFolder,
                             embeddedBrowserChosen(host.settings()), run.parent());
    run.exec(wizard, [&wizard](shell::PageEditor& page) { page.replaceSelection(wizard.generated()); });
}

void javascriptAssistant(shell::EditorHost& host) {
    shell::WizardRun run(host);
    if (!run.ready())
        return;
    // The components are read from the jscript folder returned by componentFolder().
    JavascriptAssistant assistant(componentFolder(), run.parent());
    run.exec(assistant, [&assistant](shell::PageEditor& page) {
        // With no component chosen, the page is left unchanged; otherwise the edits are computed
        // on the whole text with "\n" line breaks.
        if (const Component* chosen = assistant.chosen())
            page.applyEdits(componentInsertion(page.wholeText(), *chosen, QStringLiteral("\n")));
    });
}

void insertBeforeHeadEnd(shell::PageEditor& page, const QString& text) {
    // The offset is computed from the whole text and the current caret. Callers group the edit
    // into undo steps themselves.
    page.setCaretOffset(headInsertionOffset(page.wholeText(), page.caretOffset()));
    page.replaceSelection(text);
}

void stylesheet(shell::EditorHost& host) {
    shell::WizardRun run(host);
    if (!run.ready())
        return;
    const QString previewFile = platform::programFolder() + QStringLiteral("tramelle-css.htm");
    // The preview callback is made before the wizard exists, so it reaches the wizard through this
    // pointer, set just after construction. The callback must not run inside the constructor.
    StylesheetWizard* shown = nullptr;
    StylesheetWizard wizard(
        previewFile, embeddedBrowserChosen(host.settings()),
        [&host, &shown](const QString& file) { previewStylesheetExternally(host, *shown, file); },
        run.parent());
    shown = &wizard;
    run.exec(wizard, [&wizard](shell::PageEditor& page) {
        // Existing-file text is framed by CRLF on both sides, and an embedded block goes in as it
        // is.
        if (wizard.outcome() == StylesheetWizard::Outcome::ExistingFile)
            insertBeforeHeadEnd(page,
                                QStringLiteral("\r\n") + wizard.existingText() + QStringLiteral("\r\n"));
        else if (wizard.outcome() == StylesheetWizard::Outcome::Embed)
            insertBeforeHeadEnd(page, wizard.block());
    });
    // Saving happens after the wizard closes and outside the editor callback, so the page is not
    // touched.
    if (wizard.outcome() == StylesheetWizard::Outcome::SaveToFile)
        saveStylesheet(host.window(), wizard.block());
}

void linkStylesheet(shell::EditorHost& host, const QString& stylesheetPath) {
    // With no page open, no link is inserted.
    if (!host.activeDocument())
        return;
    // The link is relative, made from the page to the stylesheet, and is inserted with a CRLF as
    // one undo step.
    const QString link = host.documents().relativeLinkTo(stylesheetPath);
    shell::PageEditor& page = host.editor();
    page.beginUndoAction();
    insertBeforeHeadEnd(page, stylesheetLink(link) + QStringLiteral("\r\n"));
    page.endUndoAction();
}

}  // namespace components
