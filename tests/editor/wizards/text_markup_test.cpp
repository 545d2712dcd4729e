// The markup of lists (and the reading of a selected list back into rows), rules, text look and
// the simple insertions.
#include <gtest/gtest.h>

#include "wizards/listmarkup.h"
#include "wizards/textlookmarkup.h"

using namespace wizards;

namespace {

// Names each instantiated case from its name field, which gtest needs to be unique and made only
// of letters, digits and underscores.
template <typename Case>
std::string rowName(const testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

// Builds an ordered list with the given style, first number and items, and with no definitions.
ListValues ordered(OrderedStyle style, int first, const QStringList& items) {
    return ListValues{ListKind::Ordered, style, first, items, {}};
}

}  // namespace

// ---- lists

struct ListCase {
    const char* name;
    ListValues list;
    QString expected;
};

class ListMarkupTest : public testing::TestWithParam<ListCase> {};

TEST_P(ListMarkupTest, Markup) {
    EXPECT_EQ(listMarkup(GetParam().list), GetParam().expected);
}

// Ordered lists get a bare type value only for the letter and roman styles, and a start only when
// the first number is not 1, so numbers from 1 give a plain ol. Bullet items are written as typed,
// empty ones included, and each definition pair sits on one line with dt before dd.
INSTANTIATE_TEST_SUITE_P(
    Cases, ListMarkupTest,
    testing::Values(ListCase{"RomanFromThree", ordered(OrderedStyle::LowerRoman, 3, {"a", "b"}),
                             "<ol type=i start=3>\r\n  <li>a</li>\r\n  <li>b</li>\r\n</ol>"},
                    ListCase{"NumbersFromOne", ordered(OrderedStyle::Numbers, 1, {"un"}),
                             "<ol>\r\n  <li>un</li>\r\n</ol>"},
                    ListCase{"LowerLetters", ordered(OrderedStyle::LowerLetters, 1, {"x"}),
                             "<ol type=a>\r\n  <li>x</li>\r\n</ol>"},
                    ListCase{"UpperLettersFromTwo", ordered(OrderedStyle::UpperLetters, 2, {"x"}),
                             "<ol type=A start=2>\r\n  <li>x</li>\r\n</ol>"},
                    ListCase{"UpperRoman", ordered(OrderedStyle::UpperRoman, 1, {"x"}),
                             "<ol type=I>\r\n  <li>x</li>\r\n</ol>"},
                    ListCase{"BulletsWithAnEmptyCell",
                             ListValues{ListKind::Bullet, {}, 1, {"<b>Gras</b>", ""}, {}},
                             "<ul>\r\n  <li><b>Gras</b></li>\r\n  <li></li>\r\n</ul>"},
                    ListCase{"Definitions",
                             ListValues{ListKind::Definition, {}, 1, {}, {{"HTML", "un langage"}, {"", ""}}},
                             "<dl>\r\n  <dt>HTML</dt><dd>un langage</dd>\r\n  <dt></dt><dd></dd>\r\n</dl>"}),
    rowName<ListCase>);

// read tells whether readListSelection should return a value at all; kind and items are checked
// only when it does.
struct ReadingCase {
    const char* name;
    QString selected;
    bool read;
    ListKind kind;
    QStringList items;
};

class ListReadingTest : public testing::TestWithParam<ReadingCase> {};

TEST_P(ListReadingTest, Rows) {
    const ReadingCase& c = GetParam();
    const auto reading = readListSelection(c.selected);
    // ASSERT ends the case when presence differs, so the dereferences below never run on an empty
    // result.
    ASSERT_EQ(reading.has_value(), c.read);
    if (!reading)
        return;
    EXPECT_EQ(reading->kind, c.kind);
    EXPECT_EQ(reading->items, c.items);
}

// Plain text gives one bullet per line, and a final line break adds no empty item. An empty
// selection and a definition list read as nothing. Tags match in either case, an item without an
// end tag ends at the next item or at the list's end, only the first list is read, and a list left
// open runs to the end of the selection.
INSTANTIATE_TEST_SUITE_P(
    Cases, ListReadingTest,
    testing::Values(
        ReadingCase{
            "ThreeLinesGiveThreeBullets", "un\ndeux\ntrois", true, ListKind::Bullet, {"un", "deux", "trois"}},
        ReadingCase{
            "FinalLineBreakEndsTheLastLine", "un\r\ndeux\r\n", true, ListKind::Bullet, {"un", "deux"}},
        ReadingCase{"EmptySelectionReadsNothing", "", false, ListKind::Bullet, {}},
        ReadingCase{
            "DefinitionListReadsNothing", "<dl>\n  <dt>a</dt><dd>b</dd>\n</dl>", false, ListKind::Bullet, {}},
        ReadingCase{"BulletListMadeByTheDialog",
                    "<ul>\r\n  <li>a</li>\r\n  <li></li>\r\n  <li>c d</li>\r\n</ul>",
                    true,
                    ListKind::Bullet,
                    {"a", "", "c d"}},
        ReadingCase{"OrderedListInCapitals",
                    "avant <OL>\n<LI>Un\n<LI>Deux</LI> \n</OL> apr\u00e8s",
                    true,
                    ListKind::Ordered,
                    {"Un", "Deux"}},
        ReadingCase{"ItemsWithoutEndTags",
                    "<ul><li>a <b>b</b><li>c</ul><ul><li>d</ul>",
                    true,
                    ListKind::Bullet,
                    {"a <b>b</b>", "c"}},
        ReadingCase{"ListWithoutItems", "<ul></ul>", true, ListKind::Bullet, {}},
        ReadingCase{"UnclosedList", "<ol><li>a<li>b", true, ListKind::Ordered, {"a", "b"}},
        // An ordered list tag with attributes is not "<OL>": its lines are the items.
        ReadingCase{"OrderedListWithAttributesReadAsLines",
                    "<ol type=a>\n<li>x</li>\n</ol>",
                    true,
                    ListKind::Bullet,
                    {"<ol type=a>", "<li>x</li>", "</ol>"}}),
    rowName<ReadingCase>);

// Only the items are read back, so the other values are taken from the original list before
// writing again, and the markup must come out the same.
TEST(ListReading, ListsMadeByTheDialogComeBackUnchanged) {
    const ListValues lists[] = {
        ListValues{ListKind::Bullet, {}, 1, {"un", "", "<a href=\"x.htm\">trois</a>"}, {}},
        ordered(OrderedStyle::Numbers, 1, {"a", "b"}),
    };
    for (const ListValues& list : lists) {
        const QString markup = listMarkup(list);
        const auto reading = readListSelection(markup);
        ASSERT_TRUE(reading.has_value());
        ListValues again = list;
        again.items = reading->items;
        EXPECT_EQ(listMarkup(again), markup);
    }
}

// Every item comes after "\n<li>" and neither the items nor the list are closed; the last item
// must read "9999" with no line break attached.
TEST(ListReading, TenThousandItemsWithoutEndTags) {
    QString selected = QStringLiteral("<ul>");
    for (int i = 0; i < 10000; ++i) selected += QStringLiteral("\n<li>%1").arg(i);
    const auto reading = readListSelection(selected);
    ASSERT_TRUE(reading.has_value());
    ASSERT_EQ(reading->items.size(), 10000);
    EXPECT_EQ(reading->items.last(), "9999");
}

// ---- rules

struct RuleCase {
    const char* name;
    RuleValues rule;
    QString expected;
};

class RuleMarkupTest : public testing::TestWithParam<RuleCase> {};

TEST_P(RuleMarkupTest, Markup) {
    EXPECT_EQ(ruleMarkup(GetParam().rule), GetParam().expected);
}

// Width 100 and size 1 are left out, while 50 becomes width="50%" and 5 becomes size=5. The colour
// is written unquoted in hex in each case, false in the fourth field adds noshade, and left and
// right alignment are written as quoted attributes.
INSTANTIATE_TEST_SUITE_P(
    Cases, RuleMarkupTest,
    testing::Values(RuleCase{"DefaultsInGrey", RuleValues{}, "<hr color=#808080>"},
                    RuleCase{"RightHalfFlat",
                             RuleValues{50, 1, QColor(0x80, 0x80, 0x80), false, RuleAlignment::Right},
                             "<hr color=#808080 width=\"50%\" align=\"right\" noshade>"},
                    RuleCase{"LeftThickRed",
                             RuleValues{100, 5, QColor(0xFF, 0, 0x0A), true, RuleAlignment::Left},
                             "<hr color=#FF000A size=5 align=\"left\">"}),
    rowName<RuleCase>);

// ---- text look

struct LookCase {
    const char* name;
    TextLook look;
    bool touched;
    // nullopt means the dialog inserts nothing at all.
    std::optional<QString> expected;  // around "S"
};

class TextLookTest : public testing::TestWithParam<LookCase> {};

TEST_P(TextLookTest, Markup) {
    EXPECT_EQ(textLookMarkup(GetParam().look, GetParam().touched, "S"), GetParam().expected);
}

namespace {
// Starts from a default TextLook and lets the lambda set only the fields a case needs.
TextLook look(std::function<void(TextLook&)> set) {
    TextLook l;
    set(l);
    return l;
}
}  // namespace

// touched decides whether face, size, colour and position are used: left untouched they are
// dropped, while bold, strike and the sub- or superscript aspect stay. A heading alone and
// untouched inserts nothing, yet alongside another style it wraps the text, and size 7 gives h6. A
// heading replaces the font size, so size 1 gives h1, and position with the default alignment
// writes align="left". Touched with nothing chosen returns the bare text. The nesting from outside
// in is div, font, sup or sub, u, strike, b, i, and quotes in the face become entities.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextLookTest,
    testing::Values(
        LookCase{"BoldOnAFreshRun", look([](TextLook& l) { l.bold = true; }), false, "<b>S</b>"},
        LookCase{"HeadingTwoItalic", look([](TextLook& l) {
                     l.heading = true, l.size = 2, l.specificSize = true, l.italic = true;
                 }),
                 true, "<h2><i>S</i></h2>"},
        LookCase{"RedCentred", look([](TextLook& l) {
                     l.colour = QColor(Qt::red), l.positioned = true, l.alignment = TextAlignment::Centre;
                 }),
                 true, "<div align=\"center\"><font color=\"#FF0000\">S</font></div>"},
        LookCase{"NothingChosenInsertsNothing", TextLook{}, false, std::nullopt},
        LookCase{"UntouchedFontSettingsAreLeftOut", look([](TextLook& l) {
                     l.strike = true, l.colour = QColor(Qt::blue), l.positioned = true, l.face = "Arial";
                 }),
                 false, "<strike>S</strike>"},
        LookCase{"HeadingAloneUntouchedInsertsNothing", look([](TextLook& l) { l.heading = true; }), false,
                 std::nullopt},
        LookCase{
            "EverythingInItsOrder", look([](TextLook& l) {
                l.italic = l.bold = l.underline = l.strike = true;
                l.aspect = TextAspect::Superscript;
                l.positioned = true, l.alignment = TextAlignment::Justify;
                l.face = "Times \"New\"", l.specificSize = true, l.size = 5, l.colour = QColor(1, 2, 3);
            }),
            true,
            "<div align=\"justify\"><font face=\"Times &quot;New&quot;\" size=5 color=\"#010203\"><sup><u>"
            "<strike><b><i>S</i></b></strike></u></sup></font></div>"},
        LookCase{"SubscriptUnderUntouchedHeading",
                 look([](TextLook& l) { l.aspect = TextAspect::Subscript, l.heading = true, l.size = 7; }),
                 false, "<h6><sub>S</sub></h6>"},
        LookCase{"HeadingTakesNoFontSize", look([](TextLook& l) {
                     l.heading = true, l.specificSize = true, l.size = 1, l.positioned = true;
                 }),
                 true, "<div align=\"left\"><h1>S</h1></div>"},
        LookCase{"TouchedWithNothingKeepsTheText", TextLook{}, true, "S"}),
    rowName<LookCase>);

// ---- simple insertions

TEST(SimpleInsertions, CommentCentreAndLineBreak) {
    // kCommentSelectionShift points just past "<!-- ", so the five letters of "titre" get
    // selected.
    EXPECT_EQ(commentMarkup("titre"), "<!-- titre -->");
    EXPECT_EQ(QString("<!-- titre -->").mid(kCommentSelectionShift, 5), "titre");
    EXPECT_EQ(centreMarkup("a"), "<center>a</center>");
    EXPECT_EQ(centreMarkup(""), "<center></center>");
    // "<center></center>" is 17 characters long, and moving back kCentreCaretBack leaves 8, which
    // puts the caret right after the opening tag and between the two tags.
    EXPECT_EQ(QString("<center></center>").left(17 - kCentreCaretBack), "<center>");
    // The line break is placed before the selected text, not after it.
    EXPECT_EQ(lineBreakMarkup("suite"), "<br>suite");
}
