// The sample components shipped with the editor work: each one, put into a page as the assistant
// puts it, is loaded into the embedded web engine (offscreen); its scripts run without an error
// and a check of what it is for holds (the address written, the image changed...).
#include <unistd.h>

#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QtTest>

#include "components/javaeffects.h"
#include "components/javascript.h"
#include "platform/atomicfile.h"
#include "platform/paths.h"

using namespace components;

namespace {

// A page that records every script error and every window opened.
class RecordingPage : public QWebEnginePage {
public:
    QStringList errors;

protected:
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int line,
                                  const QString&) override {
        if (level == ErrorMessageLevel)
            errors << QStringLiteral("%1 (ligne %2)").arg(message).arg(line);
    }
    bool acceptNavigationRequest(const QUrl&, NavigationType, bool isMainFrame) override {
        return isMainFrame;
    }
};

QVariant run(QWebEnginePage& page, const QString& script) {
    QVariant answer;
    QEventLoop running;
    page.runJavaScript(script, [&](const QVariant& result) {
        answer = result;
        running.quit();
    });
    QTimer::singleShot(20000, &running, &QEventLoop::quit);
    running.exec();
    return answer;
}

const QString kPage = QStringLiteral(
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\r\n<html>\r\n<head>\r\n"
    "<title>Essai</title>\r\n</head>\r\n<body bgcolor=\"#FFFFFF\">\r\n<p>Texte de la page.</p>\r\n</body>\r\n"
    "</html>\r\n");

}  // namespace

class JavascriptSamplesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        if (geteuid() == 0)
            qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    }
    void sampleRunsWithoutError_data();
    void sampleRunsWithoutError();
    void everySampleIsTested();
    void bannerScriptPlaysEveryAnimation();
};

// File, then a script whose answer must be true once the page has loaded.
void JavascriptSamplesTest::sampleRunsWithoutError_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("check");
    QTest::newRow("derniere_modif")
        << "derniere_modif.jck"
        << "/Dernière modification : \\d+ \\S+ \\d{4}/.test(document.body.innerText)";
    QTest::newRow("haut_de_page") << "haut_de_page.jck"
                                  << "(function() { window.scrollTo(0, 500); var a = "
                                     "document.querySelector('a[href=\"#\"]'); a.click(); return "
                                     "window.scrollY === 0 && location.hash === ''; })()";
    QTest::newRow("email_cache")
        << "email_cache.jck"
        << "document.querySelector('a[href=\"mailto:contact@exemple.fr\"]').textContent "
           "=== 'contact@exemple.fr' && document.documentElement.outerHTML.indexOf("
           "'mailto:contact@exemple.fr') > 0";
    QTest::newRow("survol_image") << "survol_image.jck"
                                  << "(function() { var i = document.images[0]; i.onmouseover(); var over = "
                                     "/bouton2\\.gif$/.test(i.src); i.onmouseout(); return over && "
                                     "/bouton\\.gif$/.test(i.src); })()";
    QTest::newRow("imprimer") << "imprimer.jck"
                              << "(function() { var printed = false; window.print = function() { printed = "
                                 "true; }; document.querySelector('input[type=button]').click(); return "
                                 "printed; })()";
    QTest::newRow("horloge") << "horloge.jck"
                             << "/^Il est \\d\\d:\\d\\d:\\d\\d$/.test(window.status)";
    QTest::newRow("nouvelle_fenetre") << "nouvelle_fenetre.jck"
                                      << "(function() { var opened = null; window.open = function(a, n, f) { "
                                         "opened = [a, n, f]; return {}; "
                                         "}; document.querySelector('a').click(); return opened !== null && "
                                         "/page\\.htm$/.test(opened[0]) && "
                                         "opened[2].indexOf('width=500') === 0; })()";
    QTest::newRow("diaporama")
        << "diaporama.jck"
        << "(function() { diapoSuivante(); var second = "
           "/image2\\.jpg$/.test(document.images['diapo'].src); diapoSuivante(); "
           "diapoSuivante(); return second && /image1\\.jpg$/.test(document.images['diapo'].src); "
           "})()";
}

void JavascriptSamplesTest::sampleRunsWithoutError() {
    QFETCH(QString, file);
    QFETCH(QString, check);
    const QString source = platform::resourcesFolder() + "home/jscript/" + file;
    QByteArray bytes;
    QVERIFY2(platform::readWholeFile(source, &bytes), qPrintable(source));
    const auto component = readComponent(bytes, source);
    QVERIFY(component);
    QVERIFY(component->description != kNoDescription);
    const QString text = shell::applyEdits(kPage, componentInsertion(kPage, *component));
    QVERIFY(text != kPage);

    QTemporaryDir dir;
    const QString pageFile = dir.path() + "/page.htm";
    QVERIFY(platform::writeFileAtomically(pageFile, text.toUtf8()));
    RecordingPage page;
    QEventLoop loading;
    bool loaded = false;
    connect(&page, &QWebEnginePage::loadFinished, &loading, [&](bool ok) {
        loaded = ok;
        loading.quit();
    });
    page.load(QUrl::fromLocalFile(pageFile));
    QTimer::singleShot(20000, &loading, &QEventLoop::quit);
    loading.exec();
    QVERIFY(loaded);
    // Timers started by the page run once (the clock writes the time at its first tick).
    QTest::qWait(50);
    QCOMPARE(run(page, check), QVariant(true));
    QVERIFY2(page.errors.isEmpty(), qPrintable(page.errors.join('\n') + "\n\n" + text));
}

void JavascriptSamplesTest::everySampleIsTested() {
    const QStringList shipped =
        QDir(platform::resourcesFolder() + "home/jscript/").entryList({"*.jck"}, QDir::Files, QDir::Name);
    QCOMPARE(shipped.size(), 8);
}

// The script that plays the text effects where no applet runs: one banner for every animation, each
// message coming in and going out with it, at full speed; no script error, every applet replaced,
// and every banner gone round its messages.
void JavascriptSamplesTest::bannerScriptPlaysEveryAnimation() {
    QString body;
    for (size_t i = 0; i < animationChoices().size(); ++i) {
        std::vector<Message> messages(2);
        messages[0].enter = messages[0].exit = animationKeyword(int(i));
        messages[0].pause = 0;
        messages[0].aspect = i % 2 ? kEmbossed : QStringLiteral("Normal");
        messages[1].text = QStringLiteral("Deuxième \"message\"");
        messages[1].enter = QStringLiteral("fade");
        // A hundred frames a second, each animation two frames long.
        body += appletText(messages)
                    .replace(QStringLiteral("\"fps\" value=\"20\""), QStringLiteral("\"fps\" value=\"100\""))
                    .replace(QStringLiteral("\"cpf\" value=\"2\""), QStringLiteral("\"cpf\" value=\"100\""));
    }
    QTemporaryDir dir;
    QByteArray script;
    QVERIFY(platform::readWholeFile(platform::resourcesFolder() + "home/effets/tramellemsgs.js", &script));
    QVERIFY(platform::writeFileAtomically(dir.path() + "/tramellemsgs.js", script));
    const QString pageFile = dir.path() + "/bandeaux.htm";
    QVERIFY(platform::writeFileAtomically(pageFile, effectPreviewPage(body, "tramellemsgs.js").toUtf8()));

    RecordingPage page;
    // Shown, so that the engine does not slow the timers of a page nobody sees.
    QWebEngineView view;
    view.setPage(&page);
    view.resize(400, 300);
    view.show();
    QEventLoop loading;
    connect(&page, &QWebEnginePage::loadFinished, &loading, &QEventLoop::quit);
    page.load(QUrl::fromLocalFile(pageFile));
    QTimer::singleShot(20000, &loading, &QEventLoop::quit);
    loading.exec();
    const int count = int(animationChoices().size());
    QCOMPARE(run(page, "document.getElementsByTagName('applet').length").toInt(), 0);
    QCOMPARE(run(page, "tramelleBanners.length").toInt(), count);
    QCOMPARE(run(page, "tramelleBanners[1].messages[1].text").toString(), QString("Deuxième \"message\""));
    // Each banner comes back to its first message after showing the second one.
    run(page,
        "tramelleBanners.forEach(function(b) { b.seen = {}; b.watch = setInterval(function() { "
        "b.seen[b.current] = true; }, 5); })");
    QTRY_COMPARE_WITH_TIMEOUT(
        run(page, "tramelleBanners.filter(function(b) { return b.seen[0] && b.seen[1]; }).length").toInt(),
        count, 20000);
    QVERIFY2(page.errors.isEmpty(), qPrintable(page.errors.join('\n')));
}

QTEST_MAIN(JavascriptSamplesTest)
#include "javascript_samples_test.moc"
