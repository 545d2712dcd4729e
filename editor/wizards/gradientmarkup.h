#pragma once
// Gradient text: a text coloured letter by letter from a start colour towards an end colour, one
// `font` element per letter, and the colours of its preview bar. Also the table of the special
// characters tool window: each cell's character and the entity it inserts.
#include <QColor>
#include <QString>
#include <array>

namespace wizards {

// The letters of text, each in its `font` element, the colour moving by (end − start) ÷ length
// per letter (whole steps, truncated). A space (or a line break) moves the colour too but is
// written as a line break pair, without a `font`. The markup characters `<`, `>` and `&` are
// written as entities, so each stays one letter of the page's text. An empty text gives nothing.
QString gradientMarkup(const QString& text, const QColor& start, const QColor& end);

// The colour of pixel column x (from 0) of a preview bar width pixels wide: the last column has
// exactly the end colour.
QColor gradientPreviewColour(int x, int width, const QColor& start, const QColor& end);

// ---- special characters

struct SpecialCharacter {
    QChar character;
    const char* entity;  // "&euro;"
};
inline constexpr int kSpecialCharacterColumns = 8;
inline constexpr int kSpecialCharacterRows = 7;
using SpecialCharacterRow = std::array<SpecialCharacter, kSpecialCharacterColumns>;
// The grid, row by row.
const std::array<SpecialCharacterRow, kSpecialCharacterRows>& specialCharacters();

}  // namespace wizards
