#pragma once
// The editor's settings file, tramelle.cfg in the program folder, and the rules every part of the
// editor shares about it: which keys exist and what a missing key means, when the file may be
// written, colour names, the recently opened files.
#include <QColor>
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/profile.h"

namespace shell {

// One key of tramelle.cfg with the value a reader gets when the key is missing.
struct SettingKey {
    const char* section;
    const char* key;
    const char* fallback;
};

namespace keys {
inline constexpr SettingKey kInternalViewer{"options", "nav_interne", "0"};
inline constexpr SettingKey kLastBrowser{"options", "dernier_browser", "1"};
inline constexpr SettingKey kNetscapePath{"options", "netscape", ""};
inline constexpr SettingKey kLastFolder{"options", "repertoire", ""};
inline constexpr SettingKey kGutter{"options", "gutter", "0"};
inline constexpr SettingKey kHideBarsInPreview{"options", "masquer_barres", "0"};
inline constexpr SettingKey kDragFollowsMouse{"options", "glisser_lacher", "0"};
inline constexpr SettingKey kColourPageText{"options", "Couleur_texte_page", "clblack"};
inline constexpr SettingKey kColourTags{"options", "Couleur_autres", "clnavy"};
inline constexpr SettingKey kColourImages{"options", "Couleur_images", "clpurple"};
inline constexpr SettingKey kColourLinks{"options", "Couleur_liens", "clteal"};
inline constexpr SettingKey kColourComments{"options", "Couleur_commentaires", "clgray"};
inline constexpr SettingKey kTopBarPicture{"options", "barre_du_haut", ""};
inline constexpr SettingKey kLeftBarPicture{"options", "barre_de_gauche", ""};
inline constexpr SettingKey kRightBarPicture{"options", "barre_de_droite", ""};
inline constexpr SettingKey kSiteFolder{"WEB", "repertoire", "_"};
inline constexpr SettingKey kSiteName{"WEB", "nom", ""};
}  // namespace keys

// Every key above, in the order of the settings table (the shortcut and recent-file keys apart).
const std::vector<SettingKey>& allSettingKeys();

// The settings file itself. Opened for every read and write; a write happens only while the file
// is writable (missing, or present and writable), and a refused write is silent.
class Settings {
public:
    // tramelle.cfg in the program folder.
    static QString defaultPath();
    Settings() : Settings(defaultPath()) {}
    explicit Settings(QString path) : file_(std::move(path)) {}

    const QString& path() const { return file_.path(); }
    bool writable() const;

    QString read(const SettingKey& key) const;
    QString read(const QString& section, const QString& key, const QString& fallback = {}) const;
    bool readBool(const SettingKey& key) const;
    int readInt(const SettingKey& key) const;
    // False when the file is not writable (nothing is then written) or the write failed.
    bool write(const SettingKey& key, const QString& value);
    bool write(const QString& section, const QString& key, const QString& value);
    bool writeBool(const SettingKey& key, bool value) { return write(key, value ? "1" : "0"); }

    // The current site folder with a trailing "/", or empty when no site is defined.
    QString siteFolder() const;
    // The text stored for a function key F4..F9 (number 4..9).
    QString shortcutText(int functionKey) const;

private:
    platform::ProfileFile file_;
};

// Colour names as the settings file stores them: the sixteen basic names ("clTeal"), a few system
// colours, or "$00BBGGRR" for any other colour. Reading ignores case; an unknown name gives fallback.
QColor colourFromName(const QString& name, const QColor& fallback = Qt::black);
QString colourToName(const QColor& colour);

// The three recently opened files, entries "reouvrir"/"1".."3". Recording fills the first empty
// entry; once all three are filled the replacements go 1, 2, 3, 1, ... within one run, the
// rotation counter living as long as this object.
class RecentFiles {
public:
    explicit RecentFiles(Settings* settings) : settings_(settings) {}
    QString entry(int number) const;  // number 1..3
    // Records path; does nothing when the settings file is not writable.
    void record(const QString& path);
    // The entries that name existing files, in entry order, as (entry number, path).
    QList<QPair<int, QString>> existingEntries() const;
    // The entries that are not empty, in entry order.
    QList<QPair<int, QString>> filledEntries() const;

private:
    Settings* settings_;
    int rotation_ = 0;
};

}  // namespace shell
