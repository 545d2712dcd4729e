/*
 * Turns the page's editing commands into handlers that the constructor gives the host by command
 * name; each handler brings back the page view before working on the one editor control. Only
 * "editFindNext" gets a condition, `findNextAvailable_`, which a find or replace raises and a
 * failed repeat lowers. The context menu is built once. Its entries that stand for window commands
 * keep the command's name as a property and copy its enabled state each time the menu opens, while
 * its own cut and copy put plain text and RTF on the clipboard. Files dropped on the page become
 * tags or links inserted at the caret or at the drop point.
 */
#include "editingcommands.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QInputDialog>
#include <QMenu>
#include <QMimeData>

#include "boxes.h"
#include "documents.h"
#include "editorhost.h"
#include "finddialogs.h"
#include "pageeditor.h"
#include "settings.h"

namespace shell {

namespace {

const QString kNotFound = QStringLiteral("La chaine spécifiée n'a pas été trouvée...");

// The comparison is exact, so callers pass the suffix already upper-cased, as `dropFiles` does:
// "photo.jpg" gives "JPG", which matches, while a lower-case "jpg" would not.
bool hasExtension(const QString& upperExtension, std::initializer_list<const char*> list) {
    for (const char* e : list)
        if (upperExtension == QLatin1String(e))
            return true;
    return false;
}

// Rich text for the clipboard: the selection as RTF, each character outside ASCII as \uN.
QByteArray rtfOf(const QString& text) {
    // The header declares Courier New as font 0, so the rich copy keeps a fixed-width face.
    QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fmodern Courier New;}}\\f0 ";
    for (QChar c : text) {
        const ushort u = c.unicode();
        // Backslash and braces are RTF control characters, so each gets a backslash in front of
        // it.
        if (c == u'\\' || c == u'{' || c == u'}') {
            rtf += '\\';
            rtf += char(u);
        } else if (c == u'\n') {
            // Only '\n' becomes a paragraph break; a '\r' is below 128 and is copied through as it
            // is.
            rtf += "\\par\n";
        } else if (u < 128) {
            rtf += char(u);
        } else {
            rtf += "\\u" + QByteArray::number(qint16(u)) + '?';
        }
    }
    return rtf + '}';
}

}  // namespace

// The commands object is a child of the host, so it is destroyed with it. `editor_` is the host's
// single control, so later calls act on whichever page is active.
EditingCommands::EditingCommands(EditorHost& host) : QObject(&host), host_(host), editor_(host.editor()) {
    const std::pair<const char*, void (EditingCommands::*)()> commands[] = {
        {"editUndo", &EditingCommands::undo},         {"editRedo", &EditingCommands::redo},
        {"editCut", &EditingCommands::cut},           {"editCopy", &EditingCommands::copy},
        {"editPaste", &EditingCommands::paste},       {"editSelectAll", &EditingCommands::selectAllText},
        {"editFind", &EditingCommands::find},         {"editReplace", &EditingCommands::replace},
        {"editGoToLine", &EditingCommands::goToLine},
    };
    // These commands get no condition, so their enabled state follows only the rule the command
    // table gives them.
    for (const auto& [name, method] : commands)
        host_.setCommandHandler(name, [this, method] { (this->*method)(); });
    host_.setCommandHandler(
        "editFindNext", [this] { findNext(); }, [this] { return findNextAvailable_; });
    connect(&editor_, &PageEditor::filesDropped, this, &EditingCommands::dropFiles);
    buildContextMenu();
}

void EditingCommands::setFindNextAvailable(bool available) {
    findNextAvailable_ = available;
    host_.refreshCommands();
}

// ---------------------------------------------------------------------------------------------
// Clipboard, undo, selection

void EditingCommands::cut() {
    host_.backToPageView();
    // Only plain text goes to the clipboard from the menu.
    QApplication::clipboard()->setText(editor_.selectedText());
    editor_.replaceSelection(QString());
}

void EditingCommands::copy() {
    host_.backToPageView();
    QApplication::clipboard()->setText(editor_.selectedText());
}

void EditingCommands::paste() {
    host_.backToPageView();
    // The control is repainted right after the paste.
    editor_.paste();
    editor_.update();
}

void EditingCommands::undo() {
    host_.backToPageView();
    editor_.undo();
}

void EditingCommands::redo() {
    host_.backToPageView();
    editor_.redo();
}

void EditingCommands::selectAllText() {
    host_.backToPageView();
    editor_.selectAllText();
}

void EditingCommands::buildContextMenu() {
    // The menu is parented to the window, so it lives as long as the window and not as long as
    // this object.
    contextMenu_ = new QMenu(host_.window());
    contextMenu_->setObjectName(QStringLiteral("editorContextMenu"));
    // Entries that run a command of the window, enabled when it is.
    const auto linked = [this](const QString& text, const char* commandName, const char* objectName) {
        // The entry triggers the window's own QAction, so it runs the same handler as the menu
        // command. The "command" property is what the aboutToShow pass uses to find the command
        // again.
        QAction* command = host_.command(commandName);
        QAction* action = contextMenu_->addAction(text, command, &QAction::trigger);
        action->setObjectName(QString::fromLatin1(objectName));
        action->setProperty("command", QString::fromLatin1(commandName));
    };
    linked(QStringLiteral("Insérer une &balise HTML..."), "toolsHierarchicalReference", "contextInsertTag");
    // This entry carries no "command" property, so the aboutToShow pass never changes its enabled
    // state.
    contextMenu_->addAction(QStringLiteral("&Référence HTML interactive..."))
        ->setObjectName(QStringLiteral("contextInteractiveReference"));
    linked(QStringLiteral("&Vérifier la syntaxe de la page..."), "toolsCheckPage", "contextCheckPage");
    linked(QStringLiteral("Couleurs &RGB en hexadécimal..."), "toolsColours", "contextColours");
    contextMenu_->addSeparator();
    // The control's own cut and copy: plain and rich text, and no return to the page view.
    contextCut_ = contextMenu_->addAction(QStringLiteral("&Couper"), this, [this] {
        const QString text = editor_.selectedText();
        auto* mime = new QMimeData;
        mime->setText(text);
        mime->setData(QStringLiteral("text/rtf"), rtfOf(text));
        // The clipboard takes ownership of the QMimeData, which is why a new one is allocated for
        // each copy.
        QApplication::clipboard()->setMimeData(mime);
        editor_.replaceSelection(QString());
    });
    contextCut_->setObjectName(QStringLiteral("contextCut"));
    contextCopy_ = contextMenu_->addAction(QStringLiteral("Co&pier"), this, [this] {
        const QString text = editor_.selectedText();
        auto* mime = new QMimeData;
        mime->setText(text);
        mime->setData(QStringLiteral("text/rtf"), rtfOf(text));
        QApplication::clipboard()->setMimeData(mime);
    });
    contextCopy_->setObjectName(QStringLiteral("contextCopy"));
    contextMenu_->addAction(QStringLiteral("C&oller"), this, [this] { paste(); })
        ->setObjectName(QStringLiteral("contextPaste"));
    contextMenu_->addSeparator();
    linked(QStringLiteral("&Préférences générales..."), "optionsPreferences", "contextPreferences");
    // Enabled states are read fresh each time the menu opens. Cut and copy follow the selection,
    // and linked entries follow their command, which may have changed since the last opening.
    connect(contextMenu_, &QMenu::aboutToShow, this, [this] {
        const bool selection = editor_.hasSelectedText();
        contextCut_->setEnabled(selection);
        contextCopy_->setEnabled(selection);
        for (QAction* action : contextMenu_->actions()) {
            const QString name = action->property("command").toString();
            if (!name.isEmpty())
                action->setEnabled(host_.command(name.toLatin1().constData())->isEnabled());
        }
    });
    editor_.setContextMenu(contextMenu_);
}

// ---------------------------------------------------------------------------------------------
// Find and replace

void EditingCommands::find() {
    host_.backToPageView();
    SearchDialog dialog(SearchDialog::Kind::Find, host_.window());
    // A closed or cancelled dialog does nothing, and find-next availability is left as it was.
    if (dialog.exec() != QDialog::Accepted || dialog.action() != SearchDialog::Find)
        return;
    if (dialog.wholeScope())
        editor_.setCaretOffset(0);
    const auto found = editor_.search(dialog.searchText(), dialog.options());
    if (!found) {
        informationBox(host_.window(), kNotFound);
    } else {
        // The match is shown as a selection running from its offset for `lastMatchLength()`
        // characters.
        editor_.setSelectionOffsets(*found, *found + editor_.lastMatchLength());
        editor_.setFocus();
    }
    // Find-next becomes available even after a search that found nothing.
    setFindNextAvailable(true);
}

void EditingCommands::findNext() {
    if (!editor_.findNext())
        setFindNextAvailable(false);
    editor_.setFocus();
}

void EditingCommands::replace() {
    host_.backToPageView();
    SearchDialog dialog(SearchDialog::Kind::Replace, host_.window());
    if (dialog.exec() != QDialog::Accepted || dialog.action() == SearchDialog::Closed)
        return;
    // Availability is set before the replacing starts, whichever replace mode the dialog asked
    // for.
    setFindNextAvailable(true);
    if (dialog.wholeScope())
        editor_.setCaretOffset(0);
    // The dialog's Find action means replace one match at a time with a question for each; any
    // other action that is not Closed means replace all.
    if (dialog.action() == SearchDialog::Find)
        replaceOneByOne(dialog.searchText(), dialog.replacement(), dialog.options());
    else
        replaceAll(dialog.searchText(), dialog.replacement(), dialog.options());
}

// Each match is selected and shown before the question is asked. Any answer but Yes, whether No or
// Cancel, ends the loop, so the matches after it stay untouched.
void EditingCommands::replaceOneByOne(const QString& searched, const QString& replacement, int options) {
    auto found = editor_.search(searched, options);
    if (!found) {
        informationBox(host_.window(), kNotFound);
        return;
    }
    while (found) {
        const int length = editor_.lastMatchLength();
        editor_.setSelectionOffsets(*found, *found + length);
        editor_.setFocus();
        const auto answer =
            askBox(host_.window(), platform::BoxKind::Information,
                   QStringLiteral("Remplacer cette occurence ?"), platform::BoxButtons::YesNoCancel);
        if (answer != platform::BoxAnswer::Yes)
            break;
        editor_.replaceSelection(replacement);
        // The next search starts after the text just inserted (one further for an empty match).
        if (length == 0) {
            // An empty match at the very end of the text would be found again forever, so the loop
            // stops there instead of stepping past the end.
            if (editor_.caretOffset() >= editor_.offsetFromPosition(editor_.length()))
                break;
            editor_.setCaretOffset(editor_.caretOffset() + 1);
        }
        found = editor_.search(searched, options);
    }
}

void EditingCommands::replaceAll(const QString& searched, const QString& replacement, int options) {
    const QString question =
        QStringLiteral("Voulez vous remplacer toutes les occurences de \"%1\" par \"%2\" ?")
            .arg(searched, replacement);
    // Nothing is replaced unless the user answers Yes to the question, which quotes both the
    // search text and the replacement.
    if (askBox(host_.window(), platform::BoxKind::Information, question, platform::BoxButtons::YesNoCancel) !=
        platform::BoxAnswer::Yes)
        return;
    editor_.replaceAll(searched, replacement, options);
}

// ---------------------------------------------------------------------------------------------
// Go to line

void EditingCommands::goToLine() {
    host_.backToPageView();
    QInputDialog dialog(host_.window());
    dialog.setObjectName(QStringLiteral("goToLineDialog"));
    dialog.setWindowTitle(QStringLiteral("Aller à la ligne"));
    // The label offers 1 up to `lineCount() + 1`.
    dialog.setLabelText(QStringLiteral("Entrez le numéro de ligne (1..%1)").arg(editor_.lineCount() + 1));
    dialog.setTextValue(QString());
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(QStringLiteral("Annuler"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString typed = dialog.textValue();
    bool ok = false;
    // Spaces around the number are ignored, so " 12 " gives 12. "12a" fails, and the error box
    // quotes the text exactly as typed.
    const int line = typed.trimmed().toInt(&ok);
    if (!ok) {
        errorBox(host_.window(), QStringLiteral("'%1' n'est pas une valeur entière correcte.").arg(typed));
        return;
    }
    editor_.setFocus();
    editor_.goToLine(line);
}

// ---------------------------------------------------------------------------------------------
// Dropped files

void EditingCommands::dropFiles(const QStringList& paths, const QPoint& point) {
    editor_.setFocus();
    // With no page open, a drop on the editor inserts nothing.
    if (!host_.activeDocument())
        return;
    if (host_.settings().readBool(keys::kDragFollowsMouse)) {
        const int caret = editor_.caretOffset();
        // When drops follow the mouse, a caret at offset 0 or beyond the end of the text cancels
        // the whole drop.
        if (caret < 1 || caret > editor_.offsetFromPosition(editor_.length()))
            return;
        if (editor_.viewport()->rect().contains(point)) {
            // Scintilla gives the text position nearest the drop point. A negative result cancels
            // the drop, and a point outside the viewport leaves the caret where it was.
            const long position =
                editor_.SendScintilla(QsciScintilla::SCI_POSITIONFROMPOINT, point.x(), long(point.y()));
            if (position < 0)
                return;
            editor_.SendScintilla(QsciScintilla::SCI_GOTOPOS, position);
        }
    }
    const QString lineBreak = QStringLiteral("\n");
    // Each path replaces the current selection, so the tags follow one another in the order of the
    // dropped paths.
    for (const QString& path : paths) {
        const QString extension = QFileInfo(path).suffix().toUpper();
        if (hasExtension(extension, {"JPG", "JPEG", "GIF", "PNG"})) {
            const QString link = host_.documents().relativeLinkTo(path);
            // An image tag keeps the selected text in front of it rather than replacing it.
            editor_.replaceSelection(editor_.selectedText() +
                                     QStringLiteral("<img alt=\"\" src=\"%1\" border=\"0\">").arg(link) +
                                     lineBreak);
        } else if (hasExtension(extension, {"AVI", "MOV"})) {
            const QString link = host_.documents().relativeLinkTo(path);
            editor_.replaceSelection(
                QStringLiteral("<img border=0 alt=\"\" dynsrc=\"%1\" loop=\"infinite\" start=\"fileopen\">")
                    .arg(link) +
                lineBreak);
        } else if (hasExtension(extension, {"WAV", "MID", "WRL", "AU", "AIFF", "MP3"})) {
            const QString link = host_.documents().relativeLinkTo(path);
            editor_.replaceSelection(
                QStringLiteral(
                    "<embed src=\"%1\" height=\"60\" width=\"150\" border=\"0\" autostart=\"false\">")
                    .arg(link) +
                lineBreak);
        } else if (host_.fileBrowserHasCurrentFile()) {
            const QString link = host_.documents().relativeLinkTo(path);
            const QString selected = editor_.selectedText();
            const QString open = QStringLiteral("<a href=\"%1\">").arg(link);
            if (!selected.isEmpty()) {
                const int start = editor_.selectionStartOffset();
                editor_.replaceSelection(open + selected + QStringLiteral("</a>") + lineBreak);
                // The text that was selected is selected again inside the link. With `open` = `<a
                // href="x.htm">` (16 characters) and the selection starting at 10, the new
                // selection begins at 26.
                const int selectedStart = start + int(open.size());
                editor_.setSelectionOffsets(selectedStart, selectedStart + int(selected.size()));
            } else {
                editor_.replaceSelection(open + QStringLiteral("</a>") + lineBreak);
                if (paths.size() == 1)
                    editor_.setCaretOffset(editor_.caretOffset() - 5);
            }
        }
    }
    editor_.setFocus();
}

}  // namespace shell
