#pragma once
// The table wizard's markup: the values of its dialog in, the table element out, and the way
// back, a selected table read into those values so that it can be edited and written again.
// No widgets here; the dialog gathers the values.
#include <QColor>
#include <QString>
#include <optional>
#include <vector>

namespace wizards {

// The alignment buttons; None until one of them is pressed.
enum class TableAlignment { Left = 0, Centred = 1, Right = 2, None = 3 };
enum class TableWidth { Default, Pixels, Percent };
enum class CaptionPlace { Free, Top, Bottom };

// One cell: its text as typed, and the opening tag it was read with when that was not a plain
// "<td>" (a header cell, a cell with attributes), so that writing the table again keeps it.
struct TableCell {
    QString text;
    QString openingTag;  // empty: "<td>"
    bool operator==(const TableCell&) const = default;
};

// The cells of a grid of any size, stored only as far as they were given: a grid of a million
// empty rows costs nothing until cells are written.
class TableCells {
public:
    const TableCell& at(int row, int column) const;
    QString text(int row, int column) const { return at(row, column).text; }
    void setText(int row, int column, const QString& text);
    void set(int row, int column, TableCell cell);
    // The opening tag of a row when it was not a plain "<tr>".
    QString rowTag(int row) const;
    void setRowTag(int row, const QString& tag);
    // The number of rows and of columns that hold anything.
    int storedRows() const { return int(rows_.size()); }
    int storedColumns() const;

private:
    TableCell& slot(int row, int column);
    std::vector<std::vector<TableCell>> rows_;
    std::vector<QString> rowTags_;
};

struct TableValues {
    int rows = 8;
    int columns = 3;
    TableCells cells;
    TableWidth width = TableWidth::Default;
    int pixelWidth = 320;
    int percentWidth = 60;
    bool paddingGiven = false;  // "Spécial :"
    int padding = 4;
    TableAlignment alignment = TableAlignment::None;
    QString caption;
    CaptionPlace captionPlace = CaptionPlace::Free;
    bool colourChosen = false;
    QColor colour = Qt::white;
    QString backgroundPicture;
    int border = 1;
    // Attributes of a table read back that the wizard does not set (summary, class...), written
    // back as they were, each with its leading blank.
    QString otherAttributes;
    // A one-cell table read back that held its text on lines of its own, as a table made around a
    // selection does: written back the same way.
    bool loneCellLayout = false;
};

// More cells than this make no table anybody writes by hand; the wizard refuses to write them.
inline constexpr qint64 kMaxTableCells = 100000;

// The table element with CR LF line breaks. loneCellText goes into the cell of a one-cell table
// whose cell was left empty (the text the user had selected).
QString tableMarkup(const TableValues& values, const QString& loneCellText = QString());

// What the wizard starts from when it opens on a selection.
struct TableOpening {
    TableValues values;
    bool readBack = false;  // the selection held a table, read into values
    // The selection's text before and after the table (a <center> around it counts as the
    // table's alignment), kept when the table is written back in its place.
    QString before;
    QString after;
};

// Reads the selection: the first table it holds, or a one-cell table holding the selection, or
// the defaults for an empty selection. Nothing when the selection holds a table tag without any
// row, which cannot be read as a table.
std::optional<TableOpening> openTable(const QString& selection);

}  // namespace wizards
