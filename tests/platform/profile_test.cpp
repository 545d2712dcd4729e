/*
 * Tests the profile file reader and writer against real files in a temporary folder. It covers
 * defaults for a missing file or key, sections and keys that ignore case, trimmed and unquoted
 * values, and integer parsing. It also covers edits that keep unrelated lines and CR LF endings,
 * Windows-1252 input, and a write refused by a file size limit. Files are seeded through the
 * atomic writer and read back byte for byte, so each check sees what is on disk. Each test builds
 * its own ProfileFile on its own path, so no state is shared.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/atomicfile.h"
#include "platform/profile.h"
#include "tests/support/filesizelimit.h"

using platform::ProfileFile;

namespace {

// Returns whatever readWholeFile put into an array that starts empty.
QByteArray contents(const QString& path) {
    QByteArray bytes;
    platform::readWholeFile(path, &bytes);
    return bytes;
}

// ASSERT_TRUE inside a void helper only returns from the helper; the calling test goes on but is
// already marked failed.
void put(const QString& path, const QByteArray& bytes) { ASSERT_TRUE(platform::writeFileAtomically(path, bytes)); }

}  // namespace

TEST(Profile, MissingFileOrKeyGivesTheDefault) {
    QTemporaryDir dir;
    ProfileFile profile(dir.filePath("none.cfg"));
    EXPECT_EQ(profile.readString("options", "nav", "défaut"), "défaut");
    EXPECT_EQ(profile.readInteger("options", "nb", 42), 42);
    // Reading alone must not create the file.
    EXPECT_FALSE(QFile::exists(profile.path()));
}

TEST(Profile, SectionsAndKeysIgnoreCaseAndValuesAreTrimmedAndUnquoted) {
    QTemporaryDir dir;
    const QString path = dir.filePath("t.cfg");
    put(path, "; commentaire\r\n[Options]\r\n  Nav = interne  \r\nq=\"  cité \"\r\nn=12abc\r\nneg=-7\r\nvide=\r\n");
    ProfileFile profile(path);
    EXPECT_EQ(profile.readString("OPTIONS", "nav"), "interne");
    EXPECT_EQ(profile.readString("options", "Q"), "  cité ");
    // Only the leading digits count, so "12abc" reads as 12.
    EXPECT_EQ(profile.readInteger("options", "n", 0), 12);
    EXPECT_EQ(profile.readInteger("options", "neg", 0), -7);
    // A key that is present with an empty value reads as 0, not the default 5, and as an empty
    // string, not "x".
    EXPECT_EQ(profile.readInteger("options", "vide", 5), 0);
    EXPECT_EQ(profile.readString("options", "vide", "x"), "");
    // keys() keeps the file's spelling and order of the keys.
    EXPECT_EQ(profile.keys("options"), QStringList({"Nav", "q", "n", "neg", "vide"}));
}

TEST(Profile, WriteKeepsEveryOtherLineAndTheLineEnds) {
    QTemporaryDir dir;
    const QString path = dir.filePath("t.cfg");
    put(path, "; garder\r\n[a]\r\nx=1\r\ninconnu=2\r\n\r\n[b]\r\ny=3\r\n");
    ProfileFile profile(path);
    ASSERT_TRUE(profile.writeString("A", "X", "neuf"));
    ASSERT_TRUE(profile.writeString("a", "z", "ajouté"));
    ASSERT_TRUE(profile.writeString("c", "w", "nouveau"));
    // The new key z goes after the last key of [a] and before its blank line. The new section [c]
    // comes after a blank line at the end, and every line keeps CR LF.
    EXPECT_EQ(contents(path),
              QString("; garder\r\n[a]\r\nx=neuf\r\ninconnu=2\r\nz=ajouté\r\n\r\n[b]\r\ny=3\r\n\r\n[c]\r\nw=nouveau\r\n")
                  .toUtf8());
    ASSERT_TRUE(profile.removeKey("a", "inconnu"));
    ASSERT_TRUE(profile.removeSection("b"));
    EXPECT_EQ(profile.sections(), QStringList({"a", "c"}));
}

TEST(Profile, Windows1252FilesAreRead) {
    QTemporaryDir dir;
    const QString path = dir.filePath("old.cfg");
    put(path, "[WEB]\r\nnom=Caf\xe9\r\n");
    EXPECT_EQ(ProfileFile(path).readString("web", "nom"), QString::fromUtf8("Café"));
}

TEST(Profile, AFailedWriteLeavesTheFileWhole) {
    QTemporaryDir dir;
    const QString path = dir.filePath("t.cfg");
    put(path, "[a]\nx=1\n");
    bool written;
    {
        FileSizeLimit fullDisk(512);
        // A value of 2000 characters takes the file past the 512-byte limit, so the write fails;
        // the braces lift the limit before the file is read back.
        written = ProfileFile(path).writeString("a", "x", QString(2000, u'y'));
    }
    EXPECT_FALSE(written);
    // The failed write must leave the earlier bytes exactly as they were.
    EXPECT_EQ(contents(path), QByteArray("[a]\nx=1\n"));
}
