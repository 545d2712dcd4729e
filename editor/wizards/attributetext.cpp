/*
 * Escapes a typed value for a double-quoted attribute in one pass: attributeText copies each
 * character, swapping those that could end the value or open a tag. It asks startsReference
 * whether an ampersand already begins a reference, so that the ampersand is kept.
 */
#include "attributetext.h"

namespace wizards {

namespace {

bool isAsciiLetterOrDigit(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

// Whether text at position (an "&") starts a character reference: &name; &#123; or &#x1F;.
bool startsReference(const QString& text, qsizetype position) {
    qsizetype i = position + 1;
    if (i < text.size() && text[i] == u'#') {
        ++i;
        if (i < text.size() && (text[i] == u'x' || text[i] == u'X'))
            ++i;
    }
    const qsizetype nameStart = i;
    while (i < text.size() && isAsciiLetterOrDigit(text[i])) ++i;
    // A reference needs at least one letter or digit and then ";", so "&#;" and "&amp" with no ";"
    // give false. For "&#x1F;", i skips "#x", reads "1F" and stops on ";".
    return i > nameStart && i < text.size() && text[i] == u';';
}

}  // namespace

QString attributeText(const QString& value) {
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c == u'"')
            out += QLatin1String("&quot;");
        else if (c == u'<')
            out += QLatin1String("&lt;");
        else if (c == u'>')
            out += QLatin1String("&gt;");
        else if (c == u'&' && !startsReference(value, i))
            out += QLatin1String("&amp;");
        else if (c == u'\r' && i + 1 < value.size() && value[i + 1] == u'\n')
            continue;  // the LF that follows stands for the whole break
        else if (c == u'\r' || c == u'\n')
            out += u' ';
        else
            out += c;
    }
    return out;
}

}  // namespace wizards
