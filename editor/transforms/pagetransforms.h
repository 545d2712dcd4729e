#pragma once
// Small rewrites of a page's text: squeezing out spaces and line breaks to make the file smaller,
// turning lines into a list, and colours as HTML writes them. Texts hold their line breaks as
// "\n", as the page editor does.
#include <QString>
#include <QStringView>

namespace transforms {

// Compaction: every run of spaces becomes one space, then every line break goes, so the lines are
// joined with nothing between them. Tabs stay.
struct Compaction {
    QString text;
    qsizetype removed = 0;       // characters removed, a line break counting lineBreakLength
    qsizetype lengthBefore = 0;  // lengths as the file holds them
    qsizetype lengthAfter = 0;
};
// lineBreakLength: how many characters a line break takes in the page's file (2 for CR LF).
Compaction compact(QStringView text, int lineBreakLength);

// The question asked before compacting and the report after.
QString compactionQuestion();
QString compactionMessage(const Compaction& compaction);

// Every run of two or more spaces made one space.
QString squeezeSpaces(QStringView text);

// The selected lines as an unordered list: "a\nb" gives "<ul>\n<li>a\n<li>b\n</ul>". A selection
// ending with a line break ends with an empty item; no selection gives a list with one empty item.
QString textToList(QStringView selection);

// "#RRGGBB", upper-case hexadecimal; components outside 0..255 are held to it.
QString colourValue(int red, int green, int blue);

}  // namespace transforms
