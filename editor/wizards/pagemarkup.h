#pragma once
// What a page declares about itself (title, author address, base address, background, colours,
// default font, search-engine texts, redirection), as plain values, and the three things the
// editor does with them: build a new page, read them out of an existing page, and rewrite them
// in place. No widgets here: the page-properties dialog gathers the values, these functions make
// the text.
#include <QColor>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

#include "shell/textedit.h"

namespace wizards {

// The five page colours, in the order of the dialog's swatches.
enum class PageColour { Background, Text, Link, ActiveLink, VisitedLink };
inline constexpr int kPageColourCount = 5;
inline int index(PageColour c) {
    return int(c);
}

// White, black, blue, red and purple: what a browser uses when the page says nothing.
QColor defaultPageColour(PageColour colour);

// Six upper-case hexadecimal digits, red, green, blue: how colours are written in markup.
QString hexColour(const QColor& colour);

struct ColourChoice {
    QColor colour;
    bool chosen = false;  // picked by the user in the colour chooser
};

struct PageProperties {
    QString title;
    QString email;
    QString baseAddress;
    QString backgroundPicture;  // the link to the picture, as typed or chosen
    bool noBackground = true;   // "Pas de fond graphique"
    bool fixedBackground = false;
    std::array<ColourChoice, kPageColourCount> colours{
        ColourChoice{defaultPageColour(PageColour::Background)},
        ColourChoice{defaultPageColour(PageColour::Text)}, ColourChoice{defaultPageColour(PageColour::Link)},
        ColourChoice{defaultPageColour(PageColour::ActiveLink)},
        ColourChoice{defaultPageColour(PageColour::VisitedLink)}};
    QString fontFace;  // empty: the browser's font
    int fontSize = 3;  // 1 to 7
    bool fontSizeChosen = false;
    QString description;
    QString keywords;
    bool redirection = false;    // "Redirection automatique "
    QString redirectionAddress;  // "Vers : "
    int redirectionDelay = 0;    // seconds

    ColourChoice& colour(PageColour c) { return colours[size_t(index(c))]; }
    const ColourChoice& colour(PageColour c) const { return colours[size_t(index(c))]; }
};

// ---- a new page

// The lines of a new page made from the dialog's values, creationDate being today's date in the
// user's short form. The caller joins them with line breaks.
QStringList newPageLines(const PageProperties& page, const QString& creationDate);
// The same as one text with CR LF after every line.
QString newPageText(const PageProperties& page, const QString& creationDate);

// ---- reading an existing page

// How a colour attribute of the body tag read.
enum class ColourFound { No, Hexadecimal, NotHexadecimal };

struct PageReading {
    PageProperties properties;  // colours not found keep their defaults; none is marked chosen
    std::array<ColourFound, kPageColourCount> found{};
};

PageReading readPageProperties(const QString& page);

// ---- rewriting a page in place

using shell::TextEdit;
using shell::applyEdits;

struct PageRewrite {
    std::vector<TextEdit> edits;
    int caret = 0;  // where the caret goes once every edit is made
};

// The edits that give page the values of properties, adding the elements and attributes it lacks.
// lineBreak is what new head lines start with (the editor holds its text with "\n"); caret is
// where the user's caret stood, kept when the page has no body tag.
PageRewrite rewritePageProperties(const QString& page, const PageProperties& properties, int caret,
                                  const QString& lineBreak = QStringLiteral("\r\n"));

}  // namespace wizards
