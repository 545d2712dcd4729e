#pragma once
// Reading tags out of a piece of a page, for the wizards that read their own markup back (tables,
// image maps). Tag and attribute names compare without regard to case; values keep theirs.
#include <QString>
#include <QStringView>
#include <optional>
#include <vector>

namespace wizards {

// The offset of the first tag called name ("<name" then a blank, ">", "/" or the end) at or after
// from, or -1. A closing tag is found by its name with the slash: "/table".
qsizetype findTag(QStringView text, QStringView name, qsizetype from = 0);

// The offset just after the ">" that ends the tag starting at tagStart, or -1 when it never ends.
qsizetype tagEnd(QStringView text, qsizetype tagStart);

struct TagAttribute {
    QString name;  // in lower case
    QString value;
    bool hasValue = false;  // "ismap" has none
};

// An attribute as the wizards write it: a blank, the name and, when it has one, its value in
// double quotes.
QString attributeText(const TagAttribute& attribute);

// The attributes of one tag ("<img src=a.gif alt='x' ismap>"), in order. Values may be in double
// or single quotes or bare; a value in double quotes may hold &quot; for a double quote.
std::vector<TagAttribute> tagAttributes(QStringView tag);

// The value of the attribute called name (any case), or nothing when the tag has none.
std::optional<QString> tagAttribute(QStringView tag, QStringView name);

// An attribute value as it goes between double quotes: a double quote becomes &quot;. Nothing
// else is touched, so entities typed by the user stay as they are.
QString quotedValue(const QString& value);

}  // namespace wizards
