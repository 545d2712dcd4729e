// tramellehtml as the editor and users start it: real processes, real files, a registry folder and
// program folder of their own, and the real local channel standing in for the editor's window.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include "platform/localchannel.h"
#include "validator/app/logentry.h"
#include "validator/app/resultsfile.h"
#include "validator/app/texttools.h"

namespace {

// Gives an empty array when the file cannot be opened, so a missing file compares equal to an
// empty one.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The ASSERT only returns from this helper on failure; the calling test carries on.
// QIODevice::WriteOnly truncates existing content.
void writeAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

struct RunResult {
    int exitCode = -1;
    QString stderrText;
};

// A validator with its own registry, program folder and runtime folder.
class ValidatorApp : public ::testing::Test {
protected:
    // One QCoreApplication serves the whole suite, for QProcess and for the local channel
    // listener; static argc and argv outlive it.
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "check_app_test";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            new QCoreApplication(argc, argv);
    }

    // Creates the registry, program, runtime and pages folders, then writes a default hive that
    // holds only the configuration and log paths.
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        for (const char* folder : {"reg", "home", "run", "pages"})
            QDir().mkpath(tmp.filePath(QString::fromLatin1(folder)));
        // The listener of these tests lives in this process: it must use the same runtime folder.
        qputenv("XDG_RUNTIME_DIR", tmp.filePath(QStringLiteral("run")).toUtf8());
        setOptions({});
    }

    // Rewrites the whole hive each time, so options from an earlier call are dropped: the key's
    // section, the shipped configuration path, a log path in the temporary folder, then each
    // name=value pair in the order given.
    void setOptions(const QList<QPair<QByteArray, QByteArray>>& values) {
        QByteArray registry = "[SOFTWARE\\Vaudrel\\Tramelle\\VerificationHTML]\n";
        registry += "DefaultConfigurationFilenameV25=" + QByteArray(SHIPPED_CONFIGURATION) + "\n";
        registry += "LogFilename=" + tmp.filePath(QStringLiteral("log.txt")).toUtf8() + "\n";
        for (const auto& [name, value] : values) registry += name + "=" + value + "\n";
        writeAll(tmp.filePath(QStringLiteral("reg/HKEY_CURRENT_USER.ini")), registry);
    }

    // Writes the bytes under pages, creating any subfolders, and returns the absolute path.
    QString page(const QString& relative, const QByteArray& bytes) {
        const QString path = tmp.filePath(QStringLiteral("pages/") + relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        writeAll(path, bytes);
        return path;
    }

    // Starts a validator in the test's own folders, without a screen unless the environment
    // changes given (a null value removes a variable) say otherwise.
    void start(QProcess& p, const QStringList& arguments, const QString& program = QStringLiteral(VALIDATOR),
               const QList<QPair<QString, QString>>& environment = {}) {
        // The registry, program and runtime folders point into the test's folder and the offscreen
        // platform keeps the validator off any screen; the caller's changes are applied last, so
        // they override these.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TRAMELLE_REGISTRY"), tmp.filePath(QStringLiteral("reg")));
        env.insert(QStringLiteral("TRAMELLE_HOME"), tmp.filePath(QStringLiteral("home")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), tmp.filePath(QStringLiteral("run")));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        for (const auto& [name, value] : environment) {
            if (value.isNull())
                env.remove(name);
            else
                env.insert(name, value);
        }
        p.setProcessEnvironment(env);
        // Relative page names such as page.htm resolve against the pages folder.
        p.setWorkingDirectory(tmp.filePath(QStringLiteral("pages")));
        p.start(program, arguments);
    }

    // Waits up to 60 seconds; a timeout fails the test through EXPECT but still returns whatever
    // code and stderr the process has.
    RunResult run(const QStringList& arguments, const QString& program = QStringLiteral(VALIDATOR),
                  const QList<QPair<QString, QString>>& environment = {}) {
        QProcess p;
        start(p, arguments, program, environment);
        EXPECT_TRUE(p.waitForFinished(60000));
        return {p.exitCode(), QString::fromLocal8Bit(p.readAllStandardError())};
    }

    // The environment changes that put a validator on a display.
    QList<QPair<QString, QString>> onScreen(const QString& display) const {
        // DISPLAY is set and QT_QPA_PLATFORM is removed so the offscreen platform no longer
        // applies; WAYLAND_DISPLAY is removed, and the session bus points at a socket path in the
        // temporary folder that nothing here creates.
        return {{QStringLiteral("DISPLAY"), display},
                {QStringLiteral("QT_QPA_PLATFORM"), QString()},
                {QStringLiteral("WAYLAND_DISPLAY"), QString()},
                {QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                 QStringLiteral("unix:path=") + tmp.filePath("no-bus")}};
    }

    // An X server of the test's own; its display, or empty when none can start.
    static QString startScreen(QProcess& screen) {
        // Without Xvfb on the path this returns empty and the screen tests skip.
        if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
            return {};
        // -displayfd 1 makes Xvfb pick a free display number and print it on stdout; -nolisten tcp
        // keeps it on local sockets only.
        screen.start(QStringLiteral("Xvfb"),
                     {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                      QStringLiteral("0"), QStringLiteral("800x600x24"), QStringLiteral("-nolisten"),
                      QStringLiteral("tcp")});
        // Waits up to ten seconds for that number to be printed.
        if (!screen.waitForReadyRead(10000))
            return {};
        // The printed number gets a leading colon, so an output of 5 gives the display ":5".
        return QStringLiteral(":") + QString::fromLatin1(screen.readAllStandardOutput().trimmed());
    }

    // A copy of tramellehtml with no full program beside it: whatever it hands over fails, so
    // what it does alone shows.
    QString checkingProgramAlone() {
        // The copy is made once per test folder under front/bin; later calls reuse it.
        const QString copy = tmp.filePath(QStringLiteral("front/bin/tramellehtml"));
        if (!QFile::exists(copy)) {
            QDir().mkpath(QFileInfo(copy).absolutePath());
            EXPECT_TRUE(QFile::copy(QStringLiteral(VALIDATOR), copy));
        }
        return copy;
    }

    // Sets (or, with a null value, removes) one value of the validator's key in the hive file.
    void editOption(const QByteArray& name, const QByteArray& value) {
        // Drops every line beginning with name=, then adds name=value right after the key's
        // section header unless the value is null, so a null value removes the option.
        const QString hive = tmp.filePath(QStringLiteral("reg/HKEY_CURRENT_USER.ini"));
        QByteArray edited;
        for (const QByteArray& line : readAll(hive).split('\n')) {
            if (line.startsWith(name + "="))
                continue;
            edited += line + "\n";
            if (line.startsWith("[SOFTWARE\\Vaudrel\\Tramelle\\VerificationHTML]") && !value.isNull())
                edited += name + "=" + value + "\n";
        }
        // Splitting on a final newline yields an empty last item that would add a blank line on
        // each edit; trimming and adding one newline keeps the hive's ending stable.
        writeAll(hive, edited.trimmed() + "\n");
    }

    QTemporaryDir tmp;
};

// The editor's window as the validator sees it: a listener on the TForm1 channel keeping every frame.
struct EditorWindowStandIn {
    // Listens on the TForm1 channel; received keeps every message number with its payload in
    // arrival order.
    platform::LocalChannelListener listener;
    QList<QPair<quint32, QByteArray>> received;

    // The handler is connected before listening starts, so no frame can arrive unseen.
    bool listen() {
        QObject::connect(&listener, &platform::LocalChannelListener::messageReceived,
                         [this](quint32 message, const QByteArray& payload) {
                             received.append({message, payload});
                         });
        return listener.listen(QStringLiteral("TForm1"));
    }
    // Frames reach the listener only through the event loop, so this processes events in 50 ms
    // slices for up to five seconds or until a frame arrives.
    void waitForAFrame() {
        QElapsedTimer waited;
        waited.start();
        while (received.isEmpty() && waited.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
};

// A copy with no full program beside it shows that it tried to hand the run over by exiting with 1
// and saying that something cannot start.
bool handedOver(const RunResult& r) {
    return r.exitCode == 1 && r.stderrText.contains(QStringLiteral("cannot start"));
}

const QByteArray kPage =
    "<html>\r\n<body>\r\n<img src=a.gif>\r\n<p align=middle>x</p>\r\n</body>\r\n</html>\r\n";

// An empty command line must exit with 1 and write nothing to stderr.
TEST_F(ValidatorApp, EmptyCommandLineShowsNothingAndExitsWithOne) {
    const RunResult r = run({});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.stderrText.isEmpty()) << r.stderrText.toStdString();
}

// Without a screen each box is written to stderr, and every one of these runs still exits with 0.
TEST_F(ValidatorApp, CommandLinesThatCannotBeDoneShowTheirBox) {
    const struct {
        QStringList arguments;
        const char* box;
    } cases[] = {
        {{QStringLiteral("-x"), QStringLiteral("page.htm")},
         "Verimot: Invalid Command Line: Verimot could not determine"},
        {{QStringLiteral("page.htm")}, "Verimot: Error: There was some type of error"},
        {{QStringLiteral("-")}, "Verimot: Error: There was some type of error"},
        {{QStringLiteral("-h"), QStringLiteral("missing.htm")},
         "Verimot: Error Opening HTML Document: There was an error "
         "opening the HTML document \"missing.htm\""},
    };
    for (const auto& c : cases) {
        const RunResult r = run(c.arguments);
        EXPECT_EQ(r.exitCode, 0) << c.arguments.join(u' ').toStdString();
        EXPECT_TRUE(r.stderrText.contains(QString::fromUtf8(c.box))) << r.stderrText.toStdString();
    }
}

TEST_F(ValidatorApp, EditorModeChecksAPathWithSpacesAndTellsTheEditorWindow) {
    const QString pagePath = page(QStringLiteral("mon site/page une.htm"), kPage);
    EditorWindowStandIn editor;
    ASSERT_TRUE(editor.listen());

    // The editor passes the switch and the unquoted path; the path's spaces belong to it.
    const RunResult r = run({QStringLiteral("-e,TForm1,80,"), pagePath});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.stderrText.isEmpty()) << r.stderrText.toStdString();
    editor.waitForAFrame();

    // The results go beside the page, under its name with the .val extension.
    const QString resultsPath = tmp.filePath(QStringLiteral("pages/mon site/page une.val"));
    ASSERT_EQ(editor.received.size(), 1);
    // Exactly one frame is expected: message number 1104, with the results path in UTF-8 as its
    // payload.
    EXPECT_EQ(editor.received[0].first, 1104u);
    EXPECT_EQ(editor.received[0].second, resultsPath.toUtf8());
    const QByteArray results = readAll(resultsPath);
    // The results file opens with its header lines in CR LF, naming the page by its full path, and
    // closes with ENDOFFILE=YES.
    EXPECT_TRUE(
        results.startsWith("VALIDATOR=Verimot\r\nVERSION=2.55\r\nFILENAME=" + pagePath.toUtf8() + "\r\n"));
    EXPECT_TRUE(results.endsWith("ENDOFFILE=YES\r\n"));
}

TEST_F(ValidatorApp, OnceTheOptionsAreWrittenThePageIsCheckedWithoutTheFullProgram) {
    // The first start writes every option; the full program does that check.
    page(QStringLiteral("premier.htm"), kPage);
    // This first run of the real validator writes every option to the hive; its results file is
    // kept as the reference.
    ASSERT_EQ(run({QStringLiteral("-h"), QStringLiteral("premier.htm")}).exitCode, 0);
    const QByteArray byTheFullProgram = readAll(tmp.filePath(QStringLiteral("pages/premier.val")));

    // A folder with a space and a file name with accented letters exercise path encoding on both
    // the results path and the channel payload.
    const QString pagePath = page(QStringLiteral("Mes pages/\u00e9t\u00e9 n\u00b01.htm"), kPage);
    EditorWindowStandIn editor;
    ASSERT_TRUE(editor.listen());
    // On a screen too: the editor's window listens, so no box is due.
    const RunResult r = run({QStringLiteral("-e,TForm1,80,"), pagePath}, checkingProgramAlone(),
                            onScreen(QStringLiteral(":99")));
    EXPECT_EQ(r.exitCode, 0) << r.stderrText.toStdString();
    EXPECT_TRUE(r.stderrText.isEmpty()) << r.stderrText.toStdString();
    editor.waitForAFrame();
    const QString resultsPath = tmp.filePath(QStringLiteral("pages/Mes pages/\u00e9t\u00e9 n\u00b01.val"));
    ASSERT_EQ(editor.received.size(), 1);
    EXPECT_EQ(editor.received[0].second, resultsPath.toUtf8());
    // The same results as the full program's, but for the page's own name.
    QByteArray results = readAll(resultsPath);
    // Replacing the full page path with premier.htm leaves only the page's name to differ, so the
    // two results files must then match byte for byte.
    results.replace(pagePath.toUtf8(), "premier.htm");
    EXPECT_EQ(results.toStdString(), byTheFullProgram.toStdString());
}

TEST_F(ValidatorApp, TheCheckingProgramHandsOverWhateverItCannotDoAlone) {
    page(QStringLiteral("page.htm"), kPage);
    // This run completes the hive; its results file is then removed, so any later page.val could
    // only come from the copy.
    ASSERT_EQ(run({QStringLiteral("-h"), QStringLiteral("page.htm")}).exitCode, 0);
    ASSERT_TRUE(QFile::remove(tmp.filePath(QStringLiteral("pages/page.val"))));
    // The complete hive is saved and written back before each case, so each case changes just one
    // thing.
    const QByteArray hive = readAll(tmp.filePath(QStringLiteral("reg/HKEY_CURRENT_USER.ini")));
    const QByteArray nothing;  // a null value removes the option
    const struct {
        const char* why;
        QByteArray option, value;
        QStringList arguments;
        QList<QPair<QString, QString>> environment;
    } cases[] = {
        {"a log entry is due", "EnableLogging", "1", {}, {}},
        {"an option is missing", "CheckNesting", nothing, {}, {}},
        {"an option is refused", "MaximumErrors", "beaucoup", {}, {}},
        {"another version's marker", "Version", "2.54", {}, {}},
        {"the configuration cannot be read", "DefaultConfigurationFilenameV25", "/nulle/part.cfg", {}, {}},
        {"the results would replace the page", "VALExtension", "HTM", {}, {}},
        {"a hive that is not UTF-8", "ViewerFilename", QByteArray("\xe9") + "diteur", {}, {}},
        {"no page named", {}, {}, {QStringLiteral("-h")}, {}},
        {"the page cannot be read", {}, {}, {QStringLiteral("-h"), QStringLiteral("absente.htm")}, {}},
        {"a text tool", {}, {}, {QStringLiteral("-L"), QStringLiteral("page.htm")}, {}},
        {"a screen and nobody listening", {}, {}, {}, onScreen(QStringLiteral(":99"))},
    };
    // For each case the copy must hand over, write no results file, and leave the page untouched.
    for (const auto& c : cases) {
        writeAll(tmp.filePath(QStringLiteral("reg/HKEY_CURRENT_USER.ini")), hive);
        if (!c.option.isEmpty())
            editOption(c.option, c.value);
        // Cases without their own arguments check page.htm with -h.
        const QStringList arguments = c.arguments.isEmpty()
                                          ? QStringList{QStringLiteral("-h"), QStringLiteral("page.htm")}
                                          : c.arguments;
        const RunResult r = run(arguments, checkingProgramAlone(), c.environment);
        EXPECT_TRUE(handedOver(r)) << c.why << ": " << r.stderrText.toStdString();
        EXPECT_FALSE(QFile::exists(tmp.filePath(QStringLiteral("pages/page.val")))) << c.why;
        EXPECT_EQ(readAll(tmp.filePath(QStringLiteral("pages/page.htm"))), kPage) << c.why;
    }
    // And with everything in order, it checks alone.
    writeAll(tmp.filePath(QStringLiteral("reg/HKEY_CURRENT_USER.ini")), hive);
    // With the complete hive restored and no screen, the copy checks alone and exits with 0.
    const RunResult r = run({QStringLiteral("-h"), QStringLiteral("page.htm")}, checkingProgramAlone());
    EXPECT_EQ(r.exitCode, 0) << r.stderrText.toStdString();
    EXPECT_TRUE(readAll(tmp.filePath(QStringLiteral("pages/page.val"))).endsWith("ENDOFFILE=YES\r\n"));
}

// On a screen the box is a real window that waits for the user; the process must not end before.
TEST_F(ValidatorApp, OnAScreenTheBoxWaitsForTheUser) {
    // Skips when no X server can start.
    QProcess screen;
    const QString display = startScreen(screen);
    if (display.isEmpty())
        GTEST_SKIP() << "no X server could start";
    page(QStringLiteral("page.htm"), kPage);
    QProcess validator;
    start(validator, {QStringLiteral("-h"), QStringLiteral("page.htm")}, QStringLiteral(VALIDATOR),
          onScreen(display));
    // Nobody listens for the editor: the box that says so stays up.
    EXPECT_FALSE(validator.waitForFinished(2500)) << validator.readAllStandardError().toStdString();
    // The results file is already complete while the box is still up.
    EXPECT_TRUE(readAll(tmp.filePath(QStringLiteral("pages/page.val"))).endsWith("ENDOFFILE=YES\r\n"));
    // The box never closes by itself, so both the validator and Xvfb are killed.
    validator.kill();
    validator.waitForFinished(5000);
    screen.kill();
    screen.waitForFinished(5000);
}

// The dialogs run one at a time: a second start finds the first and leaves it in charge.
TEST_F(ValidatorApp, ASecondDialogStartLeavesTheRunningOneInCharge) {
    QProcess screen;
    const QString display = startScreen(screen);
    if (display.isEmpty())
        GTEST_SKIP() << "no X server could start";
    QProcess first;
    // The first dialog runs on the test's own screen; the loop waits up to 15 seconds for its
    // window to appear.
    start(first, {QStringLiteral("-1")}, QStringLiteral(VALIDATOR), onScreen(display));
    QElapsedTimer waited;
    waited.start();
    while (!platform::windowExists(QStringLiteral("VERIMOTTRAMELLE")) && waited.elapsed() < 15000)
        QThread::msleep(50);
    ASSERT_TRUE(platform::windowExists(QStringLiteral("VERIMOTTRAMELLE")))
        << first.readAllStandardError().toStdString();
    // Each second start, offscreen and with either dialog switch, must exit with 0 and report that
    // an instance is already running.
    for (const char* dialogSwitch : {"-1", "-2"}) {
        const RunResult second = run({QString::fromLatin1(dialogSwitch)});
        EXPECT_EQ(second.exitCode, 0);
        EXPECT_TRUE(second.stderrText.startsWith(QStringLiteral("Verimot: Instance Already Running: ")))
            << second.stderrText.toStdString();
    }
    // The first dialog must still be running once both second starts have ended.
    EXPECT_FALSE(first.waitForFinished(200)) << "the running dialog ended";
    first.kill();
    first.waitForFinished(5000);
    screen.kill();
    screen.waitForFinished(5000);
}

// Nothing listens on TForm1, so the notice cannot be sent, yet the results file must still be
// written complete.
TEST_F(ValidatorApp, WithoutTheEditorWindowTheResultsAreCompleteAndTheBoxSaysSo) {
    page(QStringLiteral("page.htm"), kPage);
    const RunResult r = run({QStringLiteral("-h"), QStringLiteral("page.htm")});
    EXPECT_TRUE(
        r.stderrText.startsWith(QStringLiteral("Verimot: Could Not Send Message to Window: An error occurred "
                                               "attempting to notify the TForm1 Window")))
        << r.stderrText.toStdString();
    EXPECT_TRUE(readAll(tmp.filePath(QStringLiteral("pages/page.val"))).endsWith("ENDOFFILE=YES\r\n"));
}

// A folder where the results file would go cannot be opened as the results file: the check stops
// at that step with its box, in the user's language, and the folder is left as it was.
TEST_F(ValidatorApp, AResultsPathThatIsAFolderGivesTheOpeningBoxAndIsLeftAlone) {
    const struct {
        const char* language;
        const char* box;
    } cases[] = {
        {"0",
         "Verimot: Error Opening Output File: There was an error opening the output file \"page.val\". "
         "The HTML document could not be validated.\n"},
        {"1",
         "Verimot : erreur \u00e0 l'ouverture du fichier de sortie: Une erreur s'est produite \u00e0 "
         "l'ouverture du fichier de sortie \"page.val\". Le document HTML n'a pas pu \u00eatre "
         "v\u00e9rifi\u00e9.\n"},
    };
    // page.val is made a folder holding one file, so the results file cannot be opened where it
    // would go.
    page(QStringLiteral("page.htm"), kPage);
    page(QStringLiteral("page.val/garde.txt"), "garde");
    // After each run, pages must still hold only page.htm and page.val, and garde.txt must be
    // unchanged.
    auto folderLeftAlone = [this] {
        const auto entries = [](const QString& folder) {
            return QDir(folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
        };
        EXPECT_EQ(entries(tmp.filePath(QStringLiteral("pages"))),
                  (QStringList{QStringLiteral("page.htm"), QStringLiteral("page.val")}));
        EXPECT_EQ(entries(tmp.filePath(QStringLiteral("pages/page.val"))),
                  QStringList{QStringLiteral("garde.txt")});
        EXPECT_EQ(readAll(tmp.filePath(QStringLiteral("pages/page.val/garde.txt"))), "garde");
    };
    for (const auto& c : cases) {
        // Language 0 gives the English box and 1 the French one; setOptions replaces the hive for
        // each case.
        setOptions({{"Language", c.language}});
        const RunResult r = run({QStringLiteral("-h"), QStringLiteral("page.htm")});
        EXPECT_TRUE(r.stderrText.startsWith(QString::fromUtf8(c.box)))
            << c.language << ": " << r.stderrText.toStdString();
        folderLeftAlone();
        // The checking program leaves a start with a box to show to the full program.
        EXPECT_TRUE(
            handedOver(run({QStringLiteral("-h"), QStringLiteral("page.htm")}, checkingProgramAlone())));
        folderLeftAlone();
    }
}

TEST_F(ValidatorApp, AFirstStartBeforeTheEditorSeedsTheProgramFolderAndChecks) {
    // Nobody has run the editor: no registry, an empty program folder.
    QFile::remove(tmp.filePath(QStringLiteral("reg/HKEY_CURRENT_USER.ini")));
    page(QStringLiteral("page.htm"), kPage);
    // With no hive, the run must not report a configuration fault, must seed the configuration
    // under home/syntaxe, must write a hive that names it, and must still check the page.
    const RunResult r = run({QStringLiteral("-h"), QStringLiteral("page.htm")});
    EXPECT_FALSE(r.stderrText.contains(QStringLiteral("HTML Configuration"))) << r.stderrText.toStdString();
    EXPECT_TRUE(QFileInfo::exists(tmp.filePath(QStringLiteral("home/syntaxe/tramellehtml25.cfg"))));
    EXPECT_TRUE(readAll(tmp.filePath(QStringLiteral("reg/HKEY_CURRENT_USER.ini")))
                    .contains("DefaultConfigurationFilenameV25=" +
                              tmp.filePath(QStringLiteral("home/syntaxe/tramellehtml25.cfg")).toUtf8()));
    EXPECT_TRUE(readAll(tmp.filePath(QStringLiteral("pages/page.val"))).endsWith("ENDOFFILE=YES\r\n"));
}

TEST_F(ValidatorApp, ResultsFileTakesTheExtensionSetting) {
    // The extension replaces the last extension of the file's name; a dot in a folder name does
    // not count, so dossier.v2/page gives page.res in that folder.
    setOptions({{"VALExtension", "res"}});
    page(QStringLiteral("dossier.v2/page"), kPage);
    page(QStringLiteral("autre.htm"), kPage);
    run({QStringLiteral("-h"), QStringLiteral("dossier.v2/page")});
    run({QStringLiteral("-H"), QStringLiteral("autre.htm")});
    EXPECT_TRUE(QFile::exists(tmp.filePath(QStringLiteral("pages/dossier.v2/page.res"))));
    EXPECT_TRUE(QFile::exists(tmp.filePath(QStringLiteral("pages/autre.res"))));
    EXPECT_EQ(validator::resultsPathFor("a.b/page", "val"), "a.b/page.val");
    EXPECT_EQ(validator::resultsPathFor("C:\\a.b\\page", "val"), "C:\\a.b\\page.val");
    EXPECT_EQ(validator::resultsPathFor("x/page.old.htm", "val"), "x/page.old.val");
}

TEST_F(ValidatorApp, LogEntryRecordsTheCheckWithItsPageLinesAndWrappedFindings) {
    // Logging is on for errors and warnings, with lines wrapped at 30 columns.
    setOptions({{"EnableLogging", "1"}, {"LogErrors", "1"}, {"LogWarnings", "1"}, {"LineLength", "30"}});
    page(QStringLiteral("page.htm"), kPage);
    // Two runs must give two entries, the second appended after the first.
    run({QStringLiteral("-h"), QStringLiteral("page.htm")});
    run({QStringLiteral("-h"), QStringLiteral("page.htm")});
    const QByteArray log = readAll(tmp.filePath(QStringLiteral("log.txt")));
    // Two entries, appended, with CR LF line ends.
    EXPECT_EQ(log.count("\r\n--------------------------------------------------\r\n\r\n"), 2);
    // Every line ends in CR LF, so two LF bytes in a row can only come from a bare LF.
    EXPECT_FALSE(log.contains("\n\n")) << "a bare LF slipped in";
    // The last entry starts at the final separator line.
    const QByteArray entry = log.mid(log.lastIndexOf("-----\r\n"));
    // The Bytes line gives the page's size in bytes.
    const QByteArray bytesLine = "   Bytes: " + QByteArray::number(kPage.size()) + "\r\n";
    for (const char* expected :
         {"*** This document contains errors and/or warnings. ***\r\n\r\n", "Document: page.htm\r\n",
          bytesLine.constData(), "  Errors: 1\r\n", "Warnings: 1\r\n",
          "\r\n   3: <img src=a.gif>\r\n\r\nWarning number 1 for the tag\r\nbeginning in line 3:\r\n",
          "\r\n   4: <p align=middle>x</p>\r\n\r\nError number 1 for the tag\r\nbeginning in line 4:\r\nThe "
          "attribute \"align\" has an\r\ninvalid attribute value\r\n"})
        EXPECT_TRUE(entry.contains(expected)) << expected << "\n--- in ---\n" << entry.toStdString();
    // The date, time and output fields vary from run to run, so only their labels are checked.
    EXPECT_TRUE(entry.contains("Val Date: ") && entry.contains("Doc Time: ") && entry.contains("  Output: "));
}

// appendWrapped cuts each line at its last blank within the width, or hard at the width when there
// is none, and ends every line with a newline; for "aaaa bbbbb cccc" at 9 the only blank within
// nine columns is the one after aaaa, so bbbbb starts the next line.
TEST(LogWrapping, CutsAtTheLastBlankOrHard) {
    const struct {
        const char* text;
        int width;
        const char* wrapped;
    } cases[] = {
        {"short", 10, "short\n"},
        {"aaaa bbbb cccc", 9, "aaaa bbbb\ncccc\n"},  // the blank exactly at column 9 counts
        {"aaaa bbbbb cccc", 9, "aaaa\nbbbbb\ncccc\n"},
        {"abcdefghijkl", 5, "abcde\nfghij\nkl\n"},  // no blank: cut hard
        {"", 5, "\n"},
    };
    for (const auto& c : cases) {
        std::string out;
        validator::appendWrapped(out, c.text, c.width);
        EXPECT_EQ(out, c.wrapped) << c.text;
    }
}

// -L lowercases tag and attribute names but leaves attribute values, text and comment content as
// they are, and keeps the original bytes in outil.bak.
TEST_F(ValidatorApp, TextToolsRewriteTheFileAndKeepABakFileWhenAsked) {
    const QByteArray original =
        "<HTML>\r\n<P ALIGN=\"Left\" Class=Big>Some TEXT</P><!-- <B> -->\r\n</HTML>\r\n";
    const QString path = page(QStringLiteral("outil.htm"), original);
    run({QStringLiteral("-L"), QStringLiteral("outil.htm")});
    EXPECT_EQ(readAll(path),
              "<html>\r\n<p align=\"Left\" class=Big>Some TEXT</p><!-- <B> -->\r\n</html>\r\n");
    EXPECT_EQ(readAll(tmp.filePath(QStringLiteral("pages/outil.bak"))), original);

    // setOptions replaced the hive, so only these two options apply; -c must then rewrite the file
    // with LF line ends, and no outil.bak may be found afterwards.
    setOptions({{"CreateBAKFiles", "0"}, {"ConvertToFileType", "2"}});
    run({QStringLiteral("-c"), QStringLiteral("outil.htm")});
    EXPECT_EQ(readAll(path), "<html>\n<p align=\"Left\" class=Big>Some TEXT</p><!-- <B> -->\n</html>\n");
    EXPECT_FALSE(QFile::exists(tmp.filePath(QStringLiteral("pages/outil.bak"))));

    // -S must leave only the text outside tags and comments.
    run({QStringLiteral("-S"), QStringLiteral("outil.htm")});
    EXPECT_EQ(readAll(path), "\r\nSome TEXT\r\n\r\n");  // FileType 0: CR LF

    // -T fills %DATE% and %TIME% from the date and time pictures; quoted parts of a picture are
    // copied as they stand.
    page(QStringLiteral("modele.htm"), "Fait le %DATE% a %TIME%.");
    setOptions({{"DefaultDateFormat", "yyyy'-'MM'-'dd"}, {"DefaultTimeFormat", "HH'h'"}});
    run({QStringLiteral("-T"), QStringLiteral("modele.htm")});
    const QByteArray filled = readAll(tmp.filePath(QStringLiteral("pages/modele.htm")));
    // The clock varies, so the result is matched against a pattern and not against a fixed string.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Fait le \\d{4}-\\d\\d-\\d\\d a \\d\\dh\\.$"))
                    .match(QString::fromLatin1(filled))
                    .hasMatch())
        << filled.toStdString();
}

// Pictures follow the Windows forms: d and M unpadded, dd and MM padded, yy for two digits of the
// year, hh for the 12-hour clock, tt for AM or PM, and H for the 24-hour clock, so 14:07:09 gives
// "02:07:09 PM 14".
TEST(TextTools, DatePicturesFollowTheWindowsForms) {
    const QDateTime when(QDate(2024, 3, 5), QTime(14, 7, 9));
    EXPECT_EQ(validator::formatWindowsPicture(when, QStringLiteral("d/M/yy dd.MM.yyyy")),
              QStringLiteral("5/3/24 05.03.2024"));
    EXPECT_EQ(validator::formatWindowsPicture(when, QStringLiteral("hh':'mm':'ss tt H")),
              QStringLiteral("02:07:09 PM 14"));
    // A name without an extension just gains .bak; the dot in the folder name a.b is ignored.
    EXPECT_EQ(validator::backupPathFor(QStringLiteral("a.b/page")), QStringLiteral("a.b/page.bak"));
}

}  // namespace
