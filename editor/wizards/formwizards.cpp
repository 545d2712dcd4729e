/*
 * Registers the page commands with the host by name. Comment, centre and line break edit the
 * selection directly through pageForInsertion. List, rule, text look and gradient text run a
 * dialog through shell::WizardRun and replace the selection once it is confirmed. Media opens a
 * chooser whose wizards append their element after the selection. Forms and special characters go
 * to objects made once here. The rule and gradient colours are read from settings and written back
 * only when confirmed, and RunState carries the text-look flag between openings.
 */
#include "formwizards.h"

#include <memory>

#include "formtoolbar.h"
#include "gradientdialog.h"
#include "gradientmarkup.h"
#include "insertionsettings.h"
#include "listdialog.h"
#include "mediadialogs.h"
#include "ruledialog.h"
#include "shell/documents.h"
#include "shell/editorhost.h"
#include "shell/pageeditor.h"
#include "shell/settings.h"
#include "shell/sitepaths.h"
#include "shell/wizardrun.h"
#include "charactertable.h"
#include "textlookdialog.h"
#include "textlookmarkup.h"

namespace wizards {

namespace {

// What the commands of this file keep for the program run.
struct RunState : QObject {
    using QObject::QObject;
    // Passed by reference into both the dialog and textLookMarkup.
    bool fontSettingsTouched = false;  // the text-look dialog's, kept from one opening to the next
};

// The simple insertions work on the page without a dialog.
shell::PageEditor* pageForInsertion(shell::EditorHost& host) {
    // Switches to the page view first and returns null when no document is open, so each caller
    // simply stops.
    host.backToPageView();
    return host.activeDocument() ? &host.editor() : nullptr;
}

void comment(shell::EditorHost& host) {
    shell::PageEditor* page = pageForInsertion(host);
    if (!page)
        return;
    // The text and start are read before the replacement changes the selection.
    const QString selected = page->selectedText();
    const int start = page->selectionStartOffset();
    page->replaceSelection(commentMarkup(selected));
    // The original text is selected again inside the comment markup, starting
    // kCommentSelectionShift past where the old selection began and spanning the same length. With
    // nothing selected, this leaves an empty selection at that spot.
    const int textStart = start + kCommentSelectionShift;
    page->setSelectionOffsets(textStart, textStart + int(selected.size()));
}

void centre(shell::EditorHost& host) {
    shell::PageEditor* page = pageForInsertion(host);
    if (!page)
        return;
    const QString selected = page->selectedText();
    page->replaceSelection(centreMarkup(selected));
    // Only when nothing was selected does the caret move back kCentreCaretBack characters into the
    // inserted markup.
    if (selected.isEmpty())
        page->setCaretOffset(page->caretOffset() - kCentreCaretBack);
}

void lineBreak(shell::EditorHost& host) {
    if (shell::PageEditor* page = pageForInsertion(host))
        page->replaceSelection(lineBreakMarkup(page->selectedText()));
}

void list(shell::EditorHost& host) {
    shell::WizardRun run(host);
    if (!run.ready())
        return;
    // The dialog starts from whatever the current selection reads as.
    ListDialog dialog(readListSelection(host.editor().selectedText()), run.parent());
    run.exec(dialog,
             [&dialog](shell::PageEditor& page) { page.replaceSelection(listMarkup(dialog.values())); });
}

void rule(shell::EditorHost& host) {
    shell::WizardRun run(host);
    if (!run.ready())
        return;
    shell::Settings& settings = host.settings();
    // The stored colour name is read together with a grey of 0x808080.
    RuleDialog dialog(shell::colourFromName(settings.read(keys::kRuleColour), QColor(0x80, 0x80, 0x80)),
                      run.parent());
    run.exec(dialog, [&](shell::PageEditor& page) {
        const RuleValues values = dialog.values();
        // The colour is saved only when the dialog is confirmed.
        settings.write(keys::kRuleColour, shell::colourToName(values.colour));
        // The rule goes after the selected text, which is kept.
        page.replaceSelection(page.selectedText() + ruleMarkup(values));
    });
}

void textLook(shell::EditorHost& host, RunState& state) {
    shell::WizardRun run(host);
    if (!run.ready())
        return;
    TextLookDialog dialog(state.fontSettingsTouched, run.parent());
    run.exec(dialog, [&](shell::PageEditor& page) {
        // When textLookMarkup returns nothing, the page is left unchanged.
        if (const auto markup =
                textLookMarkup(dialog.values(), state.fontSettingsTouched, page.selectedText()))
            page.replaceSelection(*markup);
    });
}

void gradientText(shell::EditorHost& host) {
    shell::WizardRun run(host);
    if (!run.ready())
        return;
    shell::Settings& settings = host.settings();
    GradientDialog dialog(host.editor().selectedText(),
                          shell::colourFromName(settings.read(keys::kGradientStart)),
                          shell::colourFromName(settings.read(keys::kGradientEnd)), run.parent());
    run.exec(dialog, [&](shell::PageEditor& page) {
        // Both colours are saved only on confirmation, before the markup is built from them.
        settings.write(keys::kGradientStart, shell::colourToName(dialog.startColour()));
        settings.write(keys::kGradientEnd, shell::colourToName(dialog.endColour()));
        page.replaceSelection(gradientMarkup(dialog.text(), dialog.startColour(), dialog.endColour()));
    });
}

// ---- media

std::unique_ptr<MediaWizardDialog> mediaWizard(MediaWizard which, const MediaPage& page, QWidget* parent) {
    switch (which) {
        case MediaWizard::Embed:
            return std::make_unique<EmbedDialog>(page, parent);
        case MediaWizard::Sound:
            return std::make_unique<SoundDialog>(page, parent);
        case MediaWizard::Animation:
            return std::make_unique<AnimationDialog>(page, parent);
    }
    // Reached only for a value outside the enum.
    return nullptr;
}

// One wizard over the chooser; its element goes after the selected text, as one undo step.
void runMediaWizard(shell::EditorHost& host, MediaWizard which, QWidget* chooser) {
    // The two functions are called when the wizard needs them, so they reflect the active document
    // at that moment. The folder is empty for an untitled page or when no document is open.
    const MediaPage page{[&host](const QString& file) { return host.documents().relativeLinkTo(file); },
                         [&host] {
                             const shell::EditingFile* document = host.activeDocument();
                             return document && document->path != shell::kUntitled
                                        ? shell::folderPart(document->path)
                                        : QString();
                         }};
    const auto dialog = mediaWizard(which, page, chooser);
    shell::connectHelp(*dialog, host);
    // The document is checked after the dialog returns, so a page that is gone at that point gets
    // nothing.
    if (dialog->exec() != QDialog::Accepted || !host.activeDocument())
        return;
    shell::PageEditor& editor = host.editor();
    // The begin and end calls around the replacement make the insertion a single undo step.
    editor.beginUndoAction();
    editor.replaceSelection(editor.selectedText() + dialog->markup());
    editor.endUndoAction();
}

void media(shell::EditorHost& host) {
    host.backToPageView();
    if (!host.activeDocument())
        return;
    MediaChooser chooser(host.window());
    QObject::connect(&chooser, &MediaChooser::wizardRequested, &chooser,
                     [&host, &chooser](MediaWizard which) { runMediaWizard(host, which, &chooser); });
    chooser.exec();
    host.editor().setFocus();
}

}  // namespace

void installFormWizards(shell::EditorHost& host) {
    // RunState is parented to the host, so the text-look flag lasts as long as the host does.
    auto* state = new RunState(&host);
    auto* forms = new FormCommand(host);
    auto* specialCharacters = new SpecialCharactersWindow(host);

    const std::pair<const char*, void (*)(shell::EditorHost&)> commands[] = {
        {"pageComment", comment}, {"pageCenter", centre}, {"pageLineBreak", lineBreak},
        {"pageList", list},       {"pageRule", rule},     {"pageGradientText", gradientText},
        {"pageMedia", media},
    };
    for (const auto& [name, command] : commands)
        host.setCommandHandler(name, [&host, command] { command(host); });
    host.setCommandHandler("pageTextAttributes", [&host, state] { textLook(host, *state); });
    // The forms command object is made once, so its counters last across runs.
    host.setCommandHandler("pageForms", [forms] { forms->run(); });
    host.setCommandHandler("pageSpecialCharacters", [specialCharacters] { specialCharacters->toggle(); });
}

}  // namespace wizards
