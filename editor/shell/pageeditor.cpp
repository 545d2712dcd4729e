/*
 * PageEditor wraps a QsciScintilla control and gives the rest of the program character offsets,
 * counted in UTF-16 code units, while the control itself stores UTF-8 and works in byte positions;
 * offsetFromPosition and positionFromOffset convert between the two for every caret, selection and
 * edit call. Edits, whole-text swaps, replace-all and undo or redo go through helpers that switch
 * word wrapping off while much text changes and then restore it. Check results appear as margin
 * pictures plus per-line background and text colours. Key, context-menu and drag-and-drop events
 * are intercepted: F4 to F9 insert shortcut text, and dropped local files are reported through
 * filesDropped.
 */
#include "pageeditor.h"

#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>

#include <QContextMenuEvent>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QUrl>

#include "commands.h"
#include "pagelexer.h"
#include "pagetext.h"

namespace shell {

namespace {

// Margin 0 is hidden, so check pictures go in margin 1; its marker mask 0b111 shows only markers 0
// to 2, which keeps the background marker 3 out of the margin.
constexpr int kMarkMargin = 1;
constexpr int kBackgroundMarker = 3;
constexpr int kTextColourIndicator = 8;
constexpr int kGutterWidth = 34;

// The three pictures of the check results, drawn here so that they scale with nothing to load.
QPixmap markPicture(LineMark mark) {
    // A transparent fill makes only the drawn shape visible in the margin.
    QPixmap pixmap(14, 14);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QPen white(Qt::white, 2);
    switch (mark) {
        case LineMark::Error:
            p.setBrush(QColor(0xD0, 0x10, 0x10));
            p.setPen(Qt::NoPen);
            p.drawEllipse(1, 1, 12, 12);
            p.setPen(white);
            p.drawLine(4, 4, 10, 10);
            p.drawLine(10, 4, 4, 10);
            break;
        case LineMark::Warning:
            p.setBrush(QColor(0xF0, 0xA0, 0x20));
            p.setPen(Qt::NoPen);
            p.drawPolygon(QPolygon({QPoint(7, 1), QPoint(13, 13), QPoint(1, 13)}));
            p.setPen(QPen(Qt::black, 2));
            p.drawLine(7, 5, 7, 9);
            p.drawPoint(7, 11);
            break;
        case LineMark::Success:
            p.setBrush(QColor(0x20, 0xA0, 0x30));
            p.setPen(Qt::NoPen);
            p.drawEllipse(1, 1, 12, 12);
            p.setPen(white);
            p.drawPolyline(QPolygon({QPoint(4, 7), QPoint(6, 10), QPoint(10, 4)}));
            break;
    }
    return pixmap;
}

// The window's accelerators win over the control's own key bindings (Ctrl+L, Ctrl+D, Ctrl+T and
// Ctrl+U would otherwise cut, duplicate, swap or lower-case lines).
void releaseWindowAccelerators(QsciCommandSet* set) {
    // Collects the first key combination of each non-empty shortcut in the command table, then
    // takes that key away from any Scintilla command that uses it as its main or alternate key, so
    // that key presses reach the window's actions.
    QList<int> taken;
    for (const CommandSpec& c : commandTable())
        if (*c.shortcut)
            taken.append(QKeySequence(QString::fromLatin1(c.shortcut))[0].toCombined());
    for (QsciCommand* command : set->commands()) {
        if (taken.contains(command->key()))
            command->setKey(0);
        if (taken.contains(command->alternateKey()))
            command->setAlternateKey(0);
    }
}

}  // namespace

// Exposes the same drawn pictures to code outside this file.
QPixmap lineMarkPicture(LineMark mark) { return markPicture(mark); }

// Every lexer style gets the system fixed font, and the mark margin starts with width 0 until
// setGutterShown widens it.
PageEditor::PageEditor(QWidget* parent) : QsciScintilla(parent), lexer_(new PageLexer(this)) {
    setObjectName(QStringLiteral("SyntaxMemo1"));
    setUtf8(true);
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    lexer_->setDefaultFont(font);
    for (int style = 0; style < PageLexer::kStyleCount; ++style) lexer_->setFont(font, style);
    setLexer(lexer_);
    setMarginWidth(0, 0);
    setMarginType(kMarkMargin, SymbolMargin);
    setMarginMarkerMask(kMarkMargin, 0b111);
    setMarginWidth(kMarkMargin, 0);
    markerDefine(markPicture(LineMark::Success), int(LineMark::Success));
    markerDefine(markPicture(LineMark::Error), int(LineMark::Error));
    markerDefine(markPicture(LineMark::Warning), int(LineMark::Warning));
    markerDefine(Background, kBackgroundMarker);
    // INDIC_TEXTFORE recolours the text in a filled range instead of drawing a box, which is how
    // setLineColours sets a line's text colour.
    SendScintilla(SCI_INDICSETSTYLE, kTextColourIndicator, INDIC_TEXTFORE);
    setEdgeMode(EdgeNone);
    setWrapMode(WrapWord);
    releaseWindowAccelerators(standardCommands());
    // The modification signal feeds watchUndoneChange, which only counts changes while an undo or
    // redo runs.
    prepareDocument();
    connect(this, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int, int type, const char*, int length) { watchUndoneChange(type, length); });
}

void PageEditor::prepareDocument() {
    // The line-break mode belongs to the view and is lost with every change of document.
    setEolMode(EolUnix);
    // Pasted text has its line ends converted to the document's Unix line feeds.
    SendScintilla(SCI_SETPASTECONVERTENDINGS, 1);
}

// Length in bytes, so it is a position and not an offset.
int PageEditor::documentEnd() const {
    return int(SendScintilla(SCI_GETLENGTH));
}

// Counts code units from the start up to the byte position; for example "é" takes two UTF-8 bytes
// but one code unit, so byte position 2 after it gives offset 1.
int PageEditor::offsetFromPosition(int position) const {
    return int(SendScintilla(SCI_COUNTCODEUNITS, 0, long(position)));
}

// Offsets of zero or below map to the start. Scintilla answers 0 for an offset past the end, so
// that case is mapped to the end; a 10-unit text asked for offset 15 gives documentEnd.
int PageEditor::positionFromOffset(int offset) const {
    if (offset <= 0)
        return 0;
    const int position = int(SendScintilla(SCI_POSITIONRELATIVECODEUNITS, 0, long(offset)));
    return position == 0 ? documentEnd() : position;  // 0 means past the end
}

QString PageEditor::selectedText() const {
    return QsciScintilla::selectedText();
}

void PageEditor::replaceSelection(const QString& text) {
    // Line breaks are normalised so that inserted text keeps the document's single line-end style.
    replaceSelectedText(normalizeLineBreaks(text));
}

// With a selection the pair surrounds it. With none, both are inserted and the caret is moved back
// by the closing part, so with "<b>" and "</b>" at offset 10 the caret ends at 17 - 4 = 13,
// between them.
void PageEditor::wrapSelection(const QString& open, const QString& close) {
    const QString selection = selectedText();
    if (!selection.isEmpty()) {
        replaceSelection(open + selection + close);
        return;
    }
    replaceSelection(open + close);
    setCaretOffset(caretOffset() - int(normalizeLineBreaks(close).size()));
}

int PageEditor::caretOffset() const {
    return offsetFromPosition(int(SendScintilla(SCI_GETCURRENTPOS)));
}

void PageEditor::setCaretOffset(int offset) {
    SendScintilla(SCI_GOTOPOS, positionFromOffset(offset));
}

int PageEditor::selectionStartOffset() const {
    return offsetFromPosition(int(SendScintilla(SCI_GETSELECTIONSTART)));
}

int PageEditor::selectionEndOffset() const {
    return offsetFromPosition(int(SendScintilla(SCI_GETSELECTIONEND)));
}

int PageEditor::anchorOffset() const {
    return offsetFromPosition(int(SendScintilla(SCI_GETANCHOR)));
}

// Keeps the selection start and ends count units later; a negative count gives an empty selection.
void PageEditor::setSelectionLength(int count) {
    const int start = selectionStartOffset();
    setSelectionOffsets(start, start + qMax(0, count));
}

// Anchor may lie after caret, which selects backwards.
void PageEditor::setSelectionOffsets(int anchor, int caret) {
    SendScintilla(SCI_SETSEL, positionFromOffset(anchor), long(positionFromOffset(caret)));
}

// Column is counted in code units from the line start; both values are 1-based, so the caret
// before the third character of the fifth line gives (3, 5).
QPair<int, int> PageEditor::caretColumnLine() const {
    const int position = int(SendScintilla(SCI_GETCURRENTPOS));
    const int line = int(SendScintilla(SCI_LINEFROMPOSITION, position));
    const int lineStart = int(SendScintilla(SCI_POSITIONFROMLINE, line));
    const int column = int(SendScintilla(SCI_COUNTCODEUNITS, lineStart, long(position)));
    return {column + 1, line + 1};
}

void PageEditor::setCaretColumnLine(int column, int line) {
    // Line and column are clamped to the text: on a line of 4 code units, column 9 becomes wanted
    // = 4 and goes straight to the line end.
    const int lineIndex = qBound(0, line - 1, lines() - 1);
    const int lineStart = int(SendScintilla(SCI_POSITIONFROMLINE, lineIndex));
    const int lineEnd = int(SendScintilla(SCI_GETLINEENDPOSITION, lineIndex));
    const int units = int(SendScintilla(SCI_COUNTCODEUNITS, lineStart, long(lineEnd)));
    const int wanted = qBound(0, column - 1, units);
    const int position = wanted == units
                             ? lineEnd
                             : int(SendScintilla(SCI_POSITIONRELATIVECODEUNITS, lineStart, long(wanted)));
    SendScintilla(SCI_GOTOPOS, position);
}

void PageEditor::goToLine(int line) {
    // The 1-based line is clamped to the existing lines, and ensureLineVisible scrolls it into
    // view.
    const int index = qBound(0, line - 1, lines() - 1);
    SendScintilla(SCI_GOTOLINE, index);
    ensureLineVisible(index);
}

int PageEditor::lineCount() const {
    return lines();
}

QString PageEditor::lineAt(int index) const {
    // The control's line text includes its line feed, which is dropped here.
    QString line = text(index);
    if (line.endsWith(u'\n'))
        line.chop(1);
    return line;
}

void PageEditor::insertLineAt(int index, const QString& lineText) {
    if (index >= lineCount()) {
        appendLine(lineText);
        return;
    }
    const int position = int(SendScintilla(SCI_POSITIONFROMLINE, qMax(0, index)));
    const QByteArray bytes = (normalizeLineBreaks(lineText) + u'\n').toUtf8();
    SendScintilla(SCI_INSERTTEXT, position, bytes.constData());
}

void PageEditor::appendLine(const QString& lineText) {
    const QString current = text();
    const QString added = normalizeLineBreaks(lineText);
    // A line feed is added first only when the text does not already end with one, so the new text
    // always starts its own line.
    append(current.isEmpty() || current.endsWith(u'\n') ? added : u'\n' + added);
}

namespace {

// From this size on, a change that may touch the whole text runs with wrapping paused: wrapping
// every line again costs about a microsecond a character, and rewrapping in the background is
// cheap beside a pause of seconds.
constexpr long kBigPageBytes = 1 << 20;
// An undo or redo that changes this much text pauses wrapping.
constexpr long kBigChangeBytes = 256 * 1024;

}  // namespace

void PageEditor::applyEdits(const TextEdits& edits) {
    // Each edit's offset is applied to the text as the earlier edits in the list have left it, and
    // all of them form a single undo action; repainting is off meanwhile.
    if (edits.empty())
        return;
    setUpdatesEnabled(false);
    withWrapPausedOnBigPages([&] {
        beginUndoAction();
        for (const TextEdit& edit : edits) {
            setSelectionOffsets(edit.offset, edit.offset + edit.length);
            replaceSelection(edit.text);
        }
        endUndoAction();
    });
    setUpdatesEnabled(true);
}

void PageEditor::undo() {
    undoOrRedo([this] { QsciScintilla::undo(); });
}

void PageEditor::redo() {
    undoOrRedo([this] { QsciScintilla::redo(); });
}

void PageEditor::undoOrRedo(const std::function<void()>& step) {
    // undoing_ lets watchUndoneChange count what this step changes; afterwards a wrap mode it
    // paused is restored and the caret scrolled back into view.
    undoing_ = true;
    undoneLength_ = 0;
    step();
    undoing_ = false;
    if (pausedWrap_ >= 0) {
        SendScintilla(SCI_SETWRAPMODE, pausedWrap_);
        pausedWrap_ = -1;
        SendScintilla(SCI_SCROLLCARET);
    }
}

// Told before each change an undo or redo makes: once they add up to much text, wrapping pauses
// for the rest of the step (wrapping does not touch the text, so it may change here).
void PageEditor::watchUndoneChange(int modificationType, int length) {
    // Only notifications before an insert or delete during an undo or redo count, and nothing is
    // counted once wrapping is paused.
    if (!undoing_ || pausedWrap_ >= 0 || !(modificationType & (SC_MOD_BEFOREINSERT | SC_MOD_BEFOREDELETE)))
        return;
    // For example three deletions of 100 KB each reach 300 KB on the third, which passes
    // kBigChangeBytes and pauses wrapping.
    undoneLength_ += length;
    const long wrap = SendScintilla(SCI_GETWRAPMODE);
    if (undoneLength_ < kBigChangeBytes || wrap == SC_WRAP_NONE)
        return;
    pausedWrap_ = wrap;
    SendScintilla(SCI_SETWRAPMODE, SC_WRAP_NONE);
}

void PageEditor::withWrapPausedOnBigPages(const std::function<void()>& change) {
    // Pages under kBigPageBytes change with wrapping left on; larger ones pause it and then scroll
    // the caret back into view.
    if (SendScintilla(SCI_GETLENGTH) < kBigPageBytes) {
        change();
        return;
    }
    withWrapPaused(change, View::Changed);
    SendScintilla(SCI_SCROLLCARET);
}

void PageEditor::setWholeText(const QString& newText) {
    withWrapPaused(
        [&] {
            setText(normalizeLineBreaks(newText));
            // Emptying the undo buffer keeps undo from going back to the previous page's text.
            SendScintilla(SCI_EMPTYUNDOBUFFER);
        },
        View::Changed);
}

void PageEditor::showDocument(const QsciDocument& document) {
    // Swapping the shown document is done with wrapping paused, since the new document's lines
    // would otherwise all be wrapped at once.
    withWrapPaused([&] { setDocument(document); }, View::Changed);
}

void PageEditor::setWrapMode(WrapMode mode) {
    QsciScintilla::setWrapMode(mode);
    // Kept for every line of the page, line layouts make Scintilla walk all of them at each change
    // of style or text (seconds per screen on a big page); those on screen are enough.
    SendScintilla(SCI_SETLAYOUTCACHE, SC_CACHE_PAGE);
}

void PageEditor::withWrapPaused(const std::function<void()>& change, View view) {
    const long wrap = SendScintilla(SCI_GETWRAPMODE);
    // With wrapping already off there is nothing to pause or restore.
    if (wrap == SC_WRAP_NONE) {
        change();
        return;
    }
    // The document line at the top of the screen is remembered before wrapping changes how visible
    // lines map to document lines.
    const long topLine = SendScintilla(SCI_DOCLINEFROMVISIBLE, SendScintilla(SCI_GETFIRSTVISIBLELINE));
    SendScintilla(SCI_SETWRAPMODE, SC_WRAP_NONE);
    change();
    SendScintilla(SCI_SETWRAPMODE, wrap);
    SendScintilla(SCI_SETXOFFSET, 0UL);
    // Only View::Kept scrolls back to the remembered line; View::Changed leaves the scroll where
    // the change put it.
    if (view == View::Kept)
        SendScintilla(SCI_SETFIRSTVISIBLELINE, SendScintilla(SCI_VISIBLEFROMDOCLINE, topLine));
}

std::optional<int> PageEditor::search(const QString& searched, int options) {
    // Searching starts at the end of the selection and records the text and options for findNext;
    // the match offset is returned and its length stored, but nothing is selected.
    setLastSearch(searched, options);
    const auto match = findInText(text(), selectionEndOffset(), searched, options);
    if (!match)
        return std::nullopt;
    lastMatchLength_ = int(match->length);
    return int(match->start);
}

bool PageEditor::findNext() {
    // Repeats the recorded search from the selection end and selects the match it finds.
    const auto match = findInText(text(), selectionEndOffset(), lastSearchText_, lastSearchOptions_);
    if (!match)
        return false;
    lastMatchLength_ = int(match->length);
    setSelectionOffsets(int(match->start), int(match->start + match->length));
    return true;
}

int PageEditor::replaceAll(const QString& searched, const QString& replacement, int options) {
    setLastSearch(searched, options);
    const int from = selectionEndOffset();
    // The result covers the text from the selection end onwards; count is the number of matches
    // and end is relative to that start.
    const Replaced replaced =
        replaceAllInText(text(), from, searched, normalizeLineBreaks(replacement), options);
    if (replaced.count == 0)
        return 0;
    // The whole changed stretch goes in as one replacement: one undoable action, and linear time
    // however many matches there are.
    const QByteArray bytes = replaced.text.toUtf8();
    const int start = positionFromOffset(from);
    withWrapPaused([&] {
        SendScintilla(SCI_SETTARGETRANGE, start, long(documentEnd()));
        SendScintilla(SCI_REPLACETARGET, bytes.size(), bytes.constData());
    });
    // With from = 100 and end = 40 the caret lands at offset 140.
    setCaretOffset(from + int(replaced.end));
    return replaced.count;
}

void PageEditor::setLineMark(int line, LineMark mark) {
    // Lines are 1-based here and 0-based in the control.
    markerAdd(line - 1, int(mark));
}


bool PageEditor::lineHasMark(int line, LineMark mark) const {
    // The control's marker set is a bitmask with one bit per marker number.
    return (markersAtLine(line - 1) & (1u << int(mark))) != 0;
}

void PageEditor::setLineColours(int line, const QColor& background, const QColor& textColour) {
    // There is one background marker and one text indicator, so each call recolours every line
    // marked earlier too: the last colours given apply to all marked lines.
    setMarkerBackgroundColor(background, kBackgroundMarker);
    markerAdd(line - 1, kBackgroundMarker);
    SendScintilla(SCI_INDICSETFORE, kTextColourIndicator, textColour);
    SendScintilla(SCI_SETINDICATORCURRENT, kTextColourIndicator);
    const int start = int(SendScintilla(SCI_POSITIONFROMLINE, line - 1));
    const int end = int(SendScintilla(SCI_GETLINEENDPOSITION, line - 1));
    SendScintilla(SCI_INDICATORFILLRANGE, start, end - start);
}

void PageEditor::clearCheckMarks() {
    // Error, warning and colour marks are removed; success marks stay.
    markerDeleteAll(int(LineMark::Error));
    markerDeleteAll(int(LineMark::Warning));
    markerDeleteAll(kBackgroundMarker);
    SendScintilla(SCI_SETINDICATORCURRENT, kTextColourIndicator);
    SendScintilla(SCI_INDICATORCLEARRANGE, 0, SendScintilla(SCI_GETLENGTH));
}

void PageEditor::setHighlightColours(const QColor& textColour, const QColor& tags, const QColor& images,
                                     const QColor& links, const QColor& comments) {
    setUpdatesEnabled(false);
    lexer_->setColor(textColour, PageLexer::PageText);
    lexer_->setColor(tags, PageLexer::Tag);
    lexer_->setColor(images, PageLexer::ImageTag);
    lexer_->setColor(links, PageLexer::LinkTag);
    lexer_->setColor(comments, PageLexer::Comment);
    // Every style's paper follows the widget palette's base colour, so the page background matches
    // the rest of the window.
    const QColor background = palette().color(QPalette::Base);
    lexer_->setDefaultPaper(background);
    for (int style = 0; style < PageLexer::kStyleCount; ++style) lexer_->setPaper(background, style);
    setUpdatesEnabled(true);
}

QColor PageEditor::highlightColour(int style) const {
    return lexer_->color(style);
}

void PageEditor::setGutterShown(bool shown) {
    // A width of 0 hides the margin; gutterShown reads the same width back.
    setMarginWidth(kMarkMargin, shown ? kGutterWidth : 0);
}

bool PageEditor::gutterShown() const {
    return marginWidth(kMarkMargin) > 0;
}

void PageEditor::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // F4 to F9 with no modifiers ask shortcutText_ for the text of key number 4 to 9, so F6 asks
    // for 6; with modifiers they go to the control.
    if (key >= Qt::Key_F4 && key <= Qt::Key_F9 && event->modifiers() == Qt::NoModifier && shortcutText_) {
        // A key with no text of its own leaves the page, and its selection, as they are.
        const QString text = shortcutText_(4 + (key - Qt::Key_F4));
        if (!text.isEmpty())
            replaceSelection(text);
        event->accept();
        return;
    }
    QsciScintilla::keyPressEvent(event);
}

void PageEditor::contextMenuEvent(QContextMenuEvent* event) {
    // A menu given by the owner replaces the control's built-in one.
    if (!contextMenu_) {
        QsciScintilla::contextMenuEvent(event);
        return;
    }
    contextMenu_->exec(event->globalPos());
}

namespace {

QStringList localFiles(const QMimeData* mime) {
    QStringList paths;
    // Only local file URLs count; a null or URL-less payload gives an empty list.
    if (!mime || !mime->hasUrls())
        return paths;
    for (const QUrl& url : mime->urls())
        if (url.isLocalFile())
            paths.append(url.toLocalFile());
    return paths;
}

}  // namespace

void PageEditor::dragEnterEvent(QDragEnterEvent* event) {
    // Drags without local files, such as text moves, are left to the control; file drags take
    // focus and are accepted.
    if (localFiles(event->mimeData()).isEmpty()) {
        QsciScintilla::dragEnterEvent(event);
        return;
    }
    setFocus();
    event->acceptProposedAction();
}

void PageEditor::dragMoveEvent(QDragMoveEvent* event) {
    if (localFiles(event->mimeData()).isEmpty()) {
        QsciScintilla::dragMoveEvent(event);
        return;
    }
    event->acceptProposedAction();
}

// Dropped files are not inserted; their paths and the drop point in widget coordinates go out
// through filesDropped.
void PageEditor::dropEvent(QDropEvent* event) {
    const QStringList paths = localFiles(event->mimeData());
    if (paths.isEmpty()) {
        QsciScintilla::dropEvent(event);
        return;
    }
    event->acceptProposedAction();
    emit filesDropped(paths, event->position().toPoint());
}

}  // namespace shell
