/*
 * Holds an INI text as a list of lines, together with its line-ending style and whether it ended
 * with a line break, so that toText gives the layout back. Every query goes through findSection,
 * which finds the first matching header and the line of the next header, and then through findKey,
 * which scans that range for the first key whose name matches without regard to case. setValue,
 * removeKey and removeSection edit lines_ in place and leave every other line as it was. The
 * helpers work on views into the lines.
 */
#include "inidocument.h"

namespace platform {

namespace {

// Views into the line, not copies: every lookup walks the lines, and the validator reads its
// fifty-odd options this way at each start.

// The name of a "[section]" line, or nothing when the line is no section header.
std::optional<QStringView> sectionHeaderName(QStringView line) {
    // Text after the closing bracket is ignored: "[ Main ] ; x" gives "Main". A line starting with
    // "[" but lacking "]" is not a header.
    const QStringView trimmed = line.trimmed();
    if (!trimmed.startsWith(u'[')) return std::nullopt;
    const qsizetype close = trimmed.indexOf(u']');
    if (close < 0) return std::nullopt;
    return trimmed.mid(1, close - 1).trimmed();
}

// The key of a "key=value" line, or nothing for other lines.
std::optional<QStringView> keyOf(QStringView line) {
    // The key ends at the first "=", so "a=b=c" has key "a". Lines with no "=" and keys starting
    // with ";" are not keys.
    const qsizetype eq = line.indexOf(u'=');
    if (eq < 0) return std::nullopt;
    const QStringView key = line.left(eq).trimmed();
    if (key.startsWith(u';')) return std::nullopt;
    return key;
}

bool sameName(QStringView a, QStringView b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

}  // namespace

IniDocument IniDocument::fromText(const QString& text) {
    IniDocument doc;
    // A single CRLF anywhere makes CRLF the line end for the whole output. Lone CRs also split
    // lines. One trailing break is chopped so that the split leaves no extra empty line:
    // "a\r\nb\r\n" gives the lines {a, b}, and toText rebuilds the same text.
    if (text.contains(QLatin1String("\r\n"))) doc.lineEnd_ = QStringLiteral("\r\n");
    QString normal = text;
    normal.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    normal.replace(u'\r', u'\n');
    doc.endsWithBreak_ = normal.isEmpty() || normal.endsWith(u'\n');
    if (normal.endsWith(u'\n')) normal.chop(1);
    // Empty text keeps no lines, since splitting "" would give one empty line; "\n" gives a single
    // empty line, and toText writes "\n" again.
    if (!text.isEmpty()) doc.lines_ = normal.split(u'\n');
    return doc;
}

QString IniDocument::toText() const {
    // An empty document gives empty text even when endsWithBreak_ is set.
    if (lines_.isEmpty()) return QString();
    QString text = lines_.join(lineEnd_);
    if (endsWithBreak_) text += lineEnd_;
    return text;
}

// Only the first header that matches counts; later headers of the same name are never searched.
// Lines before the first header belong to no section. When the section is missing, header stays
// -1.
IniDocument::Range IniDocument::findSection(const QString& section) const {
    Range range;
    for (int i = 0; i < lines_.size(); ++i) {
        const auto name = sectionHeaderName(lines_[i]);
        if (!name) continue;
        if (range.header >= 0) {
            range.end = i;
            return range;
        }
        if (sameName(*name, section)) range.header = i;
    }
    range.end = int(lines_.size());
    return range;
}

int IniDocument::findKey(const Range& range, const QString& key) const {
    if (range.header < 0) return -1;
    for (int i = range.header + 1; i < range.end; ++i) {
        const auto k = keyOf(lines_[i]);
        if (k && sameName(*k, key)) return i;
    }
    return -1;
}

std::optional<QString> IniDocument::value(const QString& section, const QString& key) const {
    const int line = findKey(findSection(section), key);
    if (line < 0) return std::nullopt;
    // Quotes come off only when both ends carry the same quote character: a line of key = "a b"
    // gives a b, while 'x" and a lone " are kept as written.
    QString v = lines_[line].mid(lines_[line].indexOf(u'=') + 1).trimmed();
    if (v.size() >= 2 && (v.front() == u'"' || v.front() == u'\'') && v.back() == v.front()) v = v.mid(1, v.size() - 2);
    return v;
}

std::optional<QString> IniDocument::rawValue(const QString& section, const QString& key) const {
    const int line = findKey(findSection(section), key);
    if (line < 0) return std::nullopt;
    return lines_[line].mid(lines_[line].indexOf(u'=') + 1);
}

void IniDocument::setValue(const QString& section, const QString& key, const QString& value) {
    QString clean = value;
    // A value is one line of the file: a line break inside it would start a new key.
    clean.replace(u'\r', u' ').replace(u'\n', u' ');
    const QString newLine = key + u'=' + clean;
    Range range = findSection(section);
    // A missing section is appended at the end, after a blank separator line unless the last line
    // is already blank.
    if (range.header < 0) {
        if (!lines_.isEmpty() && !lines_.last().trimmed().isEmpty()) lines_.append(QString());
        lines_.append(u'[' + section + u']');
        lines_.append(newLine);
        endsWithBreak_ = true;
        return;
    }
    const int line = findKey(range, key);
    if (line >= 0) {
        // The text before "=" is kept, so the key keeps its original case and spacing.
        lines_[line] = lines_[line].left(lines_[line].indexOf(u'=')) + u'=' + clean;
        return;
    }
    // New keys go after the section's last non-blank line, keeping the blank line that
    // separates it from the next section.
    int insertAt = range.end;
    while (insertAt > range.header + 1 && lines_[insertAt - 1].trimmed().isEmpty()) --insertAt;
    lines_.insert(insertAt, newLine);
}

bool IniDocument::removeKey(const QString& section, const QString& key) {
    const int line = findKey(findSection(section), key);
    if (line < 0) return false;
    // Only the first matching key is removed; any later duplicate then becomes the one that is
    // found.
    lines_.removeAt(line);
    return true;
}

bool IniDocument::removeSection(const QString& section) {
    const Range range = findSection(section);
    if (range.header < 0) return false;
    // Removes everything from the header up to the next header, including trailing blank lines and
    // comments.
    lines_.erase(lines_.begin() + range.header, lines_.begin() + range.end);
    return true;
}

QStringList IniDocument::sectionNames() const {
    QStringList names;
    for (const QString& line : lines_)
        if (const auto name = sectionHeaderName(line)) names.append(name->toString());
    return names;
}

QStringList IniDocument::keys(const QString& section) const {
    QStringList result;
    const Range range = findSection(section);
    if (range.header < 0) return result;
    for (int i = range.header + 1; i < range.end; ++i)
        if (const auto k = keyOf(lines_[i]); k && !k->isEmpty()) result.append(k->toString());
    return result;
}

bool IniDocument::hasSection(const QString& section) const { return findSection(section).header >= 0; }

}  // namespace platform
