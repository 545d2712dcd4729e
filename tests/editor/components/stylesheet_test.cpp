// The stylesheet wizard's text: the style block, the preview page, the link to a stylesheet file
// and the place before "</head>".
#include <gtest/gtest.h>

#include "components/stylesheet.h"

using namespace components;

namespace {

// Checks the stylesheet wizard's text builders against exact strings: the whole style block, the
// bodies of single rules, the preview page, the link element, the offset before the head's end,
// and whether file bytes count as text. Two helpers join lines with CRLF and reduce a rule to its
// trimmed declarations. This lets a parameterized table list, for each change to default values,
// every declaration in the order styleRule must write it. The wizard's fixed lists of tags, units
// and border styles are pinned by their sizes and a few anchoring entries.
QString lines(std::initializer_list<const char*> parts) {
    QString text;
    // Every part, the last included, gets a trailing CRLF, so lines({"a", "b"}) gives
    // "a\r\nb\r\n", which matches a block that ends on a line break.
    for (const char* part : parts) text += QString::fromUtf8(part) + QStringLiteral("\r\n");
    return text;
}

// The lines of the rule's body, without the selector line and the closing brace.
QStringList declarations(const StyleValues& values) {
    // Splitting on CRLF leaves the selector line "P {" first and the bare "}" last, because the
    // rule starts with "P {\r\n" and ends with "\r\n}" with no break after it.
    QStringList all = styleRule(values, QStringLiteral("P")).split(QStringLiteral("\r\n"));
    all.removeFirst();
    all.removeLast();
    // Trimming drops the six-space indent that the block puts before each declaration, so the
    // tables can list bare declarations.
    for (QString& line : all) line = line.trimmed();
    return all;
}

}  // namespace

// Even with nothing chosen, the rule keeps font-size, color and background, and the block wraps it
// in an HTML comment inside the style element.
TEST(StyleBlock, UntouchedWizardGivesTheNineLines) {
    EXPECT_EQ(styleBlock(StyleValues(), "BODY"),
              lines({"<style>", "<!--", "BODY {", "      font-size: medium;", "      color: #000000;",
                     "      background: #FFFFFF;", "}", "-->", "</style>"}));
}

// One table row: a name that becomes the gtest case suffix, a change applied to default values,
// and the full expected declaration list.
struct DeclarationCase {
    const char* name;
    std::function<void(StyleValues&)> change;
    QStringList expected;  // every declaration of the rule, in order
};

class Declarations : public testing::TestWithParam<DeclarationCase> {};

TEST_P(Declarations, AreWrittenInTheirOrder) {
    StyleValues values;
    // Each row starts from default values, so its expected list shows exactly what its one change
    // adds, removes or reorders against the untouched rule.
    GetParam().change(values);
    EXPECT_EQ(declarations(values), GetParam().expected);
}

// These are the default colour declarations; every row that leaves the colours alone expects them
// after the font declarations.
const QString kColours[] = {QStringLiteral("color: #000000;"), QStringLiteral("background: #FFFFFF;")};

INSTANTIATE_TEST_SUITE_P(
    Rows, Declarations,
    testing::Values(
        // Bold is a weight in CSS; "font-style: bold" would be dropped by browsers.
        DeclarationCase{"bold",
                        [](StyleValues& v) { v.style = FontStyle::Bold; },
                        {"font-size: medium;", "font-weight: bold;", kColours[0], kColours[1]}},
        DeclarationCase{"italic",
                        [](StyleValues& v) { v.style = FontStyle::Italic; },
                        {"font-size: medium;", "font-style: italic;", kColours[0], kColours[1]}},
        DeclarationCase{"size12pt",
                        [](StyleValues& v) {
                            v.size = {"12", "pt"};
                        },
                        {"font-size: 12pt;", kColours[0], kColours[1]}},
        // A unit alone says nothing: no "font-size: pt".
        DeclarationCase{"unitWithoutSize",
                        [](StyleValues& v) {
                            // An empty number removes font-size altogether, even the default
                            // medium, so only the colours remain.
                            v.size = {"", "pt"};
                        },
                        {kColours[0], kColours[1]}},
        DeclarationCase{"keywordTakesNoUnit",
                        [](StyleValues& v) {
                            // A size keyword is written as it stands and the unit beside it is
                            // ignored.
                            v.size = {"large", "pt"};
                        },
                        {"font-size: large;", kColours[0], kColours[1]}},
        DeclarationCase{"decimalComma",
                        [](StyleValues& v) {
                            // The comma becomes a decimal point, so "1,5" with em gives 1.5em, and
                            // line-height comes after the colours.
                            v.lineHeight = {"1,5", "em"};
                        },
                        {"font-size: medium;", kColours[0], kColours[1], "line-height: 1.5em;"}},
        DeclarationCase{"marginUnitWithoutNumber",
                        [](StyleValues& v) {
                            // A margin unit with no number writes no margin, which follows the
                            // same rule as the font size.
                            v.margins[Top] = {"", "cm"};
                        },
                        {"font-size: medium;", kColours[0], kColours[1]}},
        DeclarationCase{"marginsInOrder",
                        [](StyleValues& v) {
                            // The output order is bottom, top, left, right, whatever order the
                            // fields are set in, and negative numbers are kept.
                            v.margins[Top] = {"1", "cm"};
                            v.margins[Bottom] = {"2", "mm"};
                            v.margins[Left] = {"-3", "px"};
                            // With no unit, this margin is written as 4px.
                            v.margins[Right] = {"4", ""};
                        },
                        {"font-size: medium;", kColours[0], kColours[1], "margin-bottom: 2mm;",
                         "margin-top: 1cm;", "margin-left: -3px;", "margin-right: 4px;"}},
        DeclarationCase{
            "bareNumbers",
            [](StyleValues& v) {
                // A bare size gets px, but a bare line-height stays a plain multiplier (1.2), and
                // a zero margin stays 0 without a unit.
                v.size = {"12", ""};
                v.lineHeight = {"1.2", ""};
                v.margins[Top] = {"0", ""};
            },
            {"font-size: 12px;", kColours[0], kColours[1], "line-height: 1.2;", "margin-top: 0;"}},
        DeclarationCase{"bordersInOrder",
                        [](StyleValues& v) {
                            // The numbers index the border style list, and 0 writes nothing: 8
                            // gives outset, 1 dotted and 3 solid, with bottom again written before
                            // top.
                            v.borders = {1, 8, 3, 0};  // top, bottom, left, right
                        },
                        {"font-size: medium;", kColours[0], kColours[1], "border-bottom: outset;",
                         "border-top: dotted;", "border-left: solid;"}},
        DeclarationCase{"everythingOnce",
                        [](StyleValues& v) {
                            // Setting every optional field fixes their order: family, size,
                            // colours in uppercase hex, alignment, decoration, transform, then
                            // line height.
                            v.font = "Arial";
                            v.textColour = QColor(0x12, 0xAB, 0xEF);
                            v.backgroundColour = QColor(0, 0, 0x80);
                            v.align = TextAlign::Justify;
                            v.decoration = Decoration::LineThrough;
                            v.transform = TextTransform::Capitalize;
                            v.lineHeight = {"14", "pt"};
                        },
                        {"font-family: Arial;", "font-size: medium;", "color: #12ABEF;",
                         "background: #000080;", "text-align: justify;", "text-decoration: line-through;",
                         "text-transform: capitalize;", "line-height: 14pt;"}},
        DeclarationCase{"leftAlignmentWritesNothing",
                        [](StyleValues& v) { v.align = TextAlign::Left; },
                        {"font-size: medium;", kColours[0], kColours[1]}},
        DeclarationCase{
            "fontNamesQuotedWhenNeeded",
            [](StyleValues& v) { v.font = "Bitstream \"Vera\" 9"; },
            {"font-family: \"Bitstream \\\"Vera\\\" 9\";", "font-size: medium;", kColours[0], kColours[1]}},
        DeclarationCase{"fontOfSeveralWords",
                        [](StyleValues& v) { v.font = "DejaVu Sans Mono"; },
                        {"font-family: DejaVu Sans Mono;", "font-size: medium;", kColours[0], kColours[1]}},
        DeclarationCase{"positioning",
                        [](StyleValues& v) {
                            // Positioning comes after the colours as position, left, top, width,
                            // then z-index; the height with no number is left out, and % counts as
                            // a unit.
                            v.positioning = Positioning::Absolute;
                            v.left = {"10", "px"};
                            v.top = {"2", "em"};
                            v.width = {"50", "%"};
                            v.height = {"", "px"};
                            v.zIndex = "3";
                        },
                        {"font-size: medium;", kColours[0], kColours[1], "position: absolute;", "left: 10px;",
                         "top: 2em;", "width: 50%;", "z-index: 3;"}}),
    [](const testing::TestParamInfo<DeclarationCase>& info) { return std::string(info.param.name); });

// The tag is used verbatim as the selector, ALL included, and the rule ends on the brace with no
// line break after it.
TEST(StyleBlock, SelectorIsTheTagAsGiven) {
    EXPECT_TRUE(styleRule(StyleValues(), "ALL").startsWith("ALL {\r\n"));
    EXPECT_TRUE(styleRule(StyleValues(), "H1").endsWith("\r\n}"));
}

// The preview takes no tag, so it always styles BODY; the page ends with CRLF after the closing
// html tag.
TEST(StyleBlock, PreviewPageStylesTheBody) {
    StyleValues values;
    values.style = FontStyle::Italic;
    const QString page = stylePreviewPage(values);
    EXPECT_TRUE(page.startsWith("<html><head><style>\r\n<!--\r\nBODY {\r\n"));
    EXPECT_TRUE(page.contains("font-style: italic;"));
    EXPECT_TRUE(
        page.endsWith("</style>\r\n</head><body>Ceci est l'aper&ccedil;u du style courant sur "
                      "l'&eacute;l&eacute;ment s&eacute;lectionn&eacute;.</body></html>\r\n"));
}

// The two border style lists must stay the same length and in step: index 1 is "ligne pointillée"
// here and writes "dotted" in bordersInOrder.
TEST(StyleLists, HoldTheWizardsValues) {
    EXPECT_EQ(styleTags().size(), 84);
    EXPECT_EQ(styleTags().first(), "ALL");
    EXPECT_EQ(styleTags().last(), "XMP");
    EXPECT_EQ(styleTags().indexOf("BODY"), 9);
    EXPECT_EQ(fontSizeKeywords().size(), 9);
    EXPECT_EQ(lengthUnits(), QStringList({"pt", "cm", "em", "ex", "in", "mm", "pc", "px"}));
    EXPECT_EQ(borderStyles().size(), frenchBorderStyles().size());
    EXPECT_EQ(frenchBorderStyles().at(1), QString::fromUtf8("ligne pointillée"));
}

// The path is written relative and unchanged, except that a double quote becomes %22 so it cannot
// end the href attribute early.
TEST(StylesheetLink, IsTheLinkElement) {
    EXPECT_EQ(stylesheetLink("styles/main.css"),
              "<link rel=\"StyleSheet\" type=\"text/css\" href=\"styles/main.css\">");
    EXPECT_EQ(stylesheetLink("a\"b.css"), "<link rel=\"StyleSheet\" type=\"text/css\" href=\"a%22b.css\">");
}

// A page, a caret offset, and the offset the text must be inserted at.
struct HeadCase {
    const char* name;
    const char* page;
    int caret;
    int expected;
};

class HeadPlace : public testing::TestWithParam<HeadCase> {};

// In "<html><head></head><body>", 12 is where "</head>" starts; any letter case matches, the first
// of two is used, and with no head end the caret is returned.
TEST_P(HeadPlace, IsBeforeTheFirstHeadEnd) {
    EXPECT_EQ(headInsertionOffset(QString::fromLatin1(GetParam().page), GetParam().caret),
              GetParam().expected);
}

// In atFirstCharacterCountsAsMissing, "</head>" at offset 0 is treated as not found, so the caret
// 9 is returned instead of 0.
INSTANTIATE_TEST_SUITE_P(Rows, HeadPlace,
                         testing::Values(HeadCase{"found", "<html><head></head><body>", 20, 12},
                                         HeadCase{"anyCase", "<HTML><HEAD></HEAD>", 3, 12},
                                         HeadCase{"firstOfTwo", "<head></head></head>", 0, 6},
                                         HeadCase{"missingGoesAtCaret", "<html><body>x", 8, 8},
                                         HeadCase{"atFirstCharacterCountsAsMissing", "</head>abc", 9, 9}),
                         [](const testing::TestParamInfo<HeadCase>& info) {
                             return std::string(info.param.name);
                         });

// Tabs, CRLF and form feeds count as text, and so do UTF-8 and single high bytes; a NUL or other
// low control bytes make the bytes count as not text.
TEST(StylesheetFile, TextIsTold) {
    EXPECT_TRUE(looksLikeText("BODY { color: red; }\r\n\tP {}\f"));
    EXPECT_TRUE(looksLikeText(QByteArray("caf\xc3\xa9 \xe9")));
    EXPECT_FALSE(looksLikeText(QByteArray("BODY\0{", 6)));
    EXPECT_FALSE(looksLikeText(QByteArray("\x01\x02PNG")));
}
