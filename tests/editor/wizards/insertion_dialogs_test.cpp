// The form wizards, the list, rule and text-look dialogs and the simple insertions as a user
// drives them, offscreen: the real main window and editor control, real pages in a temporary
// home, the dialogs worked through their widgets, colour choosers and boxes answered.
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>
#include <functional>

#include "editortest.h"
#include "platform/messagebox.h"
#include "shell/documents.h"
#include "shell/editorhost.h"
#include "shell/helpwindow.h"
#include "shell/mainwindow.h"
#include "shell/pageeditor.h"

using namespace shell;

namespace {

// Looks through all descendants for an object of type T with the given object name. If none is
// found, qFatal ends the whole run with the class and the name, instead of letting a null pointer
// fail later.
template <typename T>
T* child(QObject* parent, const char* name) {
    T* found = parent->findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no %s named %s", T::staticMetaObject.className(), name);
    return found;
}

// Clears the field and inserts the text, so it ends up holding exactly that text.
void type(QLineEdit* edit, const QString& text) {
    edit->clear();
    edit->insert(text);
}

// A grid cell has no item until something sets one. This creates an empty item so reading or
// writing a cell never meets null; the table takes ownership of the new item.
QTableWidgetItem* cell(QTableWidget* grid, int row, int column) {
    if (!grid->item(row, column))
        grid->setItem(row, column, new QTableWidgetItem);
    return grid->item(row, column);
}

// Returns one column's texts from top to bottom, with an empty string for any blank row.
QStringList column(QTableWidget* grid, int index = 0) {
    QStringList texts;
    for (int row = 0; row < grid->rowCount(); ++row) texts << cell(grid, row, index)->text();
    return texts;
}

}  // namespace

// Each test starts in a sandbox seeded with the program folder, gets the real main window from
// start(), and drives the modal dialogs through handlers queued with onNextModal before the
// command that opens them.
class InsertionDialogsTest : public test_support::EditorTestCase {
    Q_OBJECT
private slots:
    void init() { beginTest(test_support::Sandbox::Seed::ProgramFolder); }
    void cleanup() { endTest(); }

    void plainFormAndItsControls();
    void mailtoFormAndCancelledForm();
    void mailFormSecondStep();
    void mailFormWithoutAnAddressCannotGoOn();
    void existingFormContinuedOrAnother();
    void helpButtons();

    void listFromSelectedLines();
    void orderedAndDefinitionListsThroughTheGrid();
    void listReadBackAndConfirmedIsUnchanged();
    void ruleColourKeptInTheSettings();
    void ruleColourNotWrittenToAReadOnlySettingsFile();
    void textLookRules();
    void commentCentreAndLineBreak();

private:
    // Writes the text into the sandbox with every \n turned into \r\n, opens that file, and
    // returns the main window's editor.
    PageEditor* openPage(const QString& relative, const QString& text) {
        const QString file = write(relative, QString(text).replace("\n", "\r\n").toUtf8());
        window()->documents().openFile(file);
        return window()->editor();
    }
    QDockWidget* formsToolBar() const { return window()->host().toolWindow(ToolWindow::Forms); }
    // The chooser's handler is queued before the click, because the click opens the chooser
    // modally. The handler sets the colour and accepts. It can be used from inside another
    // dialog's handler.
    void pickColour(QAbstractButton* opener, const QColor& colour) {
        onNextModal("colourChooser", [colour](QWidget* w) {
            auto* chooser = qobject_cast<QColorDialog*>(w);
            chooser->setCurrentColor(colour);
            chooser->accept();
        });
        opener->click();
    }
    // The text-look dialog once: set chooses in it, the result replaces "S" on a fresh page.
    QString textLook(const std::function<void(QWidget*)>& set);
};

// ---------------------------------------------------------------------------------------------
// Forms

void InsertionDialogsTest::plainFormAndItsControls() {
    MainWindow* w = start();
    PageEditor* editor = openPage("vide.htm", "");
    bool plainAtStart = false, postAtStart = false;
    QString actionAtStart;
    onNextModal("TForm18", [&](QWidget* d) {
        plainAtStart = child<QRadioButton>(d, "plainFormButton")->isChecked();
        postAtStart = child<QRadioButton>(d, "postButton")->isChecked();
        actionAtStart = child<QComboBox>(d, "actionCombo")->currentText();
        child<QPushButton>(d, "nextButton")->click();
    });
    w->command("pageForms")->trigger();
    QVERIFY(plainAtStart);
    QVERIFY(postAtStart);
    QCOMPARE(actionAtStart, QString("http://"));
    QCOMPARE(editor->wholeText(), QString("<form action=\"http://\" method=\"post\">\n\n\n</form>\n"));
    // Three lines above the end of the form: its first empty line.
    QCOMPARE(editor->caretColumnLine(), qMakePair(1, 2));
    QVERIFY(formsToolBar()->isVisible());
    QVERIFY(formsToolBar()->isFloating());

    // Each button inserts a control at the caret with a two-space indent, and the name counters
    // run per control kind: edition1, edition2, envoi1.
    for (const char* button : {"edit", "edit", "bouton"}) child<QToolButton>(formsToolBar(), button)->click();
    QCOMPARE(editor->wholeText(), QString("<form action=\"http://\" method=\"post\">\n"
                                          "  <input type=\"text\" value=\"\" name=\"edition1\">\n"
                                          "  <input type=\"text\" value=\"\" name=\"edition2\">\n"
                                          "  <input type=\"submit\" value=\"Envoyer\" name=\"envoi1\">\n\n"
                                          "</form>\n"));
    // Each control is a step of its own; the form is one.
    for (int i = 0; i < 3; ++i) editor->undo();
    QCOMPARE(editor->wholeText(), QString("<form action=\"http://\" method=\"post\">\n\n\n</form>\n"));
    editor->undo();
    QCOMPARE(editor->wholeText(), QString());

    // With the tool bar shown, the command only hides it: no dialog comes up.
    w->command("pageForms")->trigger();
    QVERIFY(!formsToolBar()->isVisible());
    QCOMPARE(editor->wholeText(), QString());
}

// Editing the action checks "plainFormButton" again even though the mail form had been chosen. A
// mailto: action also gets enctype="text/plain".
void InsertionDialogsTest::mailtoFormAndCancelledForm() {
    MainWindow* w = start();
    PageEditor* editor = openPage("a.htm", "<p>x</p>\n");
    onNextModal("TForm18", [](QWidget* d) {
        child<QRadioButton>(d, "mailFormButton")->setChecked(true);
        // Working on the action chooses the plain form again.
        child<QComboBox>(d, "actionCombo")->setEditText("mailto:moi@site.fr");
        child<QRadioButton>(d, "getButton")->click();
        QVERIFY(child<QRadioButton>(d, "plainFormButton")->isChecked());
        child<QPushButton>(d, "nextButton")->click();
    });
    w->command("pageForms")->trigger();
    QCOMPARE(editor->wholeText(), QString("<form action=\"mailto:moi@site.fr\" method=\"get\" "
                                          "enctype=\"text/plain\">\n\n\n</form>\n<p>x</p>\n"));
    // The bar has to be hidden again; otherwise the next trigger would only hide it and no dialog
    // would open.
    w->command("pageForms")->trigger();  // hides the tool bar

    editor->setWholeText("<p>x</p>\n");
    // After a cancel the page stays as it was and the tool bar stays hidden.
    onNextModal("TForm18", [](QWidget* d) { child<QPushButton>(d, "cancelButton")->click(); });
    w->command("pageForms")->trigger();
    QCOMPARE(editor->wholeText(), QString("<p>x</p>\n"));
    QVERIFY(!formsToolBar()->isVisible());
}

// Both settings are written before start so the run reads them. Step two's recipient starts from
// the Email setting, and Next is disabled while the address has no dot. The title's quotes are
// escaped, and each colour is written as uppercase #RRGGBB in its own hidden field.
void InsertionDialogsTest::mailFormSecondStep() {
    setting("options", "Email", "lucie@jardins.fr");
    setting("formulaires", "script", "https://mon-serveur.fr/cgi-bin/formmail.pl");
    MainWindow* w = start();
    PageEditor* editor = openPage("contact.htm", "");
    QString recipientAtStep2;
    bool nextWithoutDot = true, nextAgain = false;
    onNextModal("TForm18", [&](QWidget* d) {
        child<QRadioButton>(d, "mailFormButton")->setChecked(true);
        child<QPushButton>(d, "nextButton")->click();
        QCOMPARE(child<QStackedWidget>(d, "steps")->currentIndex(), 1);
        recipientAtStep2 = child<QLineEdit>(d, "recipientEdit")->text();
        type(child<QLineEdit>(d, "recipientEdit"), "lucie@jardins");
        nextWithoutDot = child<QPushButton>(d, "nextButton")->isEnabled();
        type(child<QLineEdit>(d, "recipientEdit"), "contact@jardins.fr");
        nextAgain = child<QPushButton>(d, "nextButton")->isEnabled();
        type(child<QLineEdit>(d, "titleEdit"), "Merci \"beaucoup\"");
        pickColour(child<QPushButton>(d, "backgroundSwatch"), QColor(0xFF, 0xFF, 0xCC));
        pickColour(child<QPushButton>(d, "textSwatch"), QColor(0x00, 0x33, 0x66));
        child<QPushButton>(d, "nextButton")->click();
    });
    w->command("pageForms")->trigger();
    QCOMPARE(recipientAtStep2, QString("lucie@jardins.fr"));
    QVERIFY(!nextWithoutDot);
    QVERIFY(nextAgain);
    QCOMPARE(editor->wholeText(),
             QString("<form action=\"https://mon-serveur.fr/cgi-bin/formmail.pl\" method=\"post\">\n"
                     "<input type=\"hidden\" value=\"contact@jardins.fr\" name=\"recipient\">\n"
                     "<input type=\"hidden\" value=\"Merci &quot;beaucoup&quot;\" name=\"title\">\n"
                     "<input type=\"hidden\" value=\"#FFFFCC\" name=\"bgcolor\">\n"
                     "<input type=\"hidden\" value=\"#003366\" name=\"text_color\">\n"
                     "\n\n\n</form>\n"));
    QCOMPARE(editor->caretColumnLine(), qMakePair(1, 7));
    w->command("pageForms")->trigger();  // hides the tool bar

    // The user's own confirmation page; the default script when the setting is empty.
    setting("formulaires", "script", "");
    editor->setWholeText("");
    onNextModal("TForm18", [&](QWidget* d) {
        child<QRadioButton>(d, "mailFormButton")->setChecked(true);
        child<QPushButton>(d, "nextButton")->click();
        child<QRadioButton>(d, "confirmationAddressButton")->setChecked(true);
        type(child<QLineEdit>(d, "confirmationAddressEdit"), "http://jardins.fr/merci.htm");
        child<QPushButton>(d, "nextButton")->click();
    });
    w->command("pageForms")->trigger();
    QCOMPARE(editor->wholeText(),
             QString("<form action=\"https://tramelle.vaudrel.example/utilisateurs_tramelle/formmail.pl\" "
                     "method=\"post\">\n"
                     "<input type=\"hidden\" value=\"lucie@jardins.fr\" name=\"recipient\">\n"
                     "<input type=\"hidden\" value=\"http://jardins.fr/merci.htm\" name=\"redirect\">\n"
                     "\n\n\n</form>\n"));
}

// With no Email setting, the recipient starts empty on step two and Next cannot be pressed.
// Cancelling leaves the page empty.
void InsertionDialogsTest::mailFormWithoutAnAddressCannotGoOn() {
    MainWindow* w = start();
    PageEditor* editor = openPage("a.htm", "");
    bool nextEnabled = true;
    onNextModal("TForm18", [&](QWidget* d) {
        child<QRadioButton>(d, "mailFormButton")->setChecked(true);
        child<QPushButton>(d, "nextButton")->click();
        nextEnabled = child<QPushButton>(d, "nextButton")->isEnabled();
        child<QPushButton>(d, "cancelButton")->click();
    });
    w->command("pageForms")->trigger();
    QVERIFY(!nextEnabled);
    QCOMPARE(editor->wholeText(), QString());
}

// The page already holds a form, so the command opens TForm15, here with the caret before the form
// and later with it after. Continue is checked at first; OK puts the caret directly before </FORM,
// selects nothing and changes no text. The new controls then land inside that form.
void InsertionDialogsTest::existingFormContinuedOrAnother() {
    MainWindow* w = start();
    const QString page = "<html>\n<body>\n<FORM action=\"x.pl\">\n  <input type=\"text\" name=\"a\">\n</FORM>\n</body>\n";
    PageEditor* editor = openPage("a.htm", page);
    editor->setCaretOffset(0);
    bool continueAtStart = false;
    onNextModal("TForm15", [&](QWidget* d) {
        continueAtStart = child<QRadioButton>(d, "continueButton")->isChecked();
        child<QPushButton>(d, "okButton")->click();
    });
    w->command("pageForms")->trigger();
    QVERIFY(continueAtStart);
    QCOMPARE(editor->wholeText(), page);
    QCOMPARE(editor->caretOffset(), int(page.indexOf("</FORM")));
    QCOMPARE(editor->selectionLength(), 0);
    QVERIFY(formsToolBar()->isVisible());
    // The reset and checkbox counters start at 1 in the continued form, since the existing text
    // field is not counted against them.
    child<QToolButton>(formsToolBar(), "bouton_efface2")->click();
    child<QToolButton>(formsToolBar(), "checkbox")->click();
    QVERIFY(editor->wholeText().contains("  <input type=\"text\" name=\"a\">\n"
                                         "  <input type=\"reset\" value=\"Effacer\" name=\"efface1\">\n"
                                         "  <input type=\"checkbox\" name=\"case_a_cocher1\"></FORM>"));

    // A second form: the counters start again at 1 on a new form.
    w->command("pageForms")->trigger();  // hides the tool bar
    editor->setWholeText(page);
    // With the caret at the very end of the page, the new form is appended after the existing
    // text.
    editor->setCaretOffset(int(page.size()));
    onNextModal("TForm15", [](QWidget* d) {
        child<QRadioButton>(d, "newFormButton")->setChecked(true);
        child<QPushButton>(d, "okButton")->click();
    });
    onNextModal("TForm18", [](QWidget* d) {
        child<QComboBox>(d, "actionCombo")->setEditText("envoi.pl");
        child<QPushButton>(d, "nextButton")->click();
    });
    w->command("pageForms")->trigger();
    child<QToolButton>(formsToolBar(), "checkbox")->click();
    QCOMPARE(editor->wholeText(), page + "<form action=\"envoi.pl\" method=\"post\">\n"
                                         "  <input type=\"checkbox\" name=\"case_a_cocher1\">\n\n</form>\n");

    // Cancelled: nothing, and no tool bar.
    w->command("pageForms")->trigger();
    onNextModal("TForm15", [](QWidget* d) { child<QPushButton>(d, "cancelButton")->click(); });
    w->command("pageForms")->trigger();
    QVERIFY(!formsToolBar()->isVisible());
}

// For each command, the dialog's help button must ask for its topic before the dialog is
// cancelled. expectHelp announces each topic before the request, and env->helpTopics records the
// requests in order. The page holds a form, so pageForms opens TForm15 here.
void InsertionDialogsTest::helpButtons() {
    MainWindow* w = start();
    openPage("a.htm", "<form>\n</form>\n");
    const struct {
        const char* command;
        const char* form;
        const char* topic;
    } dialogs[] = {{"pageForms", "TForm15", "formulaires.htm"},
                   {"pageList", "TForm21", "listes.htm"},
                   {"pageRule", "TForm5", "barre_de_separation.htm"},
                   {"pageTextAttributes", "TForm11", "apparences_du_texte.htm"},
                   {"pageGradientText", "TForm30", "texte_en_degrade.htm"}};
    QStringList expected;
    for (const auto& d : dialogs) {
        test_support::EditorWindow::expectHelp(d.topic);
        onNextModal(d.form, [](QWidget* dialog) {
            child<QPushButton>(dialog, "helpButton")->click();
            child<QPushButton>(dialog, "cancelButton")->click();
        });
        w->command(d.command)->trigger();
        expected << d.topic;
    }
    // The first form dialog, and the tool bar's own button.
    window()->editor()->setWholeText("");
    test_support::EditorWindow::expectHelp("formulaires.htm");
    onNextModal("TForm18", [](QWidget* dialog) {
        child<QPushButton>(dialog, "helpButton")->click();
        child<QPushButton>(dialog, "nextButton")->click();
    });
    w->command("pageForms")->trigger();
    test_support::EditorWindow::expectHelp("formulaires.htm");
    child<QToolButton>(formsToolBar(), "formsHelpButton")->click();
    expected << "formulaires.htm" << "formulaires.htm";
    QCOMPARE(env->helpTopics, expected);
    // Each topic has its page, with the pictures it shows.
    QCOMPARE(test_support::EditorWindow::missingHelpFiles(expected), QStringList());
}

// ---------------------------------------------------------------------------------------------
// Lists

void InsertionDialogsTest::listFromSelectedLines() {
    // Offsets 6 to 19 select "un\ndeux\ntrois": "avant\n" takes offsets 0 to 5, and 19 is the
    // newline after "trois". Each selected line becomes an item on the bullet tab, with the count
    // set to 3.
    MainWindow* w = start();
    PageEditor* editor = openPage("a.htm", "avant\nun\ndeux\ntrois\napr\u00e8s\n");
    editor->setSelectionOffsets(6, 19);
    QString tab;
    int count = 0;
    QStringList items;
    onNextModal("TForm21", [&](QWidget* d) {
        tab = child<QTabWidget>(d, "tabs")->currentWidget()->objectName();
        count = child<QSpinBox>(d, "bulletCountBox")->value();
        items = column(child<QTableWidget>(d, "bulletGrid"));
        // Markup typed into a cell is written into the item unchanged.
        cell(child<QTableWidget>(d, "bulletGrid"), 1, 0)->setText("<b>deux</b>");
        child<QPushButton>(d, "okButton")->click();
    });
    w->command("pageList")->trigger();
    QCOMPARE(tab, QString("bulletTab"));
    QCOMPARE(count, 3);
    QCOMPARE(items, QStringList({"un", "deux", "trois"}));
    QCOMPARE(editor->wholeText(),
             QString("avant\n<ul>\n  <li>un</li>\n  <li><b>deux</b></li>\n  <li>trois</li>\n</ul>\napr\u00e8s\n"));
    // One undo takes the whole list back to the selected lines.
    editor->undo();
    QCOMPARE(editor->wholeText(), QString("avant\nun\ndeux\ntrois\napr\u00e8s\n"));
}

// On an empty page the dialog opened on the ordered tab. Setting the count to 2 resizes the grid
// to 2 rows. Lower roman and first index 3 become type=i start=3, and no newline follows </ol>.
void InsertionDialogsTest::orderedAndDefinitionListsThroughTheGrid() {
    MainWindow* w = start();
    PageEditor* editor = openPage("a.htm", "");
    QString tab;
    onNextModal("TForm21", [&](QWidget* d) {
        tab = child<QTabWidget>(d, "tabs")->currentWidget()->objectName();
        child<QSpinBox>(d, "orderedCountBox")->setValue(2);
        auto* grid = child<QTableWidget>(d, "orderedGrid");
        QCOMPARE(grid->rowCount(), 2);
        cell(grid, 0, 0)->setText("a");
        cell(grid, 1, 0)->setText("b");
        child<QRadioButton>(d, "lowerRomanButton")->setChecked(true);
        child<QSpinBox>(d, "firstIndexBox")->setValue(3);
        child<QPushButton>(d, "okButton")->click();
    });
    w->command("pageList")->trigger();
    QCOMPARE(tab, QString("orderedTab"));
    QCOMPARE(editor->wholeText(), QString("<ol type=i start=3>\n  <li>a</li>\n  <li>b</li>\n</ol>"));

    // The tab in front decides; a row left empty is written empty.
    editor->setWholeText("");
    onNextModal("TForm21", [&](QWidget* d) {
        auto* tabs = child<QTabWidget>(d, "tabs");
        tabs->setCurrentWidget(child<QWidget>(d, "definitionTab"));
        child<QSpinBox>(d, "definitionCountBox")->setValue(2);
        auto* grid = child<QTableWidget>(d, "definitionGrid");
        cell(grid, 0, 0)->setText("HTML");
        cell(grid, 0, 1)->setText("un langage");
        child<QSpinBox>(d, "orderedCountBox")->setValue(5);
        child<QPushButton>(d, "okButton")->click();
    });
    w->command("pageList")->trigger();
    QCOMPARE(editor->wholeText(), QString("<dl>\n  <dt>HTML</dt><dd>un langage</dd>\n  <dt></dt><dd></dd>\n</dl>"));
}

// A selected ordered list opens the ordered tab with its items. OK without changes writes back the
// same text, including the link inside an item.
void InsertionDialogsTest::listReadBackAndConfirmedIsUnchanged() {
    MainWindow* w = start();
    const QString list = "<ol>\n  <li>un</li>\n  <li><a href=\"x.htm\">deux</a></li>\n</ol>";
    PageEditor* editor = openPage("a.htm", list + "\n");
    editor->setSelectionOffsets(0, int(list.size()));
    QString tab;
    onNextModal("TForm21", [&](QWidget* d) {
        tab = child<QTabWidget>(d, "tabs")->currentWidget()->objectName();
        child<QPushButton>(d, "okButton")->click();
    });
    w->command("pageList")->trigger();
    QCOMPARE(tab, QString("orderedTab"));
    QCOMPARE(editor->wholeText(), list + "\n");
}

// ---------------------------------------------------------------------------------------------
// Rules

void InsertionDialogsTest::ruleColourKeptInTheSettings() {
    // Defaults: a grey swatch read from the pixel at (10,10), width 100, height 1, shaded and
    // centred. Only the colour is written. The rule goes after the selected "Titre", which stays
    // in place, and the colour is kept in the settings as "clGray".
    MainWindow* w = start();
    PageEditor* editor = openPage("a.htm", "Titre\n");
    editor->setSelectionOffsets(0, 5);
    QColor swatch;
    int width = 0, height = 0;
    bool shaded = false, centred = false;
    onNextModal("TForm5", [&](QWidget* d) {
        swatch = d->findChild<QWidget*>("colourSwatch")->grab().toImage().pixelColor(10, 10);
        width = child<QSpinBox>(d, "widthBox")->value();
        height = child<QSpinBox>(d, "heightBox")->value();
        shaded = child<QCheckBox>(d, "shadedBox")->isChecked();
        centred = child<QRadioButton>(d, "centreButton")->isChecked();
        child<QPushButton>(d, "okButton")->click();
    });
    w->command("pageRule")->trigger();
    QCOMPARE(swatch, QColor(0x80, 0x80, 0x80));
    QCOMPARE(width, 100);
    QCOMPARE(height, 1);
    QVERIFY(shaded);
    QVERIFY(centred);
    QCOMPARE(editor->wholeText(), QString("Titre<hr color=#808080>\n"));
    QCOMPARE(setting("colors", "bar"), QString("clGray"));

    onNextModal("TForm5", [&](QWidget* d) {
        child<QRadioButton>(d, "rightButton")->setChecked(true);
        child<QSpinBox>(d, "widthBox")->setValue(50);
        child<QCheckBox>(d, "shadedBox")->setChecked(false);
        // The new rule follows the first. In the setting the colour is written as "$00" followed
        // by its blue, green and red bytes: 0x12, 0x34, 0x56 is stored as $00563412.
        pickColour(child<QPushButton>(d, "colourButton"), QColor(0x12, 0x34, 0x56));
        child<QPushButton>(d, "okButton")->click();
    });
    w->command("pageRule")->trigger();
    QCOMPARE(editor->wholeText(),
             QString("Titre<hr color=#808080><hr color=#123456 width=\"50%\" align=\"right\" noshade>\n"));
    QCOMPARE(setting("colors", "bar"), QString("$00563412"));

    // The next rule starts from the kept colour; a cancelled one changes nothing.
    onNextModal("TForm5", [&](QWidget* d) {
        swatch = d->findChild<QWidget*>("colourSwatch")->grab().toImage().pixelColor(10, 10);
        pickColour(child<QPushButton>(d, "colourSwatch"), Qt::red);
        child<QPushButton>(d, "cancelButton")->click();
    });
    w->command("pageRule")->trigger();
    QCOMPARE(swatch, QColor(0x12, 0x34, 0x56));
    QCOMPARE(setting("colors", "bar"), QString("$00563412"));
}

// The setting is written before start, and the settings file is then made read-only for its owner.
// The rule is still inserted with the picked blue, while the stored colour stays "clRed". Write
// permission is given back before the setting is read.
void InsertionDialogsTest::ruleColourNotWrittenToAReadOnlySettingsFile() {
    setting("colors", "bar", "clRed");
    QFile(cfg()).setPermissions(QFile::ReadOwner);
    MainWindow* w = start();
    PageEditor* editor = openPage("a.htm", "");
    onNextModal("TForm5", [&](QWidget* d) {
        pickColour(child<QPushButton>(d, "colourButton"), Qt::blue);
        child<QPushButton>(d, "okButton")->click();
    });
    w->command("pageRule")->trigger();
    QCOMPARE(editor->wholeText(), QString("<hr color=#0000FF>"));
    QFile(cfg()).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    QCOMPARE(setting("colors", "bar"), QString("clRed"));
}

// ---------------------------------------------------------------------------------------------
// Text look

QString InsertionDialogsTest::textLook(const std::function<void(QWidget*)>& set) {
    // Each call replaces the page with "S", selects it all, applies set inside the dialog and
    // presses OK. The dialog's choices can carry over between calls.
    PageEditor* editor = window()->editor();
    editor->setWholeText("S");
    editor->selectAllText();
    onNextModal("TForm11", [&](QWidget* d) {
        set(d);
        child<QPushButton>(d, "okButton")->click();
    });
    window()->command("pageTextAttributes")->trigger();
    return editor->wholeText();
}

// Bold from the first opening does not carry over: the second opening, with nothing set, gives the
// bare "S".
void InsertionDialogsTest::textLookRules() {
    start();
    openPage("a.htm", "");
    // A fresh run: the styles alone.
    QCOMPARE(textLook([](QWidget* d) { child<QCheckBox>(d, "boldBox")->setChecked(true); }), QString("<b>S</b>"));
    QCOMPARE(textLook([](QWidget*) {}), QString("S"));

    // "Titre" sets the level field to 1 and allows up to 6; "Normale" is then out of use.
    QCOMPARE(textLook([](QWidget* d) {
                 child<QRadioButton>(d, "headingButton")->setChecked(true);
                 QCOMPARE(child<QSpinBox>(d, "sizeBox")->value(), 1);
                 QCOMPARE(child<QSpinBox>(d, "sizeBox")->maximum(), 6);
                 QVERIFY(!child<QRadioButton>(d, "normalSizeButton")->isEnabled());
                 child<QSpinBox>(d, "sizeBox")->setValue(2);
                 child<QCheckBox>(d, "italicBox")->setChecked(true);
             }),
             QString("<h2><i>S</i></h2>"));

    // Pressing "Centré" ticks "Position :"; unticking it presses "aligné à gauche" again.
    QCOMPARE(textLook([this](QWidget* d) {
                 pickColour(child<QPushButton>(d, "colourButton"), Qt::red);
                 QVERIFY(!child<QLabel>(d, "otherColourLabel")->isHidden());
                 child<QToolButton>(d, "rightButton")->click();
                 child<QCheckBox>(d, "positionBox")->setChecked(false);
                 QVERIFY(child<QToolButton>(d, "leftButton")->isChecked());
                 child<QToolButton>(d, "centreButton")->click();
                 QVERIFY(child<QCheckBox>(d, "positionBox")->isChecked());
             }),
             QString("<div align=\"center\"><font color=\"#FF0000\">S</font></div>"));

    // A size field change selects "Spécifique"; "Texte courant" gives "Normale" back.
    QCOMPARE(textLook([](QWidget* d) {
                 child<QSpinBox>(d, "sizeBox")->setValue(5);
                 QVERIFY(child<QRadioButton>(d, "specificSizeButton")->isChecked());
                 child<QRadioButton>(d, "headingButton")->setChecked(true);
                 child<QRadioButton>(d, "runningTextButton")->setChecked(true);
                 QVERIFY(child<QRadioButton>(d, "normalSizeButton")->isChecked());
                 QCOMPARE(child<QSpinBox>(d, "sizeBox")->value(), 3);
                 child<QRadioButton>(d, "specificSizeButton")->setChecked(true);
                 child<QSpinBox>(d, "sizeBox")->setValue(7);
                 child<QRadioButton>(d, "subscriptButton")->setChecked(true);
             }),
             QString("<font size=7><sub>S</sub></font>"));

    // The font settings stay touched from one opening to the next; "Normale" releases them, and
    // a colour chosen before is then left out.
    QCOMPARE(textLook([](QWidget* d) { child<QCheckBox>(d, "underlineBox")->setChecked(true); }), QString("<u>S</u>"));
    // Blue is picked, then "Normale" is chosen after "Spécifique", and only the strike style
    // appears in the result.
    QCOMPARE(textLook([this](QWidget* d) {
                 pickColour(child<QPushButton>(d, "colourSwatch"), Qt::blue);
                 child<QRadioButton>(d, "specificSizeButton")->setChecked(true);
                 child<QRadioButton>(d, "normalSizeButton")->setChecked(true);
                 child<QCheckBox>(d, "strikeBox")->setChecked(true);
             }),
             QString("<strike>S</strike>"));

    // The "Police" tab lists the installed fonts once; a font clicked unticks "Par défaut".
    QString family;
    // Row 0 is both selected and clicked at its centre on the list's viewport. The sample label
    // must then take that family, and the face attribute must hold it in quotes.
    const QString withFace = textLook([&family](QWidget* d) {
                 child<QTabWidget>(d, "tabs")->setCurrentWidget(child<QWidget>(d, "fontTab"));
                 auto* fonts = child<QListWidget>(d, "fontList");
                 QVERIFY(fonts->count() > 0);
                 fonts->setCurrentRow(0);
                 family = fonts->item(0)->text();
                 const QRect where = fonts->visualItemRect(fonts->item(0));
                 QTest::mouseClick(fonts->viewport(), Qt::LeftButton, {}, where.center());
                 QVERIFY(!child<QCheckBox>(d, "defaultFontBox")->isChecked());
                 QCOMPARE(child<QLabel>(d, "fontSample")->font().family(), family);
             });
    QVERIFY(!family.isEmpty());
    QCOMPARE(withFace, QString("<font face=\"%1\">S</font>").arg(family));

    // Cancelled: nothing changes.
    PageEditor* editor = window()->editor();
    // Bold is ticked and then cancelled, so the page keeps its plain "S".
    editor->setWholeText("S");
    editor->selectAllText();
    onNextModal("TForm11", [](QWidget* d) {
        child<QCheckBox>(d, "boldBox")->setChecked(true);
        child<QPushButton>(d, "cancelButton")->click();
    });
    window()->command("pageTextAttributes")->trigger();
    QCOMPARE(editor->wholeText(), QString("S"));
}

// ---------------------------------------------------------------------------------------------
// Simple insertions

void InsertionDialogsTest::commentCentreAndLineBreak() {
    // Offsets 3 to 8 select "titre". The comment marks wrap it and the selection stays on the
    // word, and one undo removes both marks.
    MainWindow* w = start();
    PageEditor* editor = openPage("a.htm", "Le titre ici\n");
    editor->setSelectionOffsets(3, 8);
    w->command("pageComment")->trigger();
    QCOMPARE(editor->wholeText(), QString("Le <!-- titre --> ici\n"));
    QCOMPARE(editor->selectedText(), QString("titre"));
    editor->undo();
    QCOMPARE(editor->wholeText(), QString("Le titre ici\n"));

    editor->setSelectionOffsets(3, 8);
    w->command("pageCenter")->trigger();
    QCOMPARE(editor->wholeText(), QString("Le <center>titre</center> ici\n"));
    // With no selection, an empty center pair is inserted, and the caret lands at 8, the length of
    // "<center>", between the two tags.
    editor->setCaretOffset(0);
    w->command("pageCenter")->trigger();
    QCOMPARE(editor->wholeText(), QString("<center></center>Le <center>titre</center> ici\n"));
    QCOMPARE(editor->caretOffset(), 8);

    editor->setSelectionOffsets(8, 8);
    w->command("pageLineBreak")->trigger();
    QCOMPARE(editor->wholeText(), QString("<center><br></center>Le <center>titre</center> ici\n"));
    // "<center><br></center>Le <center>" is 32 characters long, so 32 to 37 selects "titre". The
    // break goes before it and the word stays.
    editor->setSelectionOffsets(32, 37);
    w->command("pageLineBreak")->trigger();
    QCOMPARE(editor->wholeText(), QString("<center><br></center>Le <center><br>titre</center> ici\n"));
}

QTEST_MAIN(InsertionDialogsTest)
#include "insertion_dialogs_test.moc"
