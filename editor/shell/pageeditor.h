#pragma once
// The page editor control and the editing operations through which every command changes a page.
// Offsets count characters from 0, a line break counting as one; lines and columns count from 1.
// The control holds every line break as "\n" (see pagetext.h), so an offset is simply a count of
// the text's UTF-16 units.
#include <Qsci/qsciscintilla.h>

#include <QPixmap>

#include <functional>
#include <optional>

#include "textedit.h"
#include "textsearch.h"

class QMenu;

namespace shell {

class PageLexer;

// The line marks of the page check results.
enum class LineMark { Error = 1, Warning = 2, Success = 0 };
// Their pictures, also shown beside the findings of the check.
QPixmap lineMarkPicture(LineMark mark);

class PageEditor : public QsciScintilla {
    Q_OBJECT
public:
    explicit PageEditor(QWidget* parent = nullptr);

    // Called after every change of the control's document: settings that belong to the view.
    void prepareDocument();

    QString selectedText() const;
    // Replaces the selection (or inserts at the caret) in one undoable action; the caret ends
    // after the text. Line breaks of any form become the page's.
    void replaceSelection(const QString& text);
    // open + selection + close; with no selection the caret ends between open and close.
    void wrapSelection(const QString& open, const QString& close);

    int caretOffset() const;
    void setCaretOffset(int offset);
    int selectionStartOffset() const;
    int selectionEndOffset() const;
    int selectionLength() const { return selectionEndOffset() - selectionStartOffset(); }
    // Extends the selection from its start by count characters.
    void setSelectionLength(int count);
    void setSelectionOffsets(int anchor, int caret);
    int anchorOffset() const;
    void selectAllText() { selectAll(true); }

    // (column, line), both from 1.
    QPair<int, int> caretColumnLine() const;
    void setCaretColumnLine(int column, int line);
    void goToLine(int line);

    // The text as a list of lines, indexed from 0.
    int lineCount() const;
    QString lineAt(int index) const;
    void insertLineAt(int index, const QString& text);
    void appendLine(const QString& text);

    // Makes the edits one after the other (see textedit.h) as one undo step; the caret ends after
    // the last edit's text. Nothing is redrawn before the last edit is made.
    void applyEdits(const TextEdits& edits);
    // Undo and redo of the control. A step that changes much text (an undone replace-all, say)
    // runs the rest of its way with wrapping paused; small steps keep the page's wrapping.
    void undo() override;
    void redo() override;

    QString wholeText() const { return text(); }
    // Replaces the text and empties the undo history.
    void setWholeText(const QString& text);
    // Shows another document (the tabs' pages each keep their own).
    void showDocument(const QsciDocument& document);

    // Word wrap. Lines are wrapped as they come into view and the rest while the window is idle,
    // so a page of many megabytes opens, switches and changes without a pause.
    void setWrapMode(WrapMode mode);
    // Runs a change of the whole text or document with wrapping paused: with wrap on, Scintilla
    // would lay out every line of the page before the window could draw again. The line at the top
    // of the view stays there unless the change shows another text.
    enum class View { Kept, Changed };
    void withWrapPaused(const std::function<void()>& change, View view = View::Kept);
    // The same on pages of a megabyte or more, the caret brought into view afterwards.
    void withWrapPausedOnBigPages(const std::function<void()>& change);

    // The offset of the first match at or after the end of the selection, or nothing. The text
    // and options become the last search.
    std::optional<int> search(const QString& text, int options);
    // Repeats the last search from the end of the selection and selects the match.
    bool findNext();
    // Replaces every match from the end of the selection on, in one undoable action, each new
    // search starting after the text just inserted, so a replacement that contains the searched
    // text is not searched again. Returns the number of replacements.
    int replaceAll(const QString& searched, const QString& replacement, int options);
    // The match found by the last search: its offset and length.
    int lastMatchLength() const { return lastMatchLength_; }
    QString lastSearchText() const { return lastSearchText_; }
    int lastSearchOptions() const { return lastSearchOptions_; }
    void setLastSearch(const QString& text, int options) {
        lastSearchText_ = text;
        lastSearchOptions_ = options;
    }

    // Line marks of the page check, by line counted from 1.
    void setLineMark(int line, LineMark mark);
    void setLineColours(int line, const QColor& background, const QColor& text);
    // Takes every check mark and line colour off the page, wherever editing has moved them.
    void clearCheckMarks();
    bool lineHasMark(int line, LineMark mark) const;

    // Highlighting colours of the five classes (page text, tags, images, links, comments).
    void setHighlightColours(const QColor& text, const QColor& tags, const QColor& images,
                             const QColor& links, const QColor& comments);
    QColor highlightColour(int style) const;
    void setGutterShown(bool shown);
    bool gutterShown() const;

    // F4..F9 insert the text this gives for the key number.
    void setShortcutTextSource(std::function<QString(int)> source) { shortcutText_ = std::move(source); }
    void setContextMenu(QMenu* menu) { contextMenu_ = menu; }

    int offsetFromPosition(int position) const;
    int positionFromOffset(int offset) const;

signals:
    // Files dropped from the desktop, with the drop point in the control's coordinates.
    void filesDropped(const QStringList& paths, const QPoint& point);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    int documentEnd() const;
    void undoOrRedo(const std::function<void()>& step);
    void watchUndoneChange(int modificationType, int length);

    PageLexer* lexer_;
    std::function<QString(int)> shortcutText_;
    QMenu* contextMenu_ = nullptr;
    QString lastSearchText_;
    int lastSearchOptions_ = 0;
    int lastMatchLength_ = 0;
    // While an undo or redo runs: the text it has changed so far, and the wrap mode it paused.
    bool undoing_ = false;
    long undoneLength_ = 0;
    long pausedWrap_ = -1;
};

}  // namespace shell
