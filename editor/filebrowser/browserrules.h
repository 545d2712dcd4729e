#pragma once
// The file browser's rules as plain values: its type filter, the fitting of a picture into the
// preview box, the information line, what a file dragged onto the page inserts and what a
// double-click does, each by the file's extension.
#include <QLocale>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <vector>

namespace filebrowser {

// The entries of the type filter, in order, and the masks they apply.
struct TypeFilter {
    QString label;
    QString mask;  // as shown to the user: patterns separated by ";"
};
const std::vector<TypeFilter>& typeFilters();
// A mask as name filters: "*.htm; *.html" gives "*.htm", "*.html"; "*.*" means every file, names
// without a dot included.
QStringList nameFiltersOf(const QString& mask);

// Where a picture of natural size goes in a box: unscaled when it is smaller both ways, else
// scaled down to the box keeping its proportions (one pixel at a time, as the Windows suite did,
// so that sizes come out the same). Centred in the box when centre is asked. An empty picture or
// box gives an empty rectangle.
QRect fitPicture(QSize natural, QSize box, bool centre);

// "width*height pixels (size Ko)", the size in kilobytes with two decimals in the locale's form.
QString pictureInformation(QSize size, qint64 bytes, const QLocale& locale = QLocale());

// What the preview shows for a file, by its extension in upper case (without the dot).
enum class PreviewKind { None, Picture, Gif, Video, Sound };
PreviewKind previewKindOf(const QString& upperExtension);

// What a file dragged from the browser onto the page inserts, by the extension of the browser's
// current file, link being the relative link of the dragged file.
struct PageDrop {
    enum class Kind {
        AfterSelection,    // text goes after the selected text, which stays
        ReplaceSelection,  // text replaces the selection
        InHead,            // text goes before the page's first </head>, else at the caret
        Wrap,              // open + selection + close, the selection selected again
    };
    Kind kind;
    QString text;  // or the opening text of Wrap
    QString close;
};
// size: the picture's natural size, used for pictures; an invalid size leaves width and height out.
// A double quote in the link is written %22.
PageDrop pageDropFor(const QString& upperExtension, const QString& link, QSize size);

// What a double-click in the tree does with a file, by its extension.
enum class DoubleClick { Nothing, OpenPage, InsertPicture };
DoubleClick doubleClickOn(const QString& extension);

}  // namespace filebrowser
