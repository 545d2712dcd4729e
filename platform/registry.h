#pragma once
// The registry of the Windows suite, kept as one INI file per hive. A key is a section named by its
// path (backslashes, no leading or trailing one), a value is a "name=value" line, the default
// value is named "@". Key paths and value names compare without regard to case; values are
// strings. Several processes may write at once, so every change is locked and atomic.
#include <QString>
#include <QStringList>
#include <optional>

#include "inidocument.h"
#include "registryread.h"

namespace platform {

class Registry {
public:
    // The folder holding the hive files: $TRAMELLE_REGISTRY, else $XDG_CONFIG_HOME/tramelle/registry/.
    static QString folder();
    static QString hiveFile(Hive hive);

    // Nothing when the key or value is missing.
    static std::optional<QString> read(Hive hive, const QString& keyPath, const QString& name);
    // Creates the key and the hive file as needed. False when the file cannot be written.
    static bool write(Hive hive, const QString& keyPath, const QString& name, const QString& value);
    static bool remove(Hive hive, const QString& keyPath, const QString& name);
    static bool keyExists(Hive hive, const QString& keyPath);
    static QStringList valueNames(Hive hive, const QString& keyPath);

    static QString normalizeKey(const QString& keyPath);
};

// Many reads and writes of one hive with one file read and at most one write: the options of the
// validator are read and their defaults written this way at every start. The hive is locked from
// construction to commit, so a concurrent process cannot slip a change in between.
class RegistryBatch {
public:
    explicit RegistryBatch(Hive hive);
    ~RegistryBatch();
    RegistryBatch(const RegistryBatch&) = delete;
    RegistryBatch& operator=(const RegistryBatch&) = delete;

    bool locked() const { return locked_; }
    std::optional<QString> read(const QString& keyPath, const QString& name) const;
    void write(const QString& keyPath, const QString& name, const QString& value);
    void remove(const QString& keyPath, const QString& name);
    // Writes the file when something changed. False when it could not be written or locked.
    bool commit();

private:
    Hive hive_;
    IniDocument doc_;
    bool changed_ = false;
    bool locked_ = false;
    struct Lock;
    Lock* lock_ = nullptr;
};

}  // namespace platform
