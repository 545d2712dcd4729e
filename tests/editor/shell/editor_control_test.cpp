// The page editor control on its own: the editing operations every command goes through, on
// accented multi-line text, the search primitives, highlighting, line marks and dropped files.
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include "shell/pageeditor.h"
#include "shell/pagelexer.h"
#include "shell/textedit.h"

using namespace shell;

namespace {
// Seventeen characters with line breaks at offsets 4 and 13, so the three lines start at offsets
// 0, 5 and 14; each accented letter is one character of the offset, as the tests below count.
const QString kAccented = QString::fromUtf8("Élan\nçà et là\nfin");
}

// Each slot builds its own PageEditor, so no state is carried from one test to the next.
class EditorControlTest : public QObject {
    Q_OBJECT
private slots:
    void offsetsCountALineBreakAsOne();
    void replaceSelectionIsOneUndoableAction();
    void wrapSelection_data();
    void wrapSelection();
    void selectionAcrossLines();
    void linesView();
    void wholeTextEmptiesUndo();
    void searchStartsAfterSelection();
    void searchOptions_data();
    void searchOptions();
    void findNextRepeatsLastSearch();
    void replaceAllDoesNotLoop_data();
    void replaceAllDoesNotLoop();
    void highlightingClasses();
    void lineMarksAndColours();
    void functionKeysInsertTheirText();
    void desktopDropsReportFiles();
    void bigPagesChangeWithWrappingKept();
};

// Loading text with CR LF line ends stores plain LF, so every offset below counts a line break as
// a single character.
void EditorControlTest::offsetsCountALineBreakAsOne() {
    PageEditor editor;
    editor.setWholeText(QString::fromUtf8("Élan\r\nçà et là\r\nfin"));
    QCOMPARE(editor.wholeText(), kAccented);
    editor.setCaretOffset(5);
    QCOMPARE(editor.caretColumnLine(), qMakePair(1, 2));
    editor.setCaretOffset(7);
    QCOMPARE(editor.caretColumnLine(), qMakePair(3, 2));
    editor.setCaretColumnLine(4, 2);
    QCOMPARE(editor.caretOffset(), 8);
    editor.setCaretColumnLine(99, 3);  // past the end of the line: its end
    QCOMPARE(editor.caretOffset(), int(kAccented.size()));
    // An offset past the end is clamped to the text's length, 17, rather than rejected.
    editor.setCaretOffset(1000);
    QCOMPARE(editor.caretOffset(), int(kAccented.size()));
    // goToLine puts the caret at the first column of the line, offset 14 here.
    editor.goToLine(3);
    QCOMPARE(editor.caretColumnLine(), qMakePair(1, 3));
    QCOMPARE(editor.caretOffset(), 14);
}

// Inserting with no selection and then one undo must bring back the exact text, and loading text
// must leave nothing to undo.
void EditorControlTest::replaceSelectionIsOneUndoableAction() {
    PageEditor editor;
    editor.setWholeText(kAccented);
    editor.setCaretOffset(4);
    // The inserted text is "<br>", a CR LF and "à"; stored with a single LF it is six characters,
    // which is why the caret ends at 4 + 6.
    editor.replaceSelection(QString::fromUtf8("<br>\r\nà"));
    QCOMPARE(editor.caretOffset(), 4 + 6);  // the CR LF counts as one
    QCOMPARE(editor.wholeText(), QString::fromUtf8("Élan<br>\nà\nçà et là\nfin"));
    QVERIFY(editor.isUndoAvailable());
    editor.undo();
    QCOMPARE(editor.wholeText(), kAccented);
    QVERIFY(!editor.isUndoAvailable());

    editor.setSelectionOffsets(5, 7);
    editor.replaceSelection(QString());  // an empty text deletes the selection
    QCOMPARE(editor.wholeText(), QString::fromUtf8("Élan\n et là\nfin"));
}

// Each row gives the selection as anchor then caret, the expected text, and the expected caret
// after wrapping in <b> and </b>.
void EditorControlTest::wrapSelection_data() {
    QTest::addColumn<int>("anchor");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caretAfter");
    // With nothing selected both tags go in at offset 5 and the caret lands between them, at 5 + 3
    // = 8.
    QTest::newRow("no selection: caret between")
        << 5 << 5 << QString::fromUtf8("Élan\n<b></b>çà et là\nfin") << 8;
    // With "çà" selected the caret goes after the closing tag: 5 + 3 for "<b>" + 2 for "çà" + 4
    // for "</b>" = 14.
    QTest::newRow("selection wrapped") << 5 << 7 << QString::fromUtf8("Élan\n<b>çà</b> et là\nfin") << 14;
    QTest::newRow("selection made backwards")
        << 7 << 5 << QString::fromUtf8("Élan\n<b>çà</b> et là\nfin") << 14;
}

void EditorControlTest::wrapSelection() {
    QFETCH(int, anchor);
    QFETCH(int, caret);
    QFETCH(QString, text);
    QFETCH(int, caretAfter);
    PageEditor editor;
    editor.setWholeText(kAccented);
    editor.setSelectionOffsets(anchor, caret);
    editor.wrapSelection("<b>", "</b>");
    QCOMPARE(editor.wholeText(), text);
    QCOMPARE(editor.caretOffset(), caretAfter);
    // After wrapping, nothing is left selected, whichever way the selection was made.
    QCOMPARE(editor.selectedText(), QString());
}

void EditorControlTest::selectionAcrossLines() {
    PageEditor editor;
    editor.setWholeText(kAccented);
    editor.setCaretOffset(8);
    // The selection runs from the caret forward over 7 characters, offsets 8 to 15, crossing the
    // line break at 13.
    editor.setSelectionLength(7);
    QCOMPARE(editor.selectionStartOffset(), 8);
    QCOMPARE(editor.selectionLength(), 7);
    QCOMPARE(editor.selectedText(), QString::fromUtf8("et là\nf"));
    editor.selectAllText();
    QCOMPARE(editor.selectedText(), kAccented);
}

void EditorControlTest::linesView() {
    PageEditor editor;
    editor.setWholeText(kAccented);
    QCOMPARE(editor.lineCount(), 3);
    // lineAt counts from 0, unlike the caret's line number, so index 1 is the second line.
    QCOMPARE(editor.lineAt(1), QString::fromUtf8("çà et là"));
    // insertLineAt puts the new line before the line at that index, pushing it down by one.
    editor.insertLineAt(1, QString::fromUtf8("<hr>"));
    QCOMPARE(editor.lineAt(1), QString("<hr>"));
    QCOMPARE(editor.lineAt(2), QString::fromUtf8("çà et là"));
    editor.appendLine(QString::fromUtf8("</html>"));
    QCOMPARE(editor.wholeText(), QString::fromUtf8("Élan\n<hr>\nçà et là\nfin\n</html>"));
    // On empty text the first appendLine adds no leading break, so two appends give "a\nb".
    editor.setWholeText(QString());
    editor.appendLine("a");
    editor.appendLine("b");
    QCOMPARE(editor.wholeText(), QString("a\nb"));
}

// setWholeText drops the undo history, so an edit made before it can no longer be undone.
void EditorControlTest::wholeTextEmptiesUndo() {
    PageEditor editor;
    editor.setWholeText(kAccented);
    editor.replaceSelection("x");
    QVERIFY(editor.isUndoAvailable());
    editor.setWholeText("autre");
    QVERIFY(!editor.isUndoAvailable());
}

// In "là là là" the matches begin at 0, 3 and 6; a search starts at the caret, or after the
// selection if there is one.
void EditorControlTest::searchStartsAfterSelection() {
    PageEditor editor;
    editor.setWholeText(QString::fromUtf8("là là là"));
    editor.setCaretOffset(0);
    QCOMPARE(editor.search(QString::fromUtf8("là"), 0), std::optional<int>(0));  // at the very start
    editor.setSelectionOffsets(0, 2);
    // The selection covers 0 to 2, so the search starts at 2 and finds the second match at 3.
    QCOMPARE(editor.search(QString::fromUtf8("là"), 0), std::optional<int>(3));
    QCOMPARE(editor.lastMatchLength(), 2);
    editor.setCaretOffset(7);
    // From offset 7 only "à" is left; the search gives nothing and does not wrap round to the
    // start.
    QCOMPARE(editor.search(QString::fromUtf8("là"), 0), std::nullopt);
    QCOMPARE(editor.lastSearchText(), QString::fromUtf8("là"));
}

// Options are a bit set; found is the offset of the first match from offset 0, or -1 when nothing
// is found.
void EditorControlTest::searchOptions_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("searched");
    QTest::addColumn<int>("options");
    QTest::addColumn<int>("found");
    // Case is ignored when no option is set, and "été" matches "ÉTÉ" at 4, but the accents still
    // have to be there.
    QTest::newRow("case ignored") << "Une ÉTÉ" << QString::fromUtf8("été") << 0 << 4;
    QTest::newRow("case matched") << QString::fromUtf8("ÉTÉ été") << QString::fromUtf8("été")
                                  << int(MatchCase) << 4;
    // "table" inside "tablette" at 0 is skipped, so the match is the word at 9.
    QTest::newRow("whole words") << "tablette table"
                                 << "table" << int(WholeWords) << 9;
    // "12" at offset 3 has only two digits; the first run of three digits, "345", starts at 12.
    QTest::newRow("regular expression") << "<p>12</p><p>345</p>"
                                        << "[0-9]{3}" << int(RegularExpression) << 12;
    QTest::newRow("not a regular expression") << "a.b axb"
                                              << "a.b" << 0 << 0;
    QTest::newRow("missing") << "abc"
                             << "z" << 0 << -1;
}

void EditorControlTest::searchOptions() {
    QFETCH(QString, text);
    QFETCH(QString, searched);
    QFETCH(int, options);
    QFETCH(int, found);
    PageEditor editor;
    editor.setWholeText(text);
    editor.setCaretOffset(0);
    QCOMPARE(editor.search(searched, options).value_or(-1), found);
}

// Searching "é\né\né" from offset 0: the matches are at 0, 2 and 4, one per line.
void EditorControlTest::findNextRepeatsLastSearch() {
    PageEditor editor;
    editor.setWholeText(QString::fromUtf8("é\né\né"));
    editor.setCaretOffset(0);
    editor.setLastSearch(QString::fromUtf8("é"), 0);
    // With nothing selected, a match at the caret counts, so the first call selects offset 0 and
    // each later call starts after that selection.
    QVERIFY(editor.findNext());
    QCOMPARE(editor.selectionStartOffset(), 0);
    QVERIFY(editor.findNext());
    QCOMPARE(editor.selectionStartOffset(), 2);
    QVERIFY(editor.findNext());
    QCOMPARE(editor.selectionStartOffset(), 4);
    // After the last match nothing more is found, and the search does not wrap to the start.
    QVERIFY(!editor.findNext());
}

// Each row checks the count returned, the final text and that one undo restores the original.
void EditorControlTest::replaceAllDoesNotLoop_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("searched");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<int>("options");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("count");
    // The replacement contains the searched text, yet each "a" is replaced once: four in all,
    // while "à" does not match "a".
    QTest::newRow("a by aa doubles every a") << "banana\nà a" << 0 << "a"
                                             << "aa" << 0 << "baanaanaa\nà aa" << 4;
    // With the caret at 2, the "a" at 0 stays as it is and only the two after it change.
    QTest::newRow("only after the caret") << "a a a" << 2 << "a"
                                          << "b" << 0 << "a b b" << 2;
    QTest::newRow("replacement holds the text")
        << QString::fromUtf8("été") << 0 << QString::fromUtf8("é") << QString::fromUtf8("<é>")
        << int(MatchCase) << QString::fromUtf8("<é>t<é>") << 2;
    // "^" matches an empty string at each line start; each of the three starts takes the prefix
    // once, with no endless loop on the empty match.
    QTest::newRow("empty matches at each line start")
        << "un\ndeux\ntrois" << 0 << "^"
        << "> " << int(RegularExpression) << "> un\n> deux\n> trois" << 3;
    QTest::newRow("empty replacement") << "a-b-c" << 0 << "-"
                                       << "" << 0 << "abc" << 2;
}

void EditorControlTest::replaceAllDoesNotLoop() {
    QFETCH(QString, text);
    QFETCH(int, caret);
    QFETCH(QString, searched);
    QFETCH(QString, replacement);
    QFETCH(int, options);
    QFETCH(QString, result);
    QFETCH(int, count);
    PageEditor editor;
    editor.setWholeText(text);
    editor.setCaretOffset(caret);
    QCOMPARE(editor.replaceAll(searched, replacement, options), count);
    QCOMPARE(editor.wholeText(), result);
    editor.undo();  // one action
    QCOMPARE(editor.wholeText(), text);
}

// Each styleAt call finds a piece of text in the page and reads the lexer class at its first
// character.
void EditorControlTest::highlightingClasses() {
    PageEditor editor;
    editor.show();
    const QString page = QString::fromUtf8(
        "Texte é <b>gras</b>\n<img src=\"a.gif\"> <A HREF=\"x.htm\">lien</a>\n<!-- note\nsur deux lignes --> "
        "x < y");
    editor.setWholeText(page);
    // Forces styling of the whole document now, so the styles can be read without waiting for a
    // repaint.
    editor.SendScintilla(QsciScintilla::SCI_COLOURISE, 0, -1);
    // positionFromOffset turns a character offset into the control's own position, which differs
    // from it once an accented letter such as "é" comes earlier in the text.
    const auto styleAt = [&](const QString& needle, int from = 0) {
        const int offset = int(page.indexOf(needle, from));
        return int(editor.SendScintilla(QsciScintilla::SCI_GETSTYLEAT, editor.positionFromOffset(offset)));
    };
    QCOMPARE(styleAt("Texte"), int(PageLexer::PageText));
    QCOMPARE(styleAt(QString::fromUtf8("é")), int(PageLexer::PageText));
    QCOMPARE(styleAt("<b>"), int(PageLexer::Tag));
    QCOMPARE(styleAt("gras"), int(PageLexer::PageText));
    QCOMPARE(styleAt("</b>"), int(PageLexer::Tag));
    // An attribute inside an image tag takes the image tag's class, and the same holds below for a
    // link, even in capitals.
    QCOMPARE(styleAt("src"), int(PageLexer::ImageTag));
    QCOMPARE(styleAt("HREF"), int(PageLexer::LinkTag));
    QCOMPARE(styleAt("</a>"), int(PageLexer::LinkTag));
    QCOMPARE(styleAt("sur deux"), int(PageLexer::Comment));
    QCOMPARE(styleAt("-->"), int(PageLexer::Comment));
    // A bare "<" followed by a space does not open a tag; it stays page text.
    QCOMPARE(styleAt(" x < y"), int(PageLexer::PageText));
    QCOMPARE(styleAt("< y"), int(PageLexer::PageText));

    // Typing inside the comment restyles from where the comment began.
    editor.setCaretOffset(int(page.indexOf("deux")));
    // "<b>" is typed into the second line of the open comment, where it must not be taken for a
    // tag.
    editor.replaceSelection("<b>");
    editor.SendScintilla(QsciScintilla::SCI_COLOURISE, 0, -1);
    const int inserted = editor.positionFromOffset(int(page.indexOf("deux")));
    QCOMPARE(int(editor.SendScintilla(QsciScintilla::SCI_GETSTYLEAT, inserted)), int(PageLexer::Comment));

    // From the checks below, the third colour is for image tags and the fourth for link tags.
    editor.setHighlightColours(Qt::black, Qt::darkBlue, Qt::magenta, Qt::red, Qt::gray);
    QCOMPARE(editor.highlightColour(PageLexer::LinkTag), QColor(Qt::red));
    QCOMPARE(editor.highlightColour(PageLexer::ImageTag), QColor(Qt::magenta));
}

// setLineMark and lineHasMark count lines from 1, while markersAtLine uses the control's lines
// counted from 0, so markersAtLine(1) reads the line marked as 2.
void EditorControlTest::lineMarksAndColours() {
    PageEditor editor;
    editor.setWholeText(kAccented);
    editor.setLineMark(2, LineMark::Error);
    editor.setLineColours(2, QColor(0xFF, 0, 0), Qt::white);
    QVERIFY(editor.lineHasMark(2, LineMark::Error));
    QVERIFY(!editor.lineHasMark(1, LineMark::Error));
    QVERIFY(editor.markersAtLine(1) & (1u << 3));  // the red background
    editor.setLineMark(3, LineMark::Warning);
    // Puts the caret at the very start, so the inserted line comes before every marked line.
    editor.SendScintilla(QsciScintilla::SCI_GOTOLINE, 0);
    editor.replaceSelection("nouvelle\n");  // the marks move down with their lines
    QVERIFY(editor.lineHasMark(3, LineMark::Error));
    QVERIFY(editor.lineHasMark(4, LineMark::Warning));
    // clearCheckMarks must remove every marker and leave indicator 8 at 0 at every position of the
    // text.
    editor.clearCheckMarks();
    for (int line = 0; line < editor.lines(); ++line) QCOMPARE(editor.markersAtLine(line), 0u);
    const long length = editor.SendScintilla(QsciScintilla::SCI_GETLENGTH);
    for (long position = 0; position < length; ++position)
        QCOMPARE(int(editor.SendScintilla(QsciScintilla::SCI_INDICATORVALUEAT, 8, position)), 0);
    editor.setGutterShown(true);
    // Showing the gutter gives margin 1 a width of 34.
    QCOMPARE(editor.marginWidth(1), 34);
    editor.setGutterShown(false);
    QVERIFY(!editor.gutterShown());
}

// The shortcut text source is given a function key's number and returns the text that key inserts.
void EditorControlTest::functionKeysInsertTheirText() {
    PageEditor editor;
    QStringList asked;
    editor.setShortcutTextSource([&](int key) {
        asked << QStringLiteral("F%1").arg(key);
        return key == 6 ? QString::fromUtf8("<p>é</p>") : QString();
    });
    editor.setWholeText("abc");
    editor.setSelectionOffsets(1, 2);
    QTest::keyClick(editor.viewport(), Qt::Key_F6);
    QCOMPARE(editor.wholeText(), QString::fromUtf8("a<p>é</p>c"));
    editor.setSelectionOffsets(0, 1);
    QTest::keyClick(editor.viewport(), Qt::Key_F9);  // an empty text leaves the selection alone
    QCOMPARE(editor.wholeText(), QString::fromUtf8("a<p>é</p>c"));
    QVERIFY(editor.hasSelectedText());
    // F10 is not passed to the source, so the list holds only F6 and F9.
    QTest::keyClick(editor.viewport(), Qt::Key_F10);
    QCOMPARE(asked, QStringList({"F6", "F9"}));
}

// A drag of local files must be accepted on entering the view, then its drop sends filesDropped
// once, with the local paths.
void EditorControlTest::desktopDropsReportFiles() {
    PageEditor editor;
    editor.resize(400, 300);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    QSignalSpy dropped(&editor, &PageEditor::filesDropped);
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile("/site/a.gif"), QUrl::fromLocalFile("/site/b.wav")});
    // If the enter event were refused, the drop that follows would not be handled.
    QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(editor.viewport(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(20, 20), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(editor.viewport(), &drop);
    QCOMPARE(dropped.count(), 1);
    QCOMPARE(dropped.first().at(0).toStringList(), QStringList({"/site/a.gif", "/site/b.wav"}));
}

// Changes of a big page run with wrapping paused; afterwards the page wraps again, the text is
// right and the caret is in view.
void EditorControlTest::bigPagesChangeWithWrappingKept() {
    // The window is shown and exposed because wrapping and the lines on screen are only known for
    // a laid-out view.
    PageEditor editor;
    editor.resize(600, 400);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    QString page;
    // About 1.5 million characters of long lines, each wide enough to wrap in a 600 pixel window.
    while (page.size() < 1.5 * 1024 * 1024)
        page += QStringLiteral("<p>Une ligne assez longue du potager pour que la fenêtre la coupe en deux, ou plus.</p>\n");
    editor.setWholeText(page);
    // Wrapped means word wrapping on and the layout cache kept per page.
    const auto wrapped = [&editor] {
        return editor.wrapMode() == QsciScintilla::WrapWord &&
               editor.SendScintilla(QsciScintilla::SCI_GETLAYOUTCACHE) == QsciScintilla::SC_CACHE_PAGE;
    };
    QVERIFY(wrapped());
    // Maps the caret's position to its line in the text, then to its line on screen with wrapping
    // counted, and checks it lies between the top line and the last one shown.
    const auto caretInView = [&editor] {
        const long line = editor.SendScintilla(QsciScintilla::SCI_VISIBLEFROMDOCLINE,
                                               editor.SendScintilla(QsciScintilla::SCI_LINEFROMPOSITION,
                                                                    editor.SendScintilla(QsciScintilla::SCI_GETCURRENTPOS)));
        const long top = editor.SendScintilla(QsciScintilla::SCI_GETFIRSTVISIBLELINE);
        return line >= top && line < top + editor.SendScintilla(QsciScintilla::SCI_LINESONSCREEN);
    };

    // Each edit is an offset, a length and its new text: "<p>" at 0, and "</p>" at size - 5, since
    // every line ends in "</p>" and a line break.
    const TextEdits edits = {{0, 3, QStringLiteral("<P>")}, {int(page.size()) - 5, 4, QStringLiteral("</P>")}};
    editor.applyEdits(edits);
    // The free function applyEdits gives the text expected after the same edits, to compare with
    // the control's.
    const QString changed = applyEdits(page, edits);
    QCOMPARE(editor.wholeText(), changed);
    QVERIFY(wrapped());
    QVERIFY(caretInView());

    // Whether wrapping was paused while an undo or redo changed the text.
    bool paused = false;
    // Sets paused if an undo or redo changes the text while wrapping is off.
    connect(&editor, &QsciScintillaBase::SCN_MODIFIED, this, [&](int, int type) {
        if ((type & (QsciScintilla::SC_PERFORMED_UNDO | QsciScintilla::SC_PERFORMED_REDO)) &&
            editor.wrapMode() == QsciScintilla::WrapNone)
            paused = true;
    });
    editor.undo();  // one step for both edits, small ones: wrapping goes on
    QVERIFY(!paused);
    QCOMPARE(editor.wholeText(), page);
    QVERIFY(wrapped());
    QVERIFY(caretInView());
    editor.redo();
    QCOMPARE(editor.wholeText(), changed);
    QVERIFY(wrapped());
    editor.setCaretOffset(0);  // replace all works from the caret on
    // Every "potager" lies after offset 0 and neither edit touched one, so the count equals the
    // number in the page.
    QCOMPARE(editor.replaceAll(QStringLiteral("potager"), QStringLiteral("jardin"), 0), int(page.count("potager")));
    QVERIFY(wrapped());
    editor.undo();  // the whole text again: paused, then wrapped as before
    QVERIFY(paused);
    QCOMPARE(editor.wholeText(), changed);
    QVERIFY(wrapped());
    QVERIFY(caretInView());
}

QTEST_MAIN(EditorControlTest)
#include "editor_control_test.moc"
