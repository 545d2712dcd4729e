/*
 * Finds tags by name in a piece of page text, finds where a tag ends, and splits one tag into its
 * attributes. It also writes an attribute back in double quotes. findTag gives a tag's start and
 * tagEnd the offset after its ">", and the text between them is what tagAttributes and
 * tagAttribute read. Reading turns &quot; in a double-quoted value into a double quote, and
 * quotedValue turns it back, so such a value comes out as it went in.
 */
#include "tagreading.h"

namespace wizards {

namespace {

// A tag name stops here, so looking for "table" does not match "<tablex", and "<br/>" still
// matches "br".
bool endsTagName(QChar c) {
    return c.isSpace() || c == u'>' || c == u'/';
}

// Attribute names run until a blank, "=", ">" or "/".
bool inAttributeName(QChar c) {
    return !c.isSpace() && c != u'=' && c != u'>' && c != u'/';
}

qsizetype skipBlanks(QStringView text, qsizetype at) {
    while (at < text.size() && text[at].isSpace()) ++at;
    return at;
}

const QString kQuoteEntity = QStringLiteral("&quot;");

}  // namespace

qsizetype findTag(QStringView text, QStringView name, qsizetype from) {
    const qsizetype length = name.size() + 1;
    // Every "<" is tried; a negative from starts at 0. Example: in "<tbody><table>", "table" fails
    // at 0 because "tbody" differs, and matches at 7 because text[13] is ">".
    for (qsizetype at = text.indexOf(u'<', qMax<qsizetype>(from, 0)); at >= 0; at = text.indexOf(u'<', at + 1)) {
        if (text.mid(at + 1, name.size()).compare(name, Qt::CaseInsensitive) != 0)
            continue;
        if (at + length == text.size() || endsTagName(text[at + length]))
            return at;
    }
    return -1;
}

qsizetype tagEnd(QStringView text, qsizetype tagStart) {
    // A ">" inside a quoted value (alt="a > b") does not end the tag.
    for (qsizetype at = tagStart + 1; at < text.size(); ++at) {
        if (text[at] == u'>')
            return at + 1;
        if (text[at] != u'=')
            continue;
        const qsizetype value = skipBlanks(text, at + 1);
        if (value < text.size() && (text[value] == u'"' || text[value] == u'\'')) {
            // A quote that never closes makes the whole tag unending (-1), rather than letting a
            // later ">" end it.
            const qsizetype close = text.indexOf(text[value], value + 1);
            if (close < 0)
                return -1;
            at = close;
        }
    }
    return -1;
}

std::vector<TagAttribute> tagAttributes(QStringView tag) {
    std::vector<TagAttribute> attributes;
    qsizetype at = 1;  // after "<"
    while (at < tag.size() && !endsTagName(tag[at])) ++at;
    while (true) {
        at = skipBlanks(tag, at);
        if (at >= tag.size() || tag[at] == u'>')
            break;
        if (!inAttributeName(tag[at])) {
            ++at;  // a stray "=" or "/"
            continue;
        }
        const qsizetype nameStart = at;
        while (at < tag.size() && inAttributeName(tag[at])) ++at;
        // Names are lower-cased here; values keep their case.
        TagAttribute attribute{tag.mid(nameStart, at - nameStart).toString().toLower(), QString()};
        // Blanks are allowed around "=", as in width = 80.
        const qsizetype afterName = skipBlanks(tag, at);
        if (afterName < tag.size() && tag[afterName] == u'=') {
            attribute.hasValue = true;
            at = skipBlanks(tag, afterName + 1);
            if (at < tag.size() && (tag[at] == u'"' || tag[at] == u'\'')) {
                const QChar quote = tag[at];
                qsizetype close = tag.indexOf(quote, at + 1);
                if (close < 0)
                    close = tag.size();
                attribute.value = tag.mid(at + 1, close - at - 1).toString();
                if (quote == u'"')
                    attribute.value.replace(kQuoteEntity, QStringLiteral("\""));
                at = close + 1;
            } else {
                const qsizetype valueStart = at;
                while (at < tag.size() && !tag[at].isSpace() && tag[at] != u'>') ++at;
                attribute.value = tag.mid(valueStart, at - valueStart).toString();
            }
        }
        // A name with no "=" (ismap) goes in with hasValue false. Repeated names are all kept, in
        // order.
        attributes.push_back(std::move(attribute));
    }
    return attributes;
}

std::optional<QString> tagAttribute(QStringView tag, QStringView name) {
    // The first attribute with the name wins. An attribute without a value gives an empty string,
    // not nothing.
    for (TagAttribute& attribute : tagAttributes(tag))
        if (attribute.name.compare(name, Qt::CaseInsensitive) == 0)
            return std::move(attribute.value);
    return std::nullopt;
}

QString attributeText(const TagAttribute& attribute) {
    if (!attribute.hasValue)
        return u' ' + attribute.name;
    return QStringLiteral(" %1=\"%2\"").arg(attribute.name, quotedValue(attribute.value));
}

QString quotedValue(const QString& value) {
    if (!value.contains(u'"'))
        return value;
    QString quoted = value;
    return quoted.replace(u'"', kQuoteEntity);
}

}  // namespace wizards
