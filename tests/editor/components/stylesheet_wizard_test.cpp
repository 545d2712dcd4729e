// The stylesheet wizard as a user drives it, offscreen: the real window and editor control, pages
// and stylesheet files in a private home, the preview in the embedded web engine.
#include <QButtonGroup>
#include <QColorDialog>
#include <QComboBox>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QWebEngineView>
#include <QtTest>

#include "components/components.h"
#include "editortest.h"
#include "filesizelimit.h"
#include "platform/messagebox.h"
#include "platform/paths.h"
#include "shell/documents.h"
#include "shell/filedialogs.h"
#include "shell/mainwindow.h"
#include "shell/pageeditor.h"

using namespace shell;

namespace {

// Drives the stylesheet wizard as a user would, through the main window of a sandboxed editor test
// case. Each test opens a page written into a private home, registers a callback for the next
// modal window, and then triggers the pageStylesheet command. The callback acts on the wizard
// while it blocks, finding widgets by object name. Afterwards the tests check the editor's text
// and undo stack, files on disk, message box texts, file dialog requests, help topics, and URLs
// handed to the desktop services. init and cleanup wrap every test in a fresh sandbox seeded with
// the program folder.
template <typename T>
T* child(QWidget* parent, const char* name) {
    // A missing name calls qFatal instead of returning null, so a renamed widget stops the run and
    // names its class and object name, rather than crashing later on a null pointer.
    T* found = parent->findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no %s named %s", T::staticMetaObject.className(), name);
    return found;
}

// Written here with LF; openPage stores it on disk with CRLF, and the tests compare the editor's
// text against this LF form.
const QString kPage = QStringLiteral(
    "<html>\n<head>\n<title>Essai</title>\n</head>\n<body>\n<p>Bonjour</p>\n</body>\n</html>\n");

// Next is looked up by name on every click; a click past the last page changes nothing, as
// stepsEnableTheirButtons records.
void clickNext(QWidget* wizard, int times) {
    for (int i = 0; i < times; ++i) child<QPushButton>(wizard, "nextButton")->click();
}

}  // namespace

class StylesheetWizardTest : public test_support::EditorTestCase {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void untouchedWizardEmbedsTheNineLines();
    void stepsEnableTheirButtons();
    void choicesOfEveryPageReachTheRule();
    void previewFollowsEveryChange();
    void savedToAStylesheetFile();
    void unwritableStylesheetFileIsReported();
    void existingStylesheetIsPulledIn();
    void existingStylesheetCancelledOrCorrupt();
    void externalPreviewWithoutEmbeddedBrowser();
    void droppedStylesheetIsLinked_data();
    void droppedStylesheetIsLinked();
    void helpButton();

private:
    // Starts the window on first use, so a test can write settings before any page is opened.
    PageEditor* openPage(const QString& relative, const QString& text);
    // Runs the wizard, act driving it.
    void runWizard(const std::function<void(QWidget*)>& act);
    // Filled by openUrl while it is registered as the handler for file URLs.
    QList<QUrl> openedUrls;

public slots:
    // A public slot because QDesktopServices::setUrlHandler calls it by name.
    void openUrl(const QUrl& url) { openedUrls << url; }
};

void StylesheetWizardTest::init() {
    beginTest(test_support::Sandbox::Seed::ProgramFolder);
}

void StylesheetWizardTest::cleanup() {
    endTest();
}

PageEditor* StylesheetWizardTest::openPage(const QString& relative, const QString& text) {
    if (!window())
        start();
    // LF is turned into CRLF and the text is stored as UTF-8 before the file is opened in the
    // window.
    const QString file = write(relative, QString(text).replace("\n", "\r\n").toUtf8());
    window()->documents().openFile(file);
    return window()->editor();
}

void StylesheetWizardTest::runWizard(const std::function<void(QWidget*)>& act) {
    bool shown = false;
    // The handler must be registered before the trigger, because the modal wizard blocks until it
    // closes; "TForm41" is the name the wizard window is matched by.
    onNextModal("TForm41", [&](QWidget* wizard) {
        shown = true;
        act(wizard);
    });
    window()->command("pageStylesheet")->trigger();
    // If the command opened no wizard, act never ran and this check fails, so no test can pass
    // without running its steps.
    QVERIFY(shown);
}

void StylesheetWizardTest::untouchedWizardEmbedsTheNineLines() {
    PageEditor* page = openPage("site/page.htm", kPage);
    // The caret is put in the body, yet the block still goes before the head's end, not at the
    // caret.
    page->setCaretOffset(int(kPage.indexOf("Bonjour")));
    QString caption;
    runWizard([&](QWidget* wizard) {
        caption = wizard->windowTitle();
        // Five Next clicks go from page 0 to the last page, index 5, where Finish is enabled.
        clickNext(wizard, 5);
        child<QPushButton>(wizard, "finishButton")->click();
    });
    QCOMPARE(caption, QString("Création d'une feuille de style"));
    const QString block =
        "<style>\n<!--\nBODY {\n      font-size: medium;\n      color: #000000;\n"
        "      background: #FFFFFF;\n}\n-->\n</style>\n";
    // With nothing chosen, finishing inserts the default BODY block just before "</head>".
    QCOMPARE(page->wholeText(), QString(kPage).replace("</head>", block + "</head>"));
    // One step of undo takes it all back.
    page->undo();
    // The whole insertion is a single undo step.
    QCOMPARE(page->wholeText(), kPage);
    // Finishing leaves no preview file behind in the program folder.
    QVERIFY(!QFileInfo::exists(platform::programFolder() + "tramelle-css.htm"));
}

void StylesheetWizardTest::stepsEnableTheirButtons() {
    openPage("site/page.htm", kPage);
    // A snapshot of the current page index, the enabled state of the three buttons, and the first
    // label on the page.
    struct State {
        int page;
        bool previous, next, finish;
        QString band;
    };
    QList<State> states;
    int fontsListed = -1;
    // It starts true so the check proves the wizard shows the font list with nothing selected.
    bool fontChosen = true;
    QString tag;
    runWizard([&](QWidget* wizard) {
        auto* pages = child<QStackedWidget>(wizard, "pages");
        const auto record = [&] {
            states << State{pages->currentIndex(), child<QPushButton>(wizard, "previousButton")->isEnabled(),
                            child<QPushButton>(wizard, "nextButton")->isEnabled(),
                            child<QPushButton>(wizard, "finishButton")->isEnabled(),
                            pages->currentWidget()->findChildren<QLabel*>().first()->text()};
        };
        tag = child<QComboBox>(wizard, "balise")->currentText();
        record();
        clickNext(wizard, 1);
        auto* fonts = child<QListWidget>(wizard, "listbox1");
        fontsListed = fonts->count();
        fontChosen = fonts->currentItem() != nullptr;
        record();
        // From page 1, four clicks reach page 5, where Next is disabled.
        clickNext(wizard, 4);
        record();
        clickNext(wizard, 1);  // stays on the last page
        record();
        child<QPushButton>(wizard, "previousButton")->click();
        record();
        // From page 4, four clicks reach page 0 and the fifth leaves it there with Previous
        // disabled.
        for (int i = 0; i < 5; ++i) child<QPushButton>(wizard, "previousButton")->click();
        record();
        child<QPushButton>(wizard, "cancelButton")->click();
    });
    QCOMPARE(tag, QString("BODY"));
    QVERIFY(fontsListed > 0);
    QVERIFY(!fontChosen);
    // The band texts keep their trailing spaces, because they are compared exactly.
    const QList<std::tuple<int, bool, bool, bool, QString>> expected = {
        {0, false, true, false, "Nouvelle feuille de style    "},
        {1, true, true, false, "Choix de la police    "},
        {5, true, false, true, "Insertion dans la page HTML   "},
        {5, true, false, true, "Insertion dans la page HTML   "},
        {4, true, true, false, "Positionnement     "},
        {0, false, true, false, "Nouvelle feuille de style    "},
    };
    QCOMPARE(states.size(), expected.size());
    for (int i = 0; i < states.size(); ++i) {
        const auto& [page, previous, next, finish, band] = expected[i];
        QCOMPARE(states[i].page, page);
        QCOMPARE(states[i].previous, previous);
        QCOMPARE(states[i].next, next);
        QCOMPARE(states[i].finish, finish);
        QCOMPARE(states[i].band, band);
    }
}

void StylesheetWizardTest::choicesOfEveryPageReachTheRule() {
    PageEditor* page = openPage("site/page.htm", "<html><body>x</body></html>");
    // The page has no head, so the block goes at the caret, offset 6 just after "<html>"; that is
    // why the text must start with "<html><style>".
    page->setCaretOffset(6);
    QString font;
    runWizard([&](QWidget* wizard) {
        child<QComboBox>(wizard, "balise")->setCurrentText("H1");
        clickNext(wizard, 1);
        auto* fonts = child<QListWidget>(wizard, "listbox1");
        // Whatever font is first gets chosen; only the "font-family: " prefix is checked, so the
        // name is kept just to prove one was listed.
        fonts->setCurrentRow(0);
        font = fonts->item(0)->text();
        // ComboBox6 takes the number and ComboBox5 the unit, which together give font-size: 14pt.
        child<QComboBox>(wizard, "ComboBox6")->setEditText("14");
        child<QComboBox>(wizard, "ComboBox5")->setEditText("pt");
        // Choosing "gras" must write font-weight: bold.
        child<QComboBox>(wizard, "ComboBox2")->setCurrentText("gras");
        clickNext(wizard, 1);
        child<QToolButton>(wizard, "alignCenterButton")->click();
        child<QRadioButton>(wizard, "underlineButton")->click();
        child<QRadioButton>(wizard, "uppercaseButton")->click();
        // The typed comma comes out as 1.5, and with no unit the line-height stays bare.
        QTest::keyClicks(child<QLineEdit>(wizard, "Edit1"), "1,5");
        clickNext(wizard, 1);
        child<QComboBox>(wizard, "borderTopList")->setCurrentIndex(1);  // "ligne pointillée"
        child<QComboBox>(wizard, "borderRightList")->setCurrentText("double");
        // With the unit set to cm, the margin number 2 gives margin-top: 2cm.
        QTest::keyClicks(child<QLineEdit>(wizard, "marginTopEdit"), "2");
        child<QComboBox>(wizard, "marginTopUnit")->setEditText("cm");
        child<QComboBox>(wizard, "marginLeftUnit")->setEditText("cm");  // a unit alone writes nothing
        clickNext(wizard, 1);
        child<QRadioButton>(wizard, "relativeButton")->click();
        // The x is dropped, and the 10 with the default unit gives left: 10px.
        QTest::keyClicks(child<QLineEdit>(wizard, "leftEdit"), "x10");  // letters are refused
        QTest::keyClicks(child<QLineEdit>(wizard, "zOrderEdit"), "2");
        clickNext(wizard, 1);
        child<QPushButton>(wizard, "finishButton")->click();
    });
    QVERIFY(!font.isEmpty());
    const QString text = page->wholeText();
    const QStringList expected = {
        "H1 {",
        "font-family: ",
        "font-size: 14pt;",
        "font-weight: bold;",
        "color: #000000;",
        "background: #FFFFFF;",
        "text-align: center;",
        "text-decoration: underline;",
        "text-transform: uppercase;",
        "line-height: 1.5;",
        "margin-top: 2cm;",
        "border-top: dotted;",
        "border-right: double;",
        "position: relative;",
        "left: 10px;",
        "z-index: 2;",
    };
    // Each part is searched from where the previous one matched, so the loop also checks the order
    // of the parts.
    int from = 0;
    for (const QString& part : expected) {
        const int at = int(text.indexOf(part, from));
        QVERIFY2(at >= 0, qPrintable(part + " not in order in\n" + text));
        from = at;
    }
    // The left margin had a unit but no number, so nothing was written for it.
    QVERIFY(!text.contains("margin-left"));
    QVERIFY(text.startsWith("<html><style>"));
}

void StylesheetWizardTest::previewFollowsEveryChange() {
    openPage("site/page.htm", kPage);
    // The preview page is written to a file in the program folder and then loaded from there.
    const QString previewFile = platform::programFolder() + "tramelle-css.htm";
    QString afterItalic, afterColour;
    QUrl shown;
    runWizard([&](QWidget* wizard) {
        clickNext(wizard, 1);
        child<QComboBox>(wizard, "ComboBox2")->setCurrentText("italique");
        // The file is read just after the change, so it must already be rewritten when the choice
        // is made.
        afterItalic = QString::fromUtf8(readBytes(previewFile));
        // The colour dialog is also modal, so its answer is queued before Panel9 opens it; the
        // chosen colour ends up as the background.
        env->modals.onNext("colourChooser", [](QWidget* chooser) {
            qobject_cast<QColorDialog*>(chooser)->setCurrentColor(QColor(0x33, 0x66, 0x99));
            qobject_cast<QColorDialog*>(chooser)->accept();
        });
        child<QPushButton>(wizard, "Panel9")->click();
        afterColour = QString::fromUtf8(readBytes(previewFile));
        auto* browser = child<QWebEngineView>(wizard, "previewBrowser");
        // The embedded view loads asynchronously, so QTRY_VERIFY polls until it has a URL.
        QTRY_VERIFY(!browser->url().isEmpty());
        shown = browser->url();
        QVERIFY(!child<QWidget>(wizard, "previewPanel")->isHidden());
        // While the embedded browser is shown, the external preview button does not exist.
        QVERIFY(!wizard->findChild<QPushButton*>("externalPreviewButton"));
        child<QPushButton>(wizard, "cancelButton")->click();
    });
    QVERIFY2(afterItalic.contains("BODY {") && afterItalic.contains("font-style: italic;"),
             qPrintable(afterItalic));
    QVERIFY(afterColour.contains("background: #336699;"));
    QCOMPARE(shown, QUrl::fromLocalFile(previewFile));
    // Cancelling removes the preview file.
    QVERIFY(!QFileInfo::exists(previewFile));
}

void StylesheetWizardTest::savedToAStylesheetFile() {
    PageEditor* page = openPage("site/page.htm", kPage);
    const QString target = path("site/styles/titre.css");
    // Creates the styles folder so the answered save path can be written.
    QDir().mkpath(QFileInfo(target).absolutePath());
    answerNextSaveDialog(target);
    runWizard([&](QWidget* wizard) {
        child<QComboBox>(wizard, "balise")->setCurrentText("H2");
        clickNext(wizard, 5);
        child<QRadioButton>(wizard, "saveToFileButton")->click();
        child<QPushButton>(wizard, "finishButton")->click();
    });
    // The file holds the full block with H2 as its selector, CRLF line ends, and one extra empty
    // line at the end.
    QCOMPARE(readBytes(target),
             QByteArray("<style>\r\n<!--\r\nH2 {\r\n      font-size: medium;\r\n      color: #000000;\r\n"
                        "      background: #FFFFFF;\r\n}\r\n-->\r\n</style>\r\n\r\n"));
    QCOMPARE(lastFileDialogRequest().defaultSuffix, QString("css"));
    // Saving to a file leaves the page untouched.
    QCOMPARE(page->wholeText(), kPage);
}

void StylesheetWizardTest::unwritableStylesheetFileIsReported() {
    PageEditor* page = openPage("site/page.htm", kPage);
    const QString target = write("site/ancien.css", "BODY { color: red; }\r\n");
    answerNextSaveDialog(target);
    // The error box is modal, so its Ok answer is queued before the wizard runs.
    platform::answerNextBox(platform::BoxAnswer::Ok);
    {
        // The limit is scoped to the wizard run, so the target can be read afterwards without it.
        const FileSizeLimit fullDisk(8);
        runWizard([&](QWidget* wizard) {
            clickNext(wizard, 5);
            child<QRadioButton>(wizard, "saveToFileButton")->click();
            child<QPushButton>(wizard, "finishButton")->click();
        });
    }
    QCOMPARE(boxTexts().size(), 1);
    QVERIFY2(
        boxTexts().first().startsWith("Erreur d'entrée/sortie : impossible d'écrire \"" + target + "\"."),
        qPrintable(boxTexts().first()));
    // The failed write leaves the existing file with its old content, not truncated.
    QCOMPARE(readBytes(target), QByteArray("BODY { color: red; }\r\n"));
    QCOMPARE(page->wholeText(), kPage);
}

void StylesheetWizardTest::existingStylesheetIsPulledIn() {
    PageEditor* page = openPage("site/page.htm", kPage);
    // The file has no final break, yet its text goes in with a line break before and after, and
    // its CRLF becomes LF in the editor.
    const QString css = write("site/commun.css", "P { color: navy; }\r\nH1 { font-size: 2em; }");
    answerNextOpenDialog({css});
    runWizard([&](QWidget* wizard) {
        child<QRadioButton>(wizard, "existingStylesheetButton")->click();
        // With this choice, Next on page 0 asks for the file and the wizard closes, with no Finish
        // click.
        clickNext(wizard, 1);
    });
    QCOMPARE(lastFileDialogRequest().caption, QString("Sélectionner une feuille de style"));
    QCOMPARE(page->wholeText(),
             QString(kPage).replace("</head>", "\nP { color: navy; }\nH1 { font-size: 2em; }\n</head>"));
}

void StylesheetWizardTest::existingStylesheetCancelledOrCorrupt() {
    PageEditor* page = openPage("site/page.htm", kPage);
    // An empty answer stands for a cancelled dialog: the page stays the same and no box is shown.
    answerNextOpenDialog({});
    runWizard([&](QWidget* wizard) {
        child<QRadioButton>(wizard, "existingStylesheetButton")->click();
        clickNext(wizard, 1);
    });
    QCOMPARE(page->wholeText(), kPage);
    QVERIFY(boxTexts().isEmpty());

    // NUL and control bytes make the file fail the text check.
    const QString binary = write("site/image.css", QByteArray("GIF89a\0\0\x01\x02", 10));
    answerNextOpenDialog({binary});
    platform::answerNextBox(platform::BoxAnswer::Ok);
    runWizard([&](QWidget* wizard) {
        child<QRadioButton>(wizard, "existingStylesheetButton")->click();
        clickNext(wizard, 1);
    });
    QCOMPARE(page->wholeText(), kPage);
    QCOMPARE(boxTexts(),
             QStringList("Le fichier \"" + binary +
                         "\" n'est pas une feuille de style : il ne contient pas du texte. La page n'a "
                         "pas été modifiée."));
    // Neither the cancelled nor the refused attempt leaves an undo step.
    QVERIFY(!page->isUndoAvailable());
}

void StylesheetWizardTest::externalPreviewWithoutEmbeddedBrowser() {
    // The setting is written before the window starts; with it and optionsExplorer checked, the
    // wizard hides its preview panel and offers an external button.
    setting("options", "nav_interne", "1");
    // File URLs go to openUrl instead of a browser; the handler is unset afterwards so later tests
    // are not affected.
    QDesktopServices::setUrlHandler("file", this, "openUrl");
    openPage("site/page.htm", kPage);
    window()->command("optionsExplorer")->setChecked(true);
    bool panelHidden = false;
    QString hint;
    runWizard([&](QWidget* wizard) {
        panelHidden = child<QWidget>(wizard, "previewPanel")->isHidden();
        clickNext(wizard, 1);
        child<QComboBox>(wizard, "ComboBox2")->setCurrentText("italique");
        auto* button = child<QPushButton>(wizard, "externalPreviewButton");
        hint = button->toolTip();
        button->click();
        child<QPushButton>(wizard, "cancelButton")->click();
    });
    QDesktopServices::unsetUrlHandler("file");
    QVERIFY(panelHidden);
    QCOMPARE(hint, QString("Aperçu de la feuille de style courante avec le navigateur externe..."));
    // One click opens exactly one URL: the preview file in the program folder.
    QCOMPARE(openedUrls, QList<QUrl>{QUrl::fromLocalFile(platform::programFolder() + "tramelle-css.htm")});
}

void StylesheetWizardTest::droppedStylesheetIsLinked_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("stylesheet");
    QTest::addColumn<QString>("expected");
    // The href is relative to the page's folder site/, so a stylesheet one level up gives
    // ../commun.css.
    const QString link = "<link rel=\"StyleSheet\" type=\"text/css\" href=\"styles/main.css\">\n";
    QTest::newRow("before the head's end")
        << kPage << "site/styles/main.css" << QString(kPage).replace("</head>", link + "</head>");
    // Offset 7 is just after "<body>\n", so without a head the link starts the second line.
    QTest::newRow("no head: at the caret") << "<body>\n<p>x</p>\n</body>\n"
                                           << "site/styles/main.css"
                                           << "<body>\n" + link + "<p>x</p>\n</body>\n";
    QTest::newRow("a folder up") << kPage << "commun.css"
                                 << QString(kPage).replace("</head>",
                                                           "<link rel=\"StyleSheet\" type=\"text/css\" "
                                                           "href=\"../commun.css\">\n</head>");
}

void StylesheetWizardTest::droppedStylesheetIsLinked() {
    QFETCH(QString, page);
    QFETCH(QString, stylesheet);
    QFETCH(QString, expected);
    PageEditor* editor = openPage("site/page.htm", page);
    editor->setCaretOffset(7);
    // Calls linkStylesheet directly, with a stylesheet file written to disk, as a dropped file
    // would.
    components::linkStylesheet(window()->host(), write(stylesheet, "P {}"));
    QCOMPARE(editor->wholeText(), expected);
    // The link is removed by a single undo.
    editor->undo();
    QCOMPARE(editor->wholeText(), page);
}

void StylesheetWizardTest::helpButton() {
    openPage("site/page.htm", kPage);
    // The expected help topic is registered before the button is clicked.
    test_support::EditorWindow::expectHelp("feuilles_de_style.htm");
    runWizard([&](QWidget* wizard) {
        child<QPushButton>(wizard, "helpButton")->click();
        child<QPushButton>(wizard, "cancelButton")->click();
    });
    QCOMPARE(env->helpTopics, QStringList("feuilles_de_style.htm"));
}

QTEST_MAIN(StylesheetWizardTest)
#include "stylesheet_wizard_test.moc"
