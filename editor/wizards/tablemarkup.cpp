/*
 * Writes a table's HTML from TableValues and reads a selected table back into them. Cells are
 * stored sparsely in TableCells, row by row, and a shared empty cell answers for any position
 * never stored. tableMarkup joins the table tag, the caption and the rows with CRLF breaks, and
 * wraps a centred table in <center>. openTable reads the table tag's attributes, walks its body
 * with TableBodyReader, then recognises the one-cell layout and the surrounding <center> that
 * tableMarkup itself writes, so those forms map back to their settings.
 */
#include "tablemarkup.h"

#include "pagemarkup.h"
#include "tagreading.h"

namespace wizards {

namespace {

// Every line break written is CRLF; takeLoneCellLayout's match depends on this same break.
const QString kBreak = QStringLiteral("\r\n");
const QString kPlainCell = QStringLiteral("<td>");
const QString kPlainRow = QStringLiteral("<tr>");

// Returned by reference for cells never stored; it is static so the reference outlives the call.
const TableCell& emptyCell() {
    static const TableCell empty;
    return empty;
}

QString captionText(const TableValues& values) {
    // With no title there is no caption element, whatever place is chosen.
    if (values.caption.isEmpty())
        return {};
    QString opening = QStringLiteral("<caption>");
    if (values.captionPlace == CaptionPlace::Top)
        opening = QStringLiteral("<caption align=\"top\">");
    else if (values.captionPlace == CaptionPlace::Bottom)
        opening = QStringLiteral("<caption align=\"bottom\">");
    // A caption "Prix" placed at Top gives CRLF, two spaces, then <caption
    // align="top">Prix</caption>.
    return kBreak + QStringLiteral("  ") + opening + values.caption + QStringLiteral("</caption>");
}

QString closingFor(const QString& openingTag) {
    // A cell read back as <th ...> keeps its opening tag, so it must close with </th>.
    return openingTag.startsWith(QLatin1String("<th"), Qt::CaseInsensitive) ? QStringLiteral("</th>")
                                                                             : QStringLiteral("</td>");
}

QString rowsText(const TableValues& values) {
    QString text;
    for (int r = 0; r < values.rows; ++r) {
        // A row tag read back with attributes or other spelling is written as it was; otherwise a
        // plain <tr>.
        const QString rowTag = values.cells.rowTag(r);
        text += kBreak + QStringLiteral("  ") + (rowTag.isEmpty() ? kPlainRow : rowTag);
        for (int c = 0; c < values.columns; ++c) {
            // Unstored cells come back empty, so every position up to rows × columns is written; a
            // 2×3 table writes 6 cells.
            const TableCell& cell = values.cells.at(r, c);
            const QString opening = cell.openingTag.isEmpty() ? kPlainCell : cell.openingTag;
            text += kBreak + QStringLiteral("      ") + opening + cell.text + closingFor(opening);
        }
        text += kBreak + QStringLiteral("  </tr>");
    }
    return text;
}

// A one-cell table left empty takes the text that was selected, on lines of its own.
QString loneCellRows(const QString& selection) {
    // A selection "abc" gives CRLF "  <tr>" CRLF "    <td>abc" CRLF "    </td>" CRLF "  </tr>".
    return kBreak + QStringLiteral("  <tr>") + kBreak + QStringLiteral("    <td>") + selection + kBreak +
           QStringLiteral("    </td>") + kBreak + QStringLiteral("  </tr>");
}

QString alignmentText(TableAlignment alignment) {
    switch (alignment) {
    case TableAlignment::Left:
        return QStringLiteral(" align=\"left\"");
    case TableAlignment::Right:
        return QStringLiteral(" align=\"right\"");
    // Centred and None write no align: centring is written as a <center> wrapper instead.
    default:
        return {};
    }
}

QString tableTag(const TableValues& values) {
    QString tag = QStringLiteral("<table");
    // A width of 0 writes nothing; a percent width takes a % sign, so 60 gives width="60%".
    if (values.width == TableWidth::Percent && values.percentWidth > 0)
        tag += QStringLiteral(" width=\"%1%\"").arg(values.percentWidth);
    if (values.width == TableWidth::Pixels && values.pixelWidth > 0)
        tag += QStringLiteral(" width=\"%1\"").arg(values.pixelWidth);
    tag += alignmentText(values.alignment);
    if (values.paddingGiven)
        tag += QStringLiteral(" CELLPADDING=%1").arg(values.padding);
    // The border is always written, 0 included.
    tag += QStringLiteral(" border=\"%1\"").arg(values.border);
    if (values.colourChosen)
        tag += QStringLiteral(" bgcolor=\"#") + hexColour(values.colour) + u'"';
    if (!values.backgroundPicture.isEmpty())
        tag += QStringLiteral(" BACKGROUND=\"") + quotedValue(values.backgroundPicture) + u'"';
    // Attributes the reader did not know follow the known ones, in their written form.
    return tag + values.otherAttributes + u'>';
}

// ---- reading back

bool isWholeNumber(const QString& text, int* number) {
    // Accepts only a non-negative int with no sign after trimming: " 12 " gives 12, while "+5" and
    // "-1" are refused. toInt accepts "+5", hence the extra test. *number is written even when the
    // text is refused.
    bool ok = false;
    *number = text.trimmed().toInt(&ok);
    return ok && *number >= 0 && !text.trimmed().startsWith(u'+');
}

// Takes the attributes of the table tag the wizard knows; the others are kept as written.
void readTableAttributes(QStringView tag, TableValues& values) {
    // A known attribute is taken only when its value fits; width="abc" or cellpadding="0" falls
    // through to otherAttributes and is kept as written.
    for (const TagAttribute& attribute : tagAttributes(tag)) {
        const QString& name = attribute.name;
        const QString value = attribute.value.trimmed();
        int number = 0;
        // "60%" is chopped to "60" and read as a percent width; "320" is read below as pixels;
        // "0%" or "0" is kept as another attribute.
        if (name == QLatin1String("width") && value.endsWith(u'%') && isWholeNumber(value.chopped(1), &number) &&
            number > 0) {
            values.width = TableWidth::Percent;
            values.percentWidth = number;
        } else if (name == QLatin1String("width") && isWholeNumber(value, &number) && number > 0) {
            values.width = TableWidth::Pixels;
            values.pixelWidth = number;
        } else if (name == QLatin1String("align") && value.compare(QLatin1String("left"), Qt::CaseInsensitive) == 0) {
            values.alignment = TableAlignment::Left;
        } else if (name == QLatin1String("align") &&
                   value.compare(QLatin1String("right"), Qt::CaseInsensitive) == 0) {
            values.alignment = TableAlignment::Right;
        } else if (name == QLatin1String("align") &&
                   value.compare(QLatin1String("center"), Qt::CaseInsensitive) == 0) {
            values.alignment = TableAlignment::Centred;
        } else if (name == QLatin1String("cellpadding") && isWholeNumber(value, &number) && number > 0) {
            values.paddingGiven = true;
            values.padding = number;
        } else if (name == QLatin1String("border") && !attribute.hasValue) {
            values.border = 1;  // a bare "border" asks for the default border
        } else if (name == QLatin1String("border") && isWholeNumber(value, &number)) {
            values.border = number;
        } else if (name == QLatin1String("bgcolor") && QColor::isValidColorName(value)) {
            values.colourChosen = true;
            values.colour = QColor::fromString(value);
        } else if (name == QLatin1String("background") && !value.isEmpty()) {
            // The picture keeps the untrimmed value; only the emptiness test uses the trimmed one.
            values.backgroundPicture = attribute.value;
        } else {
            values.otherAttributes += attributeText(attribute);
        }
    }
}

CaptionPlace captionPlace(QStringView tag) {
    // A missing align reads as an empty string, and so as Free.
    const QString align = tagAttribute(tag, u"align").value_or(QString()).trimmed();
    if (align.compare(QLatin1String("top"), Qt::CaseInsensitive) == 0)
        return CaptionPlace::Top;
    if (align.compare(QLatin1String("bottom"), Qt::CaseInsensitive) == 0)
        return CaptionPlace::Bottom;
    return CaptionPlace::Free;
}

// The tag name after "<" ("td", "/tr"), in lower case.
QString tagName(QStringView text, qsizetype start) {
    // Steps over a leading slash: "<td class=x>" gives "td", "</TR>" gives "/tr", "<br/>" gives
    // "br".
    qsizetype end = start + 1;
    if (end < text.size() && text[end] == u'/')
        ++end;
    while (end < text.size() && !text[end].isSpace() && text[end] != u'>' && text[end] != u'/') ++end;
    return text.mid(start + 1, end - start - 1).toString().toLower();
}

bool startsTag(QStringView text, qsizetype at) {
    // A '<' not followed by a letter, '/' or '!' is plain text, as in "a < b".
    if (at + 1 >= text.size())
        return false;
    const QChar next = text[at + 1];
    return next.isLetter() || next == u'/' || next == u'!';
}

// Reads the rows, cells and caption between the table tag and its closing tag, in one pass over
// the tags: a row starts at each <tr>, a cell at each <td> or <th> and ends at its closing tag
// or at the next cell or row (HTML lets the closing tags out).
class TableBodyReader {
public:
    TableBodyReader(QStringView text, TableValues& values) : text_(text), values_(values) {}

    void read() {
        qsizetype at = 0;
        while ((at = text_.indexOf(u'<', at)) >= 0) {
            if (!startsTag(text_, at)) {
                ++at;
                continue;
            }
            // Comments are skipped whole; one with no "-->" ends the scan.
            if (text_.mid(at, 4) == u"<!--") {
                const qsizetype close = text_.indexOf(u"-->", at + 4);
                at = close < 0 ? text_.size() : close + 3;
                continue;
            }
            const qsizetype end = tagEnd(text_, at);
            // A tag with no end stops the reading; the cell and caption still open are closed at
            // the end of the text.
            if (end < 0)
                break;
            onTag(tagName(text_, at), at, end);
            at = end;
        }
        // The last cell or caption may have no closing tag, so both end at the end of the body.
        closeCell(text_.size());
        closeCaption(text_.size());
    }
    // row_ starts at -1, so a body with no <tr> gives 0 rows, which openTable refuses.
    int rows() const { return row_ + 1; }
    // The widest row seen, as counted by closeCell.
    int columns() const { return maxColumns_; }

private:
    void onTag(const QString& name, qsizetype start, qsizetype end) {
        const QStringView tag = text_.mid(start, end - start);
        if (name == QLatin1String("tr")) {
            // A new row ends the previous row's open cell.
            closeCell(start);
            closeCaption(start);
            ++row_;
            column_ = 0;
            inRow_ = true;
            // Compared exactly, so only "<tr>" itself is not stored; "<TR>" or "<tr class=x>" is
            // kept, to be written back unchanged.
            if (tag != kPlainRow)
                values_.cells.setRowTag(row_, tag.toString());
        } else if (name == QLatin1String("td") || name == QLatin1String("th")) {
            closeCell(start);
            // A cell outside any row, before the first <tr> or after a </tr>, is skipped.
            if (!inRow_)
                return;
            // The cell's text starts just after the '>' of its opening tag.
            cellStart_ = end;
            cellTag_ = tag == kPlainCell ? QString() : tag.toString();
        } else if (name == QLatin1String("/td") || name == QLatin1String("/th")) {
            closeCell(start);
        } else if (name == QLatin1String("/tr")) {
            closeCell(start);
            inRow_ = false;
        } else if (name == QLatin1String("caption") && row_ < 0) {
            captionStart_ = end;
            values_.captionPlace = captionPlace(tag);
        } else if (name == QLatin1String("/caption")) {
            closeCaption(start);
        }
    }

    void closeCell(qsizetype at) {
        if (cellStart_ < 0)
            return;
        // The cell lands at the current row and column; the third <td> of the second row goes to
        // (1, 2).
        values_.cells.set(row_, column_, {text_.mid(cellStart_, at - cellStart_).toString(), cellTag_});
        ++column_;
        maxColumns_ = qMax(maxColumns_, column_);
        cellStart_ = -1;
    }

    void closeCaption(qsizetype at) {
        if (captionStart_ < 0)
            return;
        values_.caption = text_.mid(captionStart_, at - captionStart_).toString();
        captionStart_ = -1;
    }

    QStringView text_;
    TableValues& values_;
    // Index of the current row, -1 before the first <tr>.
    int row_ = -1;
    int column_ = 0;
    int maxColumns_ = 0;
    bool inRow_ = false;
    // Where the open cell's text starts, or -1 when no cell is open.
    qsizetype cellStart_ = -1;
    QString cellTag_;
    // Where the open caption's text starts, or -1 when none is open.
    qsizetype captionStart_ = -1;
};

// A one-cell table whose text stands on lines of its own: the cell shows the text alone.
void takeLoneCellLayout(QStringView body, TableValues& values) {
    // The break and four-space indent that loneCellRows puts before </td>.
    static const QString indent = kBreak + QStringLiteral("    ");
    const QString text = values.cells.text(0, 0);
    // A cell written as "abc" by loneCellRows reads back as "abc" followed by CRLF and four
    // spaces.
    if (values.rows != 1 || values.columns != 1 || !text.endsWith(indent))
        return;
    const QString cell = text.chopped(indent.size());
    // The whole body must end with exactly what loneCellRows writes for that text, plus the break
    // before </table>; a caption before it does not matter.
    if (cell.isEmpty() || !body.endsWith(QString(loneCellRows(cell) + kBreak)))
        return;
    values.cells.setText(0, 0, cell);
    // The flag lets tableMarkup write the cell in the same layout again.
    values.loneCellLayout = true;
}

// A <center> just around the table is the centred alignment the wizard writes that way.
void takeCentreAround(TableOpening& opening) {
    const QString before = opening.before.trimmed();
    const QString after = opening.after.trimmed();
    static const QString open = QStringLiteral("<center>");
    static const QString close = QStringLiteral("</center>");
    if (!before.endsWith(open, Qt::CaseInsensitive) || !after.startsWith(close, Qt::CaseInsensitive))
        return;
    // With before "x<center>\r\n" and after "\r\n</center>y", before becomes "x" and after becomes
    // "y".
    opening.before.truncate(opening.before.lastIndexOf(open, -1, Qt::CaseInsensitive));
    opening.after.remove(0, opening.after.indexOf(close, 0, Qt::CaseInsensitive) + close.size());
    opening.values.alignment = TableAlignment::Centred;
}

}  // namespace

// ---- cells

const TableCell& TableCells::at(int row, int column) const {
    // Any position outside what is stored, negative ones included, reads as the shared empty cell.
    if (row < 0 || row >= int(rows_.size()) || column < 0 || column >= int(rows_[size_t(row)].size()))
        return emptyCell();
    return rows_[size_t(row)][size_t(column)];
}

TableCell& TableCells::slot(int row, int column) {
    // Grows to make room for the row and column written, filling the gaps with empty cells; a
    // first write to (2, 5) makes 3 rows, the third with 6 cells.
    if (row >= int(rows_.size()))
        rows_.resize(size_t(row) + 1);
    std::vector<TableCell>& cells = rows_[size_t(row)];
    if (column >= int(cells.size()))
        cells.resize(size_t(column) + 1);
    return cells[size_t(column)];
}

void TableCells::setText(int row, int column, const QString& text) {
    if (text.isEmpty() && at(row, column).text.isEmpty())
        return;  // nothing to store for a cell that stays empty
    slot(row, column).text = text;
}

void TableCells::set(int row, int column, TableCell cell) {
    slot(row, column) = std::move(cell);
}

QString TableCells::rowTag(int row) const {
    // A row with no stored tag gives an empty string, which rowsText writes as a plain <tr>.
    return row >= 0 && row < int(rowTags_.size()) ? rowTags_[size_t(row)] : QString();
}

void TableCells::setRowTag(int row, const QString& tag) {
    if (row >= int(rowTags_.size()))
        rowTags_.resize(size_t(row) + 1);
    rowTags_[size_t(row)] = tag;
}

// The widest stored row, which may exceed the size the table is written with.
int TableCells::storedColumns() const {
    size_t columns = 0;
    for (const auto& row : rows_) columns = std::max(columns, row.size());
    return int(columns);
}

// ---- writing

QString tableMarkup(const TableValues& values, const QString& loneCellText) {
    const bool oneCell = values.rows == 1 && values.columns == 1;
    // A one-cell table the user left empty takes the selected text, on lines of its own.
    const bool loneEmptyCell = oneCell && values.cells.text(0, 0).isEmpty() && !loneCellText.isEmpty();
    // A layout read back is kept only while the cell still has text and neither the cell nor its
    // row has a tag of its own; otherwise the rows are written normally.
    const bool loneCellKept = oneCell && values.loneCellLayout && !values.cells.text(0, 0).isEmpty() &&
                              values.cells.at(0, 0).openingTag.isEmpty() && values.cells.rowTag(0).isEmpty();
    const QString rows = loneEmptyCell  ? loneCellRows(loneCellText)
                         : loneCellKept ? loneCellRows(values.cells.text(0, 0))
                                        : rowsText(values);
    const QString table = tableTag(values) + captionText(values) + rows + kBreak + QStringLiteral("</table>");
    // Centred is written only as this wrapper, since alignmentText writes nothing for it.
    if (values.alignment == TableAlignment::Centred)
        return QStringLiteral("<center>") + kBreak + table + kBreak + QStringLiteral("</center>");
    return table;
}

// ---- reading

std::optional<TableOpening> openTable(const QString& selection) {
    TableOpening opening;
    const qsizetype start = findTag(selection, u"table");
    if (start < 0) {
        // No table tag: an empty selection gives the default values, any other text a 1×1 table
        // with border 1 holding it. readBack stays false in both cases.
        if (!selection.isEmpty()) {
            opening.values.rows = opening.values.columns = opening.values.border = 1;
            opening.values.cells.setText(0, 0, selection);
        }
        return opening;
    }
    const qsizetype tagEndAt = tagEnd(selection, start);
    // An opening tag with no end cannot be read.
    if (tagEndAt < 0)
        return std::nullopt;
    qsizetype close = findTag(selection, u"/table", tagEndAt);
    // Without </table>, the body runs to the end of the selection and nothing follows it.
    const qsizetype bodyEnd = close < 0 ? selection.size() : close;
    const qsizetype afterEnd = close < 0 ? selection.size() : tagEnd(selection, close);

    TableValues& values = opening.values;
    values.border = 0;  // a table that says nothing has no border
    readTableAttributes(QStringView(selection).mid(start, tagEndAt - start), values);
    TableBodyReader reader(QStringView(selection).mid(tagEndAt, bodyEnd - tagEndAt), values);
    reader.read();
    // A table with no <tr> is refused.
    if (reader.rows() == 0)
        return std::nullopt;
    values.rows = reader.rows();
    // At least one column, even when the rows hold no cells.
    values.columns = qMax(1, reader.columns());
    takeLoneCellLayout(QStringView(selection).mid(tagEndAt, bodyEnd - tagEndAt), values);
    opening.readBack = true;
    opening.before = selection.left(start);
    // after is empty when the closing tag has no end.
    opening.after = afterEnd < 0 ? QString() : selection.mid(afterEnd);
    takeCentreAround(opening);
    return opening;
}

}  // namespace wizards
