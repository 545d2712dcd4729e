// The custom tags tree and the text shortcuts as a user drives them, offscreen: the real main
// window and page editor, the tree file and tag files in a private program folder, the context
// menu and the dialogs worked through their widgets, boxes answered through their seam.
#include <QDockWidget>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

#include "customtags/customtagspanel.h"
#include "editortest.h"
#include "platform/messagebox.h"
#include "shell/documents.h"
#include "shell/editorhost.h"
#include "shell/mainwindow.h"
#include "shell/pageeditor.h"

using namespace customtags;
using platform::BoxAnswer;

namespace {

// Looks a child widget up by object name and stops the whole run with qFatal when none matches, so
// a renamed widget fails loudly instead of handing a null pointer to the test.
template <typename T>
T* child(QWidget* parent, const char* name) {
    T* found = parent->findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no %s named %s", T::staticMetaObject.className(), name);
    return found;
}

// The root node's text in the default tree, also the first line of the rebuilt tree file.
const QString kRootName = QStringLiteral("Balises personnalisées");

// The tree as "level name" lines, depth first.
QStringList shape(QTreeWidget* tree) {
    // Walks each top-level item before its children, giving one line per node: levelOf's number, a
    // space, then the node's text. The default tree reads "0 Balises personnalisées", "1 Exemple",
    // "2 paragraphe".
    QStringList lines;
    // A std::function rather than a plain lambda, because the walk has to call itself.
    std::function<void(QTreeWidgetItem*)> walk = [&](QTreeWidgetItem* item) {
        lines << QStringLiteral("%1 %2").arg(levelOf(item)).arg(item->text(0));
        for (int i = 0; i < item->childCount(); ++i) walk(item->child(i));
    };
    for (int i = 0; i < tree->topLevelItemCount(); ++i) walk(tree->topLevelItem(i));
    return lines;
}

QTreeWidgetItem* findNode(QTreeWidget* tree, const QString& name) {
    // Matches the whole text at any depth; when several nodes share a name, such as the two "gras"
    // tags, the first match is returned.
    const auto found = tree->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
}

}  // namespace

// Each test function starts from beginTest() and ends with endTest() through init() and cleanup(),
// so every function opens its own window with its own files.
class CustomTagsTest : public test_support::EditorTestCase {
    Q_OBJECT
private slots:
    void init() { beginTest(); }
    void cleanup() { endTest(); }

    void newUserGetsTheShippedTagsUnasked();
    void missingTreeFile_data();
    void missingTreeFile();
    void badTreeFile_data();
    void badTreeFile();
    void rootAloneLoadsExpanded();
    void doubleClickWrapsTheSelection_data();
    void doubleClickWrapsTheSelection();
    void treeWaitsForAPage();
    void contextMenuFollowsTheNode_data();
    void contextMenuFollowsTheNode();
    void newTagIsWrittenAtOnce();
    void cancelledNewTagAddsNothing();
    void badTagNamesAreRefused_data();
    void badTagNamesAreRefused();
    void renamedAndDeletedTagsKeepTheirFiles();
    void removedTagTakesItsFilesUnlessShared();
    void foldersRenameInPlaceOnly();
    void toolWindowShowsAndHides();
    void helpButtons();
    void shortcutsDialog();
    void shortcutsKeptOnAReadOnlySettingsFile();

private:
    // A path in the perso folder under the test's home; with no file given, the folder itself.
    QString perso(const QString& file = {}) const { return path("home/perso/" + file); }
    // Replaces the tree file that the panel reads at start.
    void writeTree(const QByteArray& bytes) const { write("home/perso/index.dat", bytes); }
    // A tag's texts live in two files named after it: name_d.wkb holds the start text and
    // name_f.wkb the end text.
    void writeTag(const QString& name, const QByteArray& start, const QByteArray& end) const {
        write("home/perso/" + name + "_d.wkb", start);
        write("home/perso/" + name + "_f.wkb", end);
    }
    CustomTagsPanel* panel() const { return child<CustomTagsPanel>(window(), "customTagsPanel"); }
    QTreeWidget* tree() const { return panel()->tree(); }
    // The page is written under site/ first, then opened; the window's editor is returned as the
    // page to type into.
    shell::PageEditor* openPage(const QString& text) {
        window()->documents().openFile(write("site/page.htm", text.toUtf8()));
        return window()->editor();
    }
    // Shows the tool window, as the menu entry does, so that the tree takes clicks.
    void showTree() {
        // The command is triggered only while the dock is hidden, so a tree that is already shown
        // is left as it is; waiting for exposure makes sure mouse events reach the viewport.
        auto* dock = window()->host().toolWindow(shell::ToolWindow::CustomTags);
        if (dock->isHidden())
            window()->command("pageCustomTags")->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(dock));
    }
    // Opens the tree's context menu on node (none: no selection) and hands it to act.
    void withTreeMenu(QTreeWidgetItem* node, std::function<void(QMenu*)> act) {
        // The tree has to be shown, or the context menu event has nowhere to land.
        showTree();
        tree()->setCurrentItem(node);
        // setCurrentItem(nullptr) alone may leave a current index behind, so it is cleared to get
        // a menu with no node.
        if (!node)
            tree()->selectionModel()->clearCurrentIndex();
        // Queued before the event is sent, because the menu runs its own loop inside sendEvent and
        // act has to be waiting for it.
        onNextPopup(std::move(act));
        // A keyboard-reason event at (5, 5) in the viewport, so the menu follows the current item
        // rather than whatever row lies under a point.
        QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5), tree()->viewport()->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(tree()->viewport(), &event);
    }
    void chooseInTreeMenu(QTreeWidgetItem* node, const char* entry) {
        // Clicked once the answer has returned: the command may open a dialog that needs the
        // answers to go on.
        withTreeMenu(node, [entry](QMenu* menu) {
            // Posted with the menu as context, so the click waits until act has returned and the
            // menu's loop is running; a dialog the entry opens can then be answered by
            // onNextModal.
            QTimer::singleShot(0, menu, [menu, entry] {
                // Entries are picked by object name, which stays the same when the shown French
                // text changes.
                for (QAction* action : menu->actions())
                    if (action->objectName() == QLatin1String(entry))
                        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
            });
        });
    }
    // Static, so the dialog lambdas can call it without capturing this.
    static void fillTagDialog(QWidget* d, const QString& name, const QString& start, const QString& end) {
        child<QLineEdit>(d, "nameEdit")->setText(name);
        child<QPlainTextEdit>(d, "startEdit")->setPlainText(start);
        child<QPlainTextEdit>(d, "endEdit")->setPlainText(end);
    }
};

// ---------------------------------------------------------------------------------------------
// Loading at start

void CustomTagsTest::newUserGetsTheShippedTagsUnasked() {
    // No perso folder at all is what a new user has; the default tree must then appear without any
    // question.
    QVERIFY(!QFileInfo::exists(perso()));
    QVERIFY(start());
    // QTRY because the tree may be filled only after start() returns.
    QTRY_COMPARE(tree()->topLevelItemCount(), 1);
    QVERIFY(boxes().isEmpty());
    QCOMPARE(shape(tree()), QStringList({"0 " + kRootName, "1 Exemple", "2 paragraphe"}));
    QVERIFY(tree()->topLevelItem(0)->isExpanded());
    // kPictureRole holds the picture number that tells the root, folders and tags apart.
    QCOMPARE(tree()->topLevelItem(0)->data(0, kPictureRole).toInt(), int(RootPicture));
    QCOMPARE(findNode(tree(), "paragraphe")->data(0, kPictureRole).toInt(), int(TagPicture));
    QVERIFY(QFileInfo::exists(perso("index.dat")));
    // The shipped tag files are written as well, with CRLF line ends.
    QCOMPARE(readBytes(perso("paragraphe_f.wkb")), QByteArray("</p>\r\n"));
}

void CustomTagsTest::missingTreeFile_data() {
    QTest::addColumn<bool>("rebuild");
    QTest::newRow("Oui rebuilds the default tree") << true;
    QTest::newRow("Non leaves the tree empty") << false;
}

void CustomTagsTest::missingTreeFile() {
    QFETCH(bool, rebuild);
    // The perso folder exists but has no index.dat, which is a missing tree file rather than a new
    // user.
    QDir().mkpath(perso());
    // Queued before start(), since the question is asked while the window is loading.
    platform::answerNextBox(rebuild ? BoxAnswer::Yes : BoxAnswer::No);
    QVERIFY(start());
    QTRY_COMPARE(boxes().size(), 1);
    QCOMPARE(boxes()[0].kind, platform::BoxKind::Information);
    QCOMPARE(boxes()[0].buttons, platform::BoxButtons::YesNo);
    QCOMPARE(boxes()[0].text, QString::fromUtf8("Le fichier des balises personnalisées n'existe pas. Voulez-vous "
                                                "que Tramelle reconstruise le fichier original ?"));
    if (rebuild) {
        QCOMPARE(shape(tree()), QStringList({"0 " + kRootName, "1 Exemple", "2 paragraphe"}));
        // The rebuilt file holds one node per line, indented with one tab per level and ending in
        // CRLF.
        QCOMPARE(readBytes(perso("index.dat")),
                 QByteArray("Balises personnalis\xc3\xa9" "es\r\n\tExemple\r\n\t\tparagraphe\r\n"));
    } else {
        QCOMPARE(tree()->topLevelItemCount(), 0);
    }
    // Stopping runs the shutdown save, which is what the existence check below tests.
    env->stop();
    // An empty tree is not written back at shutdown.
    QCOMPARE(QFileInfo::exists(perso("index.dat")), rebuild);
}

void CustomTagsTest::badTreeFile_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("rebuild");
    QTest::newRow("empty, Oui") << QByteArray() << true;
    QTest::newRow("empty, Non") << QByteArray() << false;
    QTest::newRow("blank lines, Non") << QByteArray("\r\n\t\r\n") << false;
    // Goes from level 0 straight to level 3.
    QTest::newRow("level skipped, Oui") << QByteArray("Racine\r\n\t\t\ttrop loin\r\n") << true;
    // The first node sits at level 1, so there is no root.
    QTest::newRow("first node indented, Non") << QByteArray("\tDossier\r\n\t\tbalise\r\n") << false;
}

// A tree file that gives no node is offered for rebuilding; refused, it stays as it was.
void CustomTagsTest::badTreeFile() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, rebuild);
    // Each row's bytes replace the tree file before start.
    writeTree(bytes);
    platform::answerNextBox(rebuild ? BoxAnswer::Yes : BoxAnswer::No);
    QVERIFY(start());
    QTRY_COMPARE(boxes().size(), 1);
    QCOMPARE(boxes()[0].kind, platform::BoxKind::Warning);
    QCOMPARE(boxes()[0].text, QString::fromUtf8("Attention : le fichier des balises personnalisées est incorrect. "
                                                "Voulez-vous que Tramelle reconstruise le fichier original ?"));
    // One top-level item after a rebuild; none after a refusal.
    QCOMPARE(tree()->topLevelItemCount(), rebuild ? 1 : 0);
    env->stop();
    // Checked after stop, so the shutdown save must not overwrite a file the user chose to keep.
    if (rebuild)
        QCOMPARE(readBytes(perso("index.dat")).left(7), QByteArray("Balises"));
    else
        QCOMPARE(readBytes(perso("index.dat")), bytes);
}

void CustomTagsTest::rootAloneLoadsExpanded() {
    // A tree file holding only the root line is valid: no box is asked, and the empty root still
    // comes up expanded.
    writeTree("Balises personnalis\xc3\xa9" "es\r\n");
    QVERIFY(start());
    QTRY_COMPARE(tree()->topLevelItemCount(), 1);
    QVERIFY(boxes().isEmpty());
    QCOMPARE(tree()->topLevelItem(0)->childCount(), 0);
    QVERIFY(tree()->topLevelItem(0)->isExpanded());
}

// ---------------------------------------------------------------------------------------------
// Using a tag

void CustomTagsTest::doubleClickWrapsTheSelection_data() {
    // Raw bytes of the start and end files; an empty start means the row writes no files.
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<QByteArray>("end");
    QTest::addColumn<QString>("expected");
    // The CRLF that ends each file is dropped and the inner CRLFs become LF: "<p
    // class=\"note\">\r\n" goes in as "<p class=\"note\">".
    QTest::newRow("paragraph with a class")
        << QByteArray("<p class=\"note\">\r\n") << QByteArray("</p>\r\n") << "un <p class=\"note\">mot</p> ici";
    QTest::newRow("texts over several lines")
        << QByteArray("<div>\r\n  <p>\r\n") << QByteArray("</p>\r\n</div>\r\n") << "un <div>\n  <p>mot</p>\n</div> ici";
    // With no files the page stays the same, but the selection must still be on the word.
    QTest::newRow("files missing") << QByteArray() << QByteArray() << "un mot ici";
}

void CustomTagsTest::doubleClickWrapsTheSelection() {
    QFETCH(QByteArray, start);
    QFETCH(QByteArray, end);
    QFETCH(QString, expected);
    // The tag sits two levels down, in a folder that starts closed, which is why scrollToItem is
    // called before reading its rectangle.
    writeTree("R\r\n\tDossier\r\n\t\tnote\r\n");
    if (!start.isEmpty())
        writeTag("note", start, end);
    QVERIFY(this->start());
    shell::PageEditor* page = openPage("un mot ici");
    showTree();
    // Offsets 3 to 6 of "un mot ici" select "mot".
    page->setSelectionOffsets(3, 6);

    QTreeWidgetItem* note = findNode(tree(), "note");
    QVERIFY(note);
    tree()->scrollToItem(note);
    // What the mouse sends for a double-click: a click, then the double-click.
    const QPoint at = tree()->visualItemRect(note).center();
    // The first click is part of what a real double-click sends; without it the item may not
    // become current before the double-click.
    QTest::mouseClick(tree()->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(tree()->viewport(), Qt::LeftButton, {}, at);

    QCOMPARE(page->wholeText(), expected);
    // After wrapping, the selection is still the wrapped word, not the inserted texts.
    QCOMPARE(page->selectedText(), QString("mot"));
    if (!start.isEmpty()) {
        // A single undo has to take back both insertions together.
        page->undo();
        QCOMPARE(page->wholeText(), QString("un mot ici"));
    }
}

void CustomTagsTest::treeWaitsForAPage() {
    QVERIFY(start());
    QTRY_COMPARE(tree()->topLevelItemCount(), 1);
    // The tree stays disabled until a page is open and becomes disabled again when the last page
    // closes.
    QVERIFY(!tree()->isEnabled());
    openPage("texte");
    QVERIFY(tree()->isEnabled());
    window()->documents().closeActive();
    QVERIFY(!tree()->isEnabled());
}

// ---------------------------------------------------------------------------------------------
// The context menu and its commands

void CustomTagsTest::contextMenuFollowsTheNode_data() {
    QTest::addColumn<QString>("node");
    // The visible entries in order, with "-" for a separator; the nothing-selected row leaves this
    // list empty and tests something else.
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<bool>("enabled");
    // Shared by several rows; the trailing dots are part of the entry's text.
    const QString newFolder = QString::fromUtf8("Créer un nouveau répertoire...");
    QTest::newRow("nothing selected") << QString() << QStringList() << false;
    QTest::newRow("root") << kRootName << QStringList{newFolder} << true;
    QTest::newRow("folder") << "Exemple"
                            << QStringList{newFolder, QString::fromUtf8("Supprimer le répertoire"),
                                           QString::fromUtf8("Renommer le répertoire"), "-",
                                           QString::fromUtf8("Nouvelle balise personnalisée...")}
                            << true;
    QTest::newRow("tag") << "paragraphe"
                         << QStringList{QString::fromUtf8("Nouvelle balise personnalisée..."), "Editer...", "Supprimer"}
                         << true;
}

void CustomTagsTest::contextMenuFollowsTheNode() {
    QFETCH(QString, node);
    QFETCH(QStringList, shown);
    QFETCH(bool, enabled);
    QVERIFY(start());
    QTRY_COMPARE(tree()->topLevelItemCount(), 1);
    // A page is opened so that the tree, and with it the menu, is enabled.
    openPage("texte");
    QStringList visible;
    // Both flags start true so that each can only be turned false by a shown action.
    bool allEnabled = true, allDisabled = true, answered = false;
    withTreeMenu(node.isEmpty() ? nullptr : findNode(tree(), node), [&](QMenu* menu) {
        for (QAction* a : menu->actions()) {
            // Hidden actions are neither listed nor counted, so every row names only what the user
            // sees.
            if (a->isVisible() && !a->isSeparator())
                visible << a->text();
            else if (a->isVisible())
                visible << "-";
            // A hidden action counts as disabled: only the shown ones say anything.
            if (!a->isSeparator() && a->isVisible()) {
                allEnabled = allEnabled && a->isEnabled();
                allDisabled = allDisabled && !a->isEnabled();
            }
        }
        // Set inside the callback so the test can tell that a menu really opened.
        answered = true;
        // Closing ends the menu's loop, which lets sendEvent in withTreeMenu return.
        menu->close();
    });
    QVERIFY(answered);
    if (enabled) {
        QCOMPARE(visible, shown);
        QVERIFY(allEnabled);
    } else {
        // With nothing selected the menu still opens, but every shown entry has to be disabled.
        QVERIFY(!visible.isEmpty());
        QVERIFY(allDisabled);
    }
}

void CustomTagsTest::newTagIsWrittenAtOnce() {
    QVERIFY(start());
    QTRY_COMPARE(tree()->topLevelItemCount(), 1);
    openPage("texte");
    // Set up before the menu entry is chosen, because the dialog is modal and blocks until it is
    // answered.
    onNextModal("customTagDialog", [](QWidget* d) {
        fillTagDialog(d, "citation", "<blockquote>\n  <p>", "</p>\n</blockquote>");
        child<QPushButton>(d, "okButton")->click();
    });
    // On a tag: the new tag goes into that tag's folder.
    chooseInTreeMenu(findNode(tree(), "paragraphe"), "newTagEntry");

    // The new tag is added after its sibling, at the same level as the tag the menu was opened on.
    QCOMPARE(shape(tree()), QStringList({"0 " + kRootName, "1 Exemple", "2 paragraphe", "2 citation"}));
    QCOMPARE(findNode(tree(), "citation")->data(0, kPictureRole).toInt(), int(TagPicture));
    // The dialog's LF becomes CRLF and the file gains a closing CRLF: "<blockquote>\n  <p>" is
    // stored as "<blockquote>\r\n  <p>\r\n".
    QCOMPARE(readBytes(perso("citation_d.wkb")), QByteArray("<blockquote>\r\n  <p>\r\n"));
    QCOMPARE(readBytes(perso("citation_f.wkb")), QByteArray("</p>\r\n</blockquote>\r\n"));
    // Written without waiting for the shutdown.
    QVERIFY(readBytes(perso("index.dat")).endsWith("\t\tparagraphe\r\n\t\tcitation\r\n"));
}

void CustomTagsTest::cancelledNewTagAddsNothing() {
    QVERIFY(start());
    QTRY_COMPARE(tree()->topLevelItemCount(), 1);
    openPage("texte");
    // Read before the dialog so that an unchanged tree file can be proved afterwards.
    const QByteArray before = readBytes(perso("index.dat"));
    QString openingName;
    onNextModal("customTagDialog", [&](QWidget* d) {
        // The name field is read before it is filled, to see the default name a new tag starts
        // with.
        openingName = child<QLineEdit>(d, "nameEdit")->text();
        fillTagDialog(d, "abandon", "<b>", "</b>");
        child<QPushButton>(d, "cancelButton")->click();
    });
    chooseInTreeMenu(findNode(tree(), "Exemple"), "newTagEntry");
    QCOMPARE(openingName, QString("(Sans nom)"));
    // Still the three default nodes.
    QCOMPARE(shape(tree()).size(), 3);
    QVERIFY(!QFileInfo::exists(perso("abandon_d.wkb")));
    QCOMPARE(readBytes(perso("index.dat")), before);
}

void CustomTagsTest::badTagNamesAreRefused_data() {
    QTest::addColumn<QString>("name");
    // A name that climbs two folders up from perso, which is where path("dehors_d.wkb") would be
    // written.
    QTest::newRow("climbing out") << "../../dehors";
    QTest::newRow("slash") << "a/b";
    QTest::newRow("backslash") << "a\\b";
    QTest::newRow("parent") << "..";
    QTest::newRow("forbidden character") << "quoi?";
    // An empty name is refused as well.
    QTest::newRow("empty") << "";
}

// The name is refused before any file is written, and the dialog stays open to correct it.
void CustomTagsTest::badTagNamesAreRefused() {
    QFETCH(QString, name);
    QVERIFY(start());
    QTRY_COMPARE(tree()->topLevelItemCount(), 1);
    openPage("texte");
    // Both the home folder and the perso folder are listed, so a file written next to perso is
    // caught as well.
    const QStringList before = QDir(path("home")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    const QStringList persoBefore = QDir(perso()).entryList(QDir::Files);
    bool stayedOpen = false;
    onNextModal("customTagDialog", [&](QWidget* d) {
        fillTagDialog(d, name, "<b>", "</b>");
        // Queued inside the dialog, right before OK, because the error box is shown while the
        // click is being handled.
        platform::answerNextBox(BoxAnswer::Ok);
        child<QPushButton>(d, "okButton")->click();
        // Read straight after OK: a refused name must leave the dialog open.
        stayedOpen = d->isVisible();
        // Cancel is what closes the dialog and lets the test go on.
        child<QPushButton>(d, "cancelButton")->click();
    });
    chooseInTreeMenu(findNode(tree(), "Exemple"), "newTagEntry");
    QVERIFY(stayedOpen);
    QCOMPARE(boxes().size(), 1);
    QCOMPARE(boxes()[0].kind, platform::BoxKind::Error);
    // The error text has to mention the name; the whole text is printed if it does not.
    QVERIFY2(boxes()[0].text.contains(QString::fromUtf8("nom")), qPrintable(boxes()[0].text));
    QCOMPARE(shape(tree()).size(), 3);
    QCOMPARE(QDir(perso()).entryList(QDir::Files), persoBefore);
    QCOMPARE(QDir(path("home")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    QVERIFY(!QFileInfo::exists(path("dehors_d.wkb")));
}

// Renaming through "Editer..." and deleting a folder leave the files on disk; a tag made again
// under a former name finds its texts.
void CustomTagsTest::renamedAndDeletedTagsKeepTheirFiles() {
    // Two folders, so that deleting one still leaves a node to put a new tag into.
    writeTree("R\r\n\tDossier\r\n\t\tancien\r\n\tAutre\r\n");
    writeTag("ancien", "<em>\r\n", "</em>\r\n");
    QVERIFY(start());
    QTRY_COMPARE(tree()->topLevelItemCount(), 1);
    openPage("texte");

    QString nameShown, startShown, endShown;
    onNextModal("customTagDialog", [&](QWidget* d) {
        nameShown = child<QLineEdit>(d, "nameEdit")->text();
        startShown = child<QPlainTextEdit>(d, "startEdit")->toPlainText();
        endShown = child<QPlainTextEdit>(d, "endEdit")->toPlainText();
        child<QLineEdit>(d, "nameEdit")->setText("nouveau");
        child<QPushButton>(d, "okButton")->click();
    });
    // The menu is opened on the tag, and the edit entry shows its current texts.
    chooseInTreeMenu(findNode(tree(), "ancien"), "editTagEntry");
    QCOMPARE(nameShown, QString("ancien"));
    // The fields show the file texts without their closing CRLF.
    QCOMPARE(startShown, QString("<em>"));
    QCOMPARE(endShown, QString("</em>"));
    QCOMPARE(shape(tree()), QStringList({"0 R", "1 Dossier", "2 nouveau", "1 Autre"}));
    QCOMPARE(readBytes(perso("nouveau_d.wkb")), QByteArray("<em>\r\n"));
    // A rename writes files under the new name and keeps the old ones.
    QVERIFY(QFileInfo::exists(perso("ancien_d.wkb")));

    chooseInTreeMenu(findNode(tree(), "Dossier"), "deleteFolderEntry");
    QCOMPARE(shape(tree()), QStringList({"0 R", "1 Autre"}));
    // The deleted folder's tags leave the tree file, but their files stay on disk.
    QCOMPARE(readBytes(perso("index.dat")), QByteArray("R\r\n\tAutre\r\n"));
    QVERIFY(QFileInfo::exists(perso("nouveau_d.wkb")));

    // Only the name is set: the tag is made again under a name whose files still exist.
    onNextModal("customTagDialog", [&](QWidget* d) {
        child<QLineEdit>(d, "nameEdit")->setText("nouveau");
        child<QPushButton>(d, "okButton")->click();
    });
    chooseInTreeMenu(findNode(tree(), "Autre"), "newTagEntry");
    // The edit dialog is opened only to read what the remade tag's start text is.
    onNextModal("customTagDialog", [&](QWidget* d) {
        startShown = child<QPlainTextEdit>(d, "startEdit")->toPlainText();
        child<QPushButton>(d, "cancelButton")->click();
    });
    chooseInTreeMenu(findNode(tree(), "nouveau"), "editTagEntry");
    // The remade "nouveau" shows the start text from the files that survived the folder's
    // deletion.
    QCOMPARE(startShown, QString("<em>"));
}

void CustomTagsTest::removedTagTakesItsFilesUnlessShared() {
    // The same tag name sits in two folders, so both nodes use gras_d.wkb and gras_f.wkb.
    writeTree("R\r\n\tA\r\n\t\tgras\r\n\t\tseul\r\n\tB\r\n\t\tgras\r\n");
    writeTag("gras", "<b>\r\n", "</b>\r\n");
    writeTag("seul", "<i>\r\n", "</i>\r\n");
    QVERIFY(start());
    QTRY_COMPARE(tree()->topLevelItemCount(), 1);
    openPage("texte");
    chooseInTreeMenu(findNode(tree(), "seul"), "removeTagEntry");
    QVERIFY(!QFileInfo::exists(perso("seul_d.wkb")));
    QVERIFY(!QFileInfo::exists(perso("seul_f.wkb")));
    // The other "gras" still uses the files.
    chooseInTreeMenu(findNode(tree(), "gras"), "removeTagEntry");
    QVERIFY(QFileInfo::exists(perso("gras_d.wkb")));
    // Removing the last "gras" deletes its files too.
    chooseInTreeMenu(findNode(tree(), "gras"), "removeTagEntry");
    QVERIFY(!QFileInfo::exists(perso("gras_d.wkb")));
    // Both folders stay, now empty.
    QCOMPARE(readBytes(perso("index.dat")), QByteArray("R\r\n\tA\r\n\tB\r\n"));
}

void CustomTagsTest::foldersRenameInPlaceOnly() {
    QVERIFY(start());
    QTRY_COMPARE(tree()->topLevelItemCount(), 1);
    openPage("texte");

    // Opened on the root, the new folder goes in at level 1 and becomes the current item.
    chooseInTreeMenu(tree()->topLevelItem(0), "newFolderEntry");
    QTreeWidgetItem* created = tree()->currentItem();
    QCOMPARE(created->text(0), QString("sans nom"));
    QCOMPARE(levelOf(created), 1);
    QVERIFY(created->data(0, kPictureRole).toInt() == int(FolderClosedPicture));
    // Creating a folder opens the in-place field right away.
    auto* field = tree()->viewport()->findChild<QLineEdit*>();
    QVERIFY(field);
    // A tab in a name becomes a space: "Titres\tet listes" is shown and written as "Titres et
    // listes".
    field->setText("Titres\tet listes");
    // The field hands its text over once the key has been handled.
    QTest::keyClick(field, Qt::Key_Return);
    QTRY_COMPARE(created->text(0), QString("Titres et listes"));
    // A rename is written to the tree file at once.
    QVERIFY(readBytes(perso("index.dat")).endsWith("\tTitres et listes\r\n"));

    // A field over the tree, once the closed ones are gone.
    const auto fieldOpen = [this] {
        // Closed editor fields are only deleted through deferred deletion, so those events are
        // flushed first; otherwise a closed field would still count as open.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return tree()->viewport()->findChild<QLineEdit*>() != nullptr;
    };
    // An emptied name goes back to the former one.
    QTRY_VERIFY(!fieldOpen());
    chooseInTreeMenu(created, "renameFolderEntry");
    field = tree()->viewport()->findChild<QLineEdit*>();
    QVERIFY(field);
    // A name of spaces only is taken as empty, and the folder keeps its former name.
    field->setText("  ");
    QTest::keyClick(field, Qt::Key_Return);
    QTRY_VERIFY(!fieldOpen());
    QCOMPARE(created->text(0), QString("Titres et listes"));

    // Neither the root nor a tag is edited in place: no field opens over it.
    QVERIFY(!fieldOpen());
    // Both ways of starting an edit are tried, the panel's renameFolder() and the tree's
    // editItem(), on the root and on a tag.
    for (QTreeWidgetItem* node : {tree()->topLevelItem(0), findNode(tree(), "paragraphe")}) {
        tree()->setCurrentItem(node);
        panel()->renameFolder();
        QVERIFY(!fieldOpen());
        tree()->editItem(node);
        QVERIFY(!fieldOpen());
    }
    // A folder does open one, which shows the check above can see it.
    tree()->setCurrentItem(created);
    // The same call on a folder does open a field.
    panel()->renameFolder();
    QVERIFY(fieldOpen());
    // Escape closes the field without a new name.
    QTest::keyClick(tree()->viewport()->findChild<QLineEdit*>(), Qt::Key_Escape);

    // A folder's picture follows its state.
    QTreeWidgetItem* example = findNode(tree(), "Exemple");
    // Expanding and folding switch the folder's picture between open and closed.
    example->setExpanded(true);
    QCOMPARE(example->data(0, kPictureRole).toInt(), int(FolderOpenPicture));
    example->setExpanded(false);
    QCOMPARE(example->data(0, kPictureRole).toInt(), int(FolderClosedPicture));
}

void CustomTagsTest::toolWindowShowsAndHides() {
    shell::MainWindow* w = start();
    QVERIFY(w);
    // The tool window's command stays disabled until a page is open.
    QVERIFY(!w->command("pageCustomTags")->isEnabled());
    openPage("texte");
    auto* dock = w->host().toolWindow(shell::ToolWindow::CustomTags);
    QVERIFY(dock->isHidden());
    // The first time it is shown, the dock is floating rather than docked.
    w->command("pageCustomTags")->trigger();
    QVERIFY(!dock->isHidden());
    QVERIFY(dock->isFloating());
    // The button's action hides the dock again.
    w->findChild<QAction*>("buttonCustomTags")->trigger();
    QVERIFY(dock->isHidden());
}

void CustomTagsTest::helpButtons() {
    QVERIFY(start());
    QTRY_COMPARE(tree()->topLevelItemCount(), 1);
    openPage("texte");
    // The topic is declared before each click, since help is opened while the click is being
    // handled.
    test_support::EditorWindow::expectHelp("balises_personnalisees.htm");
    child<QToolButton>(panel(), "customTagsHelpButton")->click();
    onNextModal("customTagDialog", [](QWidget* d) {
        test_support::EditorWindow::expectHelp("balises_personnalisees.htm");
        // The dialog's help leads to the same topic as the panel's button, which is why the list
        // below holds it twice.
        child<QPushButton>(d, "helpButton")->click();
        child<QPushButton>(d, "cancelButton")->click();
    });
    chooseInTreeMenu(findNode(tree(), "Exemple"), "newTagEntry");
    // helpTopics lists every help topic asked for, in order.
    QCOMPARE(env->helpTopics, QStringList({"balises_personnalisees.htm", "balises_personnalisees.htm"}));
}

// ---------------------------------------------------------------------------------------------
// Text shortcuts

void CustomTagsTest::shortcutsDialog() {
    // Shortcuts are stored under the "raccourcis" group, keyed F4 to F9.
    setting("raccourcis", "F4", "<br>");
    setting("raccourcis", "F9", "&nbsp;");
    shell::MainWindow* w = start();
    QVERIFY(w);
    QStringList shown;
    onNextModal("shortcutsDialog", [&](QWidget* d) {
        // Keys 4 to 9 give the six fields f4Edit to f9Edit, in order.
        for (int key = 4; key <= 9; ++key) shown << child<QLineEdit>(d, qPrintable(QString("f%1Edit").arg(key)))->text();
        // Non-ASCII text must come back from the settings unchanged.
        child<QLineEdit>(d, "f5Edit")->setText(QString::fromUtf8("<hr> été"));
        // An emptied field clears the stored shortcut.
        child<QLineEdit>(d, "f9Edit")->clear();
        child<QPushButton>(d, "okButton")->click();
    });
    w->command("optionsShortcuts")->trigger();
    QCOMPARE(shown, QStringList({"<br>", "", "", "", "", "&nbsp;"}));
    QCOMPARE(setting("raccourcis", "F5"), QString::fromUtf8("<hr> été"));
    QCOMPARE(setting("raccourcis", "F9"), QString());

    // Cancel must leave every setting as it was, even a field the user changed.
    onNextModal("shortcutsDialog", [](QWidget* d) {
        child<QLineEdit>(d, "f4Edit")->setText("abandon");
        child<QPushButton>(d, "cancelButton")->click();
    });
    w->command("optionsShortcuts")->trigger();
    QCOMPARE(setting("raccourcis", "F4"), QString("<br>"));

    // F5 in the page inserts what the dialog stored.
    shell::PageEditor* page = openPage("ab");
    // Offset 1 puts the caret between "a" and "b".
    page->setCaretOffset(1);
    // F5 inserts the stored text at the caret: "ab" becomes "a<hr> étéb".
    QTest::keyClick(page, Qt::Key_F5);
    QCOMPARE(page->wholeText(), QString::fromUtf8("a<hr> étéb"));
}

void CustomTagsTest::shortcutsKeptOnAReadOnlySettingsFile() {
    setting("raccourcis", "F6", "<p>");
    // The settings file is made read-only before the window starts.
    QFile::setPermissions(cfg(), QFile::ReadOwner | QFile::ReadGroup);
    shell::MainWindow* w = start();
    QVERIFY(w);
    onNextModal("shortcutsDialog", [](QWidget* d) {
        child<QLineEdit>(d, "f6Edit")->setText("<div>");
        child<QPushButton>(d, "okButton")->click();
    });
    w->command("optionsShortcuts")->trigger();
    // The dialog is accepted, yet the file still holds the former shortcut.
    QCOMPARE(setting("raccourcis", "F6"), QString("<p>"));
}

// The .moc include is needed because the test class is declared in this .cpp file.
QTEST_MAIN(CustomTagsTest)
#include "customtags_window_test.moc"
