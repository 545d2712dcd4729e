#pragma once
// The stylesheet wizard's text, as plain values: the CSS rule for one tag with the declarations the
// user chose, wrapped in its style block; the preview page; the link to a stylesheet file; and
// the place in a page where head material goes (just before "</head>").
#include <QColor>
#include <QString>
#include <QStringList>
#include <array>

namespace components {

// The tags a rule can be written for, in the wizard's order ("BODY" is chosen at first).
const QStringList& styleTags();
// The size keywords of "Taille :".
const QStringList& fontSizeKeywords();
// The units of every unit list.
const QStringList& lengthUnits();
// The border styles by position in their lists; position 0, "Aucune", writes no declaration.
const QStringList& borderStyles();
// The same positions as the top border's list shows them, in French.
const QStringList& frenchBorderStyles();

enum class FontStyle { Normal, Bold, Italic };
enum class TextAlign { Left, Center, Right, Justify };
enum class Decoration { None, Underline, LineThrough };
enum class TextTransform { None, Capitalize, Uppercase, Lowercase };
enum class Positioning { Unspecified, Relative, Absolute, Static };
// The order of the four margin and border fields in the values below.
enum Side { Top = 0, Bottom = 1, Left = 2, Right = 3 };

// A number (or, for a size, a keyword such as "medium") and its unit, both as typed.
struct Measure {
    QString number;
    QString unit;
};

struct StyleValues {
    QString font;  // empty: no font chosen
    Measure size{QStringLiteral("medium"), QString()};
    FontStyle style = FontStyle::Normal;
    QColor textColour = Qt::black;
    QColor backgroundColour = Qt::white;
    TextAlign align = TextAlign::Left;
    Decoration decoration = Decoration::None;
    TextTransform transform = TextTransform::None;
    Measure lineHeight;
    std::array<Measure, 4> margins;  // by Side
    std::array<int, 4> borders{};    // by Side: position in borderStyles()
    // "Positionnement"
    Measure left, top, width, height;
    Positioning positioning = Positioning::Unspecified;
    QString zIndex;
};

// The rule "SELECTOR {" ... "}" with one declaration a line, lines ended by CR LF but the last.
QString styleRule(const StyleValues& values, const QString& selector);
// "<style>", "<!--", the rule, "-->", "</style>", each line ended by CR LF.
QString styleBlock(const StyleValues& values, const QString& selector);
// The preview file: the block for BODY over a sample sentence.
QString stylePreviewPage(const StyleValues& values);

// `<link rel="StyleSheet" type="text/css" href="link">`.
QString stylesheetLink(const QString& link);

// Where head material goes: just before the page's first "</head>" (any letter case) when it
// stands after the first character, else at the caret.
int headInsertionOffset(const QString& page, int caret);

// Whether bytes read from a file can be a stylesheet: text, with no NUL or other control bytes
// besides tabs, line breaks and form feeds.
bool looksLikeText(const QByteArray& bytes);

}  // namespace components
