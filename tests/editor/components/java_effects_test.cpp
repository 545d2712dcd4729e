// The text effects wizard as a user drives it, offscreen: the real window and editor control, the
// applet's files seeded in the program folder and copied beside the page, the preview page played
// by the embedded web engine through the banner script.
#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QtTest>

#include "components/javaeffects.h"
#include "editortest.h"
#include "platform/messagebox.h"
#include "platform/paths.h"
#include "shell/documents.h"
#include "shell/mainwindow.h"
#include "shell/pageeditor.h"

using namespace shell;
using namespace components;

namespace {

// Looks up a descendant widget by object name and type, and aborts the whole test run with qFatal
// when it is missing, so a renamed widget fails loudly at once instead of handing a null pointer
// to the caller.
template <typename T>
T* child(QWidget* parent, const char* name) {
    T* found = parent->findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no %s named %s", T::staticMetaObject.className(), name);
    return found;
}

void click(QWidget* wizard, const char* name) {
    child<QPushButton>(wizard, name)->click();
}

// runJavaScript answers asynchronously, so the callback stores the result and raises done while
// qWaitFor spins the event loop for up to 20 s. On timeout the string "(no answer)" is returned,
// so a later comparison fails with a readable value instead of hanging.
QVariant run(QWebEnginePage* page, const QString& script) {
    QVariant answer;
    bool done = false;
    page->runJavaScript(script, [&](const QVariant& result) {
        answer = result;
        done = true;
    });
    if (!QTest::qWaitFor([&] { return done; }, 20000))
        return QStringLiteral("(no answer)");
    return answer;
}

}  // namespace

class JavaEffectsTest : public test_support::EditorTestCase {
    Q_OBJECT
private slots:
    // Seeding the program folder puts the applet's files under platform::programFolder() +
    // "effets/", which the wizard copies and the tests compare against.
    void init() { beginTest(test_support::Sandbox::Seed::ProgramFolder); }
    void cleanup() { endTest(); }
    void untitledPageAsksFirst();
    void messagesAnimatedPreviewedAndInserted();
    void missingAppletIsReported();

private:
    // The page is written with CRLF line breaks, but the expected texts below use "\n", because
    // that is how the editor holds it.
    PageEditor* openPage() {
        start();
        window()->documents().openFile(write("site/page.htm", "<html><body>\r\n</body></html>\r\n"));
        return window()->editor();
    }
    // The handler for "TForm50" is registered before the command fires, because the wizard is
    // modal and blocks until closed. QVERIFY(shown) catches a command that returns without opening
    // it.
    void runWizard(const std::function<void(QWidget*)>& act) {
        bool shown = false;
        onNextModal("TForm50", [&](QWidget* wizard) {
            shown = true;
            act(wizard);
        });
        window()->command("pageJavaEffects")->trigger();
        QVERIFY(shown);
    }
};

// With the document still named "sans nom", the command first shows one OK/Cancel box. The queued
// Cancel answers it, and the editor text must stay exactly as before.
void JavaEffectsTest::untitledPageAsksFirst() {
    start();
    window()->documents().addDocument("sans nom", "sans nom");
    const QString before = window()->editor()->wholeText();
    platform::answerNextBox(platform::BoxAnswer::Cancel);
    window()->command("pageJavaEffects")->trigger();
    QCOMPARE(boxes().size(), 1);
    QVERIFY(boxes().first().text.startsWith(
        "Il est recommandé d'enregistrer votre page HTML encore \"sans nom\""));
    QCOMPARE(boxes().first().buttons, platform::BoxButtons::OkCancel);
    QCOMPARE(window()->editor()->wholeText(), before);
}

// The option is set before the page opens, so the window reads it from the start.
void JavaEffectsTest::messagesAnimatedPreviewedAndInserted() {
    setting("options", "nav_interne", "2");
    PageEditor* page = openPage();
    // The caret goes just before "</body>", which is why the expected text below has the applet
    // between "<html><body>\n" and "</body>".
    page->setCaretOffset(int(page->wholeText().indexOf("</body>")));
    QString banners, canvas;
    runWizard([&](QWidget* wizard) {
        QCOMPARE(wizard->windowTitle(), QString("Effets spéciaux (JAVA) de Tramelle "));
        auto* list = child<QTreeWidget>(wizard, "messageList");
        QCOMPARE(list->topLevelItemCount(), 1);
        QCOMPARE(list->topLevelItem(0)->text(0), QString("(Votre texte ici...)"));
        // The only message cannot be removed: the banner takes its defaults from it.
        QVERIFY(!child<QPushButton>(wizard, "removeButton")->isEnabled());
        // Two clicks on add give three messages. The second is renamed "Salut" and given size 20,
        // then the third is selected and removed, leaving two.
        click(wizard, "addButton");
        click(wizard, "addButton");
        QCOMPARE(list->topLevelItemCount(), 3);
        list->topLevelItem(1)->setText(0, "Salut");
        list->setCurrentItem(list->topLevelItem(1));
        child<QSpinBox>(wizard, "sizeSpin")->setValue(20);
        list->topLevelItem(2)->setText(0, "Fin");
        list->setCurrentItem(list->topLevelItem(2));
        click(wizard, "removeButton");
        QCOMPARE(list->topLevelItemCount(), 2);

        // The second page lists the same messages. The first message starts on "Zoom avant",
        // matching the default enter keyword zoomIn.
        click(wizard, "nextButton");
        auto* animations = child<QTreeWidget>(wizard, "animationList");
        QCOMPARE(animations->topLevelItem(1)->text(0), QString("Salut"));
        QCOMPARE(child<QComboBox>(wizard, "enterCombo")->currentText(), QString("Zoom avant"));
        animations->setCurrentItem(animations->topLevelItem(1));
        // Position 6 is a separator entry, and the expected Message below records exit "none" for
        // it.
        child<QComboBox>(wizard, "exitCombo")->setCurrentIndex(6);  // a separator
        child<QComboBox>(wizard, "aspectCombo")->setCurrentText("En relief");
        // The first message is selected again before the pause is set, so the pause of 3 lands on
        // it: expected[0].pause = 3.
        animations->setCurrentItem(animations->topLevelItem(0));
        child<QSpinBox>(wizard, "pauseSpin")->setValue(3);

        // The third page is the last one: Next is disabled there and only Finish stays enabled.
        click(wizard, "nextButton");
        QVERIFY(!child<QPushButton>(wizard, "nextButton")->isEnabled());
        QVERIFY(child<QPushButton>(wizard, "finishButton")->isEnabled());
        auto* browser = child<QWebEngineView>(wizard, "previewBrowser");
        // The preview is loaded from tramelle-temp.htm; the wait covers the time the web engine
        // needs to load it.
        QTRY_VERIFY_WITH_TIMEOUT(browser->url().fileName() == "tramelle-temp.htm", 20000);
        // The preview page loads, and its script puts a drawing in the applet's place.
        QTRY_COMPARE_WITH_TIMEOUT(
            run(browser->page(), "String(!!document.querySelector('canvas.tramellemsgs'))").toString(),
            QString("true"), 20000);
        // Read before Finish, while the preview page is still alive. The banner script is expected
        // to register exactly one banner.
        banners = run(browser->page(), "String(window.tramelleBanners && tramelleBanners.length)").toString();
        canvas = run(browser->page(),
                     "(function(){var c=document.querySelector('canvas.tramellemsgs');return "
                     "c?c.width+'x'+c.height+"
                     "' '+c.getAttribute('aria-label'):'';})()")
                     .toString();
        click(wizard, "finishButton");
    });
    QCOMPARE(banners, QString("1"));
    // 300x150 is the applet's width and height, and the canvas label joins the message texts with
    // " — ".
    QCOMPARE(canvas, QString("300x150 (Votre texte ici...) — Salut"));
    // Each applet file must be copied byte for byte from the program folder to beside the page.
    for (const QString& file : effectFiles())
        QCOMPARE(readBytes(path("site/" + file)), readBytes(platform::programFolder() + "effets/" + file));
    const QString preview = QString::fromUtf8(readBytes(path("site/tramelle-temp.htm")));
    QVERIFY(preview.startsWith("<html><center><applet code=\"Tramellemsgs.class\""));

    // Every field left unset keeps its Message default. The editor's text is compared after
    // turning the generated CRLF into "\n".
    std::vector<Message> expected(2);
    expected[0].pause = 3;
    expected[1].text = "Salut";
    expected[1].size = 20;
    expected[1].exit = "none";
    expected[1].aspect = kEmbossed;
    QCOMPARE(page->wholeText(),
             "<html><body>\n" + appletText(expected).replace("\r\n", "\n") + "</body></html>\n");
    // "Salut" carries {pause=1} because its default pause differs from the first message's 3. Its
    // fields appear in the fixed order size, emboss, exit, pause.
    QVERIFY(page->wholeText().contains(
        "value=\"(Votre texte ici...) |Salut {size=20}  {emboss=true}  {exit=none}  "
        "{pause=1}  |\""));
}

// Removing one applet file from the program folder makes the wizard report it. OK is queued for
// that box, and the three clicks walk through to Finish.
void JavaEffectsTest::missingAppletIsReported() {
    PageEditor* page = openPage();
    QFile::remove(platform::programFolder() + "effets/Tramellemessage.class");
    platform::answerNextBox(platform::BoxAnswer::Ok);
    runWizard([&](QWidget* wizard) {
        click(wizard, "nextButton");
        click(wizard, "nextButton");
        click(wizard, "finishButton");
    });
    QCOMPARE(boxTexts(),
             QStringList(
                 "Impossible de trouver les fichiers JAVA de Tramelle ! L'aperçu de l'effet ne fonctionnera "
                 "pas..."));
    // Neither the applet files nor the preview page are copied beside the page when a file is
    // missing.
    QVERIFY(!QFile::exists(path("site/Tramellemsgs.class")));
    QVERIFY(!QFile::exists(path("site/tramelle-temp.htm")));
    // The applet is inserted all the same.
    QVERIFY(page->wholeText().startsWith("<applet code=\"Tramellemsgs.class\""));
}

QTEST_MAIN(JavaEffectsTest)
#include "java_effects_test.moc"
