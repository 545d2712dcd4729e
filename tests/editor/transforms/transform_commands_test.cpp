// The transform and import commands as a user runs them, offscreen: the real main window and page
// editor, real files in a private folder, boxes and file dialogs answered through their seams, the
// import dialog worked through its widgets.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QColorDialog>
#include <QGroupBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include "editortest.h"
#include "platform/messagebox.h"
#include "shell/documents.h"
#include "shell/filedialogs.h"
#include "shell/mainwindow.h"
#include "shell/pageeditor.h"

using namespace shell;
using platform::BoxAnswer;

namespace {

// Finds the child widget of type T with this object name or stops the whole run with qFatal, so a
// renamed widget fails at once and names itself instead of crashing later on a null pointer.
template <typename T>
T* child(QWidget* parent, const char* name) {
    T* found = parent->findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no %s named %s", T::staticMetaObject.className(), name);
    return found;
}

// Gives the Windows-1252 bytes of text the tests write as pages: € (0x20AC) becomes byte 0x80 and
// every other character is kept as its code cut to one byte, so only Latin-1 characters and € come
// through whole; "Noël" gives four bytes, ë as 0xEB.
QByteArray windows1252(const QString& text) {
    QByteArray bytes;
    for (const QChar c : text) bytes += char(c.unicode() == 0x20AC ? 0x80 : c.unicode());
    return bytes;
}

}  // namespace

// Each test function runs between beginTest() and endTest() of the editor test base, which supply
// start(), write(), path(), the recorded boxes and the modal and file dialog answers used below.
class TransformCommandsTest : public test_support::EditorTestCase {
    Q_OBJECT
private slots:
    void init() { beginTest(); }
    void cleanup() { endTest(); }

    void entitiesBothWaysKeepTheCaret();
    void compactionIsOneUndoStepAndLeavesThePageChanged();
    void compactionAnsweredNoOrCancel_data();
    void compactionAnsweredNoOrCancel();
    void textToList();
    void colourFromTheHighlightColour();
    void textImportInsertsAfterTheSelection();
    void textImportOptionsAndClipboard();
    void importsRefuseBadFiles_data();
    void importsRefuseBadFiles();
    void largeTextFileImportsWithProgress();
    void rtfImportReplacesTheSelection();

private:
    PageEditor* openPage(const QString& text);
    // Reads the changed flag of the active document from the window's document list.
    bool pageChanged() const { return window()->documents().isChanged(window()->documents().active()); }
    // Answers the import dialog: sets its choices, then clicks OK.
    void answerImportDialog(bool toClipboard, bool lineBreaks, bool spaces);
};

// Writes the text with every "\n" made CR LF into site/page.htm as Windows-1252, opens that file
// and returns the editor, so each page starts unchanged and the editor holds it with "\n" breaks,
// which is how wholeText() is compared throughout.
PageEditor* TransformCommandsTest::openPage(const QString& text) {
    const QString file =
        write(QStringLiteral("site/page.htm"), windows1252(QString(text).replace("\n", "\r\n")));
    window()->documents().openFile(file);
    return window()->editor();
}

// Must be called before the command that opens the dialog: onNextModal answers the next modal
// named textImportDialog, picking the clipboard or caret radio button, setting both check boxes
// and clicking OK.
void TransformCommandsTest::answerImportDialog(bool toClipboard, bool lineBreaks, bool spaces) {
    onNextModal("textImportDialog", [=](QWidget* d) {
        child<QRadioButton>(d, toClipboard ? "toClipboardButton" : "atCaretButton")->setChecked(true);
        child<QCheckBox>(d, "lineBreaksBox")->setChecked(lineBreaks);
        child<QCheckBox>(d, "spacesBox")->setChecked(spaces);
        child<QPushButton>(d, "okButton")->click();
    });
}

// ---------------------------------------------------------------------------------------------
// Entities

void TransformCommandsTest::entitiesBothWaysKeepTheCaret() {
    MainWindow* w = start();
    // The two entity commands are bound to F2 and Ctrl+F2.
    QCOMPARE(w->command("toolsToEntities")->shortcut(), QKeySequence(Qt::Key_F2));
    QCOMPARE(w->command("toolsFromEntities")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F2));
    // Seven characters of the list: É, è, à, é in "école", both é of "été" and ë, matching the
    // count in the box below.
    const QString original = QStringLiteral("Élève à l'école\n<p title=\"été\">Noël</p>\n");
    PageEditor* editor = openPage(original);
    // The caret is set by column and line; after the conversion it keeps those numbers rather than
    // following the text it stood before.
    editor->setCaretColumnLine(16, 2);
    const auto wrap = editor->wrapMode();

    // The command ends with a result box, so its answer is queued before the trigger.
    platform::answerNextBox(BoxAnswer::Ok);
    w->command("toolsToEntities")->trigger();
    const QString converted = QStringLiteral(
        "&Eacute;l&egrave;ve &agrave; l'&eacute;cole\n<p title=\"&eacute;t&eacute;\">No&euml;l</p>\n");
    QCOMPARE(editor->wholeText(), converted);
    QCOMPARE(boxTexts().last(),
             QStringLiteral("Conversion des caractères accentués effectuée :\n7 caractères convertis."));
    QCOMPARE(editor->caretColumnLine(), qMakePair(16, 2));
    QCOMPARE(editor->wrapMode(), wrap);  // paused during the change only
    QVERIFY(pageChanged());

    // One undo step gives the page back as it was.
    editor->undo();
    // Undoing the single step also clears the changed flag, since the text is again what the file
    // holds.
    QCOMPARE(editor->wholeText(), original);
    QVERIFY(!pageChanged());
    editor->redo();
    QCOMPARE(editor->wholeText(), converted);

    editor->setCaretColumnLine(20, 2);
    platform::answerNextBox(BoxAnswer::Ok);
    w->command("toolsFromEntities")->trigger();
    QCOMPARE(editor->wholeText(), original);
    QCOMPARE(boxTexts().last(),
             QStringLiteral("Retour vers caractères accentués effectué :\n7 caractères retrouvés."));
    QCOMPARE(editor->caretColumnLine(), qMakePair(20, 2));
    // A column the shorter line no longer has: the caret ends that line.
    editor->undo();
    editor->setCaretColumnLine(30, 2);
    platform::answerNextBox(BoxAnswer::Ok);
    w->command("toolsFromEntities")->trigger();
    QCOMPARE(editor->caretColumnLine(), qMakePair(24, 2));
    // Undo brings back the converted text, not the original, since the last command was the
    // conversion back.
    editor->undo();
    QCOMPARE(editor->wholeText(), converted);

    // Nothing to convert: the box says so and the page stays as it was.
    editor->setText(QStringLiteral("plain text €\n"));
    // setText may already have marked the page changed; the check below only asks that the two
    // commands leave that flag as it was.
    const bool changedBefore = pageChanged();
    platform::answerNextBox(BoxAnswer::Ok);
    w->command("toolsFromEntities")->trigger();
    QCOMPARE(boxTexts().last(), QStringLiteral("Aucun code HTML à convertir en caractère accentué..."));
    platform::answerNextBox(BoxAnswer::Ok);
    w->command("toolsToEntities")->trigger();
    QCOMPARE(boxTexts().last(),
             QStringLiteral("Il n'y a aucun caractère accentué à convertir dans cette page..."));
    QCOMPARE(editor->wholeText(), QStringLiteral("plain text €\n"));
    QCOMPARE(pageChanged(), changedBefore);
}

// ---------------------------------------------------------------------------------------------
// Compaction

void TransformCommandsTest::compactionIsOneUndoStepAndLeavesThePageChanged() {
    MainWindow* w = start();
    const QString file = write(QStringLiteral("site/page.htm"), "un  deux\r\ntrois");
    w->documents().openFile(file);
    PageEditor* editor = w->editor();

    // Answers are used in order: Yes for the confirmation, then Ok for the result box.
    platform::answerNextBox(BoxAnswer::Yes);
    platform::answerNextBox(BoxAnswer::Ok);
    w->command("fileCompress")->trigger();
    // boxes() records every box shown, so exactly two means the question and the result and
    // nothing else.
    QCOMPARE(boxes().size(), 2);
    QCOMPARE(boxes()[0].kind, platform::BoxKind::Confirmation);
    QCOMPARE(boxes()[0].buttons, platform::BoxButtons::YesNoCancel);
    QVERIFY(boxes()[0].text.startsWith("Le compactage du code HTML supprime tous les espaces"));
    // The file holds 15 characters with its CR LF; one of the two spaces and the two characters of
    // the break go, leaving 12.
    QCOMPARE(boxes()[1].text,
             QStringLiteral("Compactage du code HTML terminé :\n3 espaces et retours à la ligne "
                            "supprimés.\n\nBilan :\n15 caractères avant compression.\n12 "
                            "caractères après compression."));
    QCOMPARE(editor->wholeText(), QStringLiteral("un deuxtrois"));
    QVERIFY(pageChanged());

    // Again: nothing left to squeeze.
    platform::answerNextBox(BoxAnswer::Yes);
    platform::answerNextBox(BoxAnswer::Ok);
    w->command("fileCompress")->trigger();
    QCOMPARE(boxTexts().last(), QStringLiteral("On ne peut pas plus compacter..."));

    // Closing asks before the compacted text replaces the file; kept open, one undo brings the
    // original back.
    platform::answerNextBox(BoxAnswer::Cancel);
    w->command("fileClose")->trigger();
    QCOMPARE(w->documents().count(), 1);
    QCOMPARE(readBytes(file), QByteArray("un  deux\r\ntrois"));
    // The second compaction changed nothing, so one undo reverses the first and the page matches
    // its file again.
    editor->undo();
    QCOMPARE(editor->wholeText(), QStringLiteral("un  deux\ntrois"));
    QVERIFY(!pageChanged());
}

// Both refusals are expected to end the command after the question, with no result box.
void TransformCommandsTest::compactionAnsweredNoOrCancel_data() {
    QTest::addColumn<BoxAnswer>("answer");
    QTest::newRow("Non") << BoxAnswer::No;
    QTest::newRow("Annuler") << BoxAnswer::Cancel;
}

void TransformCommandsTest::compactionAnsweredNoOrCancel() {
    QFETCH(BoxAnswer, answer);
    MainWindow* w = start();
    PageEditor* editor = openPage(QStringLiteral("un  deux\ntrois\n"));
    platform::answerNextBox(answer);
    w->command("fileCompress")->trigger();
    // Only the question box appears; the result box never shows when the answer is No or Cancel.
    QCOMPARE(boxes().size(), 1);
    QCOMPARE(editor->wholeText(), QStringLiteral("un  deux\ntrois\n"));
    QVERIFY(!pageChanged());
}

// ---------------------------------------------------------------------------------------------
// Text to list, colours

void TransformCommandsTest::textToList() {
    MainWindow* w = start();
    PageEditor* editor = openPage(QStringLiteral("avant\na\nb\nc\napres\n"));
    editor->setSelectionOffsets(6, 11);  // "a\nb\nc"
    w->command("toolsTextToList")->trigger();
    // The selected lines become the list in place; the break before "apres" is kept outside the
    // selection.
    QCOMPARE(editor->wholeText(), QStringLiteral("avant\n<ul>\n<li>a\n<li>b\n<li>c\n</ul>\napres\n"));
    editor->undo();
    QCOMPARE(editor->wholeText(), QStringLiteral("avant\na\nb\nc\napres\n"));

    // With no selection the list is made from empty text, one empty item, and is inserted before
    // "avant" with no break after it.
    editor->setCaretOffset(0);
    w->command("toolsTextToList")->trigger();
    QCOMPARE(editor->wholeText(), QStringLiteral("<ul>\n<li>\n</ul>avant\na\nb\nc\napres\n"));
}

void TransformCommandsTest::colourFromTheHighlightColour() {
    MainWindow* w = start();
    QCOMPARE(w->command("toolsColours")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_G));
    // "<font color=\"" is 13 characters, so offsets 13 to 16 select XXX.
    PageEditor* editor = openPage(QStringLiteral("<font color=\"XXX\">\n"));
    editor->setSelectionOffsets(13, 16);

    QColor initial;
    onNextModal("colourChooser", [&](QWidget* d) {
        auto* chooser = qobject_cast<QColorDialog*>(d);
        initial = chooser->currentColor();
        chooser->setCurrentColor(Qt::red);
        chooser->accept();
    });
    w->command("toolsColours")->trigger();
    // The chooser opens on the highlight colour of the window palette, not on the selected text.
    QCOMPARE(initial, w->palette().color(QPalette::Highlight));
    // The chosen red replaces the selection as six upper-case hexadecimal digits.
    QCOMPARE(editor->wholeText(), QStringLiteral("<font color=\"#FF0000\">\n"));

    // A rejected chooser leaves the text as it was.
    onNextModal("colourChooser", [](QWidget* d) { qobject_cast<QColorDialog*>(d)->reject(); });
    w->command("toolsColours")->trigger();
    QCOMPARE(editor->wholeText(), QStringLiteral("<font color=\"#FF0000\">\n"));
}

// ---------------------------------------------------------------------------------------------
// Text import

void TransformCommandsTest::textImportInsertsAfterTheSelection() {
    MainWindow* w = start();
    const QString text =
        write(QStringLiteral("textes/noel.txt"), windows1252(QStringLiteral("Noël  à\r\nl'école\r\n")));
    PageEditor* editor = openPage(QStringLiteral("<p>AB</p>\n"));
    // Offsets 3 to 5 select "AB"; the import keeps the selection and puts its text right after it.
    editor->setSelectionOffsets(3, 5);

    QString title;
    QStringList groups, choices;
    bool atCaretChosen = false, bothTicked = false;
    // Stays -1 if the dialog is never shown, so the check below cannot pass by accident.
    int progressMaximum = -1;
    onNextModal("textImportDialog", [&](QWidget* d) {
        title = d->windowTitle();
        // Group titles and option labels are gathered in findChildren order, which the list
        // comparisons below depend on.
        for (auto* g : d->findChildren<QGroupBox*>()) groups << g->title();
        for (auto* r : d->findChildren<QRadioButton*>()) choices << r->text();
        for (auto* c : d->findChildren<QCheckBox*>()) choices << c->text();
        atCaretChosen = child<QRadioButton>(d, "atCaretButton")->isChecked();
        bothTicked = child<QCheckBox>(d, "lineBreaksBox")->isChecked() &&
                     child<QCheckBox>(d, "spacesBox")->isChecked();
        // The bar's maximum is the line count of the file, two here.
        progressMaximum = child<QProgressBar>(d, "progressBar")->maximum();
        // The help topic is declared before the Help button is clicked; env->helpTopics records
        // what was asked for.
        test_support::EditorWindow::expectHelp(QStringLiteral("importation_txt.htm"));
        child<QPushButton>(d, "helpButton")->click();
        child<QPushButton>(d, "okButton")->click();
    });
    // Queues the path the next open-file dialog returns.
    answerNextOpenDialog({text});
    w->command("fileInsertText")->trigger();

    QCOMPARE(lastFileDialogRequest().caption, QStringLiteral("Sélection du fichier texte à importer"));
    QCOMPARE(lastFileDialogRequest().pipeFilter, QStringLiteral("Fichiers texte (*.txt)|*.txt"));
    QCOMPARE(title, QStringLiteral("Importation d'un fichier TXT"));
    QCOMPARE(groups, QStringList({"Insertion", "Options"}));
    QCOMPARE(choices, QStringList({"Insérer le texte à  la position courante du curseur",
                                   "Copier le texte dans le presse-papiers pour un collage ultérieur",
                                   "Conversion des retours à la ligne en HTML",
                                   "Suppression de la mise en forme du format TXT (espaces inutiles)"}));
    QVERIFY(atCaretChosen);
    QVERIFY(bothTicked);
    QCOMPARE(progressMaximum, 2);
    QCOMPARE(env->helpTopics, QStringList({"importation_txt.htm"}));

    // Both options were ticked by default: the double space becomes one and each CR LF becomes
    // <br>, the last one included.
    QCOMPARE(editor->wholeText(), QStringLiteral("<p>ABNoël à<br>l'école<br></p>\n"));
    QVERIFY(pageChanged());
    editor->undo();
    QCOMPARE(editor->wholeText(), QStringLiteral("<p>AB</p>\n"));

    // Cancelled: nothing changes.
    onNextModal("textImportDialog", [](QWidget* d) { child<QPushButton>(d, "cancelButton")->click(); });
    answerNextOpenDialog({text});
    w->command("fileInsertText")->trigger();
    QCOMPARE(editor->wholeText(), QStringLiteral("<p>AB</p>\n"));
}

void TransformCommandsTest::textImportOptionsAndClipboard() {
    MainWindow* w = start();
    const QString text =
        write(QStringLiteral("textes/utf8.txt"), QStringLiteral("un  deux\ntrois €\n").toUtf8());
    PageEditor* editor = openPage(QStringLiteral("x\n"));
    editor->setCaretOffset(1);

    answerImportDialog(false, false, false);
    answerNextOpenDialog({text});
    w->command("fileInsertText")->trigger();
    // With no option the text goes in as read, its last break included, before the page's own
    // "\n".
    QCOMPARE(editor->wholeText(), QStringLiteral("xun  deux\ntrois €\n\n"));

    editor->undo();
    // The clipboard is filled first so stale content cannot satisfy the check.
    QApplication::clipboard()->setText(QStringLiteral("avant"));
    answerImportDialog(true, true, true);
    answerNextOpenDialog({text});
    w->command("fileInsertText")->trigger();
    QCOMPARE(editor->wholeText(), QStringLiteral("x\n"));
    // Sent to the clipboard, the page stays as it was and the clipboard gets the tidied text.
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("un deux<br>trois €<br>"));
}

void TransformCommandsTest::importsRefuseBadFiles_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    // Binary bytes given with an explicit length of 16, since they contain NUL bytes that would
    // end a plain string literal.
    const QByteArray picture("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    QTest::newRow("text: missing") << "fileInsertText"
                                   << "absent.txt" << QByteArray() << "Le fichier \"%1\" est introuvable.";
    // An empty byte array means nothing is written; for the folder row a directory of that name is
    // made instead.
    QTest::newRow("text: folder") << "fileInsertText"
                                  << "dossier.txt" << QByteArray() << "Impossible de lire le fichier \"%1\".";
    QTest::newRow("text: binary")
        << "fileInsertText"
        << "image.txt" << picture
        << "Le fichier \"%1\" n'est pas un fichier texte : il ne peut pas être inséré.";
    QTest::newRow("rtf: missing") << "fileImportRtf"
                                  << "absent.rtf" << QByteArray() << "Le fichier \"%1\" est introuvable.";
    QTest::newRow("rtf: binary")
        << "fileImportRtf"
        << "image.rtf" << picture
        << "Le fichier \"%1\" n'est pas un texte au format RTF : il ne peut pas être importé.";
    QTest::newRow("rtf: plain text")
        << "fileImportRtf"
        << "texte.rtf" << QByteArray("Pas du RTF.\r\n")
        << "Le fichier \"%1\" n'est pas un texte au format RTF : il ne peut pas être importé.";
}

void TransformCommandsTest::importsRefuseBadFiles() {
    QFETCH(QString, command);
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    MainWindow* w = start();
    PageEditor* editor = openPage(QStringLiteral("<p>page</p>\n"));
    // path() only names the file; the missing rows keep it absent.
    QString chosen = path(QStringLiteral("imports/") + file);
    if (!bytes.isEmpty())
        chosen = write(QStringLiteral("imports/") + file, bytes);
    else if (file.startsWith("dossier"))
        QVERIFY(QDir().mkpath(chosen));

    // A single Ok is queued: each refusal is expected to show exactly one error box.
    platform::answerNextBox(BoxAnswer::Ok);
    answerNextOpenDialog({chosen});
    w->command(command.toLatin1())->trigger();
    // Each message holds %1, filled with the full path chosen in the dialog.
    QCOMPARE(boxTexts(), QStringList({message.arg(chosen)}));
    QCOMPARE(boxes().first().kind, platform::BoxKind::Error);
    QCOMPARE(editor->wholeText(), QStringLiteral("<p>page</p>\n"));
    QVERIFY(!pageChanged());
}

// The import of a large file moves its progress bar and lets the window draw meanwhile.
void TransformCommandsTest::largeTextFileImportsWithProgress() {
    MainWindow* w = start();
    QByteArray big;
    // \xE9 is é in Windows-1252; the three spaces and the CR LF give both options work on every
    // line.
    const QByteArray line("Une ligne de texte   avec des espaces en trop, \xE9t\xE9 comme hiver.\r\n");
    while (big.size() < 20 * 1024 * 1024) big += line;
    const QString text = write(QStringLiteral("textes/gros.txt"), big);
    // Every line ends in CR LF, so counting '\n' gives the line count.
    const qsizetype lines = big.count('\n');
    PageEditor* editor = openPage(QStringLiteral("x\n"));
    editor->setCaretOffset(1);

    int progressSteps = 0, ticks = 0, maximum = 0, last = 0;
    // A zero-interval timer fires on each pass of the event loop; its ticks show the window kept
    // processing events during the import.
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    onNextModal("textImportDialog", [&](QWidget* d) {
        auto* bar = child<QProgressBar>(d, "progressBar");
        maximum = bar->maximum();
        connect(bar, &QProgressBar::valueChanged, [&](int value) {
            ++progressSteps;
            last = value;
        });
        // Started inside the dialog just before OK, so the ticks counted are those of the import
        // itself.
        ticker.start(0);
        child<QPushButton>(d, "okButton")->click();
    });
    answerNextOpenDialog({text});
    w->command("fileInsertText")->trigger();
    ticker.stop();

    // The bar runs from zero to the line count and its last value reaches it.
    QCOMPARE(maximum, int(lines));
    QCOMPARE(last, int(lines));
    QVERIFY2(progressSteps > 10, qPrintable(QString::number(progressSteps)));
    QVERIFY2(ticks > 10, qPrintable(QString::number(ticks)));
    const QString page = editor->wholeText();
    // Each CR LF of the file became exactly one <br>.
    QCOMPARE(page.count(QStringLiteral("<br>")), lines);
    // The three spaces collapse to one and \xE9 is read as é from Windows-1252.
    QVERIFY(page.startsWith(
        QStringLiteral("xUne ligne de texte avec des espaces en trop, été comme hiver.<br>")));
}

// ---------------------------------------------------------------------------------------------
// RTF import

void TransformCommandsTest::rtfImportReplacesTheSelection() {
    MainWindow* w = start();
    const QString rtf =
        write(QStringLiteral("textes/lettre.rtf"),
              "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\froman Times;}}\r\n"
              "{\\colortbl\\red0\\green0\\blue0;}\r\n\\deflang1036\\pard\\plain\\f0\\fs20 Un "
              "\\plain\\f0\\fs20\\b mot\\plain\\f0\\fs20  \\'e9crit\r\n\\par \\plain\\f1\\fs20 "
              "fin < 1\r\n\\par }");
    PageEditor* editor = openPage(QStringLiteral("<body>\nREMPLACE\n</body>\n"));
    // "<body>\n" is 7 characters, so offsets 7 to 15 select REMPLACE.
    editor->setSelectionOffsets(7, 15);

    answerNextOpenDialog({rtf});
    w->command("fileImportRtf")->trigger();
    // The RTF import shares the caption of the text import; only the filter differs.
    QCOMPARE(lastFileDialogRequest().caption, QStringLiteral("Sélection du fichier texte à importer"));
    QCOMPARE(lastFileDialogRequest().pipeFilter, QStringLiteral("Textes enrichis (*.rtf)|*.rtf"));
    // The converter's CR LF breaks appear as "\n" in the editor, and "<" comes out as "&lt" with
    // no semicolon.
    QCOMPARE(editor->wholeText(),
             QStringLiteral("<body>\n\n<p>Un <b>mot</b> écrit\n<p><font face=\"Times\" color=\"#000000\" "
                            "size=\"3\">fin &lt 1</font>\n</body>\n"));
    // A successful import shows no box.
    QVERIFY(boxTexts().isEmpty());
    QVERIFY(pageChanged());
    // Converted in memory: no intermediate file is left in the program folder.
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("home/rtftemp.tmp"))));
    // The whole replacement is one undo step.
    editor->undo();
    QCOMPARE(editor->wholeText(), QStringLiteral("<body>\nREMPLACE\n</body>\n"));
}

// QTEST_MAIN creates the application object and runs every private slot as a test.
QTEST_MAIN(TransformCommandsTest)
#include "transform_commands_test.moc"
