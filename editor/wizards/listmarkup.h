#pragma once
// The markup of the list dialog: ordered, bullet and definition lists built from the rows of its
// grids, and the reading of a selected list (or of selected lines) back into rows.
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <optional>

namespace wizards {

// In the order of the dialog's tabs.
enum class ListKind { Ordered, Bullet, Definition };

// The styles of "Style", in the dialog's order: "1, 2, 3, ...", "a, b, c, ...", "A, B, C,...",
// "i, ii, iii, ...", "I, II, III, ...".
enum class OrderedStyle { Numbers, LowerLetters, UpperLetters, LowerRoman, UpperRoman };

struct ListValues {
    ListKind kind = ListKind::Ordered;
    OrderedStyle style = OrderedStyle::Numbers;  // ordered lists only
    int firstIndex = 1;                          // ordered lists only
    QStringList items;                           // ordered and bullet lists
    QList<QPair<QString, QString>> definitions;  // term and definition
};

// The list, items written as typed, CR LF before each item and before the closing tag.
QString listMarkup(const ListValues& list);

struct ListReading {
    ListKind kind = ListKind::Bullet;  // Bullet or Ordered
    QStringList items;
};

// What the list dialog shows for the selected text: a bullet list read from "<UL>", an ordered
// list from "<OL>", nothing for "<DL>" or an empty selection, and otherwise one bullet item per
// line. An item runs from its "<LI>" to its "</LI>" (or to the next "<LI>" or the list's end
// when it has none), so a list made by the dialog and read back is made again unchanged.
std::optional<ListReading> readListSelection(const QString& selected);

}  // namespace wizards
