/*
 * Tests the platform file layer on real temporary files. Bytes are decoded as UTF-8 when they are
 * valid UTF-8 and as Windows-1252 otherwise. Atomic writes must keep the old file whole when they
 * fail. The program folder is seeded from resources found through environment variables, and paths
 * are cleaned and compared without regard to case.
 */
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/atomicfile.h"
#include "platform/folders.h"
#include "platform/paths.h"
#include "platform/registry.h"
#include "platform/textcodec.h"
#include "tests/support/filesizelimit.h"

using namespace platform;

TEST(TextCodec, ValidUtf8IsUtf8AndEverythingElseIsWindows1252) {
    TextEncoding used;
    // The first buffer is valid UTF-8, so it is read as UTF-8. In the second a lone high byte
    // breaks UTF-8, so every byte is read as Windows-1252, and used reports which encoding was
    // taken.
    EXPECT_EQ(decodeText(QByteArray("caf\xc3\xa9"), &used), QString::fromUtf8("café"));
    EXPECT_EQ(used, TextEncoding::Utf8);
    EXPECT_EQ(decodeText(QByteArray("caf\xe9 \x80 \x9c"), &used), QString::fromUtf8("café € œ"));
    EXPECT_EQ(used, TextEncoding::Windows1252);
}

TEST(TextCodec, EveryWindows1252ByteRoundTrips) {
    QByteArray all;
    for (int b = 0; b < 256; ++b) all.append(char(b));
    QByteArray back;
    // All 256 byte values must survive a decode then an encode. The assertion checks that the
    // encode reports success before the bytes are compared.
    ASSERT_TRUE(encodeWindows1252(decodeWindows1252(all), &back));
    EXPECT_EQ(back, all);
}

TEST(TextCodec, TextWindows1252CannotHoldFallsBackToUtf8) {
    const QString text = QString::fromUtf8("œuvre ✓");
    // The text holds a character Windows-1252 lacks, so asking for that encoding must yield bytes
    // that decodeText reads back as the same text.
    EXPECT_EQ(decodeText(encodeText(text, TextEncoding::Windows1252)), text);
}

TEST(AtomicFile, ReplacesWholeOrNotAtAll) {
    QTemporaryDir dir;
    const QString path = dir.filePath("page.htm");
    ASSERT_TRUE(writeFileAtomically(path, "ancien"));
    ASSERT_TRUE(writeFileAtomically(path, "nouveau"));
    QByteArray bytes;
    ASSERT_TRUE(readWholeFile(path, &bytes));
    EXPECT_EQ(bytes, "nouveau");
    QString why;
    EXPECT_FALSE(writeFileAtomically(dir.filePath("absent/page.htm"), "x", &why));
    EXPECT_FALSE(why.isEmpty());
    // The failed write into a missing folder leaves no temporary file behind, so the folder lists
    // only page.htm.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"page.htm"});
}

TEST(AtomicFile, AFullDiskLeavesTheOldFileWhole) {
    QTemporaryDir dir;
    const QString path = dir.filePath("page.htm");
    ASSERT_TRUE(writeFileAtomically(path, "ancien"));
    bool written;
    {
        // The size limit lasts only inside the braces, so the 2000-byte write fails while the read
        // below runs without it.
        FileSizeLimit fullDisk(512);
        written = writeFileAtomically(path, QByteArray(2000, 'x'));
    }
    EXPECT_FALSE(written);
    QByteArray bytes;
    ASSERT_TRUE(readWholeFile(path, &bytes));
    EXPECT_EQ(bytes, "ancien");
}

TEST(ProgramFolder, SeedingCopiesMissingFilesOnlyAndRecordsTheValidatorFolder) {
    QTemporaryDir home, resources, registry;
    qputenv("TRAMELLE_HOME", home.path().toUtf8());
    qputenv("TRAMELLE_RESOURCES", resources.path().toUtf8());
    qputenv("TRAMELLE_REGISTRY", registry.path().toUtf8());
    QDir().mkpath(resources.filePath("home/syntaxe"));
    ASSERT_TRUE(writeFileAtomically(resources.filePath("home/syntaxe/tramellehtml.cfg"), "cfg"));
    ASSERT_TRUE(writeFileAtomically(resources.filePath("home/tramelle.cfg"), "installé"));
    // The home copy of the config exists before seeding and must keep its own bytes, while the
    // file missing from home is copied in.
    ASSERT_TRUE(writeFileAtomically(home.filePath("tramelle.cfg"), "à moi"));

    EXPECT_EQ(programFolder(), home.path() + "/");
    ASSERT_TRUE(seedProgramFolder());
    QByteArray bytes;
    ASSERT_TRUE(readWholeFile(home.filePath("syntaxe/tramellehtml.cfg"), &bytes));
    EXPECT_EQ(bytes, "cfg");
    ASSERT_TRUE(readWholeFile(home.filePath("tramelle.cfg"), &bytes));
    EXPECT_EQ(bytes, QString("à moi").toUtf8());
    // Seeding also records, in the registry folder, the path of the syntaxe subfolder entry under
    // home.
    EXPECT_EQ(Registry::read(Hive::LocalMachine, kValidatorAppPathsKey, ""),
              home.path() + "/syntaxe/tramellehtml");

    qunsetenv("TRAMELLE_HOME");
    qunsetenv("TRAMELLE_RESOURCES");
    qunsetenv("TRAMELLE_REGISTRY");
}

TEST(Folders, PathsAreMadeAbsoluteAndClean) {
    const struct {
        const char* path;
        std::string clean;
    } cases[] = {
        {"/a/./b/../c//d/", "/a/c/d"},
        {"/a/b/c", "/a/b/c"},
        {"/a/b/", "/a/b"},
        {"/", "/"},
        {"/a/.b/..c/d.", "/a/.b/..c/d."},
        {"/a/b/.", "/a/b"},
        {"/a/b/..", "/a"},
        {"/a//", "/a"},
        {"/../..", "/"},
        {"//", "/"},
        {"page.htm", QDir::currentPath().toStdString() + "/page.htm"},
        {"", QDir::currentPath().toStdString()},
    };
    // Dot parts, repeated slashes and trailing slashes go, and ".." above the root stays at "/".
    // Names that merely start or end with dots are kept, and relative or empty paths are resolved
    // against the current folder.
    for (const auto& c : cases) EXPECT_EQ(absoluteCleanPath(c.path), c.clean) << c.path;
}

TEST(Folders, SamePathsCompareWithoutRegardToCase) {
    const struct {
        const char* a;
        const char* b;
        bool same;
    } cases[] = {
        {"dossier/page.htm", "DOSSIER/Page.HTM", true},
        {"dossier/../page.htm", "./page.htm", true},
        {"\xc3\xa9t\xc3\xa9.htm", "\xc3\x89T\xc3\x89.htm", true},  // été, ÉTÉ
        {"page.htm", "page.val", false},
        {"\xc3\xa9t\xc3\xa9.htm", "\xc3\xa8t\xc3\xa9.htm", false},  // été, ètè
        {"\xe9t\xe9.htm", "\xc9T\xc9.htm", false},  // bytes that are not UTF-8 compare as they are
        {"page.htm", "page.htm.val", false},
    };
    // Paths are cleaned before comparing, and case is ignored for accented UTF-8 letters too,
    // while bytes that are not UTF-8 must match exactly.
    for (const auto& c : cases) EXPECT_EQ(samePathIgnoringCase(c.a, c.b), c.same) << c.a << " / " << c.b;
}
