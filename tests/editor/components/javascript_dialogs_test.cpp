// The JavaScript assistant and its management and component dialogs, and the two front ends of
// the HTML reference, as a user drives them: the real window and editor control offscreen, the
// component files in the seeded program folder.
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

#include "components/components.h"
#include "editortest.h"
#include "platform/messagebox.h"
#include "platform/paths.h"
#include "shell/documents.h"
#include "shell/mainwindow.h"
#include "shell/pageeditor.h"

using namespace shell;

namespace {

template <typename T>
T* child(QWidget* parent, const char* name) {
    // The same lookup as in the effects test: a missing widget ends the run with qFatal instead of
    // returning null.
    T* found = parent->findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no %s named %s", T::staticMetaObject.className(), name);
    return found;
}

// As the editor holds it: line breaks are "\n" whatever the file has.
const QString kPage = QStringLiteral(
    "<html>\n<head>\n<title>Essai</title>\n</head>\n<body "
    "bgcolor=\"#FFFFFF\">\n<p>Bonjour</p>\n</body>\n</html>\n");

// Item texts in the order the list shows them.
QStringList listed(QListWidget* list) {
    QStringList names;
    for (int i = 0; i < list->count(); ++i) names << list->item(i)->text();
    return names;
}

}  // namespace

class JavascriptDialogsTest : public test_support::EditorTestCase {
    Q_OBJECT
private slots:
    void init() { beginTest(test_support::Sandbox::Seed::ProgramFolder); }
    void cleanup() { endTest(); }

    void assistantInsertsHeadCodeThenJoinsIt();
    void assistantPutsAttributeAndBodyCode();
    void corruptComponentIsReportedOnce();
    void newComponentWrittenAndListed();
    void replaceRefusedKeepsTheDialogOpen();
    void nameWithAFolderIsRefused();
    void componentEditedAndDeleted();
    void hierarchicalReferenceInsertsAroundTheSelection();
    void interactiveReferenceLooksUpAndInserts();
    void helpPagesOfEveryDialog();

private:
    // The window is started only on the first call, so a test can open several pages in the same
    // window. The page is saved with CRLF, while kPage keeps "\n", which is what wholeText
    // returns.
    PageEditor* openPage(const QString& text = kPage) {
        if (!window())
            start();
        window()->documents().openFile(write("site/page.htm", QString(text).replace("\n", "\r\n").toUtf8()));
        return window()->editor();
    }
    QString folder() const { return platform::programFolder() + "jscript/"; }
    // Runs the assistant, act driving it.
    void runAssistant(const std::function<void(QWidget*)>& act) {
        // shown stays false if the command returns without opening "TForm48", and QVERIFY then
        // fails the test.
        bool shown = false;
        onNextModal("TForm48", [&](QWidget* assistant) {
            shown = true;
            act(assistant);
        });
        window()->command("pageJavascript")->trigger();
        QVERIFY(shown);
    }
    // Runs the management dialog from the assistant, act driving it; the assistant is then cancelled.
    void runManager(const std::function<void(QWidget*)>& act) {
        // The manager handler has to be registered inside the assistant handler, before
        // manageButton is clicked, because the manager is modal too. Cancelling the assistant
        // afterwards means no code is inserted.
        runAssistant([&](QWidget* assistant) {
            onNextModal("TForm43", act);
            child<QPushButton>(assistant, "manageButton")->click();
            child<QPushButton>(assistant, "cancelButton")->click();
        });
    }
    void writeComponent(const QString& file, const QString& text) {
        write("home/jscript/" + file, text.toUtf8());
    }
    // Selects an item by exact text. QVERIFY2 fails and returns from this helper only, naming the
    // missing component.
    static void choose(QWidget* dialog, const QString& name) {
        auto* list = child<QListWidget>(dialog, "componentList");
        const auto found = list->findItems(name, Qt::MatchExactly);
        QVERIFY2(!found.isEmpty(), qPrintable(name));
        list->setCurrentItem(found.first());
    }
};

// One sample is removed and one component is added. Its file name starts with "zz_", so it sorts
// last, and the list still holds 8 entries.
void JavascriptDialogsTest::assistantInsertsHeadCodeThenJoinsIt() {
    PageEditor* page = openPage();
    QVERIFY(QFile::exists(folder() + "horloge.jck"));
    QFile::remove(folder() + "horloge.jck");
    writeComponent("zz_tete.jck", "[identification]\r\nnom=Tete\r\n[head]\r\nn=1\r\nl1=f();\r\n");
    QStringList names;
    QString firstName, firstDescription;
    runAssistant([&](QWidget* assistant) {
        names = listed(child<QListWidget>(assistant, "componentList"));
        firstName = child<QLabel>(assistant, "nameLabel")->text();
        firstDescription = child<QLabel>(assistant, "descriptionLabel")->text();
        // "Tete" has no description section, so the label falls back to the placeholder text.
        choose(assistant, "Tete");
        QCOMPARE(child<QLabel>(assistant, "descriptionLabel")->text(),
                 QString("(aucune description disponible)"));
        child<QPushButton>(assistant, "insertButton")->click();
    });
    // The seeded samples, in the order of their file names, the first one shown.
    QCOMPARE(names.first(), QString("Date de dernière modification"));
    QCOMPARE(names.size(), 8);
    QCOMPARE(firstName, names.first());
    QVERIFY(firstDescription.startsWith("Affiche au bas de la page"));
    // The first insertion puts a new script block just before "</head>", holding the head line
    // "f();" followed by an empty line.
    const QString once = QString(kPage).replace(
        "</head>", "\n<script language=\"JavaScript\">\n<!--\nf();\n\n// -->\n</script>\n</head>");
    QCOMPARE(page->wholeText(), once);

    runAssistant([&](QWidget* assistant) {
        choose(assistant, "Tete");
        child<QPushButton>(assistant, "insertButton")->click();
    });
    // The second insertion joins the existing block instead of adding another one, so "f();\n\n//
    // -->" becomes "f();\n\nf();\n// -->".
    QCOMPARE(page->wholeText(), QString(once).replace("\n// -->", "\nf();\n// -->"));
    // Each insertion is one undo step.
    page->undo();
    QCOMPARE(page->wholeText(), once);
}

// One component touches three places: an onLoad attribute on the body tag, an img before "</body>"
// and a function before "</head>".
void JavascriptDialogsTest::assistantPutsAttributeAndBodyCode() {
    PageEditor* page = openPage();
    runAssistant([&](QWidget* assistant) {
        choose(assistant, "Diaporama simple");
        child<QPushButton>(assistant, "insertButton")->click();
    });
    const QString text = page->wholeText();
    QVERIFY(text.contains("<body bgcolor=\"#FFFFFF\" onLoad=\"diaporama()\">"));
    QVERIFY(text.contains("<img name=\"diapo\""));
    QVERIFY(text.indexOf("<img name=\"diapo\"") < text.indexOf("</body>"));
    QVERIFY(text.indexOf("function diaporama()") < text.indexOf("</head>"));

    // Cancelling changes nothing.
    runAssistant([&](QWidget* assistant) { child<QPushButton>(assistant, "cancelButton")->click(); });
    QCOMPARE(page->wholeText(), text);
}

void JavascriptDialogsTest::corruptComponentIsReportedOnce() {
    PageEditor* page = openPage();
    // The explicit length 10 keeps the embedded NUL bytes, which a C-string constructor would cut
    // off.
    write("home/jscript/abime.jck", QByteArray("\x89PNG\r\n\x1a\n\0\0", 10));
    // A header line count of 999999999 is what makes this component invalid.
    writeComponent("enorme.jck", "[head]\r\nn=999999999\r\n");
    // One OK is queued per invalid file, since each gives one box. The two bad files are left out
    // of the list, which keeps its 8 entries.
    platform::answerNextBox(platform::BoxAnswer::Ok);
    platform::answerNextBox(platform::BoxAnswer::Ok);
    int count = 0;
    runAssistant([&](QWidget* assistant) {
        count = child<QListWidget>(assistant, "componentList")->count();
        child<QPushButton>(assistant, "cancelButton")->click();
    });
    QCOMPARE(count, 8);
    QCOMPARE(boxTexts(),
             QStringList({"Composant Javascript incorrect...", "Composant Javascript incorrect..."}));
    QCOMPARE(page->wholeText(), kPage);
}

// The new component is written to folder() and appears in the manager's list. The name with quotes
// is stored verbatim in the "nom=" line.
void JavascriptDialogsTest::newComponentWrittenAndListed() {
    openPage();
    QStringList after;
    runManager([&](QWidget* manager) {
        // Edit is disabled until a component is selected.
        QVERIFY(!child<QPushButton>(manager, "editButton")->isEnabled());
        // Registered before newButton is clicked, because the component dialog is modal inside the
        // manager.
        onNextModal("TForm25", [&](QWidget* dialog) {
            QCOMPARE(child<QLineEdit>(dialog, "nameEdit")->text(), QString("Nouveau composant javascript"));
            QCOMPARE(child<QLineEdit>(dialog, "fileNameEdit")->text(), QString("nouvcomp.jck"));
            child<QLineEdit>(dialog, "nameEdit")->setText("Mon \"composant\"");
            child<QLineEdit>(dialog, "fileNameEdit")->setText("mien.jck");
            child<QPlainTextEdit>(dialog, "descriptionEdit")->setPlainText("Première ligne\nSeconde");
            child<QPlainTextEdit>(dialog, "headCodeEdit")->setPlainText("function g() {\n  return 2;\n}");
            child<QLineEdit>(dialog, "bodyAttributeEdit")->setText("onLoad=\"g()\"");
            child<QPushButton>(dialog, "okButton")->click();
        });
        child<QPushButton>(manager, "newButton")->click();
        after = listed(child<QListWidget>(manager, "componentList"));
        child<QPushButton>(manager, "closeButton")->click();
    });
    QVERIFY(after.contains("Mon \"composant\""));
    const QString text = QString::fromUtf8(readBytes(folder() + "mien.jck"));
    // Multi-line description and head code are stored one line per numbered key, l1 and l2,
    // restarting for each section. The body attribute is stored under "source=".
    for (const char* line : {"nom=Mon \"composant\"", "l1=Première ligne", "l2=Seconde", "l1=function g() {",
                             "l2=  return 2;", "source=onLoad=\"g()\""})
        QVERIFY2(text.contains(QString::fromUtf8(line)), line);
}

// Choosing an existing file name asks whether to replace it. Answering No keeps the dialog open
// with the file name selected, and leaves the old file byte for byte as it was.
void JavascriptDialogsTest::replaceRefusedKeepsTheDialogOpen() {
    openPage();
    const QByteArray before = readBytes(folder() + "horloge.jck");
    bool open = false;
    QString selected;
    runManager([&](QWidget* manager) {
        onNextModal("TForm25", [&](QWidget* dialog) {
            child<QLineEdit>(dialog, "fileNameEdit")->setText("horloge.jck");
            // Queued inside the handler, just before OK, because the question only appears when OK
            // is clicked.
            platform::answerNextBox(platform::BoxAnswer::No);
            child<QPushButton>(dialog, "okButton")->click();
            open = dialog->isVisible();
            selected = child<QLineEdit>(dialog, "fileNameEdit")->selectedText();
            child<QPushButton>(dialog, "cancelButton")->click();
        });
        child<QPushButton>(manager, "newButton")->click();
        child<QPushButton>(manager, "closeButton")->click();
    });
    QVERIFY(open);
    QCOMPARE(selected, QString("horloge.jck"));
    QCOMPARE(boxTexts(), QStringList("Le fichier existe déjà, voulez-vous le remplacer ?"));
    QCOMPARE(readBytes(folder() + "horloge.jck"), before);
}

// A parent path, a subfolder and an empty name are each refused with one box. No file is written
// outside the folder, and no subfolder is created.
void JavascriptDialogsTest::nameWithAFolderIsRefused() {
    openPage();
    // One OK is queued per attempt, because each refusal shows exactly one box.
    for (const QString& name : {QString("../evade.jck"), QString("sous/x.jck"), QString()}) {
        platform::answerNextBox(platform::BoxAnswer::Ok);
        runManager([&](QWidget* manager) {
            onNextModal("TForm25", [&](QWidget* dialog) {
                child<QLineEdit>(dialog, "fileNameEdit")->setText(name);
                child<QPushButton>(dialog, "okButton")->click();
            });
            child<QPushButton>(manager, "newButton")->click();
            child<QPushButton>(manager, "closeButton")->click();
        });
    }
    QVERIFY(!QFile::exists(platform::programFolder() + "evade.jck"));
    QVERIFY(!QFile::exists(folder() + "sous"));
    QCOMPARE(boxTexts().size(), 3);
    QCOMPARE(boxTexts().first(),
             "Nom de fichier incorrect : veuillez entrer seulement un nom de fichier valide et son extension "
             "(.jck), sans préciser le chemin qui est automatiquement \"" +
                 folder() + "\"...");
}

// Editing shows the component's file name and head code. Renaming keeps the same file, since
// horloge.jck still exists after the first delete is declined.
void JavascriptDialogsTest::componentEditedAndDeleted() {
    openPage();
    QStringList afterDelete;
    QString shownFile, shownHead;
    runManager([&](QWidget* manager) {
        choose(manager, "Horloge dans la barre d'état");
        QVERIFY(child<QPushButton>(manager, "editButton")->isEnabled());
        onNextModal("TForm25", [&](QWidget* dialog) {
            shownFile = child<QLineEdit>(dialog, "fileNameEdit")->text();
            shownHead = child<QPlainTextEdit>(dialog, "headCodeEdit")->toPlainText();
            child<QLineEdit>(dialog, "nameEdit")->setText("Horloge modifiée");
            child<QPushButton>(dialog, "okButton")->click();
        });
        child<QPushButton>(manager, "editButton")->click();
        choose(manager, "Horloge modifiée");
        // Declining the confirmation keeps the file. The component is selected again before the
        // second delete, which is confirmed with Yes.
        platform::answerNextBox(platform::BoxAnswer::No);
        child<QPushButton>(manager, "deleteButton")->click();
        QVERIFY(QFile::exists(folder() + "horloge.jck"));
        choose(manager, "Horloge modifiée");
        platform::answerNextBox(platform::BoxAnswer::Yes);
        child<QPushButton>(manager, "deleteButton")->click();
        afterDelete = listed(child<QListWidget>(manager, "componentList"));
        // After a deletion no component is selected, so Delete is disabled.
        QVERIFY(!child<QPushButton>(manager, "deleteButton")->isEnabled());
        child<QPushButton>(manager, "closeButton")->click();
    });
    QCOMPARE(shownFile, QString("horloge.jck"));
    QVERIFY(shownHead.startsWith("function deuxChiffres(n) {\n  return"));
    QCOMPARE(boxTexts().last(),
             QString("Etes-vous sûr(e) de vouloir supprimer le composant javascript \"Horloge modifiée\" ?"));
    QVERIFY(!QFile::exists(folder() + "horloge.jck"));
    QCOMPARE(afterDelete.size(), 7);
    QVERIFY(!afterDelete.contains("Horloge modifiée"));
}

// Insert leaves the reference dialog open. A grouping node such as "Listes" shows an empty syntax
// and an empty description.
void JavascriptDialogsTest::hierarchicalReferenceInsertsAroundTheSelection() {
    PageEditor* page = openPage("Bonjour\n");
    page->setSelectionOffsets(0, 7);
    QString syntax, description;
    bool stillOpen = false;
    onNextModal("TForm42", [&](QWidget* dialog) {
        auto* tree = child<QTreeWidget>(dialog, "referenceTree");
        QVERIFY(tree->topLevelItem(0)->isExpanded());
        QCOMPARE(tree->topLevelItem(0)->text(0), QString("Hypertext Markup Langage"));
        tree->setCurrentItem(tree->findItems("TABLE", Qt::MatchExactly | Qt::MatchRecursive).first());
        syntax = child<QPlainTextEdit>(dialog, "syntaxBox")->toPlainText();
        description = child<QLabel>(dialog, "descriptionLabel")->text();
        child<QPushButton>(dialog, "insertButton")->click();
        stillOpen = dialog->isVisible();
        tree->setCurrentItem(tree->findItems("Listes", Qt::MatchExactly | Qt::MatchRecursive).first());
        QVERIFY(child<QPlainTextEdit>(dialog, "syntaxBox")->toPlainText().isEmpty());
        QVERIFY(child<QLabel>(dialog, "descriptionLabel")->text().isEmpty());
        child<QPushButton>(dialog, "closeButton")->click();
    });
    window()->command("toolsHierarchicalReference")->trigger();
    QVERIFY(stillOpen);
    QVERIFY(syntax.startsWith("<TABLE BORDER=n "));
    QCOMPARE(description, QString("Définition d'un tableau."));
    // For a tag whose syntax has a closing tag, only the opening part up to the first '>' goes
    // before the selection, and "</TABLE>" goes after it.
    const QString opening = syntax.left(syntax.indexOf('>') + 1);
    QCOMPARE(page->wholeText(), opening + "Bonjour</TABLE>\n");

    // BR holds no "/": it follows the selection.
    page->setWholeText("Bonjour");
    // The same dialog opened from the Help command. BR's syntax is inserted whole after the
    // selected "Bonjour".
    page->setSelectionOffsets(0, 7);
    onNextModal("TForm42", [&](QWidget* dialog) {
        auto* tree = child<QTreeWidget>(dialog, "referenceTree");
        tree->setCurrentItem(tree->findItems("BR", Qt::MatchExactly | Qt::MatchRecursive).first());
        child<QPushButton>(dialog, "insertButton")->click();
        child<QPushButton>(dialog, "closeButton")->click();
    });
    window()->command("helpReferenceHierarchical")->trigger();
    QCOMPARE(page->wholeText(),
             "Bonjour<BR CLEAR={all|left|right} ID=\"chaine\" STYLE=\"chaine\" TITLE=\"chaine\">");
}

// The caret sits after "x", so the inserted syntax follows it.
void JavascriptDialogsTest::interactiveReferenceLooksUpAndInserts() {
    PageEditor* page = openPage("x");
    page->setCaretOffset(1);
    window()->command("toolsInteractiveReference")->trigger();
    QDockWidget* dock = window()->findChild<QDockWidget*>("interactiveReferenceWindow");
    QVERIFY(dock && dock->isVisible());
    auto* input = child<QLineEdit>(dock, "tagInput");
    // Typing a tag and pressing Return looks it up. The lookup ignores case ("table" finds TABLE)
    // and accepts an attribute after the tag ("a href").
    const auto ask = [&](const QString& typed) {
        input->setText(typed);
        QTest::keyClick(input, Qt::Key_Return);
        return QStringList{child<QPlainTextEdit>(dock, "syntaxBox")->toPlainText(),
                           child<QLabel>(dock, "descriptionLabel")->text()};
    };
    QCOMPARE(ask("table").at(1), QString("Définition d'un tableau."));
    QVERIFY(ask("a href").at(0).startsWith("<A HREF=URL"));
    QCOMPARE(ask("hr").at(1), QString("Ligne de séparation horizontale."));
    // An empty query gives the "Pas de suggestion..." text and an empty description.
    QCOMPARE(ask(""), QStringList({"Pas de suggestion...", ""}));
    ask("br");
    child<QAbstractButton>(dock, "insertSyntaxButton")->click();
    QCOMPARE(page->wholeText(),
             "x<BR CLEAR={all|left|right} ID=\"chaine\" STYLE=\"chaine\" TITLE=\"chaine\">");
}

// Each "&Aide" opens its topic, and the page of that topic is written (no box says it is missing).
void JavascriptDialogsTest::helpPagesOfEveryDialog() {
    openPage();
    // Each row gives the command, the dialog it opens, the button that closes it and the help
    // topic that dialog's help button must record.
    const struct {
        const char* command;
        const char* dialog;
        const char* close;
        const char* topic;
    } rows[] = {
        {"pageJavascript", "TForm48", "cancelButton", "assistant_javascript.htm"},
        {"toolsHierarchicalReference", "TForm42", "closeButton", "reference_html.htm"},
        {"pageJavaEffects", "TForm50", "cancelButton", "effets_java.htm"},
    };
    QStringList expected;
    for (const auto& row : rows) {
        // Help is clicked first, then the dialog is closed, so each command adds one topic in row
        // order.
        onNextModal(row.dialog, [&](QWidget* dialog) {
            child<QPushButton>(dialog, "helpButton")->click();
            child<QPushButton>(dialog, row.close)->click();
        });
        window()->command(row.command)->trigger();
        expected << row.topic;
    }
    // The component dialog reached through the manager records the same topic as the assistant.
    runManager([&](QWidget* manager) {
        onNextModal("TForm25", [&](QWidget* dialog) {
            child<QPushButton>(dialog, "helpButton")->click();
            child<QPushButton>(dialog, "cancelButton")->click();
        });
        child<QPushButton>(manager, "newButton")->click();
        child<QPushButton>(manager, "closeButton")->click();
    });
    expected << "assistant_javascript.htm";
    // An exact comparison: four topics, in the order the dialogs were opened.
    QCOMPARE(env->helpTopics, expected);
    QVERIFY2(boxTexts().isEmpty(), qPrintable(boxTexts().join('\n')));
}

QTEST_MAIN(JavascriptDialogsTest)
#include "javascript_dialogs_test.moc"
