// The table wizard's markup: the table element built from the dialog's values, and a selected
// table read back into those values and written again unchanged.
#include <gtest/gtest.h>

#include "wizards/tablemarkup.h"

using namespace wizards;

namespace {

// Fills the texts row by row across the given columns: with 2 columns the fourth text (i = 3)
// lands at row 1, column 1. Cells past the last text stay empty, and the other values keep their
// defaults.
TableValues grid(int rows, int columns, const QStringList& texts = {}) {
    TableValues values;
    values.rows = rows;
    values.columns = columns;
    for (int i = 0; i < texts.size(); ++i) values.cells.setText(i / columns, i % columns, texts[i]);
    return values;
}

// The rows of a 2 × 2 table as the generator lays them out: a CRLF before each line, two spaces
// before each tr and six before each td; the tests put the table tag and the closing line around
// them.
const QString kTwoByTwoRows = QStringLiteral(
    "\r\n  <tr>\r\n      <td>a</td>\r\n      <td>b</td>\r\n  </tr>"
    "\r\n  <tr>\r\n      <td>c</td>\r\n      <td>d</td>\r\n  </tr>");

}  // namespace

TEST(TableMarkup, DefaultsTwoByTwo) {
    // With default values, border="1" is the only attribute on the table tag.
    EXPECT_EQ(tableMarkup(grid(2, 2, {"a", "b", "c", "d"})), "<table border=\"1\">" + kTwoByTwoRows + "\r\n</table>");
}

// Centred alignment puts the table between center lines instead of writing an align attribute; the
// percent width is written as "80%" and a border of 0 is still written.
TEST(TableMarkup, CentredIsWrappedAndHasNoAlignAttribute) {
    TableValues values = grid(2, 2, {"a", "b", "c", "d"});
    values.alignment = TableAlignment::Centred;
    values.width = TableWidth::Percent;
    values.percentWidth = 80;
    values.border = 0;
    EXPECT_EQ(tableMarkup(values),
              "<center>\r\n<table width=\"80%\" border=\"0\">" + kTwoByTwoRows + "\r\n</table>\r\n</center>");
}

// Each row changes the values of a 1 × 1 table and checks only the first line, the table tag, so
// the attributes must come in the order width, align, CELLPADDING, border, bgcolor, BACKGROUND.
TEST(TableMarkup, TableTagAttributesInTheirOrder) {
    struct Row {
        const char* name;
        std::function<void(TableValues&)> set;
        QString tag;
    };
    // The colour is written only once colourChosen is set, and percentWidth counts only when the
    // width is Percent. The default pixel width of 320 and padding of 4 appear once chosen. A
    // quote in the background path is escaped, while an apostrophe and accents stay as they are.
    const std::vector<Row> rows = {
        {"alignment never pressed", [](TableValues&) {}, "<table border=\"1\">"},
        {"left pressed", [](TableValues& v) { v.alignment = TableAlignment::Left; },
         "<table align=\"left\" border=\"1\">"},
        {"right pressed", [](TableValues& v) { v.alignment = TableAlignment::Right; },
         "<table align=\"right\" border=\"1\">"},
        {"pure red", [](TableValues& v) { v.colourChosen = true, v.colour = QColor(255, 0, 0); },
         "<table border=\"1\" bgcolor=\"#FF0000\">"},
        {"colour not chosen is not written", [](TableValues& v) { v.colour = QColor(255, 0, 0); },
         "<table border=\"1\">"},
        {"pixel width", [](TableValues& v) { v.width = TableWidth::Pixels; }, "<table width=\"320\" border=\"1\">"},
        {"percent value kept but default chosen", [](TableValues& v) { v.percentWidth = 90; },
         "<table border=\"1\">"},
        {"padding", [](TableValues& v) { v.paddingGiven = true; }, "<table CELLPADDING=4 border=\"1\">"},
        {"background", [](TableValues& v) { v.backgroundPicture = "images/fond d'été.gif"; },
         "<table border=\"1\" BACKGROUND=\"images/fond d'été.gif\">"},
        {"quote in background kept inside the value", [](TableValues& v) { v.backgroundPicture = "a\"b.gif"; },
         "<table border=\"1\" BACKGROUND=\"a&quot;b.gif\">"},
        {"everything", [](TableValues& v) {
             v.width = TableWidth::Percent, v.percentWidth = 50, v.alignment = TableAlignment::Right;
             v.paddingGiven = true, v.padding = 7, v.border = 3, v.colourChosen = true;
             v.colour = QColor(0x12, 0xAB, 0xEF), v.backgroundPicture = "f.gif";
         },
         "<table width=\"50%\" align=\"right\" CELLPADDING=7 border=\"3\" bgcolor=\"#12ABEF\" BACKGROUND=\"f.gif\">"},
    };
    for (const Row& row : rows) {
        TableValues values = grid(1, 1, {"x"});
        row.set(values);
        // section("\r\n", 0, 0) keeps the text before the first CRLF, which is the table tag.
        EXPECT_EQ(tableMarkup(values).section("\r\n", 0, 0), row.tag) << row.name;
    }
}

// The caption goes on the line right after the table tag, and the Free place writes no align
// attribute.
TEST(TableMarkup, CaptionRightAfterTheTableTag) {
    TableValues values = grid(1, 1, {"x"});
    values.caption = "Résultats";
    const QString rows = "\r\n  <tr>\r\n      <td>x</td>\r\n  </tr>\r\n</table>";
    values.captionPlace = CaptionPlace::Bottom;
    EXPECT_EQ(tableMarkup(values), "<table border=\"1\">\r\n  <caption align=\"bottom\">Résultats</caption>" + rows);
    values.captionPlace = CaptionPlace::Top;
    EXPECT_EQ(tableMarkup(values), "<table border=\"1\">\r\n  <caption align=\"top\">Résultats</caption>" + rows);
    values.captionPlace = CaptionPlace::Free;
    EXPECT_EQ(tableMarkup(values), "<table border=\"1\">\r\n  <caption>Résultats</caption>" + rows);
}

// Unlike the background path, cell text is not escaped, and the second cell, which got no text,
// gives an empty td pair.
TEST(TableMarkup, EmptyCellsAndTextsAsTyped) {
    // Cell texts are markup the user types: written as they are.
    EXPECT_EQ(tableMarkup(grid(1, 2, {"<b>a & b</b>"})),
              "<table border=\"1\">\r\n  <tr>\r\n      <td><b>a & b</b></td>\r\n      <td></td>\r\n  </tr>\r\n</table>");
}

// A selection holding no table is not read back: the dialog starts with one cell and border 1, and
// the output uses the ordinary cell layout.
TEST(TableOpening, PlainSelectionGoesIntoOneCell) {
    const std::optional<TableOpening> opening = openTable("Bonjour");
    ASSERT_TRUE(opening);
    EXPECT_FALSE(opening->readBack);
    EXPECT_EQ(opening->values.rows, 1);
    EXPECT_EQ(opening->values.columns, 1);
    EXPECT_EQ(opening->values.border, 1);
    EXPECT_EQ(tableMarkup(opening->values, "Bonjour"),
              "<table border=\"1\">\r\n  <tr>\r\n      <td>Bonjour</td>\r\n  </tr>\r\n</table>");
}

// Once the lone cell is emptied, the selection passed to tableMarkup fills it, on its own line
// indented four spaces, with the closing td on the next line.
TEST(TableOpening, EmptiedLoneCellTakesTheSelectionOnLinesOfItsOwn) {
    std::optional<TableOpening> opening = openTable("Bonjour");
    ASSERT_TRUE(opening);
    opening->values.cells.setText(0, 0, QString());
    const QString table = tableMarkup(opening->values, "Bonjour");
    EXPECT_EQ(table, "<table border=\"1\">\r\n  <tr>\r\n    <td>Bonjour\r\n    </td>\r\n  </tr>\r\n</table>");
    // Read back, the cell shows the text alone and the table is written back the same way.
    const std::optional<TableOpening> again = openTable(table);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->values.cells.text(0, 0), "Bonjour");
    EXPECT_EQ(tableMarkup(again->values), table);
}

// With no selection at all the defaults are kept: 8 rows, 3 columns, border 1 and no alignment.
TEST(TableOpening, EmptySelectionKeepsTheDefaults) {
    const std::optional<TableOpening> opening = openTable(QString());
    ASSERT_TRUE(opening);
    EXPECT_EQ(opening->values.rows, 8);
    EXPECT_EQ(opening->values.columns, 3);
    EXPECT_EQ(opening->values.border, 1);
    EXPECT_EQ(opening->values.alignment, TableAlignment::None);
}

// A table with no rows and a tag that never ends both give no opening at all, rather than a
// one-cell fallback.
TEST(TableOpening, TableWithoutRowsCannotBeRead) {
    EXPECT_FALSE(openTable("<TABLE border=1></TABLE>"));
    EXPECT_FALSE(openTable("texte <table"));  // a tag that never ends
}

TEST(TableOpening, HandWrittenTable) {
    // Hand-written markup covers tag names in either case, a border without quotes, a cell missing
    // its closing tag, a header cell, an attribute the dialog does not know, and text on both
    // sides of the table.
    const QString selection =
        "avant <TABLE Border=2 summary=\"Notes\"><CAPTION ALIGN=top>Notes</CAPTION>"
        "<TR><TD>a<TD>b</TD><td>c</td></TR><tr><th>d</th></tr></table> après";
    const std::optional<TableOpening> opening = openTable(selection);
    ASSERT_TRUE(opening);
    const TableValues& v = opening->values;
    EXPECT_TRUE(opening->readBack);
    EXPECT_EQ(v.rows, 2);
    // The column count follows the widest row, here three cells in the first row, while the second
    // row has just one cell.
    EXPECT_EQ(v.columns, 3);
    EXPECT_EQ(v.border, 2);
    EXPECT_EQ(v.caption, "Notes");
    EXPECT_EQ(v.captionPlace, CaptionPlace::Top);
    EXPECT_EQ(v.cells.text(0, 0), "a");  // a cell whose closing tag was left out ends at the next cell
    EXPECT_EQ(v.cells.text(0, 1), "b");
    EXPECT_EQ(v.cells.text(0, 2), "c");
    EXPECT_EQ(v.cells.text(1, 0), "d");
    // A cell's opening tag is stored as it was written, which is how a th is written back as a
    // header cell.
    EXPECT_EQ(v.cells.at(1, 0).openingTag, "<th>");
    // Attributes the dialog does not handle are kept as one string with its leading space, and
    // written again after border.
    EXPECT_EQ(v.otherAttributes, " summary=\"Notes\"");
    EXPECT_EQ(opening->before, "avant ");
    EXPECT_EQ(opening->after, " après");
    // Written again, the header cell stays a header cell and the unknown attribute stays.
    const QString table = tableMarkup(v);
    EXPECT_TRUE(table.startsWith("<table border=\"2\" summary=\"Notes\">")) << table.toStdString();
    EXPECT_TRUE(table.contains("<th>d</th>")) << table.toStdString();
}

// A center wrapper around the table is read as Centred alignment and is left out of before and
// after, which keep only the paragraph text around it.
TEST(TableOpening, CentreAroundTheTableIsItsAlignment) {
    TableValues values = grid(1, 2, {"x", "y"});
    values.alignment = TableAlignment::Centred;
    const std::optional<TableOpening> opening = openTable("<p>\r\n" + tableMarkup(values) + "\r\n</p>");
    ASSERT_TRUE(opening);
    EXPECT_EQ(opening->values.alignment, TableAlignment::Centred);
    EXPECT_EQ(opening->before, "<p>\r\n");
    EXPECT_EQ(opening->after, "\r\n</p>");
}

// Every table the wizard makes reads back into the same values and is written again identically.
TEST(TableOpening, RoundTripOverManyShapes) {
    // The texts cover an empty cell, accents, markup, an entity, an embedded CRLF, blanks at both
    // ends and a lone tag.
    const QStringList texts = {"", "a", "Été", "<b>gras</b>", "x &amp; y", "deux\r\nlignes", " blancs ", "<br>"};
    int made = 0;
    for (int rows = 1; rows <= 7; rows += 2)
        for (int columns = 1; columns <= 6; columns += 1)
            for (int variant = 0; variant < 6; ++variant) {
                TableValues values;
                values.rows = rows;
                values.columns = columns;
                for (int r = 0; r < rows; ++r)
                    for (int c = 0; c < columns; ++c)
                        values.cells.setText(r, c, texts[(r * 3 + c * 5 + variant) % texts.size()]);
                // variant mod 4 and mod 3 walk alignment, width and caption place through their
                // values, and the caption is empty whenever variant mod 3 is 1, so that place is
                // also tried without a caption. The border runs from 0 to 5, and a colour is
                // chosen only from variant 3 on.
                values.alignment = TableAlignment(variant % 4);
                values.width = TableWidth(variant % 3);
                values.pixelWidth = 10 + variant;
                values.percentWidth = 1 + variant * 19;
                values.paddingGiven = variant % 2;
                values.padding = 1 + variant;
                values.caption = variant % 3 == 1 ? QString() : "Légende " + QString::number(variant);
                values.captionPlace = CaptionPlace(variant % 3);
                values.colourChosen = variant >= 3;
                // Variant 3 gives 0x306090, while variant 0 gives black with no colour chosen.
                values.colour = QColor::fromRgb(0x102030 * variant);
                values.backgroundPicture = variant == 4 ? "images/fond d'été.gif" : QString();
                values.border = variant;
                const QString table = tableMarkup(values);
                const std::optional<TableOpening> opening = openTable(table);
                ASSERT_TRUE(opening) << table.toStdString();
                EXPECT_EQ(opening->values.rows, rows);
                EXPECT_EQ(opening->values.columns, columns);
                EXPECT_EQ(tableMarkup(opening->values), table);
                EXPECT_TRUE(opening->before.isEmpty());
                EXPECT_TRUE(opening->after.isEmpty());
                ++made;
            }
    // 4 row counts (1, 3, 5, 7) × 6 column counts × 6 variants = 144 tables.
    EXPECT_EQ(made, 4 * 6 * 6);
}

// 200 × 50 = 10,000 cells, each holding r × 100 + c, so the last cell holds 199 × 100 + 49 =
// 19949.
TEST(TableOpening, LargeTableReadsBack) {
    TableValues values;
    values.rows = 200;
    values.columns = 50;
    for (int r = 0; r < values.rows; ++r)
        for (int c = 0; c < values.columns; ++c) values.cells.setText(r, c, QString::number(r * 100 + c));
    const QString table = tableMarkup(values);
    const std::optional<TableOpening> opening = openTable(table);
    ASSERT_TRUE(opening);
    EXPECT_EQ(opening->values.rows, 200);
    EXPECT_EQ(opening->values.columns, 50);
    EXPECT_EQ(opening->values.cells.text(199, 49), "19949");
    EXPECT_EQ(tableMarkup(opening->values), table);
}

// Only cells with text take storage: an empty text set far out stores nothing, and one text at row
// 3, column 4 makes the stored size 4 rows by 5 columns.
TEST(TableCells, HugeGridCostsOnlyWhatIsWritten) {
    TableCells cells;
    cells.setText(999998, 2, QString());  // an empty cell stays unstored
    EXPECT_EQ(cells.storedRows(), 0);
    cells.setText(3, 4, "x");
    EXPECT_EQ(cells.storedRows(), 4);
    EXPECT_EQ(cells.storedColumns(), 5);
    EXPECT_EQ(cells.text(999998, 2), QString());
    // Reading outside the stored cells, negative indices included, gives an empty string.
    EXPECT_EQ(cells.text(-1, -1), QString());
}
