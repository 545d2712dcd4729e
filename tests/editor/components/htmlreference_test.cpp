// The HTML 4.0 reference: its table, the lookup with its substring rule, the categories of the
// hierarchical reference and the text put into the page.
#include <gtest/gtest.h>

#include <set>

#include "components/htmlreference.h"

using namespace components;

namespace {

// Finds an entry by exact key in table order. A missing key records a test failure and returns a
// shared default entry, so the caller still compares against something instead of reading past the
// table.
const ReferenceEntry& entry(const QString& key) {
    for (const ReferenceEntry& e : referenceTable())
        if (e.key == key)
            return e;
    static const ReferenceEntry none;
    ADD_FAILURE() << "no entry " << key.toStdString();
    return none;
}

}  // namespace

struct LookupCase {
    const char* name;
    const char* query;
    const char* key;  // nullptr: no suggestion
};

class Lookup : public testing::TestWithParam<LookupCase> {};

// The description from lookUpTag carries a closing period that the table's own descriptions never
// have, as the table test below requires.
TEST_P(Lookup, FindsTheLastKeyTheQueryHolds) {
    const LookupResult found = lookUpTag(QString::fromUtf8(GetParam().query));
    if (!GetParam().key) {
        // With no key found, the result must be exactly the no-suggestion syntax with an empty
        // description.
        EXPECT_EQ(found, (LookupResult{kNoSuggestion, QString()}));
        return;
    }
    const ReferenceEntry& e = entry(QString::fromLatin1(GetParam().key));
    EXPECT_EQ(found.syntax, e.syntax);
    EXPECT_EQ(found.description, e.description + ".");
}

// A worked example of the last-key rule: "<TAB" holds B and A but not TABLE, and A comes after B
// in table order, so A is suggested. "<table" holds TABLE, which comes later still. "table"
// without a bracket gets nothing, while "/p" finds P.
INSTANTIATE_TEST_SUITE_P(
    Rows, Lookup,
    testing::Values(LookupCase{"typedTable", "<table", "TABLE"},
                    // The "E" after "HR" keeps HR from matching "HREF".
                    LookupCase{"aHref", "<a href", "A"}, LookupCase{"hr", "<hr", "HR"},
                    LookupCase{"hrThenHref", "<hr href", "HR"}, LookupCase{"emptyField", "<", nullptr},
                    LookupCase{"tbodyNotBody", "<TBODY", "TBODY"},
                    LookupCase{"blinkNotLink", "<BLINK", "BLINK"}, LookupCase{"thead", "<THEAD", "THEAD"},
                    LookupCase{"unfinishedName", "<TAB", "A"},
                    LookupCase{"noBracketNoSuggestion", "table", nullptr},
                    LookupCase{"closingTagCounts", "/p", "P"}, LookupCase{"comment", "<!--", "!--"},
                    LookupCase{"lowerCaseNoscript", "<noscript", "NOSCRIPT"},
                    LookupCase{"unknownTag", "<zzz", nullptr}, LookupCase{"accentsIgnored", "<éà", nullptr}),
    [](const testing::TestParamInfo<LookupCase>& info) { return std::string(info.param.name); });

// Exact text of a few rows, including their mixed case, such as onmouseOut next to onMouseOver.
TEST(ReferenceTable, TellingRowsAsGiven) {
    EXPECT_EQ(entry("U").syntax,
              "<U ID=\"chaine\" STYLE=\"chaine\" TITLE=\"chaine\" {onClick= onDblClick= onHelp= onMouseDown= "
              "onMouseMove= onmouseOut= onMouseOver= onmouseUp= }></U>");
    EXPECT_EQ(entry("U").description, QString::fromUtf8("Affichage du texte en souligné"));
    EXPECT_EQ(
        entry("HR").syntax,
        "<HR SIZE=n WIDTH=n% ALIGN={center|left|right} COLOR=#rrggbb NOSHADE SRC=\"chaine\" ID=\"chaine\" "
        "STYLE=\"chaine\" TITLE=\"chaine\" {onClick= onDblClick= onHelp= onMouseDown= onMouseMove= "
        "onmouseOut= onMouseOver= onmouseUp= }>");
    EXPECT_EQ(entry("HR").description, QString::fromUtf8("Ligne de séparation horizontale"));
    EXPECT_EQ(entry("BR").syntax,
              "<BR CLEAR={all|left|right} ID=\"chaine\" STYLE=\"chaine\" TITLE=\"chaine\">");
    EXPECT_EQ(entry("BR").description, QString::fromUtf8("Retour à la ligne"));
    EXPECT_EQ(entry("TABLE").description, QString::fromUtf8("Définition d'un tableau"));
    EXPECT_TRUE(
        entry("TABLE").syntax.startsWith("<TABLE BORDER=n CELLPADDING=n CELLSPACING=n COLS=n HEIGHT=n% "));
    EXPECT_TRUE(entry("TABLE").syntax.contains(" BORDERCOLORLIGHT BORDERCOLORDARK "));
    EXPECT_TRUE(entry("TH").syntax.endsWith("onMouseOver= onMouseUp= }></TH>"));
    EXPECT_EQ(entry("TH").description,
              QString::fromUtf8("Définition d'une cellule d'entête à l'intérieur d'une ligne d'un tableau"));
}

TEST(ReferenceTable, KeysInLookupOrderEachWithSyntaxAndDescription) {
    const QStringList keys = QString(
                                 "U B S P A HR I DD OL BR EM LI TR TT UL FONT FRAME !-- EMBED LINK ADDRESS "
                                 "APPLET AREA BASE BASEFONT "
                                 "BGSOUND BIG BLINK BLOCKQUOTE BUTTON CENTER CITE CODE COL COLGROUP COMMENT "
                                 "DFN DIR DIV DL DT FORM "
                                 "FRAMESET IFRAME NOFRAMES H1 H2 H3 H4 H5 H6 HTML ABBR IMG INPUT ISINDEX KBD "
                                 "LABEL LAYER LISTING MAP "
                                 "MARQUEE MENU META MULTICOL NOBR NOLAYER SCRIPT NOSCRIPT OBJECT OPTION "
                                 "PLAINTEXT PRE SAMP SELECT SMALL "
                                 "SPACER SPAN STRIKE STRONG STYLE SUB SUP TABLE BODY TBODY CAPTION TD "
                                 "TEXTAREA TFOOT TH HEAD TITLE VAR "
                                 "WBR XMP THEAD")
                                 .split(' ');
    // Both counts are asserted so that a table of another length stops the test before the loop
    // indexes it.
    ASSERT_EQ(keys.size(), 97);
    ASSERT_EQ(referenceTable().size(), 97u);
    for (qsizetype i = 0; i < keys.size(); ++i) {
        const ReferenceEntry& e = referenceTable()[size_t(i)];
        EXPECT_EQ(e.key, keys[i]);
        EXPECT_FALSE(e.description.isEmpty()) << e.key.toStdString();
        // No stored description ends with a period, since the lookup adds one.
        EXPECT_FALSE(e.description.endsWith('.')) << e.key.toStdString();
        // The comment entry is exempt from the tag-shape checks below.
        if (e.key == "!--")
            continue;
        // The tag in upper case, then its attributes, then ">" alone or with the closing tag.
        EXPECT_TRUE(e.syntax.startsWith("<" + e.key + " ") || e.syntax.startsWith("<" + e.key + ">"))
            << e.syntax.toStdString();
        EXPECT_TRUE(e.syntax.endsWith(">")) << e.key.toStdString();
        // An element with a closing tag must end with the closing tag of its own key, for example
        // "></TH>" for TH.
        if (e.syntax.contains("</")) {
            EXPECT_TRUE(e.syntax.endsWith("></" + e.key + ">")) << e.key.toStdString();
        }
        // Braces, which group alternatives and event attributes as in {center|left|right}, must
        // come in equal numbers.
        EXPECT_EQ(e.syntax.count('{'), e.syntax.count('}')) << e.key.toStdString();
    }
}

TEST(ReferenceCategories, TreeListsEveryTagOnceUnderItsCategory) {
    const auto& categories = referenceCategories();
    // Six categories, checked by name and content at only a few positions.
    ASSERT_EQ(categories.size(), 6u);
    EXPECT_EQ(categories[0].name, "Composition de la page");
    EXPECT_EQ(categories[3].name, "Listes");
    EXPECT_EQ(categories[3].tags, QStringList({"DD", "DIR", "DIV", "DL", "DT", "LI", "MENU", "OL", "UL"}));
    EXPECT_EQ(categories[5].tags.first(), "CAPTION");
    std::set<QString> listed;
    for (const auto& category : categories)
        for (const QString& tag : category.tags) {
            // insert gives false as second for a tag already listed, which catches a tag filed
            // under two categories.
            EXPECT_TRUE(listed.insert(tag).second) << tag.toStdString();
            // Looking up "<" plus each listed tag must give that tag's own syntax, not the syntax
            // of another key the name contains.
            EXPECT_EQ(lookUpTag("<" + tag).syntax, entry(tag).syntax) << tag.toStdString();
        }
    // 96 is the 97 keys less COMMENT, the one key no category lists.
    EXPECT_EQ(listed.size(), 96u);  // every key but COMMENT
}

struct InsertionCase {
    const char* name;
    const char* key;
    const char* selection;
    // Built from the entry's syntax, so the cases do not repeat the long rows.
    std::function<QString(const QString&)> expected;  // from the entry's syntax
};

class Insertion : public testing::TestWithParam<InsertionCase> {};

TEST_P(Insertion, PutsTheSelectionInsideTheElement) {
    const QString syntax = entry(GetParam().key).syntax;
    EXPECT_EQ(referenceInsertion(syntax, QString::fromUtf8(GetParam().selection)),
              GetParam().expected(syntax));
}

// BR, without a closing tag, takes the selection in front of it. An empty selection leaves the
// syntax as it is. The comment, with no closing tag, gets the selection first and then fixed
// comment text.
INSTANTIATE_TEST_SUITE_P(
    Rows, Insertion,
    testing::Values(InsertionCase{"tableAroundBonjour", "TABLE", "Bonjour",
                                  [](const QString& s) {
                                      // For TABLE the opening tag ends at the ">" of "></TABLE>",
                                      // so indexOf plus one keeps that ">", and the selection goes
                                      // between it and the closing tag.
                                      return s.left(s.indexOf("></TABLE>") + 1) + "Bonjour</TABLE>";
                                  }},
                    InsertionCase{"brAfterBonjour", "BR", "Bonjour",
                                  [](const QString& s) { return "Bonjour" + s; }},
                    InsertionCase{"nothingSelected", "B", "", [](const QString& s) { return s; }},
                    InsertionCase{"commentHasNoSlash", "!--", "x",
                                  [](const QString&) { return "x<!-- commentaire -->"; }}),
    [](const testing::TestParamInfo<InsertionCase>& info) { return std::string(info.param.name); });

TEST(ReferenceInsertion, SyntaxWithoutClosingBracket) {
    // A syntax holding "/" but no ">" gets the selection appended at its end: "a/b" with "x" gives
    // "a/bx".
    EXPECT_EQ(referenceInsertion("a/b", "x"), "a/bx");
}
