#pragma once
// An INI text held as its lines, read and changed with the Windows profile rules: section and key
// names compare without regard to case, the first matching key wins, and a change rewrites only
// the line it concerns so that comments, blank lines and unknown keys survive.
#include <QString>
#include <QStringList>
#include <optional>

namespace platform {

class IniDocument {
public:
    IniDocument() = default;
    static IniDocument fromText(const QString& text);
    QString toText() const;

    // The value of key in section, trimmed, with one pair of enclosing quotes removed;
    // nothing when the section or key is missing.
    std::optional<QString> value(const QString& section, const QString& key) const;
    // The value as written after "=", untrimmed and with its quotes.
    std::optional<QString> rawValue(const QString& section, const QString& key) const;
    void setValue(const QString& section, const QString& key, const QString& value);
    bool removeKey(const QString& section, const QString& key);
    bool removeSection(const QString& section);

    QStringList sectionNames() const;
    QStringList keys(const QString& section) const;
    bool hasSection(const QString& section) const;

private:
    struct Range {
        int header = -1;  // line of "[section]", -1 when missing
        int end = 0;      // one past the section's last line
    };
    Range findSection(const QString& section) const;
    int findKey(const Range& range, const QString& key) const;

    QStringList lines_;
    QString lineEnd_ = QStringLiteral("\n");
    bool endsWithBreak_ = true;
};

}  // namespace platform
