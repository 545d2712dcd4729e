// The text form: what a dump shows, texts kept by hand (any order, derived id maps), and the
// faults compile reports with their line.
#include <gtest/gtest.h>

#include "cfg_testfiles.h"
#include "validator/core/cfgfile.h"
#include "validator/core/cfgstore.h"
#include "validator/core/cfgtext.h"

using namespace validator;

namespace {

// Decodes the file bytes into contents and reports the decoder's reason on failure. The text dump
// is made from those contents.
QByteArray dumpOf(const cfgtest::File& f) {
    CfgContents contents;
    std::string reason;
    EXPECT_TRUE(decodeConfiguration(viewOf(f.bytes()), &contents, &reason)) << reason;
    return dumpConfiguration(contents);
}

}  // namespace

TEST(CfgText, TheDumpShowsEveryPartOfTheFileInPlainAscii) {
    const QByteArray text = dumpOf(cfgtest::format2File());
    const QList<QByteArray> lines = text.split('\n');
    // Each expected text must be a whole line of the dump. Non-ASCII bytes and CR LF appear as
    // escapes, and ids get trailing comments naming their entries.
    for (const char* expected : {
             "format 2",
             "header 0 0",
             "note 0 \"Configuration de test\\r\\nligne 2 \\xE9t\\xE9\"",
             "note 3 \"carried\"",
             "active 0 2  # (all) HTML 4.01",
             "idmap 0 -1 2 -1 0 1",
             "idmap 5",
             "table 0 tags",
             "entry 3 \"a\"",
             "  category 2  # HTML 4.01",
             "  options 0 -1 1 0 -1 -1 7",
             "  list 0 4  # body",
             "  list 2 1 0  # name href",
             "  list 4 99",
             "  message 0 \"{ENGLISH: old FRENCH: vieux}\"",
             "  message 1 \"bad \\\"href\\\"\"",
             "  builtin 4",
         })
        EXPECT_TRUE(lines.contains(expected)) << expected;
    // Every byte of the dump is printable ASCII or a newline.
    for (char c : text) EXPECT_TRUE(c == '\n' || (c >= 0x20 && c < 0x7F)) << int(c);

    const QByteArray old = dumpOf(cfgtest::format1File());
    // A format-1 dump marks version-1 entries and has no note lines.
    EXPECT_TRUE(old.split('\n').contains("  version 1"));
    EXPECT_FALSE(old.contains("\nnote "));
}

TEST(CfgText, ATextKeptByHandIsSortedAndGetsItsIdMaps) {
    // A statement may come before a "#" comment, while a "#" inside a string is text. Tables and
    // entries come in any order, and "table 0" has no name.
    const QByteArray text =
        "tramellehtml-configuration 1\r\n"
        "# hand-kept\r\n"
        "note 0 \"Notes \\\"quoted\\\" # not a comment\"\r\n"
        "active 3\r\n"
        "table 3 categories\r\n"
        "entry 3 \"HTML 4.01\"\r\n"
        "entry 0 \"(all)\"   # comment after a statement\r\n"
        "  builtin 1\r\n"
        "table 0\r\n"
        "entry 9 \"TD\"\r\n"
        "  category 3\r\n"
        "  list 2 0\r\n"
        "entry 2 \"body\"\r\n"
        "  options 0 0 0 0\r\n"
        "entry 4 \"td\"\r\n"
        "  message 0 \"\\xE9\\t\"\r\n";
    CfgContents contents;
    CompileError error;
    ASSERT_TRUE(compileConfiguration(text, &contents, &error))
        << error.line << ": " << error.reason.toStdString();
    CfgStore store;
    // The compiled contents are encoded and then loaded, so the store sorts the entries and checks
    // the id maps derived from them.
    ASSERT_TRUE(store.loadBytes(toQBytes(encodeConfiguration(contents, contents.headerWords, false)), "hand.cfg"));
    // Sorted by name, "body" (id 2) comes first. "td" (4) and "TD" (9) compare equal, so the lower
    // id goes first, and the ids map to positions 0, 1 and 2.
    EXPECT_EQ(store.contents().idMaps[kTagTable].values(),
              (std::vector<std::int32_t>{-1, -1, 0, -1, 1, -1, -1, -1, -1, 2}));
    EXPECT_EQ(store.findByName(kTagTable, "Td"), 4);
    EXPECT_EQ(store.category(kTagTable, 9), 3);
    // A category entry gets category -1 even though the text gave it none.
    EXPECT_EQ(store.category(kCategoryTable, 3), -1);
    EXPECT_EQ(store.message(kTagTable, 4, 0), "\xE9\t");
    EXPECT_EQ(store.note(0), "Notes \"quoted\" # not a comment");
    EXPECT_EQ(store.entry(kTagTable, 2)->options.count(), 4);
    // With no header statement the words default to 1 and 1, and the format and record version
    // default to 2.
    EXPECT_EQ(store.loadedHeaderWords(), (std::array<std::int32_t, 2>{1, 1}));
    EXPECT_EQ(store.formatVersion(), 2);
    EXPECT_EQ(store.recordVersion(kTagTable, 9), 2);
}

TEST(CfgText, CompileNamesTheLineAndTheFault) {
    const QByteArray head = "tramellehtml-configuration 1\n";
    struct Case {
        QByteArray text;
        int line;
        const char* reason;
    } cases[] = {
        {"", 0, "empty"},
        {"format 2\n", 1, "first statement"},
        {head + "colour 3\n", 2, "unknown statement"},
        {head + "format 3\n", 2, "format"},
        {head + "format 1\nnote 0 \"x\"\n", 0, "notes need format 2"},
        {head + "entry 1 \"a\"\n", 2, "must follow a \"table\""},
        {head + "options 1\n", 2, "must follow an entry"},
        {head + "table 6\n", 2, "table"},
        {head + "table 0 values\n", 2, "named \"tags\""},
        {head + "table 0\nentry 1 \"a\"\nentry 1 \"b\"\n", 4, "used twice"},
        {head + "table 0\nentry 1 a\n", 3, "must be a string"},
        {head + "table 0\nentry 1 \"a\n", 3, "not closed"},
        {head + "table 0\nentry 1 \"\\q\"\n", 3, "unknown escape"},
        {head + "table 0\nentry 1 \"\\x4\"\n", 3, "two hexadecimal"},
        {head + "table 0\nentry 1 \"a\"\n  list 5 1\n", 4, "list number"},
        {head + "table 0\nentry 1 \"a\"\n  options 1 x\n", 4, "not a number"},
        {head + "table 0\nentry 1 \"a\"\n  options 99999999999\n", 4, "not a number"},
        {head + "table 0\nentry 1 \"a\"\n  version 1\n  message 0 \"m\"\n", 3, "version-1"},
        {head + "table 0\nentry 1 \"a\"\n  version 2\n  version 2\n", 5, "twice"},
        {head + "idmap 0 0\ntable 0\nentry 1 \"a\"\n", 2, "id map"},
        {head + "table 0\nentry 100000 \"a\"\n", 3, "ids go up to"},
        {head + "table 0\nentry 1 \"" + QByteArray(kMaxStringLength + 1, 'x') + "\"\n", 3, "longer than"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.left(120).toStdString());
        CfgContents contents;
        CompileError error;
        EXPECT_FALSE(compileConfiguration(c.text, &contents, &error));
        EXPECT_EQ(error.line, c.line);
        EXPECT_TRUE(error.reason.contains(QLatin1String(c.reason))) << error.reason.toStdString();
    }
}

// kMaxEntries + 1 entries are written, one per line after the two header lines.
TEST(CfgText, ATableOf1000EntriesDoesNotCompile) {
    QByteArray text = "tramellehtml-configuration 1\ntable 4 entities\n";
    for (int k = 0; k <= kMaxEntries; ++k)
        text += "entry " + QByteArray::number(k) + " \"e" + QByteArray::number(k) + "\"\n";
    CfgContents contents;
    CompileError error;
    EXPECT_FALSE(compileConfiguration(text, &contents, &error));
    EXPECT_EQ(error.line, 3 + kMaxEntries);
}
