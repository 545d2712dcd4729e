/*
 * Highlights a page: styleText first moves its start back with safeStart, reads the bytes from
 * there to end, and walks them once. The walk cuts them into runs of page text, comments from
 * "<!--" to "-->", and tags from "<" to the next ">", each tag styled by styleOfTagName. A comment
 * or tag with no closing mark runs to the end of the range. safeStart reads the styles that
 * earlier passes left in the control, so each pass depends on the ones before it.
 */
#include "pagelexer.h"

#include <Qsci/qsciscintilla.h>

namespace shell {

PageLexer::PageLexer(QObject* parent) : QsciLexerCustom(parent) {}

QString PageLexer::description(int style) const {
    switch (style) {
        case PageText:
            return QStringLiteral("Texte de la page");
        case Tag:
            return QStringLiteral("Balises");
        case ImageTag:
            return QStringLiteral("Balises d'images");
        case LinkTag:
            return QStringLiteral("Balises de liens");
        case Comment:
            return QStringLiteral("Commentaires");
    }
    return QString();
}

// The name is lowered first, so "IMG" and "A" match too; styleText passes the name without the "/"
// of a closing tag, so "</a>" is a link tag like "<a>".
PageLexer::Style styleOfTagName(const QByteArray& name) {
    const QByteArray n = name.toLower();
    if (n == "img")
        return PageLexer::ImageTag;
    if (n == "a")
        return PageLexer::LinkTag;
    return PageLexer::Tag;
}

namespace {

bool isNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == ':' || c == '_' || c == '!' || c == '?';
}

}  // namespace

// Each round moves start to the start of its line and looks at the character just before it.
// Page-text style there, or a ">" closing a tag or a "-->" closing a comment, ends the search.
// Otherwise the search steps into the line above and repeats, stopping at 0 at worst.
int PageLexer::safeStart(int start) const {
    QsciScintilla* ed = editor();
    while (start > 0) {
        const int lineStart =
            int(ed->SendScintilla(QsciScintilla::SCI_POSITIONFROMLINE,
                                  ed->SendScintilla(QsciScintilla::SCI_LINEFROMPOSITION, start)));
        start = lineStart;
        if (start == 0)
            break;
        const int before = start - 1;
        // Only the low five bits are compared with the style numbers, which all lie below 32.
        const int style = int(ed->SendScintilla(QsciScintilla::SCI_GETSTYLEAT, before)) & 0x1F;
        const char c = char(ed->SendScintilla(QsciScintilla::SCI_GETCHARAT, before));
        if (style == PageText)
            break;
        if (style == Comment && c == '>' && before >= 2 &&
            char(ed->SendScintilla(QsciScintilla::SCI_GETCHARAT, before - 1)) == '-' &&
            char(ed->SendScintilla(QsciScintilla::SCI_GETCHARAT, before - 2)) == '-')
            break;
        if (style != Comment && c == '>')
            break;
        start = before;  // inside a construct: look at the line above
    }
    return start;
}

void PageLexer::styleText(int start, int end) {
    QsciScintilla* ed = editor();
    if (!ed)
        return;
    start = safeStart(start);
    if (end <= start)
        return;
    // One byte more than the range, because SCI_GETTEXTRANGE writes a closing NUL after the text;
    // truncate drops it, so n counts only the range.
    QByteArray bytes(end - start + 1, '\0');
    ed->SendScintilla(QsciScintilla::SCI_GETTEXTRANGE, start, end, bytes.data());
    bytes.truncate(end - start);

    // Every branch below styles at least one byte and moves i by exactly the length it styled, so
    // the runs cover start to end with no gap.
    startStyling(start);
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n) {
        if (bytes[i] != '<') {
            qsizetype j = bytes.indexOf('<', i);
            if (j < 0)
                j = n;
            setStyling(int(j - i), PageText);
            i = j;
            continue;
        }
        // For "<!-- a -->" the search from i + 4 finds "-->" at i + 7, so stop is i + 10 and all
        // ten bytes become Comment; starting at i + 4 keeps "<!-->" from closing on its own
        // dashes.
        if (bytes.mid(i, 4) == "<!--") {
            qsizetype close = bytes.indexOf("-->", i + 4);
            const qsizetype stop = close < 0 ? n : close + 3;
            setStyling(int(stop - i), Comment);
            i = stop;
            continue;
        }
        qsizetype nameStart = i + 1;
        if (nameStart < n && bytes[nameStart] == '/')
            ++nameStart;
        qsizetype nameEnd = nameStart;
        while (nameEnd < n && isNameChar(bytes[nameEnd])) ++nameEnd;
        // For "a < b" no name character follows "<", so that one byte stays page text and the walk
        // goes on.
        if (nameEnd == nameStart) {  // a lone "<" in the text
            setStyling(1, PageText);
            ++i;
            continue;
        }
        // For "<img src=x>" the name is "img", and everything up to and including ">" becomes
        // ImageTag, attributes included.
        const Style style = styleOfTagName(bytes.mid(nameStart, nameEnd - nameStart));
        qsizetype close = bytes.indexOf('>', nameEnd);
        const qsizetype stop = close < 0 ? n : close + 1;
        setStyling(int(stop - i), style);
        i = stop;
    }
}

}  // namespace shell
