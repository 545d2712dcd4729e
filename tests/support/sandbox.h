#pragma once
// Private folders for one test: the program folder, the registry, the desktop folders and the
// runtime folder all point under a fresh temporary folder, so the programs under test (and any
// validator the editor starts) touch nothing else.
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace test_support {

class Sandbox {
public:
    enum class Seed {
        Nothing,        // the program folder stays empty until the program makes it
        ProgramFolder,  // seeded as at a first start (the validator's configuration is there)
    };
    explicit Sandbox(Seed seed = Seed::Nothing);
    ~Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

    bool isValid() const { return dir_.isValid(); }
    // A path under the sandbox; the sandbox's own folder for an empty relative path.
    QString path(const QString& relative = {}) const;
    // Writes bytes under the sandbox, making folders; the full path, empty on failure.
    QString write(const QString& relative, const QByteArray& bytes) const;
    // A shell script made executable.
    QString script(const QString& relative, const QByteArray& body) const;
    static QByteArray read(const QString& path);

    // The editor's settings file, tramelle.cfg in the program folder.
    QString settingsFile() const;
    void setSetting(const QString& section, const QString& key, const QString& value) const;
    QString setting(const QString& section, const QString& key) const;

private:
    QTemporaryDir dir_;
};

}  // namespace test_support
