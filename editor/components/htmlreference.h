#pragma once
// The built-in HTML 4.0 reference: for about a hundred tags, the full syntax line with its
// attributes and a one-line French description; the lookup that finds the tag a typed text names,
// the tags by category for the hierarchical reference, and the text put into a page.
//
// Syntax notation: tag and attributes in upper case; "chaine" is a string in double quotes, n a
// number, n% a percentage, URL an address, #rrggbb a colour; {a|b|c} lists the allowed values;
// event handlers are listed inside braces as name= entries; an element with content ends with
// its closing tag, an empty element with ">".
#include <QString>
#include <QStringList>
#include <vector>

namespace components {

struct ReferenceEntry {
    QString key;  // the tag in upper case, "!--" for comments
    QString syntax;
    QString description;
};

// The entries in lookup order: a later entry whose key the query holds wins over an earlier one.
const std::vector<ReferenceEntry>& referenceTable();

struct LookupResult {
    QString syntax;
    QString description;
    bool operator==(const LookupResult&) const = default;
};
inline const QString kNoSuggestion = QStringLiteral("Pas de suggestion...");

// The entry a query names: the query is "<" followed by a tag name as typed or shown in the tree.
// Every key found anywhere in the query (in upper case) is taken in table order, the last one
// winning; "HR" does not count when followed by "E" (as in "HREF"). Without a match, or for a
// query holding neither "<" nor "/", the syntax is kNoSuggestion and the description empty; a
// description found ends with ".".
LookupResult lookUpTag(const QString& query);

struct ReferenceCategory {
    QString name;
    QStringList tags;
};
// The root of the hierarchical reference's tree.
inline const QString kReferenceRoot = QStringLiteral("Hypertext Markup Langage");
// Its six categories, each listing its tags in tree order.
const std::vector<ReferenceCategory>& referenceCategories();

// What "&Insérer dans la page" of the hierarchical reference puts in place of the selection: the
// selection followed by a syntax holding no "/", else the syntax cut after its first ">" so that
// the selection ends up inside the element.
QString referenceInsertion(const QString& syntax, const QString& selection);

}  // namespace components
