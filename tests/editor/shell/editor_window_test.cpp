// The main window as a user drives it, offscreen: real window, real editor control, real files
// in a temporary home, boxes and file dialogs answered through their one-shot seams.
#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QDockWidget>
#include <QInputDialog>
#include <QLabel>
#include <QLocalSocket>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QStringEncoder>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolBar>
#include <QUrl>
#include <QtTest>
#include <memory>

#include "editortest.h"
#include "platform/localchannel.h"
#include "platform/messagebox.h"
#include "platform/paths.h"
#include "platform/profile.h"
#include "platform/registry.h"
#include "shell/channellistener.h"
#include "shell/filedialogs.h"
#include "shell/documents.h"
#include "shell/editorhost.h"
#include "shell/finddialogs.h"
#include "shell/helpwindow.h"
#include "shell/mainwindow.h"
#include "shell/pageeditor.h"
#include "shell/pagelexer.h"
#include "shell/sitepaths.h"
#include "shell/startup.h"

using namespace shell;
using platform::BoxAnswer;

namespace {

// Compares the full action text, accelerator ampersands included, and returns the first match, or
// nullptr when no action carries that text.
QAction* actionByText(QMenu* menu, const QString& text) {
    for (QAction* a : menu->actions())
        if (a->text() == text)
            return a;
    return nullptr;
}

}  // namespace

// Each private slot is one Qt Test case; init and cleanup are called around every case and every
// data row, so each one runs between its own beginTest() and endTest().
class WindowTest : public test_support::EditorTestCase {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void startsWithoutPage();
    void acceleratorsAndTexts();
    // Paired with startsWithPage by the "_data" suffix: QtTest runs startsWithPage once for each
    // row added here.
    void startsWithPage_data();
    void startsWithPage();
    void recentFilesRotate();
    void reopenMenu();
    void emptyRecentListKeepsReopenDisabled();
    void tabSwitchKeepsTextSelectionUndoAndSearch();
    void openingAnOpenFileSelectsItsTab();
    void openDialogOpensSeveralFiles();
    void saveAsWritesTheNewPage();
    void savingKeepsEncodingAndLineEnds();
    void failedSavesKeepThePageChanged();
    void filesThatAreNoPageAreNotOpened();
    void pagesComeBackAsTheyWere();
    void closeQuestions_data();
    void closeQuestions();
    void closingPicksTheNeighbour();
    void closeAllStopsWhenCancelled();
    void quittingAsksFirst();
    void clipboardCommands();
    void undoRedoStates();
    void findCommand();
    void replaceOneByOne();
    void replaceAllCommand();
    void goToLine();
    void shortcutKeys();
    void contextMenu();
    void printsToPdf();
    void filesDroppedFromDesktop();
    void dropsFollowTheMouseOnlyWhenAsked();
    void droppedLinksAndTheFileBrowser();
    void barPicturesKeptAcrossStarts();
    void helpTopics();
    void shutdownSavesBrowserChoice();
    void temporaryPageFile();
    void viewsKeepTheCaretAndSwitchModes();
    void bareAreaAndAboutBox();
    void runAndWaitReturnsTheExitCode();

};

// Runs before every test function and before each data row of a data-driven one.
void WindowTest::init() {
    beginTest();
}

void WindowTest::cleanup() {
    endTest();
}

// ---------------------------------------------------------------------------------------------

void WindowTest::startsWithoutPage() {
    // With no page the editor and its tab strip are hidden and every command needing a page is
    // disabled, while the File menu and the open command and button stay usable. The browser
    // command checked here matches the default "1" of the last-browser setting.
    MainWindow* w = start();
    QVERIFY(w);
    QCOMPARE(w->objectName(), QString("TForm1"));
    QCOMPARE(w->windowTitle(), QString("Tramelle"));
    QCOMPARE(w->documents().count(), 0);
    QVERIFY(!w->editor()->isVisible());
    QVERIFY(!w->documents().tabs()->isVisible());
    QVERIFY(w->command("fileOpen")->isEnabled());
    // QVERIFY2 prints the name of any command found enabled.
    for (const char* name : {"fileSave", "fileSaveAs", "filePrint", "fileClose", "editUndo", "editFind",
                             "editFindNext", "pageTable", "toolsCheckPage"})
        QVERIFY2(!w->command(name)->isEnabled(), name);
    QVERIFY(!w->menu(MenuId::Edit)->menuAction()->isEnabled());
    QVERIFY(!w->menu(MenuId::Page)->menuAction()->isEnabled());
    QVERIFY(!w->menu(MenuId::Tools)->menuAction()->isEnabled());
    QVERIFY(w->menu(MenuId::File)->menuAction()->isEnabled());
    QVERIFY(!w->button("buttonSave")->isEnabled());
    QVERIFY(!w->button("buttonTable")->isEnabled());
    QVERIFY(w->button("buttonOpen")->isEnabled());
    QVERIFY(!w->reopenMenu()->menuAction()->isEnabled());
    // Every dock starts hidden; a failure names the dock.
    for (QDockWidget* dock : w->findChildren<QDockWidget*>())
        QVERIFY2(dock->isHidden(), qPrintable(dock->objectName()));
    QVERIFY(w->command("siteDocumentList")->isChecked());
    QVERIFY(w->command("optionsExplorer")->isChecked());
    QVERIFY(!w->command("optionsNetscape")->isChecked());

    // The shell verb and the validator's values are in the registry.
    using platform::Hive;
    using platform::Registry;
    // value_or("?") turns a missing registry value into a visible "?" in the failure. The command
    // is the program's absolute path followed by a quoted %1 placeholder.
    QCOMPARE(Registry::read(Hive::ClassesRoot, "htmlfile\\shell\\tramelle", "").value_or("?"),
             QString("Editer avec Tramelle"));
    QCOMPARE(Registry::read(Hive::ClassesRoot, "htmlfile\\shell\\tramelle\\command", "").value_or("?"),
             QFileInfo(QApplication::applicationFilePath()).absoluteFilePath() + " \"%1\"");
    QCOMPARE(Registry::read(Hive::CurrentUser, "software\\Vaudrel\\Tramelle\\VerificationHTML", "Language")
                 .value_or("?"),
             QString("1"));
    QCOMPARE(Registry::read(Hive::CurrentUser, "software\\Vaudrel\\Tramelle\\VerificationHTML",
                            "DefaultConfigurationFilenameV25")
                 .value_or("?"),
             platform::programFolder() + "syntaxe/tramellehtml.cfg");

    // The desktop entry that makes the verb work.
    const QString entry = QString::fromUtf8(readBytes(path("data/applications/tramelle.desktop")));
    QVERIFY(entry.startsWith("[Desktop Entry]\n"));
    QVERIFY(entry.contains("MimeType=text/html;application/xhtml+xml;\n"));
    QVERIFY(entry.contains("[Desktop Action editer]\nName=Editer avec Tramelle\n"));
    QVERIFY(entry.contains("Exec=\"" + QFileInfo(QApplication::applicationFilePath()).absoluteFilePath() +
                           "\" %f\n"));

    // The window listens on its channel: the validator's notice finds it, and nothing follows.
    QVERIFY(w->channel()->listening());
    // sendToWindow addresses the window by its object name "TForm1". Delivery is asynchronous, so
    // QTRY_COMPARE spins the event loop until the dropped count reaches 1; the notice then opens
    // no page and asks nothing.
    QCOMPARE(platform::sendToWindow("TForm1", platform::kPageCheckedMessage, "/tmp/tramelle-temp.val"),
             platform::SendResult::Sent);
    QTRY_COMPARE(w->channel()->messagesDropped(), 1);
    QCOMPARE(w->documents().count(), 0);
    QVERIFY(boxes().isEmpty());
}

// Each row gives a command's object name, its French text with & before the accelerator letter,
// and its shortcut; an empty shortcut string builds an empty QKeySequence, meaning the command has
// none.
void WindowTest::acceleratorsAndTexts() {
    MainWindow* w = start();
    const struct {
        const char* command;
        const char* text;
        const char* shortcut;
    } expected[] = {
        {"fileOpen", "&Ouvrir une page...", "Ctrl+O"},
        {"fileClose", "&Fermer", "Ctrl+W"},
        {"filePrint", "&Imprimer", "Ctrl+I"},
        {"editRedo", "&Refaire", "Ctrl+Shift+Z"},
        {"editFindNext", "&Occurence suivante", "F3"},
        {"editGoToLine", "Aller à la &Ligne...", "Ctrl+L"},
        {"pageExternalLink", "&Lien externe...", "Ctrl+Alt+L"},
        {"pageList", "&Liste...", ""},
        {"pageImageMap", "Image &ré&active...", "Ctrl+Alt+Q"},
        {"toolsInteractiveReference", "Référence HTML 4.0 interactive...", ""},
        {"toolsFromEntities", "&Retour vers caractères accentués", "Ctrl+F2"},
        {"optionsNetscape", "Nestca&pe Navigator", "Ctrl+P"},
        {"siteDocumentList", "Liste des &Documents", "Ctrl+D"},
        {"helpContents", "&Sommaire...", "F1"},
    };
    for (const auto& e : expected) {
        QAction* a = w->command(e.command);
        QVERIFY2(a, e.command);
        QCOMPARE(a->text(), QString::fromUtf8(e.text));
        QCOMPARE(a->shortcut(), QKeySequence(QString::fromLatin1(e.shortcut)));
    }
    // No accelerator is given twice.
    QHash<QKeySequence, QString> seen;
    // Every command in commandTable is visited; a key already in seen fails with the key and the
    // command that took it first.
    for (const CommandSpec& row : commandTable()) {
        const QKeySequence key = w->command(row.objectName)->shortcut();
        if (key.isEmpty())
            continue;
        QVERIFY2(!seen.contains(key), qPrintable(key.toString() + " " + seen.value(key)));
        seen.insert(key, row.objectName);
    }
    QCOMPARE(w->button("buttonHelp")->toolTip(), QString("A propos de Tramelle..."));
    // Each tag bar holds eleven actions.
    QCOMPARE(w->bar(BarId::LeftTags)->actions().size(), 11);
    QCOMPARE(w->bar(BarId::RightTags)->actions().size(), 11);
}

// Extensions are accepted in any case (.html, .HTM); a text file or a missing page is not opened,
// yet the window still starts and is set up.
void WindowTest::startsWithPage_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("create");
    QTest::addColumn<bool>("opened");
    QTest::newRow(".html") << "site/Page.html" << true << true;
    QTest::newRow(".HTM") << "site/PAGE.HTM" << true << true;
    QTest::newRow("text file") << "site/notes.txt" << true << false;
    QTest::newRow("missing page") << "site/absente.htm" << false << false;
}

void WindowTest::startsWithPage() {
    QFETCH(QString, file);
    QFETCH(bool, create);
    QFETCH(bool, opened);
    // When create is false only the path is built, so the file does not exist. The content is
    // UTF-8 with CRLF breaks.
    const QString page = create ? write(file, "<html>\r\n<a href=\"x\">é</a>\r\n</html>\r\n") : path(file);
    // Written before start() so the window reads them while starting: clRed becomes the link
    // colour checked below and "1" turns the gutter on.
    setting("options", "Couleur_liens", "clRed");
    setting("options", "gutter", "1");
    MainWindow* w = start({page});
    QCOMPARE(w->documents().count(), opened ? 1 : 0);
    if (opened) {
        QCOMPARE(w->documents().active()->path, page);
        // No site folder is set, so the tab shows the bare file name lower-cased: "PAGE.HTM"
        // becomes "page.htm".
        QCOMPARE(w->documents().tabs()->tabText(0), QFileInfo(page).fileName().toLower());
        QVERIFY(w->editor()->isVisible());
        // Loading a page leaves no undo step.
        QVERIFY(!w->editor()->isUndoAvailable());
        QVERIFY(w->command("fileSave")->isEnabled());
    }
    // Set up either way.
    QCOMPARE(w->editor()->highlightColour(PageLexer::LinkTag), QColor(Qt::red));
    QVERIFY(w->editor()->gutterShown());
    // Word wrapping is set whether or not a page opened.
    QCOMPARE(w->editor()->wrapMode(), QsciScintilla::WrapWord);
    QVERIFY(platform::Registry::read(platform::Hive::CurrentUser,
                                     "software\\Vaudrel\\Tramelle\\VerificationHTML", "Language"));
}

// Three filled entries exist before start, so the four opens rotate from entry 1: new1 to new4 go
// to entries 1, 2, 3 and 1, new4 replacing new1.
void WindowTest::recentFilesRotate() {
    for (int n = 1; n <= 3; ++n)
        setting("reouvrir", QString::number(n), write(QString("old%1.htm").arg(n), "old"));
    MainWindow* w = start();
    QStringList fresh;
    for (int n = 1; n <= 4; ++n) fresh << write(QString("new%1.htm").arg(n), "new");
    const int expectedEntry[] = {1, 2, 3, 1};
    for (int i = 0; i < 4; ++i) {
        // The entry is read back after every open, so each step of the rotation is checked.
        w->documents().openFile(fresh[i]);
        QCOMPARE(setting("reouvrir", QString::number(expectedEntry[i])), fresh[i]);
    }
    QCOMPARE(setting("reouvrir", "2"), fresh[1]);
    QCOMPARE(setting("reouvrir", "3"), fresh[2]);
    w->documents().openFile(fresh[2]);  // already open: the recent files are not touched
    QCOMPARE(setting("reouvrir", "1"), fresh[3]);
    QCOMPARE(setting("reouvrir", "2"), fresh[1]);
}

// At start the reopen menu lists every stored entry, the missing file included. When the File menu
// is about to show, the list is rebuilt with existing files only, so the second item is now C.htm,
// and triggering it opens that page. Its tab shows "c.htm": with no site, the bare name is
// lower-cased.
void WindowTest::reopenMenu() {
    const QString a = write("a.htm", "<p>a</p>");
    const QString c = write("Pages/C.htm", "<p>c</p>");
    setting("reouvrir", "1", a);
    setting("reouvrir", "2", path("disparue.htm"));
    setting("reouvrir", "3", c);
    MainWindow* w = start();
    QVERIFY(w->reopenMenu()->menuAction()->isEnabled());
    QCOMPARE(w->reopenMenu()->actions().size(), 3);  // every stored entry at start
    // Emitting aboutToShow by hand runs the same rebuild as opening the menu, without showing it.
    emit w->menu(MenuId::File)->aboutToShow();
    QStringList captions;
    for (QAction* item : w->reopenMenu()->actions()) captions << item->text();
    QCOMPARE(captions, QStringList({a, c}));  // then only the files that exist
    w->reopenMenu()->actions().at(1)->trigger();
    QCOMPARE(w->documents().count(), 1);
    QCOMPARE(w->documents().active()->path, c);
    QCOMPARE(w->documents().tabs()->tabText(0), QString("c.htm"));
}

// The reopen menu starts disabled when no entry exists, and recording a.htm during the run and
// rebuilding the File menu does not enable it; the next start, finding entry 1 filled, does.
void WindowTest::emptyRecentListKeepsReopenDisabled() {
    MainWindow* w = start();
    w->documents().openFile(write("a.htm", "a"));
    QCOMPARE(setting("reouvrir", "1"), path("a.htm"));
    emit w->menu(MenuId::File)->aboutToShow();
    QVERIFY(!w->reopenMenu()->menuAction()->isEnabled());
    restart();
    // window() gives the window of the new start.
    QVERIFY(window()->reopenMenu()->menuAction()->isEnabled());
}

// One editor control serves every tab: switching away keeps the page's text, selection with its
// direction, undo history and last search, and switching back restores them.
void WindowTest::tabSwitchKeepsTextSelectionUndoAndSearch() {
    MainWindow* w = start();
    // The file holds UTF-8 with CRLF breaks; the editor shows "\n" breaks, as the first comparison
    // expects.
    w->documents().openFile(write("a.htm", QString::fromUtf8("Élan\r\nçà et là\r\n").toUtf8()));
    w->documents().openFile(write("b.htm", "autre page\r\n"));
    QCOMPARE(w->documents().activeIndex(), 1);
    w->documents().tabs()->setCurrentIndex(0);
    PageEditor* e = w->editor();
    QCOMPARE(e->wholeText(), QString::fromUtf8("Élan\nçà et là\n"));
    // Anchor 0 and caret 4 select "Élan", which "Vol" then replaces, giving the page one undo
    // step.
    e->setSelectionOffsets(0, 4);
    e->replaceSelection("Vol");
    e->setSelectionOffsets(9, 5);  // made backwards
    e->setLastSearch(QString::fromUtf8("là"), MatchCase);
    QVERIFY(w->command("editUndo")->isEnabled());

    w->documents().tabs()->setCurrentIndex(1);
    QCOMPARE(e->wholeText(), QString("autre page\n"));
    // The same PageEditor pointer now shows page b, which has no undo history of its own.
    QVERIFY(!e->isUndoAvailable());
    QVERIFY(!w->command("editUndo")->isEnabled());
    QVERIFY(w->documents().isChanged(w->documents().at(0)));
    QVERIFY(!w->documents().isChanged(w->documents().at(1)));

    w->documents().tabs()->setCurrentIndex(0);
    QCOMPARE(e->wholeText(), QString::fromUtf8("Vol\nçà et là\n"));
    // The backward selection comes back with its anchor at 9 and its caret at 5, not reordered.
    QCOMPARE(e->anchorOffset(), 9);
    QCOMPARE(e->caretOffset(), 5);
    QCOMPARE(e->lastSearchText(), QString::fromUtf8("là"));
    QCOMPARE(e->lastSearchOptions(), int(MatchCase));
    // Undo after the round trip still restores "Élan", so the undo history survived the switch.
    w->command("editUndo")->trigger();
    QCOMPARE(e->wholeText(), QString::fromUtf8("Élan\nçà et là\n"));
    QVERIFY(w->command("editRedo")->isEnabled());
}

// Two pages named index.htm in different folders both show "index.htm". Opening a page already
// open only selects its tab, with no new tab and no recent entry. Paths are compared after
// resolving "..", but letter case counts.
void WindowTest::openingAnOpenFileSelectsItsTab() {
    MainWindow* w = start();
    const QString a = write("x/index.htm", "a");
    const QString b = write("y/index.htm", "b");
    w->documents().openFile(a);
    w->documents().openFile(b);
    QCOMPARE(w->documents().tabs()->tabText(0), QString("index.htm"));  // same names side by side
    QCOMPARE(w->documents().tabs()->tabText(1), QString("index.htm"));
    // The two opens filled entries 1 and 2 only, so a third recording would land in entry 3; its
    // staying unchanged shows the repeated open recorded nothing.
    const QString recentBefore = setting("reouvrir", "3");
    w->documents().openFile(a);
    QCOMPARE(w->documents().count(), 2);
    QCOMPARE(w->documents().activeIndex(), 0);
    QCOMPARE(w->documents().tabs()->currentIndex(), 0);
    QCOMPARE(w->editor()->wholeText(), QString("a"));
    QCOMPARE(setting("reouvrir", "3"), recentBefore);
    w->documents().openFile(path("y/../y/index.htm"));  // the same file by another way
    QCOMPARE(w->documents().count(), 2);
    QCOMPARE(w->documents().activeIndex(), 1);
    // A path in another letter case is another file, here one that does not exist.
    w->documents().openFile(path("X/INDEX.htm"));
    QCOMPARE(w->documents().count(), 2);
}

// The open dialog returns two files: both open and the last becomes active. The filter goes to the
// dialog as label|patterns pairs separated by '|'. A dialog answered with no file opens nothing,
// and the next one starts in the folder of the last opened files, also stored in
// options/repertoire.
void WindowTest::openDialogOpensSeveralFiles() {
    MainWindow* w = start();
    const QString a = write("pages/a.htm", "a");
    const QString b = write("pages/b.htm", "b");
    answerNextOpenDialog({a, b});
    w->command("fileOpen")->trigger();
    QCOMPARE(w->documents().count(), 2);
    QCOMPARE(w->documents().activeIndex(), 1);
    QCOMPARE(w->editor()->wholeText(), QString("b"));
    QVERIFY(lastFileDialogRequest().pipeFilter.startsWith(
        "Pages HTML (.htm;*.html;*.xhtml)|*.htm;*.html;*.xhtml|"));
    answerNextOpenDialog({});
    w->command("fileOpen")->trigger();
    QCOMPARE(lastFileDialogRequest().folder, path("pages"));  // the last open folder
    QCOMPARE(w->documents().count(), 2);
    QCOMPARE(setting("options", "repertoire"), path("pages"));
}

// An untitled page saved with fileSave goes through the save dialog. Its text is written as
// Windows-1252 with CRLF, so é is 0xE9. The tab then shows the site-relative, lower-cased
// "pages/nouvelle.htm", the page counts as saved and its undo history is cleared.
void WindowTest::saveAsWritesTheNewPage() {
    setting("WEB", "repertoire", path("site"));
    QDir().mkpath(path("site/Pages"));
    MainWindow* w = start();
    w->documents().addDocument(kUntitled, kUntitled);
    w->editor()->replaceSelection(QString::fromUtf8("<p>Café</p>\r\n"));
    QVERIFY(w->documents().isChanged(w->documents().active()));
    const QString target = path("site/Pages/Nouvelle.htm");
    // The answer is queued before the trigger and taken when fileSave opens the dialog.
    answerNextSaveDialog(target);
    w->command("fileSave")->trigger();  // an untitled page is saved as
    QCOMPARE(readBytes(target), QByteArray("<p>Caf\xE9</p>\r\n"));
    QCOMPARE(w->documents().active()->path, target);
    QCOMPARE(w->documents().tabs()->tabText(0), QString("pages/nouvelle.htm"));
    QVERIFY(!w->documents().isChanged(w->documents().active()));
    QVERIFY(!w->editor()->isUndoAvailable());
    QCOMPARE(setting("options", "repertoire"), path("site/Pages"));
    QCOMPARE(lastFileDialogRequest().defaultSuffix, QString("htm"));

    // Saved elsewhere, outside the site's root: the bare name... on the same root, a climb.
    answerNextSaveDialog(path("ailleurs/Copie.HTM"));
    // The folder only has to exist when the queued answer is used, at the trigger below.
    QDir().mkpath(path("ailleurs"));
    w->command("fileSaveAs")->trigger();
    // ailleurs lies beside site, so from the site folder the name climbs once:
    // "../ailleurs/copie.htm".
    QCOMPARE(w->documents().tabs()->tabText(0), QString("../ailleurs/copie.htm"));
    QCOMPARE(lastFileDialogRequest().folder, path("site/Pages"));  // the last save folder
}

// Each page keeps its encoding and line end through an edit and save: the UTF-8 page stays UTF-8
// with LF, and the Windows-1252 page stays Windows-1252 with CRLF, so the inserted "\n" becomes
// "\r\n" there and à becomes 0xE0.
void WindowTest::savingKeepsEncodingAndLineEnds() {
    const QByteArray utf8Lf = "<p>Fleurs d\xC3\xA9j\xC3\xA0</p>\n<p>fin</p>\n";
    const QByteArray cp1252CrLf = "<p>Potager \xE9t\xE9</p>\r\n";
    const QString a = write("a.htm", utf8Lf);
    const QString b = write("b.htm", cp1252CrLf);
    MainWindow* w = start();
    for (const QString& page : {a, b}) {
        w->documents().openFile(page);
        w->editor()->setCaretOffset(0);
        w->editor()->replaceSelection(QString::fromUtf8("<!-- à -->\n"));
        w->command("fileSave")->trigger();
        w->command("fileSave")->trigger();  // twice: nothing grows
    }
    // Expected: the inserted comment in the page's own encoding and break, then the original bytes
    // untouched.
    QCOMPARE(readBytes(a), "<!-- \xC3\xA0 -->\n" + utf8Lf);
    QCOMPARE(readBytes(b), "<!-- \xE0 -->\r\n" + cp1252CrLf);
    // A character Windows-1252 cannot hold turns the page to UTF-8 rather than losing it.
    w->editor()->setCaretOffset(0);
    w->editor()->replaceSelection(QString::fromUtf8("→"));
    w->command("fileSave")->trigger();
    // Page b is still active from the loop. Its CRLF breaks stay while the whole page, é included,
    // moves to UTF-8.
    QCOMPARE(readBytes(b), QString::fromUtf8("→<!-- à -->\r\n<p>Potager été</p>\r\n").toUtf8());
}

// A save into a folder that does not exist fails with an error box; the page keeps its untitled
// name and stays changed.
void WindowTest::failedSavesKeepThePageChanged() {
    MainWindow* w = start();
    w->documents().addDocument(kUntitled, kUntitled);
    w->editor()->replaceSelection("texte");
    answerNextSaveDialog(path("pas/de/dossier/p.htm"));
    platform::answerNextBox(BoxAnswer::Ok);
    w->command("fileSaveAs")->trigger();
    QCOMPARE(boxes().size(), 1);
    QCOMPARE(boxes()[0].kind, platform::BoxKind::Error);
    QCOMPARE(w->documents().active()->path, kUntitled);
    QCOMPARE(w->documents().tabs()->tabText(0), kUntitled);
    QVERIFY(w->documents().isChanged(w->documents().active()));

    // A named page deleted outside the editor is not written again by a plain save.
    const QString page = write("p.htm", "p");
    w->documents().openFile(page);
    w->editor()->replaceSelection("x");
    QFile::remove(page);
    platform::answerNextBox(BoxAnswer::Ok);
    w->command("fileSave")->trigger();
    // A plain save of a page whose file was removed is refused with this error rather than
    // recreating the file, and the page stays changed.
    QVERIFY(boxes().last().text.startsWith(QString::fromUtf8("Erreur : échec de la sauvegarde rapide !")));
    QVERIFY(!QFile::exists(page));
    QVERIFY(w->documents().isChanged(w->documents().active()));
}

// A file with binary content is refused with an error box naming it, no tab is made and the file
// keeps its bytes. A folder whose name ends in .htm is not opened either.
void WindowTest::filesThatAreNoPageAreNotOpened() {
    // A picture header followed by 4096 NUL bytes; any NUL is enough for the page text rules to
    // refuse it.
    QByteArray binary("GIF89a\x01\x00\x01\x00\x80\x00\x00\xFF\xFF\xFF", 16);
    binary += QByteArray(4096, '\0');
    const QString picture = write("image.htm", binary);
    const QString folder = path("dossier.htm");
    QDir().mkpath(folder);
    MainWindow* w = start();
    platform::answerNextBox(BoxAnswer::Ok);
    w->documents().openFile(picture);
    QCOMPARE(w->documents().count(), 0);  // no tab that Ctrl+S could write over the file with
    QCOMPARE(boxTexts(), QStringList(QStringLiteral("Le fichier \"%1\" n'est pas une page de texte : il contient des "
                                                    "caractères binaires. Il n'a pas été ouvert, afin de ne pas l'abîmer.")
                                         .arg(picture)));
    QCOMPARE(boxes().last().kind, platform::BoxKind::Error);
    QCOMPARE(readBytes(picture), binary);
    w->documents().openFile(folder);
    QCOMPARE(w->documents().count(), 0);

    // A file the user may not read (root reads everything: then only the folder above counts).
    const QString locked = write("interdit.htm", "<p>secret</p>");
    QFile(locked).setPermissions(QFileDevice::WriteOwner);
    if (QFile(locked).open(QIODevice::ReadOnly))
        return;
    platform::answerNextBox(BoxAnswer::Ok);
    w->documents().openFile(locked);
    QCOMPARE(w->documents().count(), 0);
    // The box ends with the reason the system gave, here a permission refusal.
    QCOMPARE(boxes().last().text,
             QStringLiteral("Impossible d'ouvrir le fichier \"%1\".\nPermission refusée").arg(locked));
    // Read permission is given back so readBytes can show the file was not altered.
    QFile(locked).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QCOMPARE(readBytes(locked), QByteArray("<p>secret</p>"));
}

// A page saved unchanged, or after an edit that was undone, comes back exactly, its mixed CRLF, LF
// and CR breaks included. An edited page is written in its own encoding with its byte-order mark.
// Function keys with empty or no stored text change nothing.
void WindowTest::pagesComeBackAsTheyWere() {
    // Encodes text as UTF-16 little-endian with a leading byte-order mark.
    auto utf16 = [](const QString& text) {
        QStringEncoder encoder(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
        return QByteArray(encoder(text));
    };
    const QByteArray utf16Page = utf16(QString::fromUtf8("<p>Été</p>\r\n"));
    // Mixed breaks and no final break: re-encoding would unify the breaks and add a CRLF, so equal
    // bytes show the unchanged page was written as it was read.
    const QByteArray mixed = "<p>a</p>\r\n<p>b</p>\n<p>c</p>\r<p>\xC3\xA9</p>";
    const QByteArray marked = "\xEF\xBB\xBF<p>\xC3\xA9t\xC3\xA9</p>\n";
    const QString a = write("utf16.htm", utf16Page), b = write("mixte.htm", mixed), c = write("bom.htm", marked);
    MainWindow* w = start();
    PageEditor* e = w->editor();

    // Saved without a change, or after a change undone: the same bytes, line ends included.
    w->documents().openFile(b);
    w->command("fileSave")->trigger();
    QCOMPARE(readBytes(b), mixed);
    e->setCaretOffset(0);
    e->replaceSelection("x");
    e->undo();
    w->command("fileSave")->trigger();
    QCOMPARE(readBytes(b), mixed);

    // Edited: written back in the page's encoding with its byte-order mark.
    w->documents().openFile(a);
    QCOMPARE(e->wholeText(), QString::fromUtf8("<p>Été</p>\n"));
    w->documents().openFile(c);
    QCOMPARE(e->wholeText(), QString::fromUtf8("<p>été</p>\n"));
    // Tabs are b, a and c in opening order, so the loop visits index 1 (a) and then index 2 (c).
    for (int tab : {0, 1}) {
        w->documents().tabs()->setCurrentIndex(tab == 0 ? 1 : 2);
        e->setCaretOffset(0);
        e->replaceSelection(QString::fromUtf8("<!-- à -->\n"));
        w->command("fileSave")->trigger();
    }
    // Page a comes back as UTF-16 little-endian with its mark and CRLF breaks, the inserted break
    // included.
    QCOMPARE(readBytes(a), utf16(QString::fromUtf8("<!-- à -->\r\n<p>Été</p>\r\n")));
    // mid(3) drops the original three-byte mark, so the expected bytes hold exactly one mark, then
    // the new comment with LF, then the old content.
    QCOMPARE(readBytes(c), QByteArray("\xEF\xBB\xBF<!-- \xC3\xA0 -->\n") + marked.mid(3));

    // A function key without text of its own leaves the selection alone.
    setting("raccourcis", "F5", "");
    e->selectAll();
    e->setFocus();
    QTest::keyClick(e->viewport(), Qt::Key_F5);
    QTest::keyClick(e->viewport(), Qt::Key_F9);  // never defined
    // The editor still shows page c, and neither F5 with its empty text nor the undefined F9
    // touched its text or its full selection.
    QCOMPARE(e->wholeText(), QString::fromUtf8("<!-- à -->\n<p>été</p>\n"));
    QVERIFY(e->hasSelectedText());
}

// The answer column holds a BoxAnswer as an int, cast back in closeQuestions. Cancel keeps the
// page, No closes it unsaved, Yes saves and closes; for an untitled page Yes opens the save
// dialog, and cancelling that keeps the page.
void WindowTest::closeQuestions_data() {
    QTest::addColumn<bool>("untitled");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("saveTo");  // the save dialog's answer ("" cancels it)
    QTest::addColumn<bool>("closed");
    QTest::newRow("Annuler keeps it") << false << int(BoxAnswer::Cancel) << "" << false;
    QTest::newRow("Non closes unsaved") << false << int(BoxAnswer::No) << "" << true;
    QTest::newRow("Oui saves and closes") << false << int(BoxAnswer::Yes) << "" << true;
    QTest::newRow("untitled, Oui, save cancelled keeps it") << true << int(BoxAnswer::Yes) << "" << false;
    QTest::newRow("untitled, Oui, saved") << true << int(BoxAnswer::Yes) << "neuve.htm" << true;
}

// The question names the page as "page.htm" or kUntitled. A Yes on the named page writes the
// inserted text before the original; an untitled page saved by name gets "nouveau " plus the CRLF
// added to a page without a final break.
void WindowTest::closeQuestions() {
    QFETCH(bool, untitled);
    QFETCH(int, answer);
    QFETCH(QString, saveTo);
    QFETCH(bool, closed);
    MainWindow* w = start();
    const QString page = write("page.htm", "original\r\n");
    if (untitled) {
        w->documents().addDocument(kUntitled, kUntitled);
        // The save dialog is answered only when Yes will open it; an empty saveTo becomes a null
        // QString, which cancels it.
        if (answer == int(BoxAnswer::Yes))
            answerNextSaveDialog(saveTo.isEmpty() ? QString() : path(saveTo));
    } else {
        w->documents().openFile(page);
    }
    // The caret sits at 0 after opening, so "nouveau " goes before "original".
    w->editor()->replaceSelection("nouveau ");
    platform::answerNextBox(BoxAnswer(answer));
    w->command("fileClose")->trigger();
    QCOMPARE(boxTexts(), QStringList(QString("Enregistrer les changements de \"%1\" ?")
                                         .arg(untitled ? kUntitled : QString("page.htm"))));
    QCOMPARE(w->documents().count(), closed ? 0 : 1);
    if (!closed)
        QVERIFY(w->documents().isChanged(w->documents().active()));
    if (closed)
        QVERIFY(!w->command("fileSave")->isEnabled());
    if (!untitled)
        QCOMPARE(readBytes(page), answer == int(BoxAnswer::Yes) ? QByteArray("nouveau original\r\n")
                                                                : QByteArray("original\r\n"));
    if (untitled && closed)
        QCOMPARE(readBytes(path(saveTo)), QByteArray("nouveau \r\n"));
}

// Closing the middle of three tabs activates its right neighbour, closing the last activates its
// left one, and closing the only tab hides the editor and disables the Edit menu. Unchanged pages
// close without a question.
void WindowTest::closingPicksTheNeighbour() {
    MainWindow* w = start();
    const QString a = write("a.htm", "a"), b = write("b.htm", "b"), c = write("c.htm", "c");
    // A temporary page file beside the pages, present before any of them opens.
    const QString temporary = write("tramelle-temp.htm", "temp");
    for (const QString& p : {a, b, c}) w->documents().openFile(p);
    w->documents().tabs()->setCurrentIndex(1);
    w->command("fileClose")->trigger();  // the middle tab: its right neighbour takes over
    QCOMPARE(w->documents().count(), 2);
    QCOMPARE(w->documents().active()->path, c);
    QCOMPARE(w->editor()->wholeText(), QString("c"));
    QVERIFY(!QFile::exists(temporary));  // the temporary page beside the closed page goes too
    w->command("fileClose")->trigger();  // the last tab: its left neighbour
    QCOMPARE(w->documents().active()->path, a);
    QCOMPARE(w->editor()->wholeText(), QString("a"));
    w->command("fileClose")->trigger();
    QCOMPARE(w->documents().count(), 0);
    QVERIFY(!w->editor()->isVisible());
    QVERIFY(!w->menu(MenuId::Edit)->menuAction()->isEnabled());
    QVERIFY(boxes().isEmpty());
}

// closeAll walks the tabs: the unchanged a closes silently, the changed b asks, and Cancel stops
// there with b and c left and b made active. Its question names b's full path in lower case.
void WindowTest::closeAllStopsWhenCancelled() {
    MainWindow* w = start();
    const QString a = write("a.htm", "a"), b = write("b.htm", "b"), c = write("c.htm", "c");
    for (const QString& p : {a, b, c}) w->documents().openFile(p);
    w->documents().tabs()->setCurrentIndex(1);
    w->editor()->replaceSelection("changé ");
    w->documents().tabs()->setCurrentIndex(2);
    platform::answerNextBox(BoxAnswer::Cancel);
    // closeAll gives true here and after the cancelled save below alike, so the outcome is checked
    // through the count.
    QVERIFY(w->documents().closeAll());
    QCOMPARE(boxTexts(), QStringList(QString("Enregistrer les changements de \"%1\" ?").arg(b.toLower())));
    QCOMPARE(w->documents().count(), 2);  // a was closed, b and c stay
    QCOMPARE(w->documents().active()->path, b);
    QCOMPARE(w->editor()->wholeText(), QString::fromUtf8("changé b"));

    // An untitled page whose save dialog is cancelled stops the closing too.
    w->documents().addDocument(kUntitled, kUntitled);
    w->editor()->replaceSelection("brouillon");
    // Answers are used in queue order, one per question: No for b, then Yes for the untitled page,
    // whose save dialog is cancelled next, stopping the walk with only that page left.
    platform::answerNextBox(BoxAnswer::No);   // b
    platform::answerNextBox(BoxAnswer::Yes);  // sans nom
    answerNextSaveDialog(QString());
    QVERIFY(w->documents().closeAll());
    QCOMPARE(w->documents().count(), 1);
    QCOMPARE(w->editor()->wholeText(), QString("brouillon"));

    // With the untitled page alone, No lets fileCloseAll close it unsaved.
    platform::answerNextBox(BoxAnswer::No);
    w->command("fileCloseAll")->trigger();
    QCOMPARE(w->documents().count(), 0);
    QVERIFY(!w->command("fileSave")->isEnabled());
}

// Quitting asks about changed pages first: Cancel keeps the window and its page, No closes the
// window without writing the change.
void WindowTest::quittingAsksFirst() {
    MainWindow* w = start();
    w->documents().openFile(write("a.htm", "a"));
    w->editor()->replaceSelection("b");
    platform::answerNextBox(BoxAnswer::Cancel);
    w->command("fileQuit")->trigger();
    QVERIFY(w->isVisible());
    QCOMPARE(w->documents().count(), 1);
    platform::answerNextBox(BoxAnswer::No);
    w->command("fileQuit")->trigger();
    QVERIFY(!w->isVisible());
    QCOMPARE(readBytes(path("a.htm")), QByteArray("a"));
}

// Offsets 5 to 7 select "çà" after "Élan\n". editCopy puts plain text only on the clipboard, while
// the context menu's copy also adds an RTF form. Cut leaves nothing selected, which disables cut.
void WindowTest::clipboardCommands() {
    MainWindow* w = start();
    w->documents().openFile(write("a.htm", QString::fromUtf8("Élan\nçà et là").toUtf8()));
    PageEditor* e = w->editor();
    e->setSelectionOffsets(5, 7);
    QVERIFY(w->command("editCopy")->isEnabled());
    w->command("editCopy")->trigger();
    QCOMPARE(QApplication::clipboard()->text(), QString::fromUtf8("çà"));
    QVERIFY(!QApplication::clipboard()->mimeData()->hasFormat("text/rtf"));
    w->findChild<QAction*>("contextCopy")->trigger();
    QCOMPARE(QApplication::clipboard()->text(), QString::fromUtf8("çà"));
    QVERIFY(QApplication::clipboard()->mimeData()->hasFormat("text/rtf"));
    w->command("editCut")->trigger();
    QCOMPARE(e->wholeText(), QString::fromUtf8("Élan\n et là"));
    QCOMPARE(QApplication::clipboard()->text(), QString::fromUtf8("çà"));
    QVERIFY(!w->command("editCut")->isEnabled());  // nothing selected any more
    e->setCaretOffset(0);
    w->command("editPaste")->trigger();
    QCOMPARE(e->wholeText(), QString::fromUtf8("çàÉlan\n et là"));
    w->command("editSelectAll")->trigger();
    QCOMPARE(e->selectedText(), e->wholeText());
}

// The toolbar buttons are QActions whose enabled state follows the editor's undo and redo state
// just as the commands do.
void WindowTest::undoRedoStates() {
    MainWindow* w = start();
    w->documents().openFile(write("a.htm", "a"));
    QVERIFY(!w->command("editUndo")->isEnabled());
    QVERIFY(!w->button("buttonUndo")->isEnabled());
    w->editor()->replaceSelection("x");
    QVERIFY(w->command("editUndo")->isEnabled());
    QVERIFY(w->button("buttonUndo")->isEnabled());
    QVERIFY(!w->button("buttonRedo")->isEnabled());
    w->button("buttonUndo")->trigger();
    QCOMPARE(w->editor()->wholeText(), QString("a"));
    QVERIFY(!w->command("editUndo")->isEnabled());
    QVERIFY(w->command("editRedo")->isEnabled());
    QVERIFY(w->button("buttonRedo")->isEnabled());
    w->command("editRedo")->trigger();
    QCOMPARE(w->editor()->wholeText(), QString("xa"));
}

namespace {
// Fills the search dialog that is about to show and presses one of its buttons.
void answerSearchDialog(test_support::ModalAnswers& modals, const QString& searched, const QString& replacement,
                        const char* button, bool fromCursor = false, const char* option = nullptr) {
    // Registers a handler for the next modal window, so it must be called before the command that
    // opens the dialog; QVERIFY inside the handler fails and leaves the handler only.
    modals.onNext([=](QWidget* w) {
        auto* dialog = qobject_cast<SearchDialog*>(w);
        QVERIFY(dialog);
        dialog->findChild<QComboBox*>("searchText")->setEditText(searched);
        // The replacement box exists only in the replace form of the dialog, so a plain find
        // ignores the replacement given.
        if (auto* replace = dialog->findChild<QComboBox*>("replaceText"))
            replace->setEditText(replacement);
        if (fromCursor)
            dialog->findChild<QRadioButton*>("fromCursor")->setChecked(true);
        // option is the object name of a checkable child, such as "matchCase".
        if (option)
            dialog->findChild<QAbstractButton*>(option)->setChecked(true);
        dialog->findChild<QPushButton*>(button)->click();
    });
}
}  // namespace

// The caret at 10 does not limit the first search. Find next then finds "ÉTÉ" without MatchCase,
// and a third search fails without a box and disables find next. Searching from the cursor with
// MatchCase after the last match shows the not-found box, and find next is enabled again for that
// new search.
void WindowTest::findCommand() {
    MainWindow* w = start();
    w->documents().openFile(write("a.htm", QString::fromUtf8("été, puis l'ÉTÉ encore").toUtf8()));
    PageEditor* e = w->editor();
    e->setCaretOffset(10);
    answerSearchDialog(env->modals, QString::fromUtf8("été"), QString(), "okButton");
    w->command("editFind")->trigger();
    QCOMPARE(e->selectionStartOffset(), 0);  // the whole scope finds the match at the very start
    QCOMPARE(e->selectedText(), QString::fromUtf8("été"));
    QVERIFY(w->command("editFindNext")->isEnabled());
    w->command("editFindNext")->trigger();
    QCOMPARE(e->selectedText(), QString::fromUtf8("ÉTÉ"));
    w->command("editFindNext")->trigger();
    QVERIFY(!w->command("editFindNext")->isEnabled());
    QVERIFY(boxes().isEmpty());

    answerSearchDialog(env->modals, QString::fromUtf8("été"), QString(), "okButton", true, "matchCase");
    platform::answerNextBox(BoxAnswer::Ok);
    w->command("editFind")->trigger();  // from the cursor, after the last match: nothing
    QCOMPARE(boxTexts(), QStringList(QString::fromUtf8("La chaine spécifiée n'a pas été trouvée...")));
    QVERIFY(w->command("editFindNext")->isEnabled());
}

// Each Yes replaces é with éé and the next search starts after the inserted "éé", so "é é é"
// becomes "éé éé éé" after exactly three questions. In the second round Yes turns the first "éé"
// into "e" and No at the second stops the whole replacing.
void WindowTest::replaceOneByOne() {
    MainWindow* w = start();
    w->documents().openFile(write("a.htm", QString::fromUtf8("é é é").toUtf8()));
    platform::answerNextBox(BoxAnswer::Yes);
    platform::answerNextBox(BoxAnswer::Yes);
    platform::answerNextBox(BoxAnswer::Yes);
    answerSearchDialog(env->modals, QString::fromUtf8("é"), QString::fromUtf8("éé"), "okButton");
    w->command("editReplace")->trigger();
    // Each new search starts after the text just put in: three questions, no loop.
    QCOMPARE(boxTexts(), QStringList(3, "Remplacer cette occurence ?"));
    QCOMPARE(w->editor()->wholeText(), QString::fromUtf8("éé éé éé"));

    boxes().clear();
    platform::answerNextBox(BoxAnswer::Yes);
    platform::answerNextBox(BoxAnswer::No);
    answerSearchDialog(env->modals, QString::fromUtf8("éé"), "e", "okButton");
    w->command("editReplace")->trigger();
    QCOMPARE(boxes().size(), 2);
    QCOMPARE(w->editor()->wholeText(), QString::fromUtf8("e éé éé"));  // Non stops the replacing
    QVERIFY(w->command("editFindNext")->isEnabled());
}

// Replace all asks once, quoting both strings. "banana\nla" holds four a's, giving
// "baanaanaa\nlaa", and one undo restores the original, so the replacements form a single undo
// step. A No leaves the text as it was.
void WindowTest::replaceAllCommand() {
    MainWindow* w = start();
    w->documents().openFile(write("a.htm", "banana\nla"));
    platform::answerNextBox(BoxAnswer::Yes);
    answerSearchDialog(env->modals, "a", "aa", "replaceAllButton");
    w->command("editReplace")->trigger();
    QCOMPARE(boxTexts(), QStringList("Voulez vous remplacer toutes les occurences de \"a\" par \"aa\" ?"));
    QCOMPARE(w->editor()->wholeText(), QString("baanaanaa\nlaa"));
    w->command("editUndo")->trigger();
    QCOMPARE(w->editor()->wholeText(), QString("banana\nla"));
    platform::answerNextBox(BoxAnswer::No);
    answerSearchDialog(env->modals, "a", "b", "replaceAllButton");
    w->command("editReplace")->trigger();
    QCOMPARE(w->editor()->wholeText(), QString("banana\nla"));
}

void WindowTest::goToLine() {
    MainWindow* w = start();
    w->documents().openFile(write("a.htm", "un\ndeux\ntrois"));
    QString prompt;
    onNextModal([&](QWidget* dialog) {
        auto* input = qobject_cast<QInputDialog*>(dialog);
        QVERIFY(input);
        prompt = input->labelText();
        QCOMPARE(input->windowTitle(), QString::fromUtf8("Aller à la ligne"));
        input->setTextValue("3");
        input->accept();
    });
    w->command("editGoToLine")->trigger();
    QCOMPARE(prompt, QString::fromUtf8("Entrez le numéro de ligne (1..4)"));
    QCOMPARE(w->editor()->caretColumnLine(), qMakePair(1, 3));
    onNextModal([](QWidget* dialog) {
        auto* input = qobject_cast<QInputDialog*>(dialog);
        input->setTextValue("deux");
        input->accept();
    });
    platform::answerNextBox(BoxAnswer::Ok);
    w->command("editGoToLine")->trigger();
    QCOMPARE(boxTexts(), QStringList(QString::fromUtf8("'deux' n'est pas une valeur entière correcte.")));
    QCOMPARE(w->editor()->caretColumnLine(), qMakePair(1, 3));
}

// Function-key texts are read from the settings at each press, so changing F4 after start takes
// effect at the next key. The window must be active for the key clicks to reach the editor and the
// window's shortcuts.
void WindowTest::shortcutKeys() {
    setting("raccourcis", "F4", QString::fromUtf8("<br>é"));
    MainWindow* w = start();
    w->documents().openFile(write("a.htm", "un\ndeux\n"));
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    PageEditor* e = w->editor();
    e->setFocus();
    e->setCaretOffset(2);
    // F4 inserts its text at the caret, offset 2 after "un".
    QTest::keyClick(e->viewport(), Qt::Key_F4);
    QCOMPARE(e->wholeText(), QString::fromUtf8("un<br>é\ndeux\n"));
    setting("raccourcis", "F4", "<hr>");  // read at each key press
    QTest::keyClick(e->viewport(), Qt::Key_F4);
    QCOMPARE(e->wholeText(), QString::fromUtf8("un<br>é<hr>\ndeux\n"));

    // The window's accelerators reach their commands from the editor.
    QString opened;
    onNextModal([&](QWidget* dialog) {
        opened = dialog->objectName();
        qobject_cast<QDialog*>(dialog)->reject();
    });
    QTest::keyClick(e->viewport(), Qt::Key_R, Qt::ControlModifier);
    QCOMPARE(opened, QString("findDialog"));
    w->activateWindow();  // offscreen, nothing gives the window back its activation after a dialog
    QVERIFY(QTest::qWaitForWindowActive(w));
    onNextModal([&](QWidget* dialog) {
        opened = dialog->objectName();
        qobject_cast<QDialog*>(dialog)->reject();
    });
    QTest::keyClick(e->viewport(), Qt::Key_L, Qt::ControlModifier);  // not the control's line cut
    QCOMPARE(opened, QString("goToLineDialog"));
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    QCOMPARE(e->wholeText(), QString::fromUtf8("un<br>é<hr>\ndeux\n"));
    // Ctrl+Z removes only "<hr>": each function-key insertion is its own undo step.
    QTest::keyClick(e->viewport(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(e->wholeText(), QString::fromUtf8("un<br>é\ndeux\n"));
    QTest::keyClick(e->viewport(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(e->wholeText(), QString::fromUtf8("un<br>é<hr>\ndeux\n"));
    e->setSelectionOffsets(0, 2);
    QTest::keyClick(e->viewport(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QString("un"));
}

// Sends a mouse context-menu event to the editor's viewport; the popup handler records every entry
// that is not a separator, checks the cut entry and closes the menu.
void WindowTest::contextMenu() {
    MainWindow* w = start();
    w->documents().openFile(write("a.htm", "abc"));
    QStringList entries;
    bool cutEnabled = true;
    onNextPopup([&](QMenu* menu) {
        for (QAction* a : menu->actions())
            if (!a->isSeparator())
                entries << a->text();
        cutEnabled = actionByText(menu, "&Couper")->isEnabled();
        menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10),
                            w->editor()->mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(w->editor()->viewport(), &event);
    QCOMPARE(entries, QStringList({"Insérer une &balise HTML...", "&Référence HTML interactive...",
                                   "&Vérifier la syntaxe de la page...", "Couleurs &RGB en hexadécimal...",
                                   "&Couper", "Co&pier", "C&oller", "&Préférences générales..."}));
    QVERIFY(!cutEnabled);  // nothing selected
}

// 150 lines make the printout run past one page. Pages are counted as "/Type /Page" followed by a
// break, "/" or ">", which leaves out "/Type /Pages". An empty answer cancels the print dialog and
// no file is written.
void WindowTest::printsToPdf() {
    QByteArray page;
    for (int i = 1; i <= 150; ++i) page += "<p>Ligne num\xC3\xA9ro " + QByteArray::number(i) + "</p>\n";
    MainWindow* w = start();
    w->documents().openFile(write("longue.htm", page));
    const QString pdf = path("sortie.pdf");
    answerNextPrintDialog(pdf);
    w->command("filePrint")->trigger();
    const QByteArray printed = readBytes(pdf);
    QVERIFY(printed.startsWith("%PDF"));
    const qsizetype pages = printed.count("/Type /Page\n") + printed.count("/Type /Page\r") +
                            printed.count("/Type /Page/") + printed.count("/Type /Page>");
    QVERIFY2(pages >= 2, qPrintable(QString::number(pages)));
    answerNextPrintDialog(QString());
    QFile::remove(pdf);
    w->command("filePrint")->trigger();
    QVERIFY(!QFile::exists(pdf));
}

namespace {
// Sends a drag-enter and then a drop carrying the files as local URLs to the editor's viewport;
// sendEvent delivers each before returning, so the MIME data on the stack outlives both events.
void dropOn(PageEditor* editor, const QStringList& files, QPoint at = QPoint(5, 5)) {
    QMimeData mime;
    QList<QUrl> urls;
    for (const QString& f : files) urls << QUrl::fromLocalFile(f);
    mime.setUrls(urls);
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(editor->viewport(), &enter);
    QDropEvent drop(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(editor->viewport(), &drop);
}
}  // namespace

// Each dropped picture becomes an img tag linked relative to the page's folder with the file
// name's case kept, one per line, and the caret ends after the last. A film and a sound file get
// their own tags.
void WindowTest::filesDroppedFromDesktop() {
    MainWindow* w = start();
    w->documents().openFile(write("site/pages/p.htm", "<p>"));
    PageEditor* e = w->editor();
    e->setCaretOffset(3);
    dropOn(e, {path("site/images/a.png"), path("site/images/B.GIF"), path("site/pages/c.jpg")});
    QCOMPARE(e->wholeText(), QString("<p><img alt=\"\" src=\"../images/a.png\" border=\"0\">\n"
                                     "<img alt=\"\" src=\"../images/B.GIF\" border=\"0\">\n"
                                     "<img alt=\"\" src=\"c.jpg\" border=\"0\">\n"));
    QCOMPARE(e->caretOffset(), int(e->wholeText().size()));
    e->setWholeText(QString());
    dropOn(e, {path("site/media/film.AVI"), path("site/media/son.mp3")});
    QCOMPARE(
        e->wholeText(),
        QString("<img border=0 alt=\"\" dynsrc=\"../media/film.AVI\" loop=\"infinite\" start=\"fileopen\">\n"
                "<embed src=\"../media/son.mp3\" height=\"60\" width=\"150\" border=\"0\" "
                "autostart=\"false\">\n"));
}

// With glisser_lacher set, a drop goes where the mouse is: the point inside position 1 puts the
// tag between "a" and "bc" although the caret was at 2.
void WindowTest::dropsFollowTheMouseOnlyWhenAsked() {
    setting("options", "glisser_lacher", "1");
    MainWindow* w = start();
    w->documents().openFile(write("p.htm", "abc"));
    PageEditor* e = w->editor();
    e->setCaretOffset(0);
    dropOn(e, {path("x.png")});
    QCOMPARE(e->wholeText(), QString("abc"));  // caret at the very start: ignored
    e->setCaretOffset(2);
    // Pixel coordinates of position 1; the drop point is moved 1 and 2 pixels into that
    // character's cell.
    const int x = int(e->SendScintilla(QsciScintilla::SCI_POINTXFROMPOSITION, 0, 1L));
    const int y = int(e->SendScintilla(QsciScintilla::SCI_POINTYFROMPOSITION, 0, 1L));
    dropOn(e, {path("x.png")}, QPoint(x + 1, y + 2));
    QCOMPARE(e->wholeText(), QString("a<img alt=\"\" src=\"x.png\" border=\"0\">\nbc"));
}

// With no file browser selection the dropped page adds nothing. Once setFileBrowserQuery reports
// one, an untitled page first gets a box recommending a save; answered No, the drop wraps the
// selection "suite" in a link to the bare name, the page having no folder. Without a selection an
// empty link is inserted with the caret between its tags.
void WindowTest::droppedLinksAndTheFileBrowser() {
    MainWindow* w = start();
    w->documents().addDocument(kUntitled, kUntitled);
    PageEditor* e = w->editor();
    e->replaceSelection("voir la suite");
    dropOn(e, {path("site/suite.htm")});
    QCOMPARE(e->wholeText(), QString("voir la suite"));  // no current file in the file browser
    w->host().setFileBrowserQuery([] { return true; });
    platform::answerNextBox(BoxAnswer::No);  // untitled: the offer to save first
    e->setSelectionOffsets(8, 13);
    dropOn(e, {path("site/suite.htm")});
    QCOMPARE(boxes().size(), 1);
    QVERIFY(boxes()[0].text.startsWith(QString::fromUtf8("Il est recommandé d'enregistrer votre page HTML")));
    QCOMPARE(e->wholeText(), QString("voir la <a href=\"suite.htm\">suite</a>\n"));
    QCOMPARE(e->selectedText(), QString("suite"));
    e->setCaretOffset(0);
    platform::answerNextBox(BoxAnswer::No);
    dropOn(e, {path("site/Plan.htm")});
    QCOMPARE(e->wholeText(), QString("<a href=\"Plan.htm\"></a>\nvoir la <a href=\"suite.htm\">suite</a>\n"));
    QCOMPARE(e->caretOffset(), int(QString("<a href=\"Plan.htm\">").size()));
}

// The tag bars start with the built-in picture. A custom one chosen from a bar's menu is kept
// across starts; removing it stores "aucune" and shows none; applying the default clears the
// stored value. A stored picture whose file is gone falls back to the built-in one at the next
// start.
void WindowTest::barPicturesKeptAcrossStarts() {
    const QString picture = path("fond.bmp");
    QImage(8, 8, QImage::Format_RGB32).save(picture);
    MainWindow* w = start();
    const QString builtIn = platform::resourcesFolder() + "icones/fond_barre.png";
    QCOMPARE(w->bar(BarId::LeftTags)->property("picture").toString(), builtIn);

    // Queues the popup handler, then emits the bar's context-menu signal and picks the named
    // entry; it goes through window() since restart() below brings up a new window.
    const auto chooseFromBarMenu = [&](BarId id, const QString& entry) {
        onNextPopup([entry](QMenu* menu) {
            QAction* a = actionByText(menu, entry);
            QVERIFY2(a, qPrintable(entry));
            a->trigger();
            menu->close();
        });
        emit window()->bar(id)->customContextMenuRequested(QPoint(2, 2));
    };
    answerNextOpenDialog({picture});
    chooseFromBarMenu(BarId::LeftTags, "&Personnaliser...");
    QCOMPARE(lastFileDialogRequest().caption, QString::fromUtf8("Mettre une image de fond personnalisée..."));
    QCOMPARE(window()->bar(BarId::LeftTags)->property("picture").toString(), picture);
    chooseFromBarMenu(BarId::RightTags, "Retirer l'image personnalisée");
    QCOMPARE(setting("options", "barre_de_droite"), QString("aucune"));
    restart();
    QCOMPARE(window()->bar(BarId::LeftTags)->property("picture").toString(), picture);
    QCOMPARE(window()->bar(BarId::RightTags)->property("picture").toString(), QString());
    chooseFromBarMenu(BarId::RightTags, "&Appliquer l'image par défaut de Tramelle");
    QCOMPARE(setting("options", "barre_de_droite"), QString());
    QFile::remove(picture);  // a picture that went away: the built-in one
    restart();
    QCOMPARE(window()->bar(BarId::LeftTags)->property("picture").toString(), builtIn);
    QCOMPARE(window()->bar(BarId::RightTags)->property("picture").toString(), builtIn);
}

// showTopic returns true and shows the help window for a page that exists, and returns false with
// a box for a missing one.
void WindowTest::helpTopics() {
    MainWindow* w = start();
    // A topic with its page opens in the help window; the contents page is always there.
    QVERIFY(HelpWindow::showTopic("index.htm", w));
    HelpWindow* help = HelpWindow::of(w);
    QVERIFY(help && help->isVisible());
    QCOMPARE(help->browser()->source(), QUrl::fromLocalFile(platform::resourcesFolder() + "aide/index.htm"));
    QVERIFY(boxes().isEmpty());
    // A topic whose page is missing is said so in French.
    platform::answerNextBox(BoxAnswer::Ok);
    QVERIFY(!HelpWindow::showTopic("absente.htm", w));
    QCOMPARE(boxes().size(), 1);
    QVERIFY(boxes()[0].text.contains(QString::fromUtf8("La page d'aide « absente.htm » est introuvable")));
    // The help commands name their topics.
    QCOMPARE(w->helpTopicForCurrentView(), QString("intro.htm"));
}

// Closing the window stores the browser choice: picking the second browser gives "0", and the next
// start shows it checked. With the settings file read-only, closing after a browser switch and a
// page open leaves its bytes as they were.
void WindowTest::shutdownSavesBrowserChoice() {
    MainWindow* w = start();
    w->command("optionsNetscape")->trigger();
    QVERIFY(!w->command("optionsExplorer")->isChecked());
    QVERIFY(w->close());
    QCOMPARE(setting("options", "dernier_browser"), QString("0"));
    // The new window is reached through window() from here on.
    start();
    QVERIFY(window()->command("optionsNetscape")->isChecked());

    // A read-only settings file is left as it is.
    window()->command("optionsExplorer")->trigger();
    const QByteArray before = readBytes(cfg());
    QFile::setPermissions(cfg(), QFile::ReadOwner);
    window()->documents().openFile(write("a.htm", "a"));
    QVERIFY(window()->close());
    QCOMPARE(readBytes(cfg()), before);
}

// An untitled page's temporary file goes to the program folder as Windows-1252 with CRLF, so à
// becomes 0xE0 and a break is added. For a named page it goes beside the page in the page's own
// encoding and breaks, and closing the page removes it.
void WindowTest::temporaryPageFile() {
    MainWindow* w = start();
    w->documents().addDocument(kUntitled, kUntitled);
    QCOMPARE(w->documents().writeTemporaryPageFile(QString::fromUtf8("<p>à</p>")),
             platform::programFolder() + "tramelle-temp.htm");
    QCOMPARE(readBytes(w->documents().temporaryPagePath()), QByteArray("<p>\xE0</p>\r\n"));
    const QString page = write("site/p.htm", "<p>\xC3\xA9</p>\n");
    w->documents().openFile(page);
    const QString temporary = w->documents().writeTemporaryPageFile(w->editor()->wholeText());
    QCOMPARE(temporary, path("site/tramelle-temp.htm"));
    QCOMPARE(readBytes(temporary), QByteArray("<p>\xC3\xA9</p>\n"));
    // Opening site/p.htm stored its folder as the last folder.
    QCOMPARE(setting("options", "repertoire"), path("site"));
    w->command("fileClose")->trigger();
    QVERIFY(!QFile::exists(temporary));
}

// Switching the view strip to preview writes the temporary page, emits previewRequested with its
// path, hides the editor and moves the site strip to the same index. The caret of the page view
// comes back even though it moved while hidden. The site view disables every menu except Site, and
// index 0 on the site strip returns to the page view.
void WindowTest::viewsKeepTheCaretAndSwitchModes() {
    // A site with its start page to show: no question about its folder or its first page.
    setting("WEB", "repertoire", path("site"));
    write("site/index.htm", "<a href=\"p.htm\">p</a>\n");
    MainWindow* w = start();
    QTabBar* views = w->findChild<QTabBar*>("viewTabs");
    QTabBar* siteViews = w->findChild<QTabBar*>("siteViewTabs");
    QString previewed;
    int siteVisits = 0;
    connect(&w->host(), &EditorHost::previewRequested, this, [&](const QString& page) { previewed = page; });
    connect(&w->host(), &EditorHost::siteViewShown, this, [&] { ++siteVisits; });
    const QString page = write("site/p.htm", "un\ndeux\ntrois\n");
    w->documents().openFile(page);
    w->editor()->setCaretColumnLine(3, 2);
    views->setCurrentIndex(1);
    QCOMPARE(w->currentView(), View::Preview);
    QCOMPARE(siteViews->currentIndex(), 1);  // the two strips move together
    QCOMPARE(previewed, path("site/tramelle-temp.htm"));
    QCOMPARE(readBytes(previewed), QByteArray("un\ndeux\ntrois\n"));
    QVERIFY(!w->documents().tabs()->isVisible());
    QVERIFY(!w->editor()->isVisible());
    w->editor()->setCaretColumnLine(1, 1);
    views->setCurrentIndex(0);
    QCOMPARE(w->editor()->caretColumnLine(), qMakePair(3, 2));
    QVERIFY(w->editor()->isVisible());
    QVERIFY(w->documents().tabs()->isVisible());

    views->setCurrentIndex(2);
    QCOMPARE(siteVisits, 1);
    for (MenuId id : {MenuId::File, MenuId::Edit, MenuId::Page, MenuId::Options, MenuId::Tools})
        QVERIFY(!w->menu(id)->menuAction()->isEnabled());
    QVERIFY(w->menu(MenuId::Site)->menuAction()->isEnabled());
    QVERIFY(!w->button("buttonOpen")->isVisible());
    QVERIFY(!w->command("fileOpen")->isEnabled());
    w->command("helpContents")->setEnabled(true);
    QCOMPARE(w->helpTopicForCurrentView(), QString("mode_site.htm"));
    siteViews->setCurrentIndex(0);
    QCOMPARE(views->currentIndex(), 0);
    QVERIFY(w->menu(MenuId::Edit)->menuAction()->isEnabled());
    QVERIFY(w->button("buttonOpen")->isVisible());
    QVERIFY(w->command("fileOpen")->isEnabled());
}

// Double-clicking the area shown without a page opens the open dialog, whose answer opens a.htm.
// In the about box, processEvents lets the layout settle before the label holding a web address is
// checked to be wide enough for its whole text.
void WindowTest::bareAreaAndAboutBox() {
    MainWindow* w = start();
    answerNextOpenDialog({write("a.htm", "a")});
    QTest::mouseDClick(w->findChild<QWidget*>("bareArea"), Qt::LeftButton);
    QCOMPARE(w->documents().count(), 1);
    bool shown = false, addressWhole = false;
    onNextModal([&](QWidget* box) {
        shown = box->objectName() == "aboutBox";
        QApplication::processEvents();
        for (QLabel* label : box->findChildren<QLabel*>())
            if (label->text().contains("https://"))
                addressWhole = label->width() >= label->sizeHint().width();
        box->findChild<QPushButton*>("okButton")->click();
    });
    w->command("helpAbout")->trigger();
    QVERIFY(shown);
    QVERIFY(addressWhole);
}

// runAndWait returns the program's exit code, waits for a program that sleeps, and gives -1 for a
// program that cannot start.
void WindowTest::runAndWaitReturnsTheExitCode() {
    QCOMPARE(runAndWait("/bin/sh", {"-c", "exit 3"}), 3);
    QCOMPARE(runAndWait("/bin/sh", {"-c", "sleep 0.2; exit 0"}), 0);
    QCOMPARE(runAndWait(path("no-such-program"), {}), -1);
}

// QTEST_MAIN creates the application object and runs every private slot of WindowTest.
QTEST_MAIN(WindowTest)
#include "editor_window_test.moc"
