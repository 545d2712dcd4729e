/*
 * Implements ProfileFile on IniDocument, with no cached state. Each read loads and parses the
 * whole file again. Each write loads the file, applies a change to the document and writes it back
 * atomically, but only when the change reports a difference.
 */
#include "profile.h"

#include <QFileInfo>

#include "atomicfile.h"
#include "inidocument.h"
#include "textcodec.h"

namespace platform {

namespace {

IniDocument load(const QString& path) {
    QByteArray bytes;
    // A missing or unreadable file gives an empty document, so reads return their fallback.
    if (!readWholeFile(path, &bytes)) return IniDocument();
    return IniDocument::fromText(decodeText(bytes));
}

template <typename Change>
bool change(const QString& path, Change&& apply) {
    IniDocument doc = load(path);
    // When the document already matches, nothing is written and the call counts as a success.
    if (!apply(doc)) return true;  // nothing to change
    return writeFileAtomically(path, doc.toText().toUtf8());
}

}  // namespace

// For example, "  -42abc" gives -42, "abc" gives 0, and "99999999999" gives INT_MAX. The value is
// clamped at every digit, so the 64-bit sum never overflows, and a large negative gives -INT_MAX.
int leadingInteger(const QString& text) {
    const QString t = text.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+')) negative = t[i++] == u'-';
    qint64 value = 0;
    // Only ASCII digits count. isDigit() alone would accept digits of other scripts.
    for (; i < t.size() && t[i].isDigit() && t[i].unicode() < 128; ++i) {
        value = value * 10 + (t[i].unicode() - '0');
        if (value > std::numeric_limits<int>::max()) value = std::numeric_limits<int>::max();
    }
    return int(negative ? -value : value);
}

QString ProfileFile::readString(const QString& section, const QString& key, const QString& fallback) const {
    return load(path_).value(section, key).value_or(fallback);
}

int ProfileFile::readInteger(const QString& section, const QString& key, int fallback) const {
    const auto v = load(path_).value(section, key);
    return v ? leadingInteger(*v) : fallback;
}

bool ProfileFile::hasKey(const QString& section, const QString& key) const {
    return load(path_).value(section, key).has_value();
}

QStringList ProfileFile::sections() const { return load(path_).sectionNames(); }
QStringList ProfileFile::keys(const QString& section) const { return load(path_).keys(section); }

bool ProfileFile::writeString(const QString& section, const QString& key, const QString& value) {
    return change(path_, [&](IniDocument& doc) {
        // The write is skipped only when the value is already equal and its section exists.
        if (doc.value(section, key) == value && doc.hasSection(section)) return false;
        doc.setValue(section, key, value);
        return true;
    });
}

bool ProfileFile::writeInteger(const QString& section, const QString& key, int value) {
    return writeString(section, key, QString::number(value));
}

bool ProfileFile::removeKey(const QString& section, const QString& key) {
    return change(path_, [&](IniDocument& doc) { return doc.removeKey(section, key); });
}

bool ProfileFile::removeSection(const QString& section) {
    return change(path_, [&](IniDocument& doc) { return doc.removeSection(section); });
}

bool ProfileFile::isWritable() const {
    QFileInfo info(path_);
    if (info.exists()) return info.isWritable();
    // A missing file counts as writable when its folder is writable.
    return QFileInfo(info.absolutePath()).isWritable();
}

}  // namespace platform
