/*
 * Reads and writes the program's settings file through file_, either by a SettingKey description
 * or by section and key names. Writes are refused when writable() says the file cannot be written.
 * Colours are stored as names or as numbers in blue-green-red order, and colourFromName and
 * colourToName convert between those forms and QColor. RecentFiles keeps three numbered entries in
 * one section: it fills empty slots first, then overwrites them in turn.
 */
#include "settings.h"

#include <QApplication>
#include <QFileInfo>
#include <QPalette>

#include "platform/paths.h"

namespace shell {

// Built on the first call and shared by every later one.
const std::vector<SettingKey>& allSettingKeys() {
    static const std::vector<SettingKey> all = {
        keys::kInternalViewer, keys::kLastBrowser,       keys::kNetscapePath,     keys::kLastFolder,
        keys::kGutter,         keys::kHideBarsInPreview, keys::kDragFollowsMouse, keys::kColourPageText,
        keys::kColourTags,     keys::kColourImages,      keys::kColourLinks,      keys::kColourComments,
        keys::kTopBarPicture,  keys::kLeftBarPicture,    keys::kRightBarPicture,  keys::kSiteFolder,
    };
    return all;
}

QString Settings::defaultPath() {
    return platform::programFolder() + QStringLiteral("tramelle.cfg");
}

// Writable when the file is missing (its folder taking it), or present with its owner's write
// permission: a file made read-only silences every write, even for a user who could override it.
bool Settings::writable() const {
    const QFileInfo info(path());
    if (!info.exists())
        return file_.isWritable();
    return info.permissions().testFlag(QFileDevice::WriteOwner) && file_.isWritable();
}

// The key's fields are UTF-8 byte strings, converted to QString on every call.
QString Settings::read(const SettingKey& key) const {
    return read(QString::fromUtf8(key.section), QString::fromUtf8(key.key), QString::fromUtf8(key.fallback));
}

QString Settings::read(const QString& section, const QString& key, const QString& fallback) const {
    return file_.readString(section, key, fallback);
}

// The fallback text goes through leadingInteger in readInt, and any non-zero number counts as
// true.
bool Settings::readBool(const SettingKey& key) const {
    return readInt(key) != 0;
}

int Settings::readInt(const SettingKey& key) const {
    return file_.readInteger(QString::fromUtf8(key.section), QString::fromUtf8(key.key),
                             platform::leadingInteger(QString::fromUtf8(key.fallback)));
}

bool Settings::write(const SettingKey& key, const QString& value) {
    return write(QString::fromUtf8(key.section), QString::fromUtf8(key.key), value);
}

// Checking writable() first means a read-only file makes every write return false without reaching
// file_.
bool Settings::write(const QString& section, const QString& key, const QString& value) {
    if (!writable())
        return false;
    return file_.writeString(section, key, value);
}

QString Settings::siteFolder() const {
    QString folder =
        read(QString::fromUtf8(keys::kSiteFolder.section), QString::fromUtf8(keys::kSiteFolder.key));
    // An empty setting stays empty, so callers can tell that no folder is set; otherwise "C:/site"
    // becomes "C:/site/".
    if (folder.isEmpty())
        return folder;
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

QString Settings::shortcutText(int functionKey) const {
    // Function key 4 reads key "F4" of section "raccourcis".
    return read(QStringLiteral("raccourcis"), QStringLiteral("F%1").arg(functionKey));
}

// ---------------------------------------------------------------------------------------------
// Colour names

namespace {

struct NamedColour {
    const char* name;
    QRgb rgb;
};

// The basic colours, each by its own name; the two grey aliases only read.
constexpr NamedColour kNamedColours[] = {
    {"clBlack", 0x000000},      {"clMaroon", 0x800000},  {"clGreen", 0x008000}, {"clOlive", 0x808000},
    {"clNavy", 0x000080},       {"clPurple", 0x800080},  {"clTeal", 0x008080},  {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},     {"clRed", 0xFF0000},     {"clLime", 0x00FF00},  {"clYellow", 0xFFFF00},
    {"clBlue", 0x0000FF},       {"clFuchsia", 0xFF00FF}, {"clAqua", 0x00FFFF},  {"clWhite", 0xFFFFFF},
    {"clMoneyGreen", 0xC0DCC0}, {"clSkyBlue", 0xA6CAF0}, {"clCream", 0xFFFBF0}, {"clMedGray", 0xA4A0A0},
};
// These are searched only after kNamedColours, and colourToName searches only kNamedColours, so
// 0xC0C0C0 is always written as clSilver, never as clLtGray.
constexpr NamedColour kAliases[] = {{"clLtGray", 0xC0C0C0}, {"clDkGray", 0x808080}};

struct SystemColour {
    const char* name;
    QPalette::ColorRole role;
};
// These names are resolved against the palette at the time of reading; colourToName never writes
// them, so a system colour is saved as its current number.
constexpr SystemColour kSystemColours[] = {
    {"clWindow", QPalette::Base},         {"clWindowText", QPalette::Text},
    {"clBtnFace", QPalette::Button},      {"clBtnText", QPalette::ButtonText},
    {"clHighlight", QPalette::Highlight}, {"clHighlightText", QPalette::HighlightedText},
};

QPalette currentPalette() {
    // The application palette is only asked for when the running instance is a QApplication;
    // otherwise a palette built from black and white is used.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        return QApplication::palette();
    return QPalette(Qt::black, Qt::white);
}

// A number as the class library writes it: "$hex", "0xhex" or decimal.
bool parseColourNumber(const QString& text, quint32* value) {
    // "$FF" and "0xff" give 255 and "12" gives 12; a sign or any trailing text makes toUInt fail,
    // and so does the whole parse.
    bool ok = false;
    QString t = text.trimmed();
    if (t.startsWith(u'$'))
        *value = t.mid(1).toUInt(&ok, 16);
    else if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        *value = t.mid(2).toUInt(&ok, 16);
    else
        *value = t.toUInt(&ok, 10);
    return ok;
}

}  // namespace

QColor colourFromName(const QString& name, const QColor& fallback) {
    const QString n = name.trimmed();
    for (const NamedColour& c : kNamedColours)
        if (n.compare(QLatin1String(c.name), Qt::CaseInsensitive) == 0)
            return QColor(c.rgb);
    for (const NamedColour& c : kAliases)
        if (n.compare(QLatin1String(c.name), Qt::CaseInsensitive) == 0)
            return QColor(c.rgb);
    for (const SystemColour& c : kSystemColours)
        if (n.compare(QLatin1String(c.name), Qt::CaseInsensitive) == 0)
            return currentPalette().color(c.role);
    quint32 value = 0;
    // A number with any bit set in its top byte is refused, so "$01000000" gives the fallback.
    if (!parseColourNumber(n, &value) || (value >> 24) != 0)
        return fallback;
    // The stored number is blue-green-red from the high byte down.
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

QString colourToName(const QColor& colour) {
    // The alpha is masked off, so a translucent colour still matches its name.
    const QRgb rgb = colour.rgb() & 0xFFFFFF;
    for (const NamedColour& c : kNamedColours)
        if (c.rgb == rgb)
            return QString::fromLatin1(c.name);
    // QColor(255, 128, 0) has no name, so bgr is 0x000080FF and the result is "$000080FF";
    // colourFromName reads that back as red 255, green 128, blue 0.
    const quint32 bgr = quint32(colour.blue()) << 16 | quint32(colour.green()) << 8 | quint32(colour.red());
    return QStringLiteral("$%1").arg(bgr, 8, 16, QLatin1Char('0')).toUpper();
}

// ---------------------------------------------------------------------------------------------
// Recent files

namespace {
const QString kRecentSection = QStringLiteral("reouvrir");
}

QString RecentFiles::entry(int number) const {
    return settings_->read(kRecentSection, QString::number(number));
}

void RecentFiles::record(const QString& path) {
    if (!settings_->writable())
        return;
    // An empty slot among 1 to 3 takes the path first, the lowest number winning.
    for (int n = 1; n <= 3; ++n) {
        if (entry(n).isEmpty()) {
            settings_->write(kRecentSection, QString::number(n), path);
            return;
        }
    }
    // With all three slots full, the slot comes from rotation_ rather than from the file: 3 wraps
    // to 1, and 1 becomes 2.
    rotation_ = rotation_ > 2 ? 1 : rotation_ + 1;
    settings_->write(kRecentSection, QString::number(rotation_), path);
}

// Each path comes with its slot number, in slot order; empty slots are left out.
QList<QPair<int, QString>> RecentFiles::filledEntries() const {
    QList<QPair<int, QString>> result;
    for (int n = 1; n <= 3; ++n) {
        const QString path = entry(n);
        if (!path.isEmpty())
            result.append({n, path});
    }
    return result;
}

QList<QPair<int, QString>> RecentFiles::existingEntries() const {
    QList<QPair<int, QString>> result;
    // Only paths that name a regular file now are kept; folders and missing files drop out, and
    // the kept ones keep their slot numbers.
    for (const auto& e : filledEntries())
        if (QFileInfo(e.second).isFile())
            result.append(e);
    return result;
}

}  // namespace shell
