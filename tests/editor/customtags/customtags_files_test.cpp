// The custom tags' files read and written as bytes: the tree file in every shape a user or the
// Windows suite may leave, tag names that cannot become file names, the tag texts, and which
// entries the tree's menu shows.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "customtags/tagfiles.h"
#include "customtags/treemenu.h"

using namespace customtags;

namespace {

// Checks the custom tags' file formats at the byte level, without any window. It covers the tree
// file read from bytes and written to bytes, the rule that keeps tag names usable as file names,
// the start and end text files of a tag in a folder, and the tree menu's entries for each node
// kind. Reading a tree gives level-and-name pairs, or nullopt when the shape is refused, and
// written trees must read back equal. Each parameterized table names its rows through PrintTo and
// a name generator, so a failure shows which row failed.
struct TreeCase {
    const char* name;
    QByteArray bytes;
    std::optional<TreeLines> expected;
};

// Prints only the row's name, so gtest messages show the row instead of raw bytes.
void PrintTo(const TreeCase& c, std::ostream* os) {
    *os << c.name;
}

class TreeFileRead : public testing::TestWithParam<TreeCase> {};

TEST_P(TreeFileRead, GivesTheNodesOrRefusesTheShape) {
    const TreeCase& c = GetParam();
    // nullopt means a refused shape; an empty list is an accepted file that has no nodes.
    const std::optional<TreeLines> lines = readTreeText(c.bytes);
    // The ASSERT stops the test before *c.expected would be read when only one side has a value.
    ASSERT_EQ(lines.has_value(), c.expected.has_value());
    if (lines) {
        EXPECT_EQ(*lines, *c.expected);
    }
}

const QString kRoot = QStringLiteral("Balises personnalisées");

INSTANTIATE_TEST_SUITE_P(
    Cases, TreeFileRead,
    testing::Values(
        TreeCase{"default_content", "Balises personnalis\xc3\xa9" "es\r\n\tExemple\r\n\t\tparagraphe\r\n", defaultTree()},
        TreeCase{"root_alone", "Balises personnalis\xc3\xa9" "es\r\n", TreeLines{{0, kRoot}}},
        TreeCase{"empty_file", "", TreeLines{}},
        TreeCase{"only_blank_lines", "\r\n\r\n\t\r\n", TreeLines{}},
        TreeCase{"windows_1252_from_the_windows_suite", "Balises personnalis\xe9" "es\r\n\tTitres\r\n",
                 TreeLines{{0, kRoot}, {1, "Titres"}}},
        TreeCase{"line_feeds_only_and_no_final_break", "R\n\tA\n\t\tx\n\tB",
                 TreeLines{{0, "R"}, {1, "A"}, {2, "x"}, {1, "B"}}},
        TreeCase{"byte_order_mark", "\xef\xbb\xbfR\r\n\tA\r\n", TreeLines{{0, "R"}, {1, "A"}}},
        TreeCase{"blank_line_between_nodes", "R\r\n\r\n\tA\r\n", TreeLines{{0, "R"}, {1, "A"}}},
        TreeCase{"back_up_two_levels", "R\r\n\tA\r\n\t\tx\r\nS\r\n", TreeLines{{0, "R"}, {1, "A"}, {2, "x"}, {0, "S"}}},
        TreeCase{"deeper_than_tags_kept", "R\r\n\tA\r\n\t\tx\r\n\t\t\ty\r\n",
                 TreeLines{{0, "R"}, {1, "A"}, {2, "x"}, {3, "y"}}},
        TreeCase{"spaces_around_names_trimmed", "R \r\n\t  A\r\n", TreeLines{{0, "R"}, {1, "A"}}},
        TreeCase{"first_node_indented", "\tA\r\n\t\tx\r\n", std::nullopt},
        TreeCase{"level_skipped", "R\r\n\t\tx\r\n", std::nullopt},
        TreeCase{"nul_bytes_and_garbage", QByteArray("R\r\n\t\0\x01\xff\r\n", 9),
                 TreeLines{{0, "R"}, {1, QStringLiteral("\u0000\u0001\u00ff")}}}),
    [](const testing::TestParamInfo<TreeCase>& info) { return std::string(info.param.name); });

TEST(TreeFileWrite, DefaultTreeIsTheThreeLinesWithCrLf) {
    EXPECT_EQ(treeText(defaultTree()),
              QByteArray("Balises personnalis\xc3\xa9" "es\r\n\tExemple\r\n\t\tparagraphe\r\n"));
}

TEST(TreeFileWrite, WhatIsWrittenReadsBackTheSame) {
    // Accents, two levels of depth and a return to level 0 must all survive the round trip
    // unchanged.
    const TreeLines lines{{0, kRoot}, {1, "Mises en forme"}, {2, "été"}, {2, "titre h1"}, {1, "Vide"}, {0, "Autre"}};
    EXPECT_EQ(readTreeText(treeText(lines)), lines);
}

TEST(TreeFileWrite, NamesCannotBreakTheTreeShape) {
    const TreeLines lines{{0, "R"}, {1, "a\tb\r\nc"}};
    // Each tab, CR or LF in a name becomes a space, so "a\tb\r\nc" gives "a b  c" and cannot add a
    // line or a level.
    EXPECT_EQ(treeText(lines), QByteArray("R\r\n\ta b  c\r\n"));
    EXPECT_EQ(readTreeText(treeText(lines)), (TreeLines{{0, "R"}, {1, "a b  c"}}));
}

// ---------------------------------------------------------------------------------------------

struct NameCase {
    const char* name;
    QString tagName;
    bool accepted;
};

void PrintTo(const NameCase& c, std::ostream* os) {
    *os << c.name;
}

class TagNames : public testing::TestWithParam<NameCase> {};

// An empty problem text means the name is accepted; the length limit lies between 240 and 250
// characters, and a single dot is allowed but two in a row are not.
TEST_P(TagNames, RefusedWhenNotAFileName) {
    const NameCase& c = GetParam();
    const QString problem = tagNameProblem(c.tagName);
    EXPECT_EQ(problem.isEmpty(), c.accepted) << problem.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TagNames,
    testing::Values(NameCase{"plain", "paragraphe", true}, NameCase{"spaces_and_accents", "titre été", true},
                    NameCase{"dot_inside", "v1.2", true}, NameCase{"sans_nom", "(Sans nom)", true},
                    NameCase{"empty", "", false}, NameCase{"blank", "   ", false},
                    NameCase{"slash", "a/b", false}, NameCase{"backslash", "a\\b", false},
                    NameCase{"parent_folder", "..", false}, NameCase{"climbing", "../../etc/passwd", false},
                    NameCase{"double_dot_inside", "a..b", false}, NameCase{"colon", "c:x", false},
                    NameCase{"star", "a*", false}, NameCase{"question", "a?", false},
                    NameCase{"quote", "a\"b", false}, NameCase{"angle", "<p>", false},
                    NameCase{"pipe", "a|b", false}, NameCase{"tab", "a\tb", false},
                    NameCase{"line_break", "a\nb", false}, NameCase{"nul", QString(QChar(0)), false},
                    NameCase{"too_long", QString(250, u'x'), false}, NameCase{"long_enough", QString(240, u'x'), true}),
    [](const testing::TestParamInfo<NameCase>& info) { return std::string(info.param.name); });

TEST(TagNames, TheRefusalSaysWhyInFrench) {
    // The message quotes the name in « » and lists every refused character.
    EXPECT_EQ(tagNameProblem("a/b"),
              QStringLiteral("Le nom « a/b » ne peut pas servir de nom de fichier : il ne doit contenir ni « .. », "
                             "ni caractère de contrôle, ni aucun des caractères / \\ : * ? \" < > |."));
}

// ---------------------------------------------------------------------------------------------

TEST(TagTexts, FileHoldsTheTextAndOneCrLf) {
    // LF inside the text becomes CRLF, one CRLF is always appended, even to empty text, and
    // accents are written as UTF-8.
    EXPECT_EQ(tagFileBytes("<p class=\"note\">"), QByteArray("<p class=\"note\">\r\n"));
    EXPECT_EQ(tagFileBytes("<div>\n  <p>"), QByteArray("<div>\r\n  <p>\r\n"));
    EXPECT_EQ(tagFileBytes(""), QByteArray("\r\n"));
    EXPECT_EQ(tagFileBytes("été"), QByteArray("\xc3\xa9t\xc3\xa9\r\n"));
}

TEST(TagTexts, ReadingTakesOffOnlyTheFinalLineBreak) {
    // Only the final break is removed and inner CRLF becomes LF, so "<p>\r\n\r\n" keeps one LF;
    // single-byte accents are read as well as UTF-8.
    EXPECT_EQ(tagTextFromBytes("</p>\r\n"), QString("</p>"));
    EXPECT_EQ(tagTextFromBytes("<div>\r\n  <p>\r\n"), QString("<div>\n  <p>"));
    EXPECT_EQ(tagTextFromBytes("</p>\n"), QString("</p>"));
    // Hand-edited files without a final break lose no character.
    EXPECT_EQ(tagTextFromBytes("</p>"), QString("</p>"));
    EXPECT_EQ(tagTextFromBytes("\r\n"), QString());
    EXPECT_EQ(tagTextFromBytes(""), QString());
    EXPECT_EQ(tagTextFromBytes("<p>\r\n\r\n"), QString("<p>\n"));
    EXPECT_EQ(tagTextFromBytes("\xe9t\xe9\r\n"), QString("été"));
}

TEST(TagTexts, WrittenAndReadBackInTheirFolder) {
    QTemporaryDir dir;
    const QString folder = dir.path() + "/";
    QString error;
    // The start and end texts go to note_d.wkb and note_f.wkb, and the folder string is joined by
    // plain concatenation, so it ends with a slash.
    ASSERT_TRUE(writeTagTexts(folder, "note", {"<p class=\"note\">\n", "</p>"}, &error)) << error.toStdString();
    EXPECT_TRUE(QFile::exists(folder + "note_d.wkb"));
    EXPECT_TRUE(QFile::exists(folder + "note_f.wkb"));
    const TagTexts back = readTagTexts(folder, "note");
    // The start text's own LF survives the round trip, because only the appended break is removed.
    EXPECT_EQ(back.start, QString("<p class=\"note\">\n"));
    EXPECT_EQ(back.end, QString("</p>"));

    removeTagTexts(folder, "note");
    EXPECT_FALSE(QFile::exists(folder + "note_d.wkb"));
    // Missing files read as two empty texts, not as an error.
    const TagTexts missing = readTagTexts(folder, "note");
    EXPECT_TRUE(missing.start.isEmpty() && missing.end.isEmpty());
}

TEST(TagTexts, AFailedWriteSaysWhyInFrench) {
    QTemporaryDir dir;
    QString error;
    // Writing into a folder that does not exist returns false and fills error with a French
    // message.
    EXPECT_FALSE(writeTagTexts(dir.path() + "/absent/", "note", {"a", "b"}, &error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("Impossible d'enregistrer le fichier « "))) << error.toStdString();
}

// ---------------------------------------------------------------------------------------------

struct MenuCase {
    const char* name;
    NodeKind kind;
    TreeMenuState expected;
};

void PrintTo(const MenuCase& c, std::ostream* os) {
    *os << c.name;
}

class TreeMenu : public testing::TestWithParam<MenuCase> {};

TEST_P(TreeMenu, ShowsTheEntriesForTheNode) {
    // The eight flags are compared as a whole: the root enables only the first two, and a tag
    // disables the second to the fifth.
    EXPECT_EQ(treeMenuStateFor(GetParam().kind), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TreeMenu,
    testing::Values(MenuCase{"nothing_selected", NodeKind::None, {false, true, true, true, true, true, true, true}},
                    MenuCase{"root", NodeKind::Root, {true, true, false, false, false, false, false, false}},
                    MenuCase{"folder", NodeKind::Folder, {true, true, true, true, true, true, false, false}},
                    MenuCase{"tag", NodeKind::Tag, {true, false, false, false, false, true, true, true}}),
    [](const testing::TestParamInfo<MenuCase>& info) { return std::string(info.param.name); });

TEST(TreeMenu, KindByLevel) {
    // Level 0 is the root, level 1 a folder, and any deeper level a tag, just as the reader keeps
    // nodes deeper than level 2.
    EXPECT_EQ(nodeKindAt(0), NodeKind::Root);
    EXPECT_EQ(nodeKindAt(1), NodeKind::Folder);
    EXPECT_EQ(nodeKindAt(2), NodeKind::Tag);
    EXPECT_EQ(nodeKindAt(3), NodeKind::Tag);
}

}  // namespace
