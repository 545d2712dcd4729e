// tramellehtml-cfg run as a real process, with no display: for every valid file, resave and
// compile(dump) give the file back byte for byte; faults end with a message and a non-zero code.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

#include "cfg_testfiles.h"

using cfgtest::File;

namespace {

// Holds what one run of the tool left behind; exitCode stays -1 when the run timed out or crashed,
// so a caller can tell that from a fault the tool reported with its own non-zero code.
struct ToolRun {
    int exitCode = -1;
    QByteArray out;
    QString err;
};

// QProcess wants an application object; the other tests of this program need none.
void ensureApplication() {
    // A process may hold only one QCoreApplication, so an existing one is reused rather than a
    // second one created.
    if (QCoreApplication::instance())
        return;
    // argc and argv are static because QCoreApplication keeps references to them for its whole
    // life; locals would dangle once this function returns.
    static int argc = 1;
    static char name[] = "validator_cfg_tests";
    static char* argv[] = {name, nullptr};
    new QCoreApplication(argc, argv);  // lives until the test program ends
}

// Runs the tool at the path TRAMELLEHTML_CFG with the given arguments and waits up to 60 seconds;
// on a timeout it returns a default ToolRun with exitCode -1 and no output.
ToolRun tool(const QStringList& arguments) {
    ensureApplication();
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Removing the display variables keeps the tool off any screen, so a run on a desktop behaves
    // as on a machine without one.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(name);
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(TRAMELLEHTML_CFG), arguments);
    if (!process.waitForFinished(60000))
        return {};
    ToolRun r;
    // A crash or kill is not a normal exit; mapping it to -1 lets the fault test reject a crash
    // even when the reported code is non-zero.
    r.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    // Standard output is kept as raw bytes because dump output is written back to a file unchanged
    // and fed to compile.
    r.out = process.readAllStandardOutput();
    r.err = QString::fromLocal8Bit(process.readAllStandardError());
    return r;
}

class CfgTool : public ::testing::Test {
protected:
    // Each test gets a fresh temporary folder that is removed at teardown; the ASSERT stops the
    // test when no folder can be made.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString path(const QString& name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

}  // namespace

// For each valid file, resave must give the same bytes back, and dump followed by compile of that
// dump must give them back too; any non-zero exit stops that file's pass and shows the tool's
// stderr.
TEST_F(CfgTool, EveryValidFileComesBackByteForByte) {
    File withoutNotes = cfgtest::format2File();
    // The format 2 file with every note cleared, so the round trips are also checked on entries
    // whose notes are empty.
    for (auto& n : withoutNotes.notes) n.clear();
    // The empty entry is a default-constructed File, the smallest input the tool must carry
    // through unchanged.
    const std::pair<const char*, File> files[] = {
        {"format2", cfgtest::format2File()}, {"format1", cfgtest::format1File()},
        {"mixed", cfgtest::mixedFile()},     {"format2v1", cfgtest::format2WithVersion1Entries()},
        {"nonotes", withoutNotes},           {"empty", File{}},
    };
    // resaved.cfg, dump.txt and compiled.cfg are reused and overwritten for each file, so each
    // pass reads only its own outputs.
    for (const auto& [name, file] : files) {
        SCOPED_TRACE(name);
        const QString in = path(QString::fromLatin1(name) + ".cfg");
        ASSERT_TRUE(cfgtest::writeFile(in, file.bytes()));

        const ToolRun resave = tool({"resave", in, path("resaved.cfg")});
        ASSERT_EQ(resave.exitCode, 0) << resave.err.toStdString();
        EXPECT_EQ(cfgtest::readFile(path("resaved.cfg")), file.bytes());

        const ToolRun dump = tool({"dump", in});
        ASSERT_EQ(dump.exitCode, 0) << dump.err.toStdString();
        // A successful dump must write nothing at all to stderr.
        EXPECT_TRUE(dump.err.isEmpty());
        // The dump text goes to a file because compile takes its input as a path.
        ASSERT_TRUE(cfgtest::writeFile(path("dump.txt"), dump.out));
        const ToolRun compile = tool({"compile", path("dump.txt"), path("compiled.cfg")});
        ASSERT_EQ(compile.exitCode, 0) << compile.err.toStdString();
        EXPECT_EQ(cfgtest::readFile(path("compiled.cfg")), file.bytes());
    }
}

// With --upgrade, resave of the mixed file must give exactly the mixed file rebuilt as format 2.
TEST_F(CfgTool, ResaveWithTheUpgradeWritesFormat2) {
    File f = cfgtest::mixedFile();
    ASSERT_TRUE(cfgtest::writeFile(path("old.cfg"), f.bytes()));
    const ToolRun r = tool({"resave", path("old.cfg"), path("new.cfg"), "--upgrade"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    f.format = 2;
    f.word0 = f.word1 = 1;  // loaded and unchanged when saved
    // Every entry of every table is expected at version 2 after the upgrade.
    for (auto& table : f.tables)
        for (auto& e : table) e.version = 2;
    EXPECT_EQ(cfgtest::readFile(path("new.cfg")), f.bytes());
}

TEST_F(CfgTool, FaultsEndWithAMessageAndANonZeroCode) {
    // A file of one 32-bit value, which the tool must refuse as not a valid configuration.
    ASSERT_TRUE(cfgtest::writeFile(path("three.cfg"), cfgtest::Bytes().i32(3).bytes()));
    ASSERT_TRUE(
        cfgtest::writeFile(path("bad.txt"), "tramellehtml-configuration 1\nformat 2\nentry 1 \"x\"\n"));
    QByteArray cut = cfgtest::format2File().bytes();
    // Chopping the last three bytes gives a truncated file that resave must refuse.
    cut.chop(3);
    ASSERT_TRUE(cfgtest::writeFile(path("cut.cfg"), cut));
    // Each case pairs a command line with text that must appear in stderr; the usage cases give
    // too few arguments or an unknown command.
    struct Case {
        QStringList arguments;
        QString message;
    } cases[] = {
        {{"dump", path("missing.cfg")}, path("missing.cfg") + ": cannot open"},
        {{"dump", path("three.cfg")}, path("three.cfg") + ": not a valid HTML Configuration file"},
        {{"resave", path("cut.cfg"), path("out.cfg")},
         path("cut.cfg") + ": not a valid HTML Configuration file"},
        {{"compile", path("bad.txt"), path("out.cfg")}, path("bad.txt") + ":3: "},
        {{"compile", path("missing.txt"), path("out.cfg")}, path("missing.txt") + ": cannot read"},
        {{"dump", "/dev/zero"}, "/dev/zero: not a valid HTML Configuration file: the file is too large"},
        {{"resave", path("three.cfg")}, "usage: tramellehtml-cfg"},
        {{"frobnicate"}, "usage: tramellehtml-cfg"},
    };
    // Every fault must end with a code that is neither 0 nor -1, the expected text in stderr, and
    // nothing on stdout.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const ToolRun r = tool(c.arguments);
        EXPECT_NE(r.exitCode, 0);
        EXPECT_NE(r.exitCode, -1);  // ended by itself, not by a crash
        EXPECT_TRUE(r.err.contains(c.message)) << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty());
    }
    // Three cases name out.cfg as their output and all of them fail, so no failing run may leave
    // that file behind.
    EXPECT_FALSE(QFile::exists(path("out.cfg")));
}

// A compile that fails must exit with 1 and leave an existing output file byte for byte as it was;
// a folder given as the output path must also fail with 1.
TEST_F(CfgTool, AFailedCompileLeavesTheOldFileWhole) {
    const QByteArray old = cfgtest::format1File().bytes();
    ASSERT_TRUE(cfgtest::writeFile(path("keep.cfg"), old));
    // The format line names a number that compile refuses, so the run fails before keep.cfg could
    // be replaced.
    ASSERT_TRUE(cfgtest::writeFile(path("bad.txt"), "tramellehtml-configuration 1\nformat 9\n"));
    EXPECT_EQ(tool({"compile", path("bad.txt"), path("keep.cfg")}).exitCode, 1);
    EXPECT_EQ(cfgtest::readFile(path("keep.cfg")), old);
    const ToolRun toFolder = tool({"compile", path("bad.txt"), dir.path()});
    EXPECT_EQ(toFolder.exitCode, 1);
}
