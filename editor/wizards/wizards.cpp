#include "wizards.h"

#include <QDate>
#include <QLocale>
#include <memory>

#include "externallinkdialog.h"
#include "formwizards.h"
#include "picturewizards.h"
#include "internallinkdialog.h"
#include "linkmarkup.h"
#include "pagemarkup.h"
#include "pagepropertiesdialog.h"
#include "shell/boxes.h"
#include "shell/documents.h"
#include "shell/editorhost.h"
#include "shell/pageeditor.h"
#include "shell/sitepaths.h"
#include "shell/wizardrun.h"

namespace wizards {

namespace {

std::unique_ptr<PagePropertiesDialog> createPropertiesDialog(shell::EditorHost& host, bool withFontTab,
                                                             const QString& documentPath) {
    const shell::WaitCursor wait;
    return std::make_unique<PagePropertiesDialog>(host.settings(), withFontTab, documentPath, host.window());
}

// The page's lines as a list shows them: a final line break ends the last line, it does not
// start an empty one.
QStringList pageLines(const shell::PageEditor& editor) {
    QStringList lines;
    const int count = editor.lineCount();
    for (int i = 0; i < count; ++i) lines << editor.lineAt(i);
    if (count > 1 && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

}  // namespace

void install(shell::EditorHost& host) {
    const std::pair<const char*, void (*)(shell::EditorHost&)> commands[] = {
        {"fileNewPage", newPage},
        {"pageProperties", pageProperties},
        {"pageExternalLink", externalLink},
        {"pageInternalLink", internalLink},
    };
    for (const auto& [name, command] : commands) host.setCommandHandler(name, [&host, command] { command(host); });
    installPictureWizards(host);
    installFormWizards(host);
}

void newPage(shell::EditorHost& host) {
    shell::WizardRun run(host, shell::WizardRun::Needs::Nothing);
    auto dialog = createPropertiesDialog(host, true, shell::kUntitled);
    if (!run.exec(*dialog))
        return;
    const PageProperties values = dialog->values();
    dialog.reset();

    host.documents().addDocument(shell::kUntitled, shell::kUntitled);
    shell::PageEditor& editor = host.editor();
    editor.setUpdatesEnabled(false);
    const QString today = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
    editor.setWholeText(newPageText(values, today));
    editor.setUpdatesEnabled(true);
    // Filling leaves the caret at the end; four lines up is the first empty line of the body.
    editor.setCaretColumnLine(1, editor.lineCount() - 4);
    host.documents().markUnchanged();
    editor.setFocus();
}

void pageProperties(shell::EditorHost& host) {
    shell::WizardRun run(host);
    if (!run.ready())
        return;
    shell::PageEditor& editor = host.editor();
    auto dialog = createPropertiesDialog(host, false, host.activeDocument()->path);
    dialog->fill(readPageProperties(editor.wholeText()));
    if (!run.exec(*dialog))
        return;
    const PageProperties values = dialog->values();
    dialog.reset();

    // The editor holds its line breaks as "\n"; the page gets its own style when saved.
    const PageRewrite rewrite =
        rewritePageProperties(editor.wholeText(), values, editor.caretOffset(), QStringLiteral("\n"));
    editor.applyEdits(rewrite.edits);
    editor.setCaretOffset(rewrite.caret);
}

void externalLink(shell::EditorHost& host) {
    shell::WizardRun run(host);
    if (!run.ready())
        return;
    ExternalLinkDialog dialog([&host](const QString& path) { return host.documents().relativeLinkTo(path); },
                              run.parent());
    run.exec(dialog, [&dialog](shell::PageEditor& page) {
        page.wrapSelection(externalLinkOpening(dialog.link(), dialog.targetAttribute()), kLinkClosing);
    });
}

void internalLink(shell::EditorHost& host) {
    shell::WizardRun run(host);
    if (!run.ready())
        return;
    InternalLinkDialog dialog(pageLines(host.editor()), run.parent());
    run.exec(dialog, [&dialog](shell::PageEditor& page) {
        const QString name = dialog.anchorName();
        if (name.isEmpty())
            return;
        const int destination = dialog.destinationLine();
        // The selection stays whole inside the link, so the line chosen in the list keeps its index.
        page.replaceSelection(internalLinkOpening(name) + page.selectedText() + kLinkClosing);
        // With no line chosen there is nothing to wrap: the link alone is inserted.
        if (destination >= 0) {
            page.insertLineAt(destination, anchorOpeningLine(name));
            page.insertLineAt(destination + 2, kLinkClosing);
        }
    });
}

}  // namespace wizards
