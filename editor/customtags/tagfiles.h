#pragma once
// The files of the custom tags, in the program folder's "perso/": the tree file "index.dat" and,
// for a tag named N, its start text "N_d.wkb" and its end text "N_f.wkb". Plain values in and out,
// no widgets, so that every reader of these files can be tested and fuzzed on its own.
//
// The tree file holds one node per line, its level given by the number of leading tabs: the root
// without tab, folders with one, tags with two. Files written here are UTF-8 with CR LF line
// ends; files of the Windows suite (Windows-1252) read as well.
#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace customtags {

struct TreeLine {
    int level = 0;  // 0 the root, 1 a folder, 2 a tag; a hand-made file may go deeper
    QString name;
    bool operator==(const TreeLine&) const = default;
};
using TreeLines = std::vector<TreeLine>;

// The three lines a new user starts with.
TreeLines defaultTree();

// The lines of a tree file, or nothing when its shape cannot be a tree: the first node indented,
// or a node more than one level below the one before it. Blank lines are passed over; a file
// without any node gives an empty list.
std::optional<TreeLines> readTreeText(const QByteArray& bytes);
QByteArray treeText(const TreeLines& lines);

// A node's name as a line of the tree file can hold it: tabs and line breaks would change the
// tree's shape, so they become spaces, and the name is trimmed.
QString nodeNameForFile(const QString& name);

// What is wrong with name as the name of a custom tag, whose texts are files named after it; an
// empty text when nothing is. The name is refused before any file is written when it is empty,
// holds "/", "\", "..", a control character or a character Windows forbids in file names, or
// makes a file name too long.
QString tagNameProblem(const QString& name);

// A tag text as its file holds it: the text with CR LF line ends, followed by one CR LF.
QByteArray tagFileBytes(const QString& text);
// The text of a tag file, line breaks as "\n", without the line break that ends the file.
QString tagTextFromBytes(const QByteArray& bytes);

// Where the files are, in folder (ending with "/").
QString treeFilePath(const QString& folder);
QString startTextPath(const QString& folder, const QString& tagName);
QString endTextPath(const QString& folder, const QString& tagName);

// A tag's two texts; a missing or unreadable file gives an empty text.
struct TagTexts {
    QString start;
    QString end;
};
TagTexts readTagTexts(const QString& folder, const QString& tagName);
// Writes both texts, each file replaced in one piece. On failure says why in French.
bool writeTagTexts(const QString& folder, const QString& tagName, const TagTexts& texts, QString* error);
// Deletes both files when they exist.
void removeTagTexts(const QString& folder, const QString& tagName);

}  // namespace customtags
