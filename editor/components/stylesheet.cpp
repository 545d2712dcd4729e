/*
 * Turns the wizard's StyleValues into CSS text. Each field goes through a small value helper (font
 * name, measure, colour, enum keyword or border position) into a Declarations collector, which
 * drops empty values, so a field left at its neutral setting writes no line. styleRule wraps those
 * lines in a selector block, styleBlock puts the rule inside a style element between comment
 * markers, and stylePreviewPage sets the block for BODY in a sample page. The file also holds the
 * static lists the wizard's combo boxes show, and helpers to link a stylesheet, find where head
 * material goes and check that a file's bytes are text.
 */
#include "stylesheet.h"

namespace components {

namespace {

// Every line break in the generated CSS and HTML is CR LF, including the one before the closing
// brace.
const QString kLineBreak = QStringLiteral("\r\n");

// A word CSS reads as a name without quotes: letters, digits, "-" and "_", not starting with a
// digit (nor with "-" and a digit).
bool isPlainName(QStringView word) {
    // Examples: "Arial" passes, "3D" fails on its first digit, "-2x" fails on the second check and
    // "-x" passes. Characters at or above 0x80 are allowed, so accented names stay bare.
    if (word.isEmpty() || word.front().isDigit())
        return false;
    if (word.size() > 1 && word.front() == u'-' && word[1].isDigit())
        return false;
    for (const QChar c : word)
        if (!(c.isLetterOrNumber() || c == u'-' || c == u'_' || c.unicode() >= 0x80))
            return false;
    return true;
}

// A font name as CSS needs it: bare when it is a few plain words ("DejaVu Sans"), else quoted.
QString fontFamilyValue(const QString& font) {
    // SkipEmptyParts drops runs of spaces, so "  DejaVu   Sans " comes back bare as "DejaVu Sans";
    // a name made only of spaces gives no words and is quoted.
    const QStringList words = font.split(u' ', Qt::SkipEmptyParts);
    bool plain = !words.isEmpty();
    for (const QString& word : words) plain = plain && isPlainName(word);
    if (plain)
        return words.join(u' ');
    // The quoted form keeps the name as given, spaces included. Backslashes are doubled before
    // quotes are escaped, so the backslashes added for quotes are not doubled again: My "Font"
    // becomes "My \"Font\"".
    QString escaped = font;
    escaped.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\""));
    return u'"' + escaped + u'"';
}

enum class BareNumber { IsLength, IsFactor };

// A number and its unit as a CSS value, or nothing. A unit alone says nothing, and a keyword
// ("medium", "larger") takes no unit; a decimal comma becomes a point. A length typed without a
// unit is in pixels: browsers drop a bare number other than 0 in pages with a doctype. A line
// height without a unit is a factor of the font size.
QString measureValue(const Measure& measure, BareNumber bare = BareNumber::IsLength) {
    // Traced: "12,5" with no unit gives "12.5px", "0" with no unit stays "0", "medium" with unit
    // "em" gives "medium", and an empty number with unit "em" gives nothing. With IsFactor, "1,5"
    // with no unit gives "1.5".
    QString number = measure.number.trimmed();
    if (number.isEmpty())
        return {};
    if (number.front().isLetter())
        return number;
    number.replace(u',', u'.');
    QString unit = measure.unit.trimmed();
    if (unit.isEmpty() && bare == BareNumber::IsLength && number.toDouble() != 0)
        unit = QStringLiteral("px");
    return number + unit;
}

// Written as "#RRGGBB" in upper case, so white is "#FFFFFF". QColor::name never returns an empty
// string, so color and background appear in every rule.
QString colourValue(const QColor& colour) {
    return colour.name(QColor::HexRgb).toUpper();
}

// Collects one declaration per call, in call order; a call with an empty value is skipped, which
// is how every unset option is left out of the rule.
class Declarations {
public:
    void add(const char* property, const QString& value) {
        // Each accepted declaration starts with CR LF and six spaces, so text() begins with a line
        // break and has none after the last semicolon; styleRule adds that one before the brace.
        if (!value.isEmpty())
            lines_ += kLineBreak + QStringLiteral("      ") + QLatin1String(property) + QStringLiteral(": ") +
                      value + u';';
    }
    QString text() const { return lines_; }

private:
    QString lines_;
};

// Left is the default and maps to an empty string, so it writes no text-align line.
const char* alignValue(TextAlign align) {
    switch (align) {
        case TextAlign::Right:
            return "right";
        case TextAlign::Justify:
            return "justify";
        case TextAlign::Center:
            return "center";
        case TextAlign::Left:
            break;
    }
    return "";
}

// None maps to an empty string, so only the two listed values produce a text-decoration line.
const char* decorationValue(Decoration decoration) {
    switch (decoration) {
        case Decoration::Underline:
            return "underline";
        case Decoration::LineThrough:
            return "line-through";
        case Decoration::None:
            break;
    }
    return "";
}

const char* transformValue(TextTransform transform) {
    switch (transform) {
        case TextTransform::Capitalize:
            return "capitalize";
        case TextTransform::Uppercase:
            return "uppercase";
        case TextTransform::Lowercase:
            return "lowercase";
        case TextTransform::None:
            break;
    }
    return "";
}

// Static is written out, unlike Unspecified, so "position: static" can be asked for explicitly.
const char* positionValue(Positioning positioning) {
    switch (positioning) {
        case Positioning::Relative:
            return "relative";
        case Positioning::Absolute:
            return "absolute";
        case Positioning::Static:
            return "static";
        case Positioning::Unspecified:
            break;
    }
    return "";
}

// Position 0 ("Aucune") and any index outside the list, such as -1 from a combo with nothing
// current, give an empty value and so no border declaration; position 3 gives "solid".
QString borderValue(int position) {
    return position > 0 && position < borderStyles().size() ? borderStyles().at(position) : QString();
}

}  // namespace

const QStringList& styleTags() {
    // A function-local static is built once, on the first call, and the returned reference stays
    // valid for the rest of the program.
    static const QStringList tags = {
        "ALL",    "A",        "ADDRESS",  "APPLET",    "B",      "BASEFONT", "BIG",  "BLINK",    "BLOCKQUOTE",
        "BODY",   "BUTTON",   "BR",       "CAPTION",   "CENTER", "CITE",     "CODE", "COL",      "COLGROUP",
        "DD",     "DFN",      "DIR",      "DIV",       "DL",     "DT",       "EM",   "EMBED",    "FONT",
        "FORM",   "FRAME",    "FRAMESET", "H1",        "H2",     "H3",       "H4",   "H5",       "H6",
        "HEAD",   "HR",       "I",        "IFRAME",    "IMG",    "INPUT",    "KBD",  "LABEL",    "LAYER",
        "LI",     "LISTING",  "MAP",      "MARQUEE",   "MENU",   "MULTICOL", "NOBR", "NOFRAMES", "OL",
        "OBJECT", "P",        "PARAM",    "PLAINTEXT", "PRE",    "S",        "SAMP", "SCRIPT",   "SELECT",
        "SMALL",  "SPACER",   "SPAN",     "STRIKE",    "STRONG", "SUB",      "SUP",  "TABLE",    "TBODY",
        "TD",     "TEXTAREA", "TFOOT",    "TH",        "THEAD",  "TR",       "TT",   "U",        "UL",
        "VAR",    "WBR",      "XMP",
    };
    return tags;
}

const QStringList& fontSizeKeywords() {
    static const QStringList sizes = {"xx-large", "x-large", "large",   "larger",  "medium",
                                      "small",    "smaller", "x-small", "xx-small"};
    return sizes;
}

const QStringList& lengthUnits() {
    static const QStringList units = {"pt", "cm", "em", "ex", "in", "mm", "pc", "px"};
    return units;
}

// Position 0 is a French word because this text is shown as-is in the bottom, left and right
// border combos; borderValue never writes position 0.
const QStringList& borderStyles() {
    static const QStringList styles = {"Aucune", "dotted", "dashed", "solid", "double",
                                       "groove", "ridge",  "inset",  "outset"};
    return styles;
}

// Must keep the same length and order as borderStyles(), because the top border combo shows this
// list but its index is looked up in borderStyles().
const QStringList& frenchBorderStyles() {
    static const QStringList styles = {
        "Aucune", QStringLiteral("ligne pointillée"),
        "tirets", "solide",
        "double", "rainure",
        "stries", "inset",
        "outset",
    };
    return styles;
}

QString styleRule(const StyleValues& v, const QString& selector) {
    Declarations d;
    // A blank name is skipped here because fontFamilyValue would quote it rather than return
    // nothing.
    if (!v.font.trimmed().isEmpty())
        d.add("font-family", fontFamilyValue(v.font));
    // With the default size "medium", this line is written even when nothing was changed. Traced
    // defaults give only font-size: medium, color: #000000 and background: #FFFFFF.
    d.add("font-size", measureValue(v.size));
    // Boldness is a weight in CSS: "font-style: bold" would be dropped by every browser.
    if (v.style == FontStyle::Italic)
        d.add("font-style", QStringLiteral("italic"));
    else if (v.style == FontStyle::Bold)
        d.add("font-weight", QStringLiteral("bold"));
    d.add("color", colourValue(v.textColour));
    d.add("background", colourValue(v.backgroundColour));
    d.add("text-align", QLatin1String(alignValue(v.align)));
    d.add("text-decoration", QLatin1String(decorationValue(v.decoration)));
    d.add("text-transform", QLatin1String(transformValue(v.transform)));
    d.add("line-height", measureValue(v.lineHeight, BareNumber::IsFactor));
    // Margins and borders are read by Side index but written in the order bottom, top, left,
    // right.
    d.add("margin-bottom", measureValue(v.margins[Bottom]));
    d.add("margin-top", measureValue(v.margins[Top]));
    d.add("margin-left", measureValue(v.margins[Left]));
    d.add("margin-right", measureValue(v.margins[Right]));
    d.add("border-bottom", borderValue(v.borders[Bottom]));
    d.add("border-top", borderValue(v.borders[Top]));
    d.add("border-left", borderValue(v.borders[Left]));
    d.add("border-right", borderValue(v.borders[Right]));
    // The "Positionnement" page: without these its values would be asked for and dropped.
    d.add("position", QLatin1String(positionValue(v.positioning)));
    d.add("left", measureValue(v.left));
    d.add("top", measureValue(v.top));
    d.add("width", measureValue(v.width));
    d.add("height", measureValue(v.height));
    // Only trimmed, not checked; the wizard's field already limits it to an optional minus and up
    // to six digits.
    d.add("z-index", v.zIndex.trimmed());
    // Example: selector "P" with one colour gives "P {", CR LF, six spaces, "color: #000000;", CR
    // LF, "}".
    return selector + QStringLiteral(" {") + d.text() + kLineBreak + u'}';
}

QString styleBlock(const StyleValues& values, const QString& selector) {
    return QStringLiteral("<style>") + kLineBreak + QStringLiteral("<!--") + kLineBreak +
           styleRule(values, selector) + kLineBreak + QStringLiteral("-->") + kLineBreak +
           QStringLiteral("</style>") + kLineBreak;
}

QString stylePreviewPage(const StyleValues& values) {
    // Entities keep the sentence right whatever encoding the browser guesses for the file.
    return QStringLiteral("<html><head>") + styleBlock(values, QStringLiteral("BODY")) +
           QStringLiteral(
               "</head><body>Ceci est l'aper&ccedil;u du style courant sur l'&eacute;l&eacute;ment "
               "s&eacute;lectionn&eacute;.</body></html>") +
           kLineBreak;
}

QString stylesheetLink(const QString& link) {
    // A quote in a file name would end the attribute early.
    QString address = link;
    // Only double quotes are encoded; every other character, spaces included, goes into href
    // unchanged.
    address.replace(u'"', QStringLiteral("%22"));
    return QStringLiteral("<link rel=\"StyleSheet\" type=\"text/css\" href=\"") + address +
           QStringLiteral("\">");
}

int headInsertionOffset(const QString& page, int caret) {
    // Qt::CaseInsensitive also finds "</HEAD>"; in "<HEAD></HEAD>" the match is at 6. A match at
    // index 0 is treated like no match and falls back to the caret.
    const qsizetype found = page.indexOf(QLatin1String("</head>"), 0, Qt::CaseInsensitive);
    return found > 0 ? int(found) : caret;
}

// An empty array counts as text. Only bytes below 0x20 are tested, so bytes at 0x80 and above
// pass, as UTF-8 and 8-bit text need.
bool looksLikeText(const QByteArray& bytes) {
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r' && byte != '\f')
            return false;
    }
    return true;
}

}  // namespace components
