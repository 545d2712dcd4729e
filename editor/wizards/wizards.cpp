#include "wizards.h"

#include <QApplication>
#include <QDate>
#include <QLocale>
#include <memory>

#include "externallinkdialog.h"
#include "internallinkdialog.h"
#include "linkmarkup.h"
#include "pagemarkup.h"
#include "pagepropertiesdialog.h"
#include "shell/mainwindow.h"
#include "shell/pageeditor.h"
#include "shell/sitepaths.h"

namespace wizards {

namespace {

struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

// The page's display does not follow each step of a change made in several.
struct FrozenDisplay {
    explicit FrozenDisplay(QWidget* widget) : widget_(widget) { widget_->setUpdatesEnabled(false); }
    ~FrozenDisplay() { widget_->setUpdatesEnabled(true); }
    QWidget* widget_;
};

template <typename Dialog>
void connectHelp(Dialog* dialog, shell::MainWindow& window) {
    QObject::connect(dialog, &Dialog::helpRequested, &window,
                     [&window](const QString& topic) { window.showHelpTopic(topic); });
}

std::unique_ptr<PagePropertiesDialog> createPropertiesDialog(shell::MainWindow& window, bool withFontTab,
                                                             const QString& documentPath) {
    const WaitCursor wait;
    auto dialog =
        std::make_unique<PagePropertiesDialog>(window.settings(), withFontTab, documentPath, &window);
    connectHelp(dialog.get(), window);
    return dialog;
}

// The page's lines as a list shows them: a final line break ends the last line, it does not
// start an empty one.
QStringList pageLines(const shell::PageEditor* editor) {
    QStringList lines;
    const int count = editor->lineCount();
    for (int i = 0; i < count; ++i) lines << editor->lineAt(i);
    if (count > 1 && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

}  // namespace

void install(shell::MainWindow& window) {
    window.setCommandHandler(QStringLiteral("fileNewPage"), [&window] { newPage(window); });
    window.setCommandHandler(QStringLiteral("pageProperties"), [&window] { pageProperties(window); });
    window.setCommandHandler(QStringLiteral("pageExternalLink"), [&window] { externalLink(window); });
    window.setCommandHandler(QStringLiteral("pageInternalLink"), [&window] { internalLink(window); });
}

void newPage(shell::MainWindow& window) {
    PageProperties values;
    {
        auto dialog = createPropertiesDialog(window, true, shell::kUntitled);
        if (dialog->exec() != QDialog::Accepted)
            return;
        values = dialog->values();
    }
    window.enableDocumentCommands();
    window.backToPageView();
    window.addDocument(shell::kUntitled, shell::kUntitled);
    shell::PageEditor* editor = window.editor();
    {
        const FrozenDisplay frozen(editor);
        const QString today = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
        editor->setWholeText(newPageText(values, today));
    }
    // Filling leaves the caret at the end; four lines up is the first empty line of the body.
    editor->setCaretColumnLine(1, editor->lineCount() - 4);
    window.markUnchanged();
    editor->setFocus();
}

void pageProperties(shell::MainWindow& window) {
    window.backToPageView();
    const shell::EditingFile* file = window.activeDocument();
    if (!file)
        return;
    shell::PageEditor* editor = window.editor();
    const PageReading reading = readPageProperties(editor->wholeText());

    auto dialog = createPropertiesDialog(window, false, file->path);
    dialog->fill(reading);
    if (dialog->exec() != QDialog::Accepted)
        return;
    const PageProperties values = dialog->values();
    dialog.reset();

    // The editor holds its line breaks as "\n"; the page gets its own style when saved.
    const PageRewrite rewrite =
        rewritePageProperties(editor->wholeText(), values, editor->caretOffset(), QStringLiteral("\n"));
    const FrozenDisplay frozen(editor);
    editor->beginUndoAction();
    for (const TextEdit& edit : rewrite.edits) {
        editor->setSelectionOffsets(edit.offset, edit.offset + edit.length);
        editor->replaceSelection(edit.text);
    }
    editor->endUndoAction();
    editor->setCaretOffset(rewrite.caret);
}

void externalLink(shell::MainWindow& window) {
    window.backToPageView();
    if (!window.activeDocument())
        return;
    ExternalLinkDialog dialog([&window](const QString& path) { return window.relativeLinkTo(path); },
                              &window);
    connectHelp(&dialog, window);
    if (dialog.exec() != QDialog::Accepted)
        return;
    window.editor()->wrapSelection(externalLinkOpening(dialog.link(), dialog.targetAttribute()),
                                   kLinkClosing);
}

void internalLink(shell::MainWindow& window) {
    window.backToPageView();
    if (!window.activeDocument())
        return;
    shell::PageEditor* editor = window.editor();
    InternalLinkDialog dialog(pageLines(editor), &window);
    connectHelp(&dialog, window);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString name = dialog.anchorName();
    if (name.isEmpty())
        return;
    const int destination = dialog.destinationLine();

    editor->beginUndoAction();
    // The selection stays whole inside the link, so the line chosen in the list keeps its index.
    editor->replaceSelection(internalLinkOpening(name) + editor->selectedText() + kLinkClosing);
    // With no line chosen there is nothing to wrap: the link alone is inserted.
    if (destination >= 0) {
        editor->insertLineAt(destination, anchorOpeningLine(name));
        editor->insertLineAt(destination + 2, kLinkClosing);
    }
    editor->endUndoAction();
}

}  // namespace wizards
