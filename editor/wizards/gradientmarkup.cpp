/*
 * Computes coloured-text markup and its preview. gradientMarkup splits the text into letters and
 * wraps each in a font element. The colour steps from the start colour by a truncated per-letter
 * increment. gradientPreviewColour gives the bar's colour for each pixel column, rounding halves
 * to even. The file also holds the grid of special characters, each paired with its named HTML
 * entity.
 */
#include "gradientmarkup.h"

#include <cmath>

#include "pagemarkup.h"

namespace wizards {

namespace {

// The letters of a text: a character outside the basic plane (two UTF-16 units) is one letter,
// and so is a CR LF pair.
QStringList letters(const QString& text) {
    QStringList result;
    for (qsizetype i = 0; i < text.size();) {
        qsizetype length = 1;
        // A surrogate pair is kept whole so it is never split across two font elements; a lone
        // surrogate stays a letter of its own.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            length = 2;
        else if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            length = 2;
        result << text.mid(i, length);
        i += length;
    }
    return result;
}

bool isBlankLetter(const QString& letter) {
    return letter == QLatin1String(" ") || letter == QLatin1String("\r\n") || letter == QLatin1String("\n") ||
           letter == QLatin1String("\r");
}

// Only these three characters are escaped; quotes and everything else pass through unchanged.
QString letterText(const QString& letter) {
    if (letter == QLatin1String("<"))
        return QStringLiteral("&lt;");
    if (letter == QLatin1String(">"))
        return QStringLiteral("&gt;");
    if (letter == QLatin1String("&"))
        return QStringLiteral("&amp;");
    return letter;
}

// Rounds to the nearest whole number, halves to the even one.
int roundHalfToEven(double value) {
    const double below = std::floor(value);
    const double fraction = value - below;
    if (fraction > 0.5)
        return int(below) + 1;
    if (fraction < 0.5)
        return int(below);
    // Exactly half: 2.5 gives 2, 3.5 gives 4, -0.5 gives 0.
    return std::fmod(below, 2.0) == 0.0 ? int(below) : int(below) + 1;
}

int previewComponent(int x, int width, int start, int end) {
    // Using x + 1 makes the last column exactly end: with start 0, end 255 and width 388, column 0
    // gets 255 / 388 ≈ 0.66, rounded to 1, and column 387 gets 255.
    return qBound(0, roundHalfToEven(start + double(x + 1) * (end - start) / width), 255);
}

}  // namespace

QString gradientMarkup(const QString& text, const QColor& start, const QColor& end) {
    const QStringList all = letters(text);
    const int n = int(all.size());
    // Empty text gives empty markup, which also keeps n from being zero in the divisions below.
    if (n == 0)
        return QString();
    // Integer division truncates toward zero, as the steps must.
    const int stepRed = (end.red() - start.red()) / n;
    const int stepGreen = (end.green() - start.green()) / n;
    const int stepBlue = (end.blue() - start.blue()) / n;
    QString markup;
    for (int k = 0; k < n; ++k) {
        // A blank letter still uses up its step k, so the colours after it continue as if it had
        // been coloured; it is written as two CR LF pairs.
        if (isBlankLetter(all[k])) {
            markup += QStringLiteral("\r\n\r\n");
            continue;
        }
        // The last letter gets start + (n - 1) × step, short of end: red from 200 to 0 over 3
        // letters steps by -200 / 3 = -66, giving 200, 134, 68.
        const QColor colour(start.red() + k * stepRed, start.green() + k * stepGreen,
                            start.blue() + k * stepBlue);
        markup += QStringLiteral("<font color=\"#") + hexColour(colour) + QStringLiteral("\">") +
                  letterText(all[k]) + QStringLiteral("</font>");
    }
    return markup;
}

QColor gradientPreviewColour(int x, int width, const QColor& start, const QColor& end) {
    // A zero or negative width returns end, avoiding a division by zero.
    if (width <= 0)
        return end;
    return QColor(previewComponent(x, width, start.red(), end.red()),
                  previewComponent(x, width, start.green(), end.green()),
                  previewComponent(x, width, start.blue(), end.blue()));
}

const std::array<SpecialCharacterRow, kSpecialCharacterRows>& specialCharacters() {
    // Built once on first call; each row pairs eight characters with their named entity.
    static const std::array<SpecialCharacterRow, kSpecialCharacterRows> grid = {{
        {{{u'"', "&quot;"},
          {u'&', "&amp;"},
          {u'<', "&lt;"},
          {u'>', "&gt;"},
          {QChar(0xA0), "&nbsp;"},
          {QChar(0xA9), "&copy;"},
          {QChar(0xAD), "&shy;"},
          {QChar(0xAE), "&reg;"}}},
        {{{QChar(0xAF), "&macr;"},
          {QChar(0xB0), "&deg;"},
          {QChar(0xB1), "&plusmn;"},
          {QChar(0xB2), "&sup2;"},
          {QChar(0xB3), "&sup3;"},
          {QChar(0xB6), "&para;"},
          {QChar(0xB7), "&middot;"},
          {QChar(0xB8), "&cedil;"}}},
        {{{QChar(0xB9), "&sup1;"},
          {QChar(0xBA), "&ordm;"},
          {QChar(0xAB), "&laquo;"},
          {QChar(0xBB), "&raquo;"},
          {QChar(0xBD), "&frac12;"},
          {QChar(0xBE), "&frac34;"},
          {QChar(0xBF), "&iquest;"},
          {QChar(0xD7), "&times;"}}},
        {{{QChar(0xD8), "&Oslash;"},
          {QChar(0xA2), "&cent;"},
          {QChar(0xA3), "&pound;"},
          {QChar(0x20AC), "&euro;"},
          {QChar(0xA5), "&yen;"},
          {QChar(0xA6), "&brvbar;"},
          {QChar(0xBC), "&frac14;"},
          {QChar(0xF7), "&divide;"}}},
        {{{QChar(0xF0), "&eth;"},
          {QChar(0xDF), "&szlig;"},
          {QChar(0xDE), "&THORN;"},
          {QChar(0xC0), "&Agrave;"},
          {QChar(0xC1), "&Aacute;"},
          {QChar(0xC2), "&Acirc;"},
          {QChar(0xC3), "&Atilde;"},
          {QChar(0xC4), "&Auml;"}}},
        {{{QChar(0xC5), "&Aring;"},
          {QChar(0xC6), "&AElig;"},
          {QChar(0xC7), "&Ccedil;"},
          {QChar(0xC8), "&Egrave;"},
          {QChar(0xC9), "&Eacute;"},
          {QChar(0xCA), "&Ecirc;"},
          {QChar(0xCB), "&Euml;"},
          {QChar(0xCC), "&Igrave;"}}},
        {{{QChar(0xCD), "&Iacute;"},
          {QChar(0xCE), "&Icirc;"},
          {QChar(0xCF), "&Iuml;"},
          {QChar(0xD0), "&ETH;"},
          {QChar(0xD1), "&Ntilde;"},
          {QChar(0xD2), "&Ograve;"},
          {QChar(0xD3), "&Oacute;"},
          {QChar(0xD4), "&Ocirc;"}}},
    }};
    return grid;
}

}  // namespace wizards
