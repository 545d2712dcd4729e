// The internal viewers of the " Aperçu " view through the real window offscreen: the web engine,
// which the automatic choice takes (pages shown as a browser shows them, links, its history,
// the address box, mail addresses handed to the desktop), and the built-in viewer with the body's
// text and link colours.
#include <QComboBox>
#include <QDesktopServices>
#include <QEventLoop>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QTabBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include "editortest.h"
#include "preview/preview.h"
#include "preview/viewerpanel.h"
#include "shell/documents.h"
#include "shell/pageeditor.h"

#ifdef TRAMELLE_TEST_WEB_ENGINE
#include <QWebEnginePage>
#include <QWebEngineView>
#endif

using platform::BoxAnswer;

namespace {

const QByteArray kIndex =
    "<html><head><style>p.note { color: rgb(10, 20, 30) }</style></head>\r\n"
    "<body text=\"#FFFFFF\" bgcolor=\"#000000\" link=\"FFFF00\" vlink=\"#00FF00\" alink=\"red\">\r\n"
    "<p class=\"note\">Accueil du jardin</p>\r\n<p>Bienvenue parmi les fleurs et les fruits</p>\r\n"
    "<p><a id=\"semis\" href=\"page2.htm\">Les semis</a></p>\r\n"
    "<p><a id=\"courrier\" href=\"mailto:lucie@exemple.fr\">Lui \xE9"
    "crire</a></p>\r\n<script>document.title = 'calcul ' + (6 * 7);</script>\r\n</body></html>\r\n";
const QByteArray kSecond =
    "<html><body><p>Semer en avril</p>\r\n<p><a id=\"retour\" href=\"index.htm\">Retour</a></p>\r\n"
    "</body></html>\r\n";

}  // namespace

class InternalViewerTest : public test_support::EditorTestCase {
    Q_OBJECT
public slots:
    void openUrl(const QUrl& url) { openedUrls << url; }

private slots:
    void init();
    void cleanup();

    void webEngineIsTheAutomaticChoice();
    void webEngineShowsPagesAsABrowserDoes();
    void webEngineFollowsLinksAndKeepsItsHistory();
    void webEngineAddressBox();
    void webEngineHandsMailAddressesToTheDesktop();
    void builtInViewerTakesTheBodysColours();

private:
    shell::MainWindow* openIndex(const char* viewerChoice);
    void showPreview();
    preview::ViewerPanel* panel() const {
        return window()->host().findChild<preview::PreviewFeatures*>()->viewerPanel();
    }
    QString address() const { return panel()->addressBox()->currentText(); }
    QString site(const QString& name) const { return path("site/" + name); }

#ifdef TRAMELLE_TEST_WEB_ENGINE
    QWebEngineView* web() const { return window()->findChild<QWebEngineView*>("internalViewer"); }
    QVariant run(const QString& script) const;
    bool waitForPage(const QString& file) const;
    void clickElement(const QString& id) const;
#endif

    QList<QUrl> openedUrls;
};

void InternalViewerTest::init() {
    beginTest(test_support::Sandbox::Seed::ProgramFolder);
    openedUrls.clear();
    QDesktopServices::setUrlHandler("mailto", this, "openUrl");
}

void InternalViewerTest::cleanup() {
    QDesktopServices::unsetUrlHandler("mailto");
    endTest();
}

shell::MainWindow* InternalViewerTest::openIndex(const char* viewerChoice) {
    setting("options", "nav_interne", viewerChoice);
    write("site/page2.htm", kSecond);
    shell::MainWindow* w = start();
    if (!w)
        return nullptr;
    w->documents().openFile(write("site/index.htm", kIndex));
    return w->documents().count() == 1 ? w : nullptr;
}

void InternalViewerTest::showPreview() {
    window()->findChild<QTabBar*>("viewTabs")->setCurrentIndex(int(shell::View::Preview));
}

#ifdef TRAMELLE_TEST_WEB_ENGINE

QVariant InternalViewerTest::run(const QString& script) const {
    QVariant result;
    bool done = false;
    web()->page()->runJavaScript(script, [&](const QVariant& value) {
        result = value;
        done = true;
    });
    if (!QTest::qWaitFor([&] { return done; }, 10000))
        qWarning("script did not answer: %s", qPrintable(script));
    return result;
}

// Waits until the engine shows this file, loaded to its end.
bool InternalViewerTest::waitForPage(const QString& file) const {
    return QTest::qWaitFor(
        [&] {
            // The engine's address changes at once; the document's own only once the page is there.
            return web()->url() == QUrl::fromLocalFile(file) &&
                   run("document.readyState == 'complete' ? location.href : ''").toString() ==
                       QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded);
        },
        15000);
}

// Clicks with the mouse, as a user does, in the middle of the element with this id.
void InternalViewerTest::clickElement(const QString& id) const {
    const QJsonObject box = QJsonDocument::fromJson(
                                run("JSON.stringify(document.getElementById('" + id +
                                    "').getBoundingClientRect())")
                                    .toString()
                                    .toUtf8())
                                .object();
    const QPoint middle(int(box["x"].toDouble() + box["width"].toDouble() / 2),
                        int(box["y"].toDouble() + box["height"].toDouble() / 2));
    QWidget* surface = web()->focusProxy() ? web()->focusProxy() : web();
    QTest::mouseMove(surface, middle);
    QTest::mouseClick(surface, Qt::LeftButton, {}, middle);
}

void InternalViewerTest::webEngineIsTheAutomaticChoice() {
    QVERIFY(openIndex("0"));
    QCOMPARE(panel()->viewer()->mode(), preview::ViewerMode::WebEngine);
    QVERIFY(web());
    QCOMPARE(web()->accessibleName(), QString("Aperçu de la page"));
    // Both history buttons work from the start: the engine keeps its own history.
    QVERIFY(panel()->previousButton()->isEnabled());
    QVERIFY(panel()->nextButton()->isEnabled());
    QVERIFY(boxes().isEmpty());
}

void InternalViewerTest::webEngineShowsPagesAsABrowserDoes() {
    QVERIFY(openIndex("0"));
    showPreview();
    QVERIFY(waitForPage(site("tramelle-temp.htm")));
    QCOMPARE(address(), site("tramelle-temp.htm"));
    QCOMPARE(run("document.body.innerText.indexOf('Lui écrire') >= 0").toBool(), true);  // Windows-1252
    // Style sheets, scripts and the body's colours, as a browser has them.
    QCOMPARE(run("getComputedStyle(document.querySelector('p.note')).color").toString(),
             QString("rgb(10, 20, 30)"));
    QCOMPARE(run("document.title").toString(), QString("calcul 42"));
    QCOMPARE(run("getComputedStyle(document.body).color").toString(), QString("rgb(255, 255, 255)"));
    QCOMPARE(run("getComputedStyle(document.getElementById('semis')).color").toString(),
             QString("rgb(255, 255, 0)"));

    // A change made in the page view is there when the preview comes back.
    window()->findChild<QTabBar*>("viewTabs")->setCurrentIndex(int(shell::View::Page));
    window()->editor()->setCaretColumnLine(1, 3);
    window()->editor()->replaceSelection("<p id=\"neuf\">Nouvelles plantations</p>\n");
    showPreview();
    QVERIFY(QTest::qWaitFor([&] { return run("!!document.getElementById('neuf')").toBool(); }, 15000));
}

void InternalViewerTest::webEngineFollowsLinksAndKeepsItsHistory() {
    QVERIFY(openIndex("0"));
    showPreview();
    QVERIFY(waitForPage(site("tramelle-temp.htm")));

    clickElement("semis");
    QVERIFY(waitForPage(site("page2.htm")));
    QCOMPARE(address(), site("page2.htm"));
    QCOMPARE(run("document.body.innerText.indexOf('Semer en avril') >= 0").toBool(), true);

    // At the end of the history "page suivante" says so.
    platform::answerNextBox(BoxAnswer::Ok);
    panel()->nextButton()->click();
    QCOMPARE(boxTexts(), QStringList{"Ceci est la page la plus avancée de l'historique..."});

    panel()->previousButton()->click();
    QVERIFY(waitForPage(site("tramelle-temp.htm")));
    QCOMPARE(address(), site("tramelle-temp.htm"));
    panel()->nextButton()->click();
    QVERIFY(waitForPage(site("page2.htm")));
    QCOMPARE(address(), site("page2.htm"));

    panel()->previousButton()->click();
    QVERIFY(waitForPage(site("tramelle-temp.htm")));
    platform::answerNextBox(BoxAnswer::Ok);
    panel()->previousButton()->click();
    QCOMPARE(boxTexts().size(), 2);
    QCOMPARE(boxTexts().last(), QString("Ceci est la page la plus avancée de l'historique..."));

    // "actualiser" reads the page afresh.
    write("site/tramelle-temp.htm", "<html><body><p id=\"frais\">Relu</p></body></html>");
    panel()->refreshButton()->click();
    QVERIFY(QTest::qWaitFor([&] { return run("!!document.getElementById('frais')").toBool(); }, 15000));
}

void InternalViewerTest::webEngineAddressBox() {
    QVERIFY(openIndex("0"));
    showPreview();
    QVERIFY(waitForPage(site("tramelle-temp.htm")));
    QComboBox* box = panel()->addressBox();

    box->lineEdit()->selectAll();
    QTest::keyClicks(box->lineEdit(), site("page2.htm"));
    QTest::keyClick(box->lineEdit(), Qt::Key_Return);
    QVERIFY(waitForPage(site("page2.htm")));
    QCOMPARE(address(), site("page2.htm"));

    const QString missing = path("nulle/part.htm");
    box->lineEdit()->selectAll();
    QTest::keyClicks(box->lineEdit(), missing);
    platform::answerNextBox(BoxAnswer::Ok);
    QTest::keyClick(box->lineEdit(), Qt::Key_Return);
    QCOMPARE(boxTexts(), QStringList{"Le fichier " + missing + " est introuvable..."});
    QCOMPARE(web()->url(), QUrl::fromLocalFile(site("page2.htm")));

    // A page chosen from the list of pages shown.
    const int first = box->findText(site("tramelle-temp.htm"));
    QVERIFY(first >= 0);
    box->setCurrentIndex(first);
    emit box->activated(first);
    QVERIFY(waitForPage(site("tramelle-temp.htm")));
}

void InternalViewerTest::webEngineHandsMailAddressesToTheDesktop() {
    QVERIFY(openIndex("0"));
    showPreview();
    QVERIFY(waitForPage(site("tramelle-temp.htm")));
    clickElement("courrier");
    QVERIFY(QTest::qWaitFor([&] { return !openedUrls.isEmpty(); }, 10000));
    QCOMPARE(openedUrls, QList<QUrl>{QUrl("mailto:lucie@exemple.fr")});
    QCOMPARE(address(), QString("mailto:lucie@exemple.fr"));
    // The page stays where it was.
    QTest::qWait(200);
    QCOMPARE(web()->url(), QUrl::fromLocalFile(site("tramelle-temp.htm")));
    QCOMPARE(openedUrls.size(), 1);
}

#else

void InternalViewerTest::webEngineIsTheAutomaticChoice() {
    QSKIP("this build has no web engine");
}
void InternalViewerTest::webEngineShowsPagesAsABrowserDoes() {
    QSKIP("this build has no web engine");
}
void InternalViewerTest::webEngineFollowsLinksAndKeepsItsHistory() {
    QSKIP("this build has no web engine");
}
void InternalViewerTest::webEngineAddressBox() {
    QSKIP("this build has no web engine");
}
void InternalViewerTest::webEngineHandsMailAddressesToTheDesktop() {
    QSKIP("this build has no web engine");
}

#endif

// The colour of the link whose text this is, as the viewer draws it.
static QColor linkColour(QTextBrowser* viewer, const QString& text) {
    const QTextCursor found = viewer->document()->find(text);
    if (found.isNull())
        return {};
    QTextCursor inside(viewer->document());
    inside.setPosition(found.selectionEnd());  // the format of the link's last letter
    return inside.charFormat().foreground().color();
}

// How many pixels of the viewer are drawn in this colour.
static int pixelsOf(QWidget* widget, QColor colour) {
    const QImage picture = widget->grab().toImage();
    int count = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixelColor(x, y) == colour)
                ++count;
    return count;
}

void InternalViewerTest::builtInViewerTakesTheBodysColours() {
    QVERIFY(openIndex("1"));
    showPreview();
    auto* viewer = window()->findChild<QTextBrowser*>("internalViewer");
    QVERIFY(viewer);
    QVERIFY(viewer->toPlainText().contains("Accueil du jardin"));

    // White text and yellow links on black, as drawn.
    QCOMPARE(viewer->palette().color(QPalette::Text), QColor(Qt::white));
    QCOMPARE(linkColour(viewer, "Les semis"), QColor(Qt::yellow));
    QCOMPARE(linkColour(viewer, "Lui écrire"), QColor(Qt::yellow));
    QVERIFY(pixelsOf(viewer->viewport(), Qt::white) > 20);
    QVERIFY(pixelsOf(viewer->viewport(), Qt::yellow) > 20);

    // The link being clicked takes the alink colour while the button is down.
    const QTextCursor found = viewer->document()->find("Les semis");
    QTextCursor middle(viewer->document());
    middle.setPosition((found.selectionStart() + found.selectionEnd()) / 2);
    const QPoint at = viewer->cursorRect(middle).center();
    QTest::mousePress(viewer->viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(linkColour(viewer, "Les semis"), QColor(Qt::red));
    QCOMPARE(linkColour(viewer, "Lui écrire"), QColor(Qt::yellow));
    QTest::mouseRelease(viewer->viewport(), Qt::LeftButton, {}, at);
    QVERIFY(viewer->toPlainText().contains("Semer en avril"));

    // A page without colours is shown in the usual ones again.
    QCOMPARE(viewer->palette().color(QPalette::Text), QApplication::palette().color(QPalette::Text));
    QCOMPARE(linkColour(viewer, "Retour"), QApplication::palette().color(QPalette::Link));

    // Back on the first page, the link to the page seen is in the vlink colour.
    panel()->previousButton()->click();
    QVERIFY(viewer->toPlainText().contains("Accueil du jardin"));
    QCOMPARE(linkColour(viewer, "Les semis"), QColor(Qt::green));
    QCOMPARE(linkColour(viewer, "Lui écrire"), QColor(Qt::yellow));
    QCOMPARE(viewer->palette().color(QPalette::Text), QColor(Qt::white));
}

QTEST_MAIN(InternalViewerTest)
#include "internal_viewer_test.moc"
