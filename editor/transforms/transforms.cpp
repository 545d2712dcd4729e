#include "transforms.h"

#include <QColorDialog>
#include <QPalette>

#include "entities.h"
#include "pagetransforms.h"
#include "rtfimport.h"
#include "shell/boxes.h"
#include "shell/documents.h"
#include "shell/editorhost.h"
#include "shell/filedialogs.h"
#include "shell/pageeditor.h"
#include "shell/wizardrun.h"
#include "textimport.h"
#include "textimportdialog.h"

namespace transforms {

namespace {

const QString kImportCaption = QStringLiteral("Sélection du fichier texte à importer");

// Replaces the part of the page's text old that differs from text, as one undo step.
void replaceChangedPart(shell::PageEditor& editor, const QString& old, const QString& text) {
    qsizetype prefix = 0;
    const qsizetype shorter = std::min(old.size(), text.size());
    while (prefix < shorter && old[prefix] == text[prefix]) ++prefix;
    if (prefix > 0 && text[prefix - 1].isHighSurrogate())
        --prefix;  // never between the two halves of a character
    qsizetype suffix = 0;
    while (suffix < shorter - prefix && old[old.size() - 1 - suffix] == text[text.size() - 1 - suffix])
        ++suffix;
    if (suffix > 0 && text[text.size() - suffix].isLowSurrogate())
        --suffix;
    // Replaced as a target, which neither moves the caret nor scrolls the view.
    const int start = editor.positionFromOffset(int(prefix));
    const int end = editor.positionFromOffset(int(old.size() - suffix));
    const QByteArray replacement = text.sliced(prefix, text.size() - prefix - suffix).toUtf8();
    editor.beginUndoAction();
    editor.SendScintilla(QsciScintillaBase::SCI_SETTARGETRANGE, start, long(end));
    editor.SendScintilla(QsciScintillaBase::SCI_REPLACETARGET, replacement.size(), replacement.constData());
    editor.endUndoAction();
}

// The page editor when a page is open, after leaving the preview; nullptr otherwise.
shell::PageEditor* openPage(shell::EditorHost& host) {
    host.backToPageView();
    return host.activeDocument() ? &host.editor() : nullptr;
}

// Converts the whole page, keeping the caret on its line and column.
void convertPage(shell::EditorHost& host, Conversion (*convert)(QStringView), QString (*message)(int)) {
    shell::PageEditor* editor = openPage(host);
    if (!editor)
        return;
    Conversion conversion;
    {
        const shell::WaitCursor wait;
        const auto [column, line] = editor->caretColumnLine();
        const QString old = editor->wholeText();
        conversion = convert(old);
        if (conversion.count > 0)
            replaceWholeText(*editor, old, conversion.text, column, line);
    }
    shell::informationBox(host.window(), message(conversion.count));
}

void toEntitiesCommand(shell::EditorHost& host) {
    convertPage(host, toEntities, toEntitiesMessage);
}

void fromEntitiesCommand(shell::EditorHost& host) {
    convertPage(host, fromEntities, fromEntitiesMessage);
}

// Compaction is one undo step and leaves the page changed: closing it afterwards asks before
// the compacted text replaces the file.
void compressCommand(shell::EditorHost& host) {
    shell::PageEditor* editor = openPage(host);
    if (!editor)
        return;
    if (shell::askBox(host.window(), platform::BoxKind::Confirmation, compactionQuestion(),
                      platform::BoxButtons::YesNoCancel) != platform::BoxAnswer::Yes)
        return;
    const shell::EditingFile* page = host.activeDocument();
    const int lineBreakLength = page->format.lineEnd == shell::LineEnd::CrLf ? 2 : 1;
    Compaction compaction;
    {
        const shell::WaitCursor wait;
        const QString old = editor->wholeText();
        compaction = compact(old, lineBreakLength);
        if (compaction.removed > 0)
            replaceWholeText(*editor, old, compaction.text, 1, 1);
    }
    shell::informationBox(host.window(), compactionMessage(compaction));
}

void textToListCommand(shell::EditorHost& host) {
    shell::PageEditor* editor = openPage(host);
    if (!editor)
        return;
    editor->replaceSelection(textToList(editor->selectedText()));
}

void coloursCommand(shell::EditorHost& host) {
    shell::PageEditor* editor = openPage(host);
    if (!editor)
        return;
    QColorDialog chooser(host.window()->palette().color(QPalette::Highlight), host.window());
    chooser.setObjectName(QStringLiteral("colourChooser"));
    chooser.setOption(QColorDialog::DontUseNativeDialog);
    if (chooser.exec() != QDialog::Accepted)
        return;
    const QColor colour = chooser.selectedColor().toRgb();
    editor->replaceSelection(colourValue(colour.red(), colour.green(), colour.blue()));
    editor->setFocus();
}

// Asks for a file to import and reads it; empty bytes when cancelled or when it cannot be
// imported (the error box then said why).
QByteArray askImportFile(shell::EditorHost& host, const QString& filter, ImportKind kind) {
    const QString path = shell::askOpenFile(host.window(), {kImportCaption, QString(), filter, QString()});
    if (path.isEmpty())
        return {};
    LoadedFile file;
    {
        const shell::WaitCursor wait;
        file = loadImportFile(path, kind);
    }
    if (file.problem != FileProblem::None)
        shell::errorBox(host.window(), problemMessage(file.problem, path));
    return file.bytes;
}

void insertTextCommand(shell::EditorHost& host) {
    shell::WizardRun run(host);
    if (!run.ready())
        return;
    const QByteArray bytes =
        askImportFile(host, QStringLiteral("Fichiers texte (*.txt)|*.txt"), ImportKind::PlainText);
    if (bytes.isEmpty())
        return;
    TextImportDialog dialog(textOfFile(bytes), run.parent());
    run.exec(dialog, [&dialog](shell::PageEditor& page) {
        const QString text = dialog.result();
        if (text.isEmpty())
            return;
        // The text lands after the selection, which stays as it is.
        const shell::WaitCursor wait;
        page.applyEdits({{page.selectionEndOffset(), 0, text}});
    });
}

void importRtfCommand(shell::EditorHost& host) {
    shell::PageEditor* editor = openPage(host);
    if (!editor)
        return;
    const QByteArray bytes =
        askImportFile(host, QStringLiteral("Textes enrichis (*.rtf)|*.rtf"), ImportKind::Rtf);
    if (bytes.isEmpty())
        return;
    const shell::WaitCursor wait;
    const QString html = rtfToHtml(bytes);
    if (html.isEmpty())
        return;
    editor->replaceSelection(html);
    editor->setFocus();
}

}  // namespace

void replaceWholeText(shell::PageEditor& editor, const QString& old, const QString& text, int column,
                      int line) {
    // A change of the whole page: with wrap on, it would lay out every line before the window
    // could draw again.
    editor.withWrapPaused([&] {
        replaceChangedPart(editor, old, text);
        editor.setCaretColumnLine(column, line);
    });
}

void install(shell::EditorHost& host) {
    const std::pair<const char*, void (*)(shell::EditorHost&)> commands[] = {
        {"fileInsertText", insertTextCommand},      {"fileImportRtf", importRtfCommand},
        {"fileCompress", compressCommand},          {"toolsToEntities", toEntitiesCommand},
        {"toolsFromEntities", fromEntitiesCommand}, {"toolsTextToList", textToListCommand},
        {"toolsColours", coloursCommand},
    };
    for (const auto& [name, command] : commands)
        host.setCommandHandler(name, [&host, command] { command(host); });
}

}  // namespace transforms
