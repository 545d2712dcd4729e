// The page-properties and link wizards as a user drives them, offscreen: the real main window and
// editor control, real pages and pictures in a temporary home, the dialogs worked through their
// widgets, boxes and file dialogs answered through their one-shot seams.
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolButton>
#include <QtTest>
#include <functional>
#include <memory>

#include "editortest.h"
#include "platform/messagebox.h"
#include "platform/profile.h"
#include "shell/documents.h"
#include "shell/filedialogs.h"
#include "shell/helpwindow.h"
#include "shell/mainwindow.h"
#include "shell/pageeditor.h"
#include "shell/sitepaths.h"
#include "wizards/pagepropertiesdialog.h"
#include "wizards/wizards.h"

using namespace shell;
using platform::BoxAnswer;

namespace {

// Looks up a descendant of the given type by object name and aborts the whole run with qFatal when
// none exists, so a renamed or retyped widget stops the test at once with its name rather than
// crashing later on a null pointer.
template <typename T>
T* child(QWidget* parent, const char* name) {
    T* found = parent->findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no %s named %s", T::staticMetaObject.className(), name);
    return found;
}

// Clears the field and then sends real key clicks instead of calling setText, so the edit reacts
// as it would to typing; newPageFromTheDialog relies on this when it expects typing an address to
// tick redirectionBox.
void type(QLineEdit* edit, const QString& text) {
    edit->clear();
    QTest::keyClicks(edit, text);
}

// Renders the widget as it is actually painted and samples the point two pixels in from its
// top-left corner, so the check is on what is shown and not on a stored colour property.
QColor pixel(QWidget* w) {
    return w->grab().toImage().pixelColor(2, 2);
}

// Pictures saved as JPEG come back within a step or two of their colour.
bool near(const QColor& a, const QColor& b) {
    // Allows a difference of at most 3 per channel; for example a red square read back as (252, 2,
    // 1) passes against (255, 0, 0), while (250, 0, 0) fails.
    return qAbs(a.red() - b.red()) <= 3 && qAbs(a.green() - b.green()) <= 3 && qAbs(a.blue() - b.blue()) <= 3;
}

// Collects the tab labels in index order, so one comparison checks both which tabs exist and their
// order.
QStringList tabTexts(QTabWidget* tabs) {
    QStringList texts;
    for (int i = 0; i < tabs->count(); ++i) texts << tabs->tabText(i);
    return texts;
}

// Picks colour in the colour chooser that clicking button opens.
void pickColour(test_support::ModalAnswers& modals, QAbstractButton* button, const QColor& colour) {
    // The answer is registered before the click because the click opens the chooser modally and
    // does not return until it closes; the one-shot handler sets the colour and accepts, so the
    // button sees a confirmed choice.
    modals.onNext("colourChooser", [colour](QWidget* w) {
        auto* chooser = qobject_cast<QColorDialog*>(w);
        chooser->setCurrentColor(colour);
        chooser->accept();
    });
    button->click();
}

}  // namespace

// Each private slot runs as its own test between init and cleanup; the dialogs are answered
// through handlers registered before the command that opens them, and what they observe is stored
// in locals and asserted only after the command returns.
class WizardDialogsTest : public test_support::EditorTestCase {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void newPageFromTheDialog();
    void newPageCancelled();
    void defaultButtonRestoresEverything();
    void backgroundPicture();
    void propertiesRewriteThePageInPlace();
    void propertiesOfAPageWithoutBodyOrHead();
    void helpButtons();

    void externalLinkAroundSelectionAndAtCaret();
    void protocolButtonsSwapPrefixes();
    void browsedFileGivesARelativeLink();
    void internalLinkWrapsTheChosenLine();
    void internalLinkCases();

private:
    // Returns the full path of the written picture, or an empty string when QImage cannot save it;
    // callers check for emptiness before relying on it.
    QString writePicture(const QString& relative, const QColor& colour);
    void setSetting(const QString& section, const QString& key, const QString& value) {
        setting(section, key, value);
    }
    // Opens a page file holding text (line breaks "\n" written as CR LF).
    PageEditor* openPage(const QString& relative, const QString& text);
};

// Starts a fresh test environment before every slot, so settings, files, boxes and recorded help
// topics do not leak from one test into the next.
void WizardDialogsTest::init() {
    beginTest();
}

// Tears down the environment that beginTest set up after every slot.
void WizardDialogsTest::cleanup() {
    endTest();
}

// Creates any missing folders first, then fills a 16×16 image with one colour; QImage::save picks
// the format from the extension, so "Fond.jpg" is written as a JPEG, which is why the colour
// checks use near().
QString WizardDialogsTest::writePicture(const QString& relative, const QColor& colour) {
    const QString full = path(relative);
    QDir().mkpath(QFileInfo(full).absolutePath());
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(colour);
    return image.save(full) ? full : QString();
}

// The page is written with CR LF breaks and then opened through the documents list;
// window()->editor() returns the active editor, which is the page just opened. Later comparisons
// use "\n" only, so the editor is expected to present CR LF as "\n".
PageEditor* WizardDialogsTest::openPage(const QString& relative, const QString& text) {
    const QString file = write(relative, QString(text).replace("\n", "\r\n").toUtf8());
    window()->documents().openFile(file);
    return window()->editor();
}

// ---------------------------------------------------------------------------------------------
// New page and page properties

void WizardDialogsTest::newPageFromTheDialog() {
    // Both settings are written before start() so the dialog's opening title and address come from
    // them; titleAtStart and emailAtStart check exactly that.
    setSetting("WEB", "nom", "Les jardins");
    setSetting("options", "Email", "moi@site.fr");
    MainWindow* w = start();
    // The command must be available even with no page open, since it creates the first one.
    QVERIFY(w->command("fileNewPage")->isEnabled());

    QStringList tabs;
    QString titleAtStart, emailAtStart, fontFace, sampleFamily;
    bool otherShown = false, otherHiddenElsewhere = true, browserFontUnticked = false,
         redirectionTicked = false, itemInItsFont = false;
    QColor previewBackground;
    // Assertions are kept out of the handler because the QTest macros only return from the lambda,
    // which would leave the dialog open; everything is captured by reference and checked after
    // trigger() returns.
    onNextModal("TForm6", [&](QWidget* d) {
        tabs = tabTexts(child<QTabWidget>(d, "tabs"));
        titleAtStart = child<QLineEdit>(d, "titleEdit")->text();
        emailAtStart = child<QLineEdit>(d, "emailEdit")->text();
        type(child<QLineEdit>(d, "titleEdit"), "Accueil");
        type(child<QLineEdit>(d, "emailEdit"), "auteur@site.fr");
        type(child<QLineEdit>(d, "descriptionEdit"), "Mon jardin");
        type(child<QLineEdit>(d, "keywordsEdit"), "jardin,fleurs");

        // Choosing a background colour is expected to show only backgroundOtherLabel; the loop
        // below confirms that the four other markers stay hidden.
        pickColour(env->modals, child<QPushButton>(d, "backgroundColourButton"), QColor(0x33, 0x66, 0x99));
        otherShown = !child<QLabel>(d, "backgroundOtherLabel")->isHidden();
        for (const char* other :
             {"textOtherLabel", "linkOtherLabel", "activeLinkOtherLabel", "visitedLinkOtherLabel"})
            otherHiddenElsewhere = otherHiddenElsewhere && child<QLabel>(d, other)->isHidden();
        auto* tabWidget = child<QTabWidget>(d, "tabs");
        // The colours tab is made current before the preview is grabbed, so the sample is taken
        // from the preview as the user would see it; 0x33, 0x66, 0x99 later appears as
        // bgcolor="#336699".
        tabWidget->setCurrentWidget(child<QWidget>(d, "coloursTab"));
        previewBackground = pixel(child<QWidget>(d, "colourPreview"));

        tabWidget->setCurrentWidget(child<QWidget>(d, "fontTab"));
        auto* fonts = child<QListWidget>(d, "fontList");
        // The guard avoids calling item(0) on an empty list; an empty font list then fails with
        // "no font installed" instead of crashing.
        if (fonts->count() > 0) {
            fonts->item(0)->setSelected(true);
            fontFace = fonts->item(0)->text();
            // Each list entry is expected to be drawn in its own face, and the sample label is
            // expected to follow the selected font.
            itemInItsFont = fonts->item(0)->font().family() == fontFace;
        }
        // Selecting a font from the list is expected to untick browserFontBox on its own, without
        // the test touching it.
        browserFontUnticked = !child<QCheckBox>(d, "browserFontBox")->isChecked();
        sampleFamily = child<QLabel>(d, "fontSample")->font().family();
        // Size 5 becomes the size=5 attribute in the expected font tag.
        child<QSpinBox>(d, "fontSizeBox")->setValue(5);

        // Only the address is typed; redirectionBox is expected to become ticked by that alone,
        // and with delay 5 the page gets content="5;url=suite.htm".
        type(child<QLineEdit>(d, "redirectionAddressEdit"), "suite.htm");
        redirectionTicked = child<QCheckBox>(d, "redirectionBox")->isChecked();
        child<QSpinBox>(d, "redirectionDelayBox")->setValue(5);
        child<QPushButton>(d, "okButton")->click();
    });
    // trigger() blocks inside the dialog until the handler presses OK, so every captured value is
    // set once it returns.
    w->command("fileNewPage")->trigger();

    // A new page shows four tabs including the font tab; an existing page shows only three (see
    // propertiesRewriteThePageInPlace).
    QCOMPARE(tabs, QStringList({"Généralités", "Couleurs", "Police", "Fonctions avancées"}));
    QCOMPARE(titleAtStart, QString("Les jardins"));
    QCOMPARE(emailAtStart, QString("moi@site.fr"));
    QVERIFY(otherShown);
    QVERIFY(otherHiddenElsewhere);
    QCOMPARE(previewBackground, QColor(0x33, 0x66, 0x99));
    QVERIFY2(!fontFace.isEmpty(), "no font installed");
    QVERIFY(itemInItsFont);
    QVERIFY(browserFontUnticked);
    QCOMPARE(sampleFamily, fontFace);
    QVERIFY(redirectionTicked);

    QCOMPARE(w->documents().count(), 1);
    QCOMPARE(w->documents().tabs()->tabText(0), QString("sans nom"));
    // The creation date is formatted with the running locale's short format, so the expected
    // header matches under whatever locale the test runs.
    const QString today = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
    const QStringList expected{
        "<!-- Editeur Tramelle",
        "   Date de creation : " + today + "-->",
        "<html>",
        "<head>",
        "<title>Accueil</title>",
        "<link rev=\"made\" href=\"mailto:auteur@site.fr\">",
        "<meta name=\"description\" content=\"Mon jardin\">",
        "<meta name=\"keywords\" content=\"jardin,fleurs\">",
        "<meta http-equiv=\"Refresh\" content=\"5;url=suite.htm\">",
        "<meta name=\"generator\" content=\"Tramelle 4.1\">",
        "</head>",
        "<body bgcolor=\"#336699\">",
        "<font face=\"" + fontFace + "\" size=5>",
        "",
        "",
        "</font>",
        "</body>",
        "</html>",
        "",
    };
    PageEditor* editor = w->editor();
    QCOMPARE(editor->wholeText().split('\n'), expected);
    // Four lines up from the end: the second empty line, just above "</font>".
    QCOMPARE(editor->caretColumnLine(), qMakePair(1, 15));
    // The freshly generated page is not marked as changed even though the editor holds text.
    QVERIFY(!w->documents().isChanged(w->documents().active()));
    // Confirming with OK writes the address typed in the dialog back to options/Email;
    // newPageCancelled checks that cancelling does not.
    QCOMPARE(setting("options", "Email"), QString("auteur@site.fr"));
}

// Both ways out of the dialog, the cancel button and closing the window, must create no page and
// leave the stored address as it was.
void WizardDialogsTest::newPageCancelled() {
    setSetting("options", "Email", "moi@site.fr");
    MainWindow* w = start();
    onNextModal("TForm6", [](QWidget* d) {
        type(child<QLineEdit>(d, "emailEdit"), "autre@site.fr");
        child<QPushButton>(d, "cancelButton")->click();
    });
    w->command("fileNewPage")->trigger();
    // close() stands for dismissing the dialog from its title bar rather than through a button.
    onNextModal("TForm6", [](QWidget* d) { d->close(); });
    w->command("fileNewPage")->trigger();
    QCOMPARE(w->documents().count(), 0);
    QCOMPARE(setting("options", "Email"), QString("moi@site.fr"));
}

// Every field is changed first, so the default button must reset each one: the title is emptied,
// but the address returns to the stored setting, the font to "Ms Sans Serif" at size 3, and the
// delay to 0.
void WizardDialogsTest::defaultButtonRestoresEverything() {
    setSetting("options", "Email", "moi@site.fr");
    MainWindow* w = start();
    bool markersHidden = true, browserFont = false, noBackground = false, redirection = true;
    QString email, title, sampleFamily;
    int size = 0, delay = -1;
    onNextModal("TForm6", [&](QWidget* d) {
        type(child<QLineEdit>(d, "titleEdit"), "Titre");
        type(child<QLineEdit>(d, "emailEdit"), "autre@site.fr");
        type(child<QLineEdit>(d, "pictureEdit"), "fond.gif");
        child<QCheckBox>(d, "fixedBackgroundBox")->setChecked(true);
        pickColour(env->modals, child<QPushButton>(d, "textSwatch"), Qt::green);
        pickColour(env->modals, child<QPushButton>(d, "visitedLinkColourButton"), Qt::gray);
        child<QTabWidget>(d, "tabs")->setCurrentWidget(child<QWidget>(d, "fontTab"));
        auto* fonts = child<QListWidget>(d, "fontList");
        if (fonts->count() > 0)
            fonts->item(fonts->count() - 1)->setSelected(true);
        child<QSpinBox>(d, "fontSizeBox")->setValue(6);
        type(child<QLineEdit>(d, "redirectionAddressEdit"), "ailleurs.htm");
        child<QSpinBox>(d, "redirectionDelayBox")->setValue(9);

        child<QPushButton>(d, "defaultButton")->click();
        // All five "other" markers must be hidden again after the reset, including the ones shown
        // by the two colours just picked.
        for (const char* other : {"backgroundOtherLabel", "textOtherLabel", "linkOtherLabel",
                                  "activeLinkOtherLabel", "visitedLinkOtherLabel"})
            markersHidden = markersHidden && child<QLabel>(d, other)->isHidden();
        title = child<QLineEdit>(d, "titleEdit")->text();
        email = child<QLineEdit>(d, "emailEdit")->text();
        noBackground = child<QCheckBox>(d, "noBackgroundBox")->isChecked();
        browserFont = child<QCheckBox>(d, "browserFontBox")->isChecked();
        sampleFamily = child<QLabel>(d, "fontSample")->font().family();
        size = child<QSpinBox>(d, "fontSizeBox")->value();
        redirection = child<QCheckBox>(d, "redirectionBox")->isChecked();
        delay = child<QSpinBox>(d, "redirectionDelayBox")->value();
        child<QPushButton>(d, "okButton")->click();
    });
    w->command("fileNewPage")->trigger();
    QVERIFY(markersHidden);
    QCOMPARE(title, QString());
    QCOMPARE(email, QString("moi@site.fr"));
    QVERIFY(noBackground);
    QVERIFY(browserFont);
    QCOMPARE(sampleFamily, QString("Ms Sans Serif"));
    QCOMPARE(size, 3);
    QVERIFY(!redirection);
    QCOMPARE(delay, 0);
    // Nothing chosen any more: the bare skeleton with the author's address.
    const QString text = w->editor()->wholeText();
    QVERIFY2(text.contains("\n<link rev=\"made\" href=\"mailto:moi@site.fr\">\n<meta name=\"generator\" "
                           "content=\"Tramelle 4.1\">\n</head>\n<body>\n\n\n</body>\n</html>\n"),
             qPrintable(text));
}

// A real red JPEG and a file that only starts with a GIF header are prepared, so both a valid and
// an unreadable pick go through the same browse button.
void WizardDialogsTest::backgroundPicture() {
    MainWindow* w = start();
    const QString red = writePicture("images/Fond.jpg", Qt::red);
    const QString broken = write("images/casse.gif", "GIF89a pas vraiment une image");
    // writePicture returns an empty string on failure, so this stops the test before any browse
    // uses a bad path.
    QVERIFY(!red.isEmpty());
    QString field, fieldAfterUntick;
    bool noBackgroundAfterBrowse = true, noBackgroundAfterUntick = false;
    QColor withPicture, withoutPicture, withAbsentPicture;
    onNextModal("TForm6", [&](QWidget* d) {
        auto* tabs = child<QTabWidget>(d, "tabs");
        auto* picture = child<QLineEdit>(d, "pictureEdit");
        auto* noBackground = child<QCheckBox>(d, "noBackgroundBox");
        auto* preview = child<QWidget>(d, "colourPreview");
        // Each browse consumes one queued answer, so a fresh answer is queued before every click
        // on the browse button.
        answerNextOpenDialog({red});
        child<QToolButton>(d, "browsePictureButton")->click();
        field = picture->text();
        noBackgroundAfterBrowse = noBackground->isChecked();
        tabs->setCurrentWidget(child<QWidget>(d, "coloursTab"));
        withPicture = pixel(preview);
        // Ticking noBackgroundBox is expected to empty the picture field and return the preview to
        // plain white.
        noBackground->setChecked(true);
        fieldAfterUntick = picture->text();
        noBackgroundAfterUntick = noBackground->isChecked();
        withoutPicture = pixel(preview);

        // The invalid GIF raises a warning box, answered Ok here; it is the only box in this test,
        // which is why exactly one is expected afterwards.
        answerNextOpenDialog({broken});
        platform::answerNextBox(BoxAnswer::Ok);
        child<QToolButton>(d, "browsePictureButton")->click();

        // A name that leads to no file shows no picture.
        answerNextOpenDialog({red});
        child<QToolButton>(d, "browsePictureButton")->click();
        // The picture field is on the general tab and the preview on the colours tab, so the test
        // switches tabs to type and then again to sample.
        tabs->setCurrentWidget(child<QWidget>(d, "generalTab"));
        type(picture, "absent.jpg");
        tabs->setCurrentWidget(child<QWidget>(d, "coloursTab"));
        withAbsentPicture = pixel(preview);

        // The final pick with fixedBackgroundBox ticked gives background="Fond.jpg"
        // bgproperties=fixed; with no colour chosen, no bgcolor is written.
        answerNextOpenDialog({red});
        child<QToolButton>(d, "browsePictureButton")->click();
        child<QCheckBox>(d, "fixedBackgroundBox")->setChecked(true);
        child<QPushButton>(d, "okButton")->click();
    });
    w->command("fileNewPage")->trigger();

    // The filter is recorded in its "description|patterns" form, with the patterns in upper case.
    QCOMPARE(lastFileDialogRequest().pipeFilter,
             QString("GIF and JPG pictures (*.gif;*.jpg)|*.GIF;*.JPG;*.JPEG"));
    // A page with no folder yet links the bare name.
    QCOMPARE(field, QString("Fond.jpg"));
    QVERIFY(!noBackgroundAfterBrowse);
    QVERIFY2(near(withPicture, Qt::red), qPrintable(withPicture.name()));
    QCOMPARE(fieldAfterUntick, QString());
    QVERIFY(noBackgroundAfterUntick);
    QCOMPARE(withoutPicture, QColor(Qt::white));
    QCOMPARE(withAbsentPicture, QColor(Qt::white));
    // Only the broken GIF produced a box; the valid browses and the absent name produced none.
    QCOMPARE(boxes().size(), 1);
    QCOMPARE(boxes()[0].kind, platform::BoxKind::Warning);
    QCOMPARE(boxes()[0].text, QString("Image GIF invalide"));
    QVERIFY(w->editor()->wholeText().contains("\n<body background=\"Fond.jpg\" bgproperties=fixed>\n"));
}

void WizardDialogsTest::propertiesRewriteThePageInPlace() {
    MainWindow* w = start();
    const QString original = QStringLiteral(
        "<html>\n<head>\n<title>Ancien titre</title>\n<meta http-equiv=\"Refresh\" "
        "content=\"5;url=suite.htm\">\n"
        "</head>\n<body bgcolor=\"#FFFFCC\">\n<p>Texte</p>\n</body>\n</html>\n");
    // The page lies in site/pages and the picture in site/images, so the browsed picture is
    // expected as "../images/Fond.jpg".
    PageEditor* editor = openPage("site/pages/a.htm", original);
    const QString picture = writePicture("site/images/Fond.jpg", Qt::blue);
    // The caret is placed inside "<html>"; after the rewrite it is expected just after the body
    // tag, at the "\n" before "<p>Texte".
    editor->setCaretOffset(3);

    // Cancelled: nothing changes.
    QStringList tabs;
    onNextModal("TForm6", [&](QWidget* d) {
        tabs = tabTexts(child<QTabWidget>(d, "tabs"));
        child<QPushButton>(d, "cancelButton")->click();
    });
    w->command("pageProperties")->trigger();
    // An existing page shows no font tab, and a cancelled dialog leaves both the text and the undo
    // history untouched.
    QCOMPARE(tabs, QStringList({"Généralités", "Couleurs", "Fonctions avancées"}));
    QCOMPARE(editor->wholeText(), original);
    QVERIFY(!editor->isUndoAvailable());

    QString title, address, field;
    QColor fond, swatchPreview, picturePreview;
    // textMarked starts true, so the later check proves the marker was actually read as hidden
    // rather than left at its initial value.
    bool fondMarked = false, textMarked = true, redirection = false;
    int delay = 0;
    onNextModal("TForm6", [&](QWidget* d) {
        title = child<QLineEdit>(d, "titleEdit")->text();
        address = child<QLineEdit>(d, "redirectionAddressEdit")->text();
        redirection = child<QCheckBox>(d, "redirectionBox")->isChecked();
        delay = child<QSpinBox>(d, "redirectionDelayBox")->value();
        // The page carries bgcolor but no text attribute, so only the background marker is
        // expected to show, and both the swatch and the preview read #FFFFCC.
        fondMarked = !child<QLabel>(d, "backgroundOtherLabel")->isHidden();
        textMarked = !child<QLabel>(d, "textOtherLabel")->isHidden();
        auto* tabWidget = child<QTabWidget>(d, "tabs");
        tabWidget->setCurrentWidget(child<QWidget>(d, "coloursTab"));
        swatchPreview = pixel(child<QWidget>(d, "colourPreview"));
        fond = pixel(child<QWidget>(d, "backgroundSwatch"));

        type(child<QLineEdit>(d, "titleEdit"), "Nouveau");
        pickColour(env->modals, child<QPushButton>(d, "textColourButton"), QColor(0x11, 0x22, 0x33));
        type(child<QLineEdit>(d, "redirectionAddressEdit"), "fin.htm");
        child<QSpinBox>(d, "redirectionDelayBox")->setValue(10);
        tabWidget->setCurrentWidget(child<QWidget>(d, "generalTab"));
        answerNextOpenDialog({picture});
        child<QToolButton>(d, "browsePictureButton")->click();
        field = child<QLineEdit>(d, "pictureEdit")->text();
        tabWidget->setCurrentWidget(child<QWidget>(d, "coloursTab"));
        picturePreview = pixel(child<QWidget>(d, "colourPreview"));
        child<QPushButton>(d, "okButton")->click();
    });
    w->command("pageProperties")->trigger();

    QCOMPARE(title, QString("Ancien titre"));
    QCOMPARE(address, QString("suite.htm"));
    QVERIFY(redirection);
    QCOMPARE(delay, 5);
    QVERIFY(fondMarked);
    QVERIFY(!textMarked);
    QCOMPARE(swatchPreview, QColor(0xFF, 0xFF, 0xCC));
    QCOMPARE(fond, QColor(0xFF, 0xFF, 0xCC));
    QCOMPARE(field, QString("../images/Fond.jpg"));
    QVERIFY2(near(picturePreview, Qt::blue), qPrintable(picturePreview.name()));

    // The rewritten body tag lists alink, text, vlink, link, background and bgcolor in that order;
    // the three link colours appear with their default values although only the text colour was
    // picked.
    const QString expected = QStringLiteral(
        "<html>\n<head>\n<title>Nouveau</title>\n<meta http-equiv=\"Refresh\" content=\"10;url=fin.htm\">\n"
        "</head>\n<body alink=\"#FF0000\" text=\"#112233\" vlink=\"#800080\" link=\"#0000FF\" "
        "background=\"../images/Fond.jpg\" bgcolor=\"#FFFFCC\">\n<p>Texte</p>\n</body>\n</html>\n");
    QCOMPARE(editor->wholeText(), expected);
    QCOMPARE(editor->caretOffset(), int(expected.indexOf("\n<p>Texte")));
    // The whole rewrite is one step back.
    QVERIFY(w->documents().isChanged(w->documents().active()));
    // One undo restores the original page exactly, so the whole rewrite is recorded as a single
    // step.
    editor->undo();
    QCOMPARE(editor->wholeText(), original);
}

// With neither head nor body, a head is inserted straight after "<html>" on the same line,
// keywords before title; the black background is chosen but no bgcolor appears because there is no
// body tag.
void WizardDialogsTest::propertiesOfAPageWithoutBodyOrHead() {
    MainWindow* w = start();
    PageEditor* editor = openPage("seule.htm", "<html>\n</html>\n");
    onNextModal("TForm6", [this](QWidget* d) {
        type(child<QLineEdit>(d, "titleEdit"), "Seule");
        type(child<QLineEdit>(d, "keywordsEdit"), "a,b");
        pickColour(env->modals, child<QPushButton>(d, "backgroundColourButton"), Qt::black);
        child<QPushButton>(d, "okButton")->click();
    });
    w->command("pageProperties")->trigger();
    QCOMPARE(editor->wholeText(), QString("<html><head>\n<meta name=\"keywords\" "
                                          "content=\"a,b\">\n<title>Seule</title>\n</head>\n</html>\n"));
}

// Each of the three dialogs is opened in turn, its help button pressed and then cancelled; the
// topics must be recorded in that order and the page must stay unchanged.
void WizardDialogsTest::helpButtons() {
    MainWindow* w = start();
    openPage("a.htm", "x\n");
    const struct {
        const char* command;
        const char* form;
        const char* topic;
    } dialogs[] = {{"pageProperties", "TForm6", "proprietes_page.htm"},
                   {"pageExternalLink", "TForm2", "liens_externes.htm"},
                   {"pageInternalLink", "TForm19", "liens_internes.htm"}};
    for (const auto& d : dialogs) {
        // The expected topic is announced before each dialog is opened, since the help request
        // happens inside the modal handler.
        test_support::EditorWindow::expectHelp(d.topic);
        onNextModal(d.form, [](QWidget* dialog) {
            child<QPushButton>(dialog, "helpButton")->click();
            child<QPushButton>(dialog, "cancelButton")->click();
        });
        w->command(d.command)->trigger();
    }
    QCOMPARE(env->helpTopics, QStringList({"proprietes_page.htm", "liens_externes.htm", "liens_internes.htm"}));
    QCOMPARE(w->editor()->wholeText(), QString("x\n"));
}

// ---------------------------------------------------------------------------------------------
// Links

void WizardDialogsTest::externalLinkAroundSelectionAndAtCaret() {
    MainWindow* w = start();
    PageEditor* editor = openPage("a.htm", "Accueil\n");
    // Offsets 0 to 7 select "Accueil", which becomes the text of the link.
    editor->setSelectionOffsets(0, 7);

    bool localAtStart = false, browseAtStart = false, targetDisabled = false, targetEditableAgain = false;
    QString targetText, targetAfterNone;
    onNextModal("TForm2", [&](QWidget* d) {
        localAtStart = child<QRadioButton>(d, "localButton")->isChecked();
        browseAtStart = child<QToolButton>(d, "browseButton")->isEnabled();
        QTest::keyClicks(child<QComboBox>(d, "linkCombo")->lineEdit(), "page2.htm");
        child<QTabWidget>(d, "tabs")->setCurrentWidget(child<QWidget>(d, "targetTab"));
        // Self and then none are clicked: none is expected to empty the target and make it
        // editable again, while blank fills in "_blank" and disables the field.
        child<QRadioButton>(d, "selfTargetButton")->click();
        child<QRadioButton>(d, "noTargetButton")->click();
        targetAfterNone = child<QLineEdit>(d, "targetEdit")->text();
        targetEditableAgain = child<QLineEdit>(d, "targetEdit")->isEnabled();
        child<QRadioButton>(d, "blankTargetButton")->click();
        targetText = child<QLineEdit>(d, "targetEdit")->text();
        targetDisabled = !child<QLineEdit>(d, "targetEdit")->isEnabled();
        child<QPushButton>(d, "okButton")->click();
    });
    w->command("pageExternalLink")->trigger();
    QVERIFY(localAtStart);
    QVERIFY(browseAtStart);
    QCOMPARE(targetAfterNone, QString());
    QVERIFY(targetEditableAgain);
    QCOMPARE(targetText, QString("_blank"));
    QVERIFY(targetDisabled);
    QCOMPARE(editor->wholeText(), QString("<a href=\"page2.htm\" target=\"_blank\">Accueil</a>\n"));

    // Opened again, everything starts afresh: no target unless chosen again.
    editor->setCaretOffset(int(editor->wholeText().size()));
    // The "?" values only change if the handler runs, so empty results prove that the fields were
    // reset rather than never read.
    QString linkAtStart = "?", targetAtStart = "?";
    onNextModal("TForm2", [&](QWidget* d) {
        linkAtStart = child<QComboBox>(d, "linkCombo")->currentText();
        targetAtStart = child<QLineEdit>(d, "targetEdit")->text();
        QTest::keyClicks(child<QComboBox>(d, "linkCombo")->lineEdit(), "page3.htm");
        child<QPushButton>(d, "okButton")->click();
    });
    w->command("pageExternalLink")->trigger();
    QCOMPARE(linkAtStart, QString());
    QCOMPARE(targetAtStart, QString());
    const QString text = editor->wholeText();
    QCOMPARE(text,
             QString("<a href=\"page2.htm\" target=\"_blank\">Accueil</a>\n<a href=\"page3.htm\"></a>"));
    // Subtracting 4, the length of "</a>", puts the caret between the tags of the new empty link.
    QCOMPARE(editor->caretOffset(), int(text.size()) - 4);

    // Cancelled: nothing.
    onNextModal("TForm2", [](QWidget* d) {
        QTest::keyClicks(child<QComboBox>(d, "linkCombo")->lineEdit(), "x.htm");
        child<QPushButton>(d, "cancelButton")->click();
    });
    w->command("pageExternalLink")->trigger();
    QCOMPARE(editor->wholeText(), text);
}

void WizardDialogsTest::protocolButtonsSwapPrefixes() {
    MainWindow* w = start();
    openPage("a.htm", "x");
    QStringList texts;
    QList<bool> browseEnabled;
    onNextModal("TForm2", [&](QWidget* d) {
        auto* combo = child<QComboBox>(d, "linkCombo");
        auto* browse = child<QToolButton>(d, "browseButton");
        QTest::keyClicks(combo->lineEdit(), "HTTP://serveur/a");
        for (const char* button :
             {"ftpButton", "emailButton", "newsButton", "fileButton", "localButton", "webButton"}) {
            child<QRadioButton>(d, button)->click();
            texts << combo->currentText();
            browseEnabled << browse->isEnabled();
        }
        child<QPushButton>(d, "okButton")->click();
    });
    w->command("pageExternalLink")->trigger();
    QCOMPARE(texts, QStringList({"ftp://serveur/a", "mailto:serveur/a", "news:serveur/a", "file://serveur/a",
                                 "", "http://"}));
    QCOMPARE(browseEnabled, QList<bool>({false, false, false, false, true, false}));
    // The link is inserted at the start, before "x", with nothing inside it.
    QCOMPARE(w->editor()->wholeText(), QString("<a href=\"http://\"></a>x"));
}

void WizardDialogsTest::browsedFileGivesARelativeLink() {
    MainWindow* w = start();
    PageEditor* editor = openPage("site/pages/a.htm", "");
    // The file only needs to exist; the link dialog is not expected to check its contents, and no
    // box appears.
    const QString logo = write("site/Images/Logo.gif", "GIF89a");
    QString link;
    onNextModal("TForm2", [&](QWidget* d) {
        answerNextOpenDialog({logo});
        child<QToolButton>(d, "browseButton")->click();
        link = child<QComboBox>(d, "linkCombo")->currentText();
        child<QPushButton>(d, "okButton")->click();
    });
    w->command("pageExternalLink")->trigger();
    // The relative path keeps the folder's capital letter: from site/pages, "Images/Logo.gif" in
    // site becomes "../Images/Logo.gif".
    QCOMPARE(link, QString("../Images/Logo.gif"));
    QCOMPARE(editor->wholeText(), QString("<a href=\"../Images/Logo.gif\"></a>"));
    QVERIFY(boxes().isEmpty());

    // An untitled page is first offered a save; declined, the link is the bare name.
    w->documents().addDocument(kUntitled, kUntitled);
    onNextModal("TForm2", [&](QWidget* d) {
        answerNextOpenDialog({logo});
        // The queued No answers the offer to save first; declined, the link falls back to the bare
        // file name.
        platform::answerNextBox(BoxAnswer::No);
        child<QToolButton>(d, "browseButton")->click();
        link = child<QComboBox>(d, "linkCombo")->currentText();
        child<QPushButton>(d, "okButton")->click();
    });
    w->command("pageExternalLink")->trigger();
    QCOMPARE(link, QString("Logo.gif"));
    QCOMPARE(boxes().size(), 1);
    QVERIFY(boxes()[0].text.startsWith("Il est recommandé d'enregistrer votre page HTML"));
    QCOMPARE(boxes()[0].buttons, platform::BoxButtons::YesNo);
}

void WizardDialogsTest::internalLinkWrapsTheChosenLine() {
    MainWindow* w = start();
    // The third line is 308 characters long, far wider than the list, to check horizontal
    // scrolling.
    const QString longLine = "Fin " + QString(300, u'x') + " fin";
    PageEditor* editor = openPage("a.htm", "Titre\nRetour\n" + longLine + "\n");
    // "Titre\n" is 6 characters, so offsets 6 to 12 cover exactly "Retour".
    editor->setSelectionOffsets(6, 12);  // "Retour"
    QCOMPARE(editor->selectedText(), QString("Retour"));
    bool hiddenAtStart = false, shownWithName = false, longLineScrolls = false;
    QStringList entries;
    onNextModal("TForm19", [&](QWidget* d) {
        auto* group = child<QWidget>(d, "lineGroup");
        auto* list = child<QListWidget>(d, "lineList");
        // The line list's group is expected to stay hidden until an anchor name is typed.
        hiddenAtStart = group->isHidden();
        for (int i = 0; i < list->count(); ++i) entries << list->item(i)->text();
        QTest::keyClicks(child<QLineEdit>(d, "anchorNameEdit"), "haut");
        shownWithName = !group->isHidden();
        // A line longer than the list, after short ones, can be scrolled to its end.
        QApplication::processEvents();
        // The end of the long line is reachable when the maximum scroll position is at least the
        // text width minus the visible width.
        longLineScrolls = list->horizontalScrollBar()->maximum() >=
                          list->fontMetrics().horizontalAdvance(longLine) - list->viewport()->width();
        list->item(0)->setSelected(true);
        child<QPushButton>(d, "okButton")->click();
    });
    w->command("pageInternalLink")->trigger();
    QVERIFY(hiddenAtStart);
    QVERIFY(shownWithName);
    QVERIFY(longLineScrolls);
    QCOMPARE(entries, QStringList({"Titre", "Retour", longLine}));
    QCOMPARE(editor->wholeText(),
             "<a name=\"haut\">\nTitre\n</a>\n<a href=\"#haut\">Retour</a>\n" + longLine + "\n");
}

void WizardDialogsTest::internalLinkCases() {
    struct Case {
        const char* name;
        const char* page;
        int selectionStart, selectionEnd;
        const char* anchor;
        int line;  // -1: none chosen
        bool confirm;
        const char* expected;
    };
    const Case cases[] = {
        {"selection over several lines", "A\nB\nC\nD\n", 2, 5, "x", 3, true,
         "A\n<a href=\"#x\">B\nC</a>\n<a name=\"x\">\nD\n</a>\n"},
        {"last line without a line break", "A\nB", 0, 0, "y", 1, true,
         "<a href=\"#y\"></a>A\n<a name=\"y\">\nB\n</a>"},
        {"no line chosen", "A\nB\n", 2, 3, "bas", -1, true, "A\n<a href=\"#bas\">B</a>\n"},
        {"empty name", "A\nB\n", 2, 3, "", 0, true, "A\nB\n"},
        {"cancelled", "A\nB\n", 2, 3, "z", 0, false, "A\nB\n"},
    };
    MainWindow* w = start();
    for (const Case& c : cases) {
        // Each case opens its own file named after the case, so each runs in a new active editor
        // with untouched text.
        PageEditor* editor = openPage(QString("%1.htm").arg(c.name), c.page);
        editor->setSelectionOffsets(c.selectionStart, c.selectionEnd);
        // Capturing c by reference works because trigger() runs the handler before the loop
        // iteration ends.
        onNextModal("TForm19", [&c](QWidget* d) {
            QTest::keyClicks(child<QLineEdit>(d, "anchorNameEdit"), c.anchor);
            if (c.line >= 0)
                child<QListWidget>(d, "lineList")->item(c.line)->setSelected(true);
            child<QPushButton>(d, c.confirm ? "okButton" : "cancelButton")->click();
        });
        w->command("pageInternalLink")->trigger();
        // The message names the failing case and shows the actual text, since all cases share one
        // slot.
        QVERIFY2(editor->wholeText() == QString::fromLatin1(c.expected),
                 qPrintable(QString("%1: %2").arg(c.name, editor->wholeText())));
    }
}

// The moc include is needed because the Q_OBJECT class is declared in this source file; QTEST_MAIN
// provides the entry point that runs every slot.
QTEST_MAIN(WizardDialogsTest)
#include "wizard_dialogs_test.moc"
