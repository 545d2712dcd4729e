// The editor's steps on a big page, timed on the real window offscreen: open, switch tabs, type
// and undo, check the page (the validator included), preview, replace all. Each step runs several
// times on a generated page of the size asked (10 MB by default) and on a 10 KB page, and the
// medians are printed side by side.
//
//   editor_steps [MEGABYTES] [RUNS] [STEP]   (STEP: a word of the steps to time, all by default)
#include <QApplication>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QFile>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "platform/paths.h"
#include "preview/preview.h"
#include "shell/documents.h"
#include "shell/editorhost.h"
#include "shell/mainwindow.h"
#include "shell/pageeditor.h"

namespace {

// A realistic body (tables, links, pictures, entities, comments, scripts) with a few faults and
// one word ("potager") ten times per block, repeated up to the size asked.
QByteArray generatedPage(qsizetype targetBytes) {
    const QByteArray block =
        "<h2 align=\"center\">Chapitre du potager</h2>\r\n"
        "<p>Caf&eacute; &amp; cr&egrave;me, <b>potager</b> et <i>potager</i> &#233; &nbsp;</p>\r\n"
        "<table border=\"1\" width=\"100%\" cellpadding=\"2\"><tr><td "
        "valign=\"top\">potager</td><td>potager</td></tr></table>\r\n"
        "<ul><li><a href=\"page.htm#ancre\">potager</a><li><a href=\"autre.htm\">potager</a></ul>\r\n"
        "<img src=\"images/photo.gif\" width=\"120\" height=\"80\" alt=\"photo\">\r\n"
        "<!-- un commentaire du potager -->\r\n"
        "<p align=middle>mauvaise valeur <font color=\"red\" size=\"+1\">potager</font></p>\r\n"
        "<p>Texte avec un \"guillemet\" et le potager > fin</p>\r\n"
        "<blockquote><p>citation du potager<br>sur deux lignes</p></blockquote>\r\n";
    QByteArray page =
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\r\n<html>\r\n<head>\r\n"
        "<title>Banc d'essai</title>\r\n</head>\r\n<body bgcolor=\"#FFFFFF\">\r\n";
    while (page.size() < targetBytes) page += block;
    page += "</body>\r\n</html>\r\n";
    return page;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Lets the window paint what changed, as a user's screen would show it.
void showOnScreen(QWidget* w) {
    QApplication::processEvents();
    w->repaint();
    QApplication::processEvents();
}

// Types a character and undoes it, the window drawing after each. BENCH_REPEAT repeats it, long
// enough for a profiler to see it alone.
void typeAndUndo(shell::MainWindow& w) {
    const int repeat = std::max(1, qEnvironmentVariableIntValue("BENCH_REPEAT"));
    for (int i = 0; i < repeat; ++i) {
        QTest::keyClick(w.editor(), Qt::Key_X);
        showOnScreen(w.editor());
        w.editor()->undo();
        showOnScreen(w.editor());
    }
}

struct Step {
    const char* name;
    // Prepares the step (not timed) and returns the timed action.
    std::function<std::function<void()>(shell::MainWindow&, const QString& page)> make;
};

double timeStep(const Step& step, const QString& page, int runs) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        shell::MainWindow window;
        preview::install(window.host());  // the steps timed here are the shell's and the preview's
        window.resize(1200, 800);
        window.show();
        QTest::qWaitForWindowExposed(&window);
        const auto action = step.make(window, page);
        QElapsedTimer clock;
        clock.start();
        action();
        times.push_back(double(clock.nsecsElapsed()) / 1e6);
        window.documents().markUnchanged();  // closing asks nothing
        window.documents().closeAll();
    }
    return median(times);
}

std::vector<Step> steps() {
    return {
        {"open, first screen highlighted",
         [](shell::MainWindow& w, const QString& page) {
             return [&w, page] {
                 w.documents().openFile(page);
                 showOnScreen(w.editor());
             };
         }},
        {"switch to its tab and back",
         [](shell::MainWindow& w, const QString& page) {
             w.documents().openFile(page);
             w.documents().addDocument(QStringLiteral("sans nom"), QStringLiteral("sans nom"));
             showOnScreen(w.editor());
             return [&w] {
                 w.documents().tabs()->setCurrentIndex(0);
                 showOnScreen(w.editor());
                 w.documents().tabs()->setCurrentIndex(1);
                 showOnScreen(w.editor());
             };
         }},
        {"type a character, undo",
         [](shell::MainWindow& w, const QString& page) {
             w.documents().openFile(page);
             w.editor()->setCaretOffset(200);
             showOnScreen(w.editor());
             return [&w] { typeAndUndo(w); };
         }},
        {"the same once the page is wrapped",
         [](shell::MainWindow& w, const QString& page) {
             w.documents().openFile(page);
             w.editor()->setCaretOffset(200);
             showOnScreen(w.editor());
             // The editor wraps what is not on screen a slice at a time while the window is idle.
             for (int i = 0; i < 5000; ++i) QApplication::processEvents();
             return [&w] { typeAndUndo(w); };
         }},
        {"Ctrl+H, findings listed",
         [](shell::MainWindow& w, const QString& page) {
             w.documents().openFile(page);
             showOnScreen(w.editor());
             return [&w] {
                 w.command(QStringLiteral("toolsCheckPage"))->trigger();
                 showOnScreen(w.findChild<QDockWidget*>(QStringLiteral("checkResultsWindow")));
             };
         }},
        {"\" Aperçu \" shown",
         [](shell::MainWindow& w, const QString& page) {
             w.documents().openFile(page);
             showOnScreen(w.editor());
             return [&w] {
                 w.host().showView(shell::View::Preview);
                 showOnScreen(&w);
             };
         }},
        {"replace all (\"potager\")",
         [](shell::MainWindow& w, const QString& page) {
             w.documents().openFile(page);
             w.editor()->setCaretOffset(0);
             showOnScreen(w.editor());
             return [&w] {
                 w.editor()->replaceAll(QStringLiteral("potager"), QStringLiteral("jardin"), 0);
                 showOnScreen(w.editor());
             };
         }},
        {"undo of the replace all",
         [](shell::MainWindow& w, const QString& page) {
             w.documents().openFile(page);
             w.editor()->setCaretOffset(0);
             w.editor()->replaceAll(QStringLiteral("potager"), QStringLiteral("jardin"), 0);
             showOnScreen(w.editor());
             return [&w] {
                 w.editor()->undo();
                 showOnScreen(w.editor());
             };
         }},
    };
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("TRAMELLE_HOME", (home.path() + "/home").toUtf8());
    qputenv("TRAMELLE_REGISTRY", (home.path() + "/registry").toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + "/data").toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
    qputenv("XDG_RUNTIME_DIR", (home.path() + "/run").toUtf8());
    QDir().mkpath(home.path() + "/run");
    QFile::setPermissions(home.path() + "/run", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QApplication app(argc, argv);
    platform::seedProgramFolder();

    const double megabytes = argc > 1 ? QByteArray(argv[1]).toDouble() : 10.0;
    const int runs = argc > 2 ? QByteArray(argv[2]).toInt() : 5;
    const auto write = [&home](const QString& name, const QByteArray& bytes) {
        QFile f(home.filePath(name));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return home.filePath(name);
    };
    const QString big = write(QStringLiteral("grande.htm"), generatedPage(qsizetype(megabytes * 1024 * 1024)));
    const QString small = write(QStringLiteral("petite.htm"), generatedPage(10 * 1024));
    const auto matches = generatedPage(qsizetype(megabytes * 1024 * 1024)).count("potager");

    std::printf("%-34s %12s %12s   (medians of %d runs; ms)\n", "step", "10 KB page",
                qPrintable(QStringLiteral("%1 MB page").arg(megabytes)), runs);
    const QString only = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();
    for (const Step& step : steps()) {
        if (!QString::fromUtf8(step.name).contains(only))
            continue;
        const double smallTime = timeStep(step, small, runs);
        const double bigTime = timeStep(step, big, runs);
        std::printf("%-34s %12.1f %12.1f\n", step.name, smallTime, bigTime);
        std::fflush(stdout);
    }
    std::printf("matches of \"potager\" on the big page: %lld\n", static_cast<long long>(matches));
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly))
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("VmHWM"))
                std::printf("peak memory of the whole run: %s\n", line.mid(6).trimmed().constData());
    return 0;
}
