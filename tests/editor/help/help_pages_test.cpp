// The help as the user reaches it: from the index, every link and picture leads somewhere; every
// topic the editor's code asks for (read from the sources, so a new help button is seen without
// touching this test) has its page, reachable from the index; the menu's help entries open the
// help window on their page.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QtTest>

#include "editortest.h"
#include "shell/helpwindow.h"
#include "shell/mainwindow.h"

namespace {

// Topics of features whose pages are still being written. Each one here is a page the user
// cannot read yet; the list is to shrink to nothing, and a topic here whose page exists fails.
const QStringList kPagesStillBeingWritten = {};

QString readText(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

// The help topics named in the editor's sources: a "….htm" literal on a line that speaks of help
// (help buttons, help requests, topic constants), and the topics of the three views.
QMap<QString, QString> topicsNamedInCode() {
    QMap<QString, QString> topics;  // topic -> first file naming it
    static const QRegularExpression literal(QStringLiteral("\"([A-Za-z0-9_]+\\.htm)\""));
    const QString root = QStringLiteral(TRAMELLE_SOURCE_DIR "/editor");
    QDirIterator it(root, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString text = readText(file);
        bool inViewTopics = false;
        for (const QString& line : text.split(QLatin1Char('\n'))) {
            if (line.contains(QLatin1String("helpTopicForCurrentView() const {")))
                inViewTopics = true;
            else if (inViewTopics && line.startsWith(QLatin1Char('}')))
                inViewTopics = false;
            const QString code = line.section(QStringLiteral("//"), 0, 0);
            if (!inViewTopics && !code.contains(QLatin1String("help"), Qt::CaseInsensitive))
                continue;
            for (const auto& m : literal.globalMatch(code))
                if (!topics.contains(m.captured(1)))
                    topics.insert(m.captured(1), QDir(TRAMELLE_SOURCE_DIR).relativeFilePath(file));
        }
    }
    return topics;
}

struct Walk {
    QSet<QString> pages;  // help pages reached, by file name relative to the help folder
    QStringList faults;
};

// Follows every link and picture from the index, page by page.
Walk walkFromIndex(const QString& folder) {
    static const QRegularExpression reference(QStringLiteral("\\b(href|src)\\s*=\\s*\"([^\"]*)\""),
                                              QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression scheme(QStringLiteral("^[a-z][a-z0-9+.-]*:"),
                                           QRegularExpression::CaseInsensitiveOption);
    Walk walk;
    QStringList queue = {QStringLiteral("index.htm")};
    walk.pages.insert(queue.first());
    while (!queue.isEmpty()) {
        const QString page = queue.takeFirst();
        QString text = readText(folder + page);
        if (!text.contains(QLatin1String("<title>")) || !text.startsWith(QLatin1String("<!DOCTYPE HTML PUBLIC")))
            walk.faults << page + QStringLiteral(": not a whole HTML 4.01 page");
        // Markup shown as an example ("&lt;a href=...&gt;") is no link.
        static const QRegularExpression shownMarkup(QStringLiteral("&lt;.*?&gt;"));
        text.remove(shownMarkup);
        for (const auto& m : reference.globalMatch(text)) {
            const QString target = m.captured(2);
            if (target.isEmpty() || scheme.match(target).hasMatch())
                continue;  // addresses outside the help go to the desktop's browser
            const QString file = target.section(QLatin1Char('#'), 0, 0);
            const QString anchor = target.section(QLatin1Char('#'), 1);
            const QString resolved =
                file.isEmpty() ? page : QDir::cleanPath(QFileInfo(page).path() + QLatin1Char('/') + file);
            const QFileInfo info(folder + resolved);
            if (resolved.startsWith(QLatin1String("..")) || !info.isFile()) {
                walk.faults << QStringLiteral("%1: dead link \"%2\"").arg(page, target);
                continue;
            }
            if (!anchor.isEmpty()) {
                const QString targetText = readText(info.filePath());
                if (!targetText.contains(QStringLiteral("name=\"%1\"").arg(anchor)) &&
                    !targetText.contains(QStringLiteral("id=\"%1\"").arg(anchor)))
                    walk.faults << QStringLiteral("%1: no anchor for \"%2\"").arg(page, target);
            }
            if (m.captured(1).compare(QLatin1String("href"), Qt::CaseInsensitive) == 0 &&
                resolved.endsWith(QLatin1String(".htm")) && !walk.pages.contains(resolved)) {
                walk.pages.insert(resolved);
                queue << resolved;
            }
        }
    }
    return walk;
}

}  // namespace

class HelpPagesTest : public test_support::EditorTestCase {
    Q_OBJECT
private slots:
    void init() { beginTest(test_support::Sandbox::Seed::ProgramFolder); }
    void cleanup() { endTest(); }

    void noDeadLinkFromTheIndex();
    void everyTopicOfTheCodeHasItsPage();
    void menuEntriesOpenTheHelpWindow_data();
    void menuEntriesOpenTheHelpWindow();
    void aMissingPageIsSaidInFrench();
};

void HelpPagesTest::noDeadLinkFromTheIndex() {
    const Walk walk = walkFromIndex(shell::HelpWindow::folder());
    QVERIFY2(walk.faults.isEmpty(), qPrintable(walk.faults.join(QLatin1Char('\n'))));
    // Every page of the help folder is reached from the index: none is left where nobody finds it.
    QStringList orphans;
    for (const QString& page : QDir(shell::HelpWindow::folder()).entryList({QStringLiteral("*.htm")}, QDir::Files))
        if (!walk.pages.contains(page))
            orphans << page;
    QVERIFY2(orphans.isEmpty(), qPrintable(QStringLiteral("not linked: ") + orphans.join(QStringLiteral(", "))));
}

void HelpPagesTest::everyTopicOfTheCodeHasItsPage() {
    const QMap<QString, QString> topics = topicsNamedInCode();
    // The reading of the sources finds the topics it must (a broken reading would pass anything).
    for (const char* known : {"intro.htm", "apercu.htm", "mode_site.htm", "faq.htm", "liens_externes.htm"})
        QVERIFY2(topics.contains(QLatin1String(known)), known);
    const Walk walk = walkFromIndex(shell::HelpWindow::folder());
    QStringList faults;
    for (auto it = topics.cbegin(); it != topics.cend(); ++it) {
        const bool exists = QFileInfo(shell::HelpWindow::folder() + it.key()).isFile();
        if (kPagesStillBeingWritten.contains(it.key())) {
            if (exists)
                faults << it.key() + QStringLiteral(" is written: take it off the pending list");
            continue;
        }
        if (!exists)
            faults << QStringLiteral("%1 (named in %2) has no page").arg(it.key(), it.value());
        else if (!walk.pages.contains(it.key()))
            faults << QStringLiteral("%1 (named in %2) is not reached from the index").arg(it.key(), it.value());
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void HelpPagesTest::menuEntriesOpenTheHelpWindow_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("title");
    QTest::newRow("contents, page view") << "helpContents" << "intro.htm" << "Introduction à Tramelle";
    QTest::newRow("introduction") << "helpIntroduction" << "intro.htm" << "Introduction à Tramelle";
    QTest::newRow("questions") << "helpFaq" << "faq.htm" << "Questions fréquentes";
}

void HelpPagesTest::menuEntriesOpenTheHelpWindow() {
    QFETCH(QString, command);
    QFETCH(QString, topic);
    QFETCH(QString, title);
    QVERIFY(start());
    window()->command(command)->trigger();
    QCOMPARE(env->helpTopics, QStringList{topic});
    QVERIFY2(boxTexts().isEmpty(), qPrintable(boxTexts().join('\n')));
    shell::HelpWindow* help = shell::HelpWindow::of(window());
    QVERIFY(help);
    QVERIFY(help->isVisible());
    QCOMPARE(help->browser()->source().fileName(), topic);
    QCOMPARE(help->browser()->documentTitle(), title);
    // A link of the page followed inside the window, and the index reached from there.
    help->browser()->setSource(QUrl(QStringLiteral("index.htm")));
    QCOMPARE(help->browser()->documentTitle(), QStringLiteral("Aide de Tramelle"));
}

void HelpPagesTest::aMissingPageIsSaidInFrench() {
    QVERIFY(start());
    test_support::EditorWindow::expectHelp(QStringLiteral("absente.htm"));
    QVERIFY(!shell::HelpWindow::showTopic(QStringLiteral("absente.htm"), window()));
    QCOMPARE(boxTexts().size(), 1);
    QVERIFY2(boxTexts().first().contains(QStringLiteral("« absente.htm » est introuvable")), qPrintable(boxTexts().first()));
}

QTEST_MAIN(HelpPagesTest)
#include "help_pages_test.moc"
