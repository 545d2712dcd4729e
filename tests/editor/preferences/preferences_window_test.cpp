// The dialog "Préférences" as a user drives it, offscreen: the real main window and page editor,
// tramelle.cfg in a private program folder, the colour dialog answered through its widgets.
#include <QCheckBox>
#include <QColorDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QToolBar>
#include <QtTest>

#include "editortest.h"
#include "platform/messagebox.h"
#include "shell/documents.h"
#include "shell/editorhost.h"
#include "shell/mainwindow.h"
#include "shell/pageeditor.h"
#include "shell/pagelexer.h"

namespace {

// Looks up a descendant widget of type T by object name and aborts the whole run with qFatal when
// none is found, so a renamed widget fails loudly instead of being dereferenced as null.
template <typename T>
T* child(QWidget* parent, const char* name) {
    T* found = parent->findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no %s named %s", T::staticMetaObject.className(), name);
    return found;
}

// Goes through QAbstractButton so one helper reads both check boxes and radio buttons.
bool ticked(QWidget* d, const char* name) {
    return child<QAbstractButton>(d, name)->isChecked();
}

// What the dialog shows at opening, as "name=value" words.
QStringList shown(QWidget* d) {
    QStringList words;
    // The order of these names fixes the order of the words, which the tests compare as whole
    // lists; the boolean is written as 1 or 0.
    for (const char* box : {"htmlBarBox", "specialBarBox", "wordWrapBox", "gutterBox", "hideBarsBox",
                            "automaticViewerButton", "builtInViewerButton", "webViewerButton", "classicDragButton",
                            "nestedDragButton"})
        words << QStringLiteral("%1=%2").arg(box).arg(ticked(d, box));
    return words;
}

}  // namespace

class PreferencesTest : public test_support::EditorTestCase {
    Q_OBJECT
private slots:
    void init() { beginTest(); }
    void cleanup() { endTest(); }

    void openingShowsTheStoredValues();
    void okStoresAndAppliesToEveryOpenPage();
    void withoutAPageGutterAndDragAreNotStored();
    void defaultThenCancelChangesNothing();
    void defaultPutsBackTheFirstValues();
    void viewerChoiceIsAnnounced();
    void readOnlySettingsStillApplyBarsAndWrap();
    void helpButton();

private:
    // Writes the page under site/ in the sandbox, opens it and returns the window's editor, a
    // single widget that shows whichever page is current.
    QWidget* openPage(const QString& name, const QString& text) {
        window()->documents().openFile(write("site/" + name, text.toUtf8()));
        return window()->editor();
    }
    // Opens the dialog and hands it to act, which closes it.
    void withDialog(std::function<void(QWidget*)> act) {
        // The handler is registered before the command is triggered so that it is already waiting
        // when the modal dialog appears.
        onNextModal("preferencesDialog", std::move(act));
        window()->command("optionsPreferences")->trigger();
    }
    void answerColour(const QColor& colour) {
        // Each call answers only the next colour chooser, so it must come just before the swatch
        // click that opens it.
        onNextModal("colourChooser", [colour](QWidget* w) {
            static_cast<QColorDialog*>(w)->setCurrentColor(colour);
            static_cast<QColorDialog*>(w)->accept();
        });
    }
};

void PreferencesTest::openingShowsTheStoredValues() {
    // Settings are written before start() so the window reads them when it starts.
    setting("options", "nav_interne", "1");
    setting("options", "glisser_lacher", "1");
    setting("options", "masquer_barres", "1");
    setting("options", "Couleur_liens", "clRed");
    QVERIFY(start());
    // With this bar hidden and the left one shown, the dialog reads htmlBarBox=1 and
    // specialBarBox=0, which follow the bars on screen rather than a stored value.
    window()->host().bar(shell::BarId::RightTags)->hide();
    QStringList words;
    QString explanation;
    QColor links, images;
    withDialog([&](QWidget* d) {
        words = shown(d);
        explanation = child<QLabel>(d, "viewerExplanation")->text();
        child<QPushButton>(d, "cancelButton")->click();
    });
    // No page open: gutter and word wrap stay ticked.
    QCOMPARE(words, QStringList({"htmlBarBox=1", "specialBarBox=0", "wordWrapBox=1", "gutterBox=1", "hideBarsBox=1",
                                 "automaticViewerButton=0", "builtInViewerButton=1", "webViewerButton=0",
                                 "classicDragButton=1", "nestedDragButton=0"}));
    QCOMPARE(explanation, QString::fromUtf8("Le navigateur interne de Tramelle est conforme aux spécifications de la "
                                            "norme HTML 3.0 et supporte quelques extensions de la norme HTML 3.2"));
    // With a page open, the boxes show the editor as it is.
    openPage("a.htm", "<p>a</p>");
    withDialog([&](QWidget* d) {
        words = shown(d);
        child<QPushButton>(d, "cancelButton")->click();
    });
    // No gutter value is stored, so the open editor shows none and the box now follows it.
    QVERIFY(words.contains("gutterBox=0"));
    QVERIFY(words.contains("wordWrapBox=1"));
}

// Colours and gutter go to the editor at once, whichever page is shown; word wrap too.
void PreferencesTest::okStoresAndAppliesToEveryOpenPage() {
    QVERIFY(start());
    openPage("a.htm", "<a href=\"x\">x</a>");
    openPage("b.htm", "<img src=\"y\">");
    withDialog([&](QWidget* d) {
        // Each answer is queued just before its swatch click: red for links, then 0x123456 for
        // page text.
        answerColour(QColor(0xFF0000));
        child<QPushButton>(d, "linksSwatch")->click();
        answerColour(QColor(0x123456));
        child<QPushButton>(d, "pageTextSwatch")->click();
        child<QCheckBox>(d, "gutterBox")->setChecked(true);
        child<QCheckBox>(d, "wordWrapBox")->setChecked(false);
        child<QCheckBox>(d, "hideBarsBox")->setChecked(true);
        child<QCheckBox>(d, "htmlBarBox")->setChecked(false);
        child<QRadioButton>(d, "classicDragButton")->setChecked(true);
        child<QPushButton>(d, "okButton")->click();
    });
    // 0xFF0000 is stored by the name "clRed".
    QCOMPARE(setting("options", "Couleur_liens"), QString("clRed"));
    // 0x123456 has no name and is stored with its components in reverse order, as "$00563412".
    QCOMPARE(setting("options", "Couleur_texte_page"), QString("$00563412"));
    // The image colour was never touched but OK stores it all the same, under its name for
    // 0x800080.
    QCOMPARE(setting("options", "Couleur_images"), QString("clPurple"));
    QCOMPARE(setting("options", "gutter"), QString("1"));
    QCOMPARE(setting("options", "masquer_barres"), QString("1"));
    QCOMPARE(setting("options", "glisser_lacher"), QString("1"));
    // The viewer stays on the automatic choice, which stores "0" and, unlike the web viewer in
    // viewerChoiceIsAnnounced, raises no message box.
    QCOMPARE(setting("options", "nav_interne"), QString("0"));
    QVERIFY(boxes().isEmpty());  // the viewer was not touched

    shell::PageEditor* page = window()->editor();
    // hideBarsBox ticked with htmlBarBox unticked leaves the left tag bar hidden.
    QVERIFY(window()->host().bar(shell::BarId::LeftTags)->isHidden());
    for (int tab : {0, 1}) {
        // The same editor object is checked on each tab, showing that colours and gutter hold for
        // both pages and not just the one shown at OK.
        window()->documents().tabs()->setCurrentIndex(tab);
        QCOMPARE(window()->documents().activeIndex(), tab);
        QCOMPARE(page->highlightColour(shell::PageLexer::LinkTag), QColor(0xFF0000));
        QCOMPARE(page->highlightColour(shell::PageLexer::PageText), QColor(0x123456));
        QCOMPARE(page->highlightColour(shell::PageLexer::ImageTag), QColor(0x800080));
        QVERIFY(page->gutterShown());
    }
    // Unticking wordWrapBox turns wrapping off entirely.
    QCOMPARE(page->wrapMode(), QsciScintilla::WrapNone);
}

void PreferencesTest::withoutAPageGutterAndDragAreNotStored() {
    QVERIFY(start());
    withDialog([&](QWidget* d) {
        child<QCheckBox>(d, "gutterBox")->setChecked(true);
        child<QRadioButton>(d, "classicDragButton")->setChecked(true);
        answerColour(QColor(0x00FF00));
        child<QPushButton>(d, "commentsSwatch")->click();
        child<QPushButton>(d, "okButton")->click();
    });
    // With no page open, gutter and drag choice are left unwritten and read back empty.
    QCOMPARE(setting("options", "gutter"), QString());
    QCOMPARE(setting("options", "glisser_lacher"), QString());
    // Colours are stored all the same, for the next start.
    QCOMPARE(setting("options", "Couleur_commentaires"), QString("clLime"));
    QStringList words;
    withDialog([&](QWidget* d) {
        words = shown(d);
        child<QPushButton>(d, "cancelButton")->click();
    });
    // Because the drag choice was not stored, the next opening still shows the nested choice.
    QVERIFY(words.contains("nestedDragButton=1"));
    // A restart rereads the file, showing that the stored "clLime" gives 0x00FF00 on comments.
    restart();
    openPage("a.htm", "<!-- c -->");
    QCOMPARE(window()->editor()->highlightColour(shell::PageLexer::Comment), QColor(0x00FF00));
}

void PreferencesTest::defaultThenCancelChangesNothing() {
    setting("options", "gutter", "1");
    setting("options", "Couleur_liens", "clRed");
    setting("options", "nav_interne", "2");
    QVERIFY(start());
    openPage("a.htm", "<p>a</p>");
    // The whole file is kept as bytes so that any write, even an identical value, would be
    // noticed.
    const QByteArray before = readBytes(cfg());
    withDialog([&](QWidget* d) {
        // Default only resets the dialog's widgets; Cancel then discards them, so the file, the
        // gutter, the link colour and the boxes all stay as before.
        child<QPushButton>(d, "defaultButton")->click();
        child<QPushButton>(d, "cancelButton")->click();
    });
    QCOMPARE(readBytes(cfg()), before);
    QVERIFY(window()->editor()->gutterShown());
    QCOMPARE(window()->editor()->highlightColour(shell::PageLexer::LinkTag), QColor(0xFF0000));
    QVERIFY(boxes().isEmpty());
}

void PreferencesTest::defaultPutsBackTheFirstValues() {
    setting("options", "gutter", "1");
    setting("options", "masquer_barres", "1");
    setting("options", "glisser_lacher", "1");
    setting("options", "Couleur_autres", "clRed");
    QVERIFY(start());
    openPage("a.htm", "<p>a</p>");
    window()->host().bar(shell::BarId::LeftTags)->hide();
    QStringList words;
    withDialog([&](QWidget* d) {
        // Word wrap is unticked first so the list read after Default shows that Default puts it
        // back to 1.
        child<QCheckBox>(d, "wordWrapBox")->setChecked(false);
        child<QPushButton>(d, "defaultButton")->click();
        words = shown(d);
        // The message box raised by the OK click is answered in advance, since it would otherwise
        // block the modal handler.
        platform::answerNextBox(platform::BoxAnswer::Ok);
        child<QPushButton>(d, "okButton")->click();
    });
    QCOMPARE(words, QStringList({"htmlBarBox=1", "specialBarBox=1", "wordWrapBox=1", "gutterBox=0", "hideBarsBox=0",
                                 "automaticViewerButton=1", "builtInViewerButton=0", "webViewerButton=0",
                                 "classicDragButton=0", "nestedDragButton=1"}));
    // The defaults bring Couleur_autres back to "clNavy", shown on tags as 0x000080.
    QCOMPARE(setting("options", "Couleur_autres"), QString("clNavy"));
    QCOMPARE(setting("options", "gutter"), QString("0"));
    QVERIFY(!window()->editor()->gutterShown());
    QCOMPARE(window()->editor()->highlightColour(shell::PageLexer::Tag), QColor(0x000080));
    // The defaults untick hideBarsBox and tick htmlBarBox, so the left tag bar hidden above is
    // shown again.
    QVERIFY(!window()->host().bar(shell::BarId::LeftTags)->isHidden());
}

void PreferencesTest::viewerChoiceIsAnnounced() {
    QVERIFY(start());
    QString explanation;
    withDialog([&](QWidget* d) {
        // Clicked as a user would, so the explanation label is read after it has followed the new
        // choice.
        child<QRadioButton>(d, "webViewerButton")->click();
        explanation = child<QLabel>(d, "viewerExplanation")->text();
        platform::answerNextBox(platform::BoxAnswer::Ok);
        child<QPushButton>(d, "okButton")->click();
    });
    QCOMPARE(explanation, QString("Tire parti des fonctions d'Internet Explorer (Javascript, ActiveX, etc...)"));
    QCOMPARE(boxTexts(), QStringList(QString::fromUtf8(
                             "Le changement de navigateur interne sera effectif au prochain démarrage de Tramelle.")));
    QCOMPARE(boxes()[0].kind, platform::BoxKind::Information);
    // The web viewer is stored as "2", and the information box says it takes effect only at the
    // next start.
    QCOMPARE(setting("options", "nav_interne"), QString("2"));
}

void PreferencesTest::readOnlySettingsStillApplyBarsAndWrap() {
    setting("options", "gutter", "0");
    // Only read permissions are kept, so the dialog cannot write the file.
    QFile::setPermissions(cfg(), QFile::ReadOwner | QFile::ReadGroup);
    QVERIFY(start());
    openPage("a.htm", "<p>a</p>");
    const QByteArray before = readBytes(cfg());
    withDialog([&](QWidget* d) {
        child<QCheckBox>(d, "gutterBox")->setChecked(true);
        child<QCheckBox>(d, "specialBarBox")->setChecked(false);
        child<QCheckBox>(d, "wordWrapBox")->setChecked(false);
        child<QPushButton>(d, "okButton")->click();
    });
    // The file is untouched and the stored gutter=0 still rules the editor, yet the bar and wrap
    // choices are applied to the window.
    QCOMPARE(readBytes(cfg()), before);
    QVERIFY(!window()->editor()->gutterShown());
    QVERIFY(window()->host().bar(shell::BarId::RightTags)->isHidden());
    QCOMPARE(window()->editor()->wrapMode(), QsciScintilla::WrapNone);
}

void PreferencesTest::helpButton() {
    QVERIFY(start());
    withDialog([](QWidget* d) {
        // The expected topic is registered before the click that asks for it.
        test_support::EditorWindow::expectHelp("preferences.htm");
        child<QPushButton>(d, "helpButton")->click();
        child<QPushButton>(d, "cancelButton")->click();
    });
    // Exactly one topic is recorded, showing that Cancel after Help asks for no other page.
    QCOMPARE(env->helpTopics, QStringList({"preferences.htm"}));
}

QTEST_MAIN(PreferencesTest)
#include "preferences_window_test.moc"
