#pragma once
// Profile (INI) files with the Windows rules: the file is opened for every operation, a missing
// file or key gives the caller's default, and a write keeps every other line. Files are read as
// UTF-8 (or Windows-1252 when not valid UTF-8) and written atomically in UTF-8.
#include <QString>
#include <QStringList>

namespace platform {

class ProfileFile {
public:
    explicit ProfileFile(QString path) : path_(std::move(path)) {}
    const QString& path() const { return path_; }

    QString readString(const QString& section, const QString& key, const QString& fallback = QString()) const;
    // The value's leading decimal integer (0 when it has none); fallback when the key is missing.
    int readInteger(const QString& section, const QString& key, int fallback) const;
    bool hasKey(const QString& section, const QString& key) const;
    QStringList sections() const;
    QStringList keys(const QString& section) const;

    // Each write returns false, and leaves the file as it was, when the file cannot be written.
    bool writeString(const QString& section, const QString& key, const QString& value);
    bool writeInteger(const QString& section, const QString& key, int value);
    bool removeKey(const QString& section, const QString& key);
    bool removeSection(const QString& section);

    // Whether the file can be written: it exists and is writable, or it can be created.
    bool isWritable() const;

private:
    QString path_;
};

// The leading decimal integer of a text, as the Windows profile functions read numbers.
int leadingInteger(const QString& text);

}  // namespace platform
