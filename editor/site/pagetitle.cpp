/*
 * Reads and sets the text between a page's title tags, with searches that ignore letter case. It
 * also turns a fixed set of named entities back into characters, and builds the map's box labels
 * from a title or a link's name, cut to a set length.
 */
#include "pagetitle.h"

#include <QHash>

namespace site {

namespace {

const QString kTitleOpen = QStringLiteral("<title>");
const QString kTitleClose = QStringLiteral("</title>");

// The entities "&Retour vers caractères accentués" turns back, by name. The other Latin-1
// entities (&aacute;, &ouml;...) are left as they are, as that command leaves them.
const QHash<QString, QChar>& entityCharacters() {
    // Built once, on the first call, from a fixed list of names and characters; lookups are
    // case-sensitive, so "Eacute" and "eacute" are separate entries.
    static const QHash<QString, QChar> table = [] {
        const std::pair<const char*, char16_t> pairs[] = {
            {"nbsp", 0xA0},   {"copy", 0xA9},   {"shy", 0xAD},    {"reg", 0xAE},    {"macr", 0xAF},
            {"deg", 0xB0},    {"plusmn", 0xB1}, {"sup2", 0xB2},   {"sup3", 0xB3},   {"para", 0xB6},
            {"middot", 0xB7}, {"cedil", 0xB8},  {"sup1", 0xB9},   {"ordm", 0xBA},   {"laquo", 0xAB},
            {"raquo", 0xBB},  {"frac12", 0xBD}, {"frac34", 0xBE}, {"iquest", 0xBF}, {"times", 0xD7},
            {"Oslash", 0xD8}, {"cent", 0xA2},   {"pound", 0xA3},  {"curren", 0xA4}, {"yen", 0xA5},
            {"brvbar", 0xA6}, {"frac14", 0xBC}, {"divide", 0xF7}, {"eth", 0xF0},    {"szlig", 0xDF},
            {"THORN", 0xDE},  {"Agrave", 0xC0}, {"Aacute", 0xC1}, {"Acirc", 0xC2},  {"Atilde", 0xC3},
            {"Auml", 0xC4},   {"Aring", 0xC5},  {"AElig", 0xC6},  {"Ccedil", 0xC7}, {"Egrave", 0xC8},
            {"Eacute", 0xC9}, {"Ecirc", 0xCA},  {"Euml", 0xCB},   {"Igrave", 0xCC}, {"Iacute", 0xCD},
            {"Icirc", 0xCE},  {"Iuml", 0xCF},   {"ETH", 0xD0},    {"Ntilde", 0xD1}, {"Ograve", 0xD2},
            {"Oacute", 0xD3}, {"Ocirc", 0xD4},  {"Otilde", 0xD5}, {"Ouml", 0xD6},   {"Ugrave", 0xD9},
            {"Uacute", 0xDA}, {"Ucirc", 0xDB},  {"Uuml", 0xDC},   {"Yacute", 0xDD}, {"eacute", 0xE9},
            {"egrave", 0xE8}, {"ecirc", 0xEA},  {"agrave", 0xE0}, {"acirc", 0xE2},  {"ocirc", 0xF4},
            {"ugrave", 0xF9}, {"icirc", 0xEE},  {"iuml", 0xEF},   {"euml", 0xEB},   {"ccedil", 0xE7},
            {"ucirc", 0xFB},  {"uuml", 0xFC},   {"auml", 0xE4},   {"aelig", 0xE6},  {"aring", 0xE5},
            {"ntilde", 0xF1}, {"oacute", 0xF3}, {"oslash", 0xF8}, {"Aelig", 0xC6},
        };
        QHash<QString, QChar> byName;
        for (const auto& [name, character] : pairs) byName.insert(QString::fromLatin1(name), QChar(character));
        return byName;
    }();
    return table;
}

// The name part of a path after its last backslash or colon.
QString afterBackslashOrColon(const QString& path) {
    // Only '\' and ':' count as separators here, so "dir/page.htm" keeps its "dir/".
    return path.mid(qMax(path.lastIndexOf(u'\\'), path.lastIndexOf(u':')) + 1);
}

}  // namespace

QString pageTitle(const QString& text) {
    const qsizetype open = text.indexOf(kTitleOpen, 0, Qt::CaseInsensitive);
    const qsizetype close = text.indexOf(kTitleClose, 0, Qt::CaseInsensitive);
    // Each tag is found on its own from the start, so a "</title>" before the first "<title>"
    // means no title.
    if (open < 0 || close < open)
        return QString();
    const qsizetype start = open + kTitleOpen.size();
    // "<title></title>" gives close equal to start, hence an empty title.
    return close > start ? text.mid(start, close - start) : QString();
}

std::optional<QString> textWithTitle(const QString& text, const QString& title, const QString& lineBreak) {
    const qsizetype open = text.indexOf(kTitleOpen, 0, Qt::CaseInsensitive);
    const qsizetype close = text.indexOf(kTitleClose, 0, Qt::CaseInsensitive);
    // An existing title is replaced even by an empty one, which clears it; the tags around it keep
    // their own case.
    if (open >= 0 && close >= open + kTitleOpen.size()) {
        const qsizetype start = open + kTitleOpen.size();
        QString changed = text;
        changed.replace(start, close - start, title);
        return changed;
    }
    if (title.isEmpty())
        return std::nullopt;
    const QString headTag = QStringLiteral("<HEAD>");
    // Without a title pair, the new element goes right after the first "<head>" found in any case,
    // with its tags in upper case; a page without that tag gets nothing.
    const qsizetype head = text.indexOf(headTag, 0, Qt::CaseInsensitive);
    if (head < 0)
        return std::nullopt;
    QString changed = text;
    changed.insert(head + headTag.size(), lineBreak + QStringLiteral("<TITLE>") + title + QStringLiteral("</TITLE>"));
    return changed;
}

QString charactersFromEntities(const QString& text) {
    if (!text.contains(u'&'))
        return text;
    const QHash<QString, QChar>& entities = entityCharacters();
    QString out;
    out.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        // Worked: at "&nbsp;" i is 0 and the semicolon is at 5. That is a four-letter name found
        // in the table, so one character replaces six and i jumps to 6. "&amp;" is not in the
        // table and is copied one character at a time.
        const qsizetype semicolon = text[i] == u'&' ? text.indexOf(u';', i + 1) : -1;
        // Entity names are at most six letters long.
        if (semicolon > i + 1 && semicolon - i - 1 <= 6) {
            const auto found = entities.constFind(text.mid(i + 1, semicolon - i - 1));
            if (found != entities.cend()) {
                out += *found;
                i = semicolon + 1;
                continue;
            }
        }
        out += text[i++];
    }
    return out;
}

QString cutLabel(const QString& text) {
    // A 200-character text is kept as it is; one of 201 becomes its first 199 plus "..", again 201
    // long.
    return text.size() > 200 ? text.left(199) + QStringLiteral("..") : text;
}

QString boxLabel(const QString& link, const std::optional<QString>& pageText) {
    QString label;
    if (pageText)
        label = pageTitle(*pageText);
    // The fallback is lower-cased before entities are decoded, so "&Eacute;" in a link is decoded
    // as the lower-case letter.
    if (label.isEmpty())
        label = (pageText ? afterBackslashOrColon(link) : link).toLower();
    return cutLabel(charactersFromEntities(label));
}

QString homeLabel(const QString& homePath) {
    QString name = homePath.mid(qMax(homePath.lastIndexOf(u'/'), homePath.lastIndexOf(u'\\')) + 1);
    const qsizetype dot = name.lastIndexOf(u'.');
    // dot > 0 keeps a name that only starts with a dot, and only the last extension goes:
    // "index.old.htm" gives "index.old".
    if (dot > 0)
        name.truncate(dot);
    return cutLabel(name);
}

}  // namespace site
