/*
 * Reads and rewrites the INI text of the site list through IniSections, a line-level model that
 * keeps every original line, so sections, keys and comments this code never sets survive a rewrite
 * unchanged. Readers parse the text once and then query by section and key. Writers parse the old
 * text, set each value in place or append it, and join the lines again with the line ending the
 * text already used. passwordsInFile and textWithPasswordsMoved use the same model, so a caller
 * can first collect clear passwords and then empty them. writeSiteTable reads the file again just
 * before writing it, so its current content is what gets carried over.
 */
#include "sitetable.h"

#include <QHash>
#include <QStringList>

#include "platform/atomicfile.h"
#include "platform/paths.h"
#include "platform/profile.h"
#include "platform/textcodec.h"

namespace site {

namespace {

// Section and key names of the file; every lookup compares them without regard to case.
const QString kInfo = QStringLiteral("info");
const QString kCount = QStringLiteral("nb_sites");
const QString kSelected = QStringLiteral("actuellement_selectionne");
const QString kName = QStringLiteral("nom");
const QString kFolder = QStringLiteral("repertoire");
const QString kServer = QStringLiteral("serveur");
const QString kUser = QStringLiteral("user");
const QString kRemote = QStringLiteral("distant");
const QString kPassword = QStringLiteral("password");
const QString kSecretKey = QStringLiteral("cle");

// An INI text cut into its sections once, so that reading or writing every site is one pass
// instead of one search of the whole file per key. Names compare without regard to case and the
// first section or key of a name wins, as with the profile functions.
class IniSections {
public:
    // CR LF anywhere makes CR LF the ending of every output line. A lone CR also becomes LF so the
    // split sees every line. A final break is dropped so that it does not yield an empty last
    // line; text() puts it back.
    explicit IniSections(const QString& text) {
        lineEnd_ = text.contains(QLatin1String("\r\n")) ? QStringLiteral("\r\n") : QStringLiteral("\n");
        QString normal = text;
        normal.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        normal.replace(u'\r', u'\n');
        if (normal.endsWith(u'\n'))
            normal.chop(1);
        if (normal.isEmpty())
            return;
        for (const QString& line : normal.split(u'\n')) {
            if (const auto name = headerName(line)) {
                sections_.push_back({*name, line, {}});
                continue;
            }
            if (sections_.empty())
                preamble_ << line;
            else
                sections_.back().body << line;
        }
        // Walked backwards so that the first section of each name is the one found.
        for (int i = int(sections_.size()) - 1; i >= 0; --i) index_.insert(sections_[size_t(i)].name.toLower(), i);
    }

    // Finds the section through the index and takes the first line with that key. Its value is
    // everything after the first "=", trimmed, with one pair of matching quotes removed: 'a = "x
    // y"' gives x y. A key with an empty value gives an empty string, and a missing key gives
    // nullopt.
    std::optional<QString> value(const QString& section, const QString& key) const {
        const auto it = index_.constFind(section.toLower());
        if (it == index_.cend())
            return std::nullopt;
        for (const QString& line : sections_[size_t(*it)].body) {
            if (keyOf(line).compare(key, Qt::CaseInsensitive) != 0)
                continue;
            QString v = line.mid(line.indexOf(u'=') + 1).trimmed();
            if (v.size() >= 2 && (v.front() == u'"' || v.front() == u'\'') && v.back() == v.front())
                v = v.mid(1, v.size() - 2);
            return v;
        }
        return std::nullopt;
    }

    // Keeps whatever stood before the "=" of an existing line, its spacing and case included, and
    // replaces only the value.
    void setValue(const QString& section, const QString& key, QString value) {
        // A value is one line of the file: a line break inside it would start a new key.
        value.replace(u'\r', u' ').replace(u'\n', u' ');
        auto it = index_.constFind(section.toLower());
        if (it == index_.cend()) {
            // A new section is separated by a blank line when the last section ends in text.
            if (!sections_.empty() && !sections_.back().body.isEmpty() &&
                !sections_.back().body.last().trimmed().isEmpty())
                sections_.back().body << QString();
            sections_.push_back({section, u'[' + section + u']', {}});
            // The index is updated at once, so later calls for this section find it without a new
            // parse.
            it = index_.insert(section.toLower(), int(sections_.size()) - 1);
        }
        QStringList& body = sections_[size_t(*it)].body;
        for (QString& line : body) {
            if (keyOf(line).compare(key, Qt::CaseInsensitive) == 0) {
                line = line.left(line.indexOf(u'=')) + u'=' + value;
                return;
            }
        }
        // New keys go before the section's trailing blank lines: ["a=1", ""] becomes ["a=1",
        // "k=v", ""], keeping the gap before the next header.
        int insertAt = int(body.size());
        while (insertAt > 0 && body[insertAt - 1].trimmed().isEmpty()) --insertAt;
        body.insert(insertAt, key + u'=' + value);
    }

    QStringList sectionNames() const {
        QStringList names;
        for (const Section& s : sections_) names << s.name;
        return names;
    }

    // Rebuilds the lines in their original order. An empty model gives an empty string; otherwise
    // every line, the last included, ends with the detected line ending.
    QString text() const {
        QStringList lines = preamble_;
        for (const Section& s : sections_) {
            lines << s.header;
            lines << s.body;
        }
        return lines.isEmpty() ? QString() : lines.join(lineEnd_) + lineEnd_;
    }

private:
    struct Section {
        QString name;
        QString header;
        QStringList body;
    };

    // A trimmed line starting with "[" and holding a "]" is a header. Its name lies between the
    // brackets, trimmed, and anything after "]" is ignored: "[ 3 ] x" names section 3.
    static std::optional<QString> headerName(const QString& line) {
        const QString trimmed = line.trimmed();
        if (!trimmed.startsWith(u'['))
            return std::nullopt;
        const qsizetype close = trimmed.indexOf(u']');
        if (close < 0)
            return std::nullopt;
        return trimmed.mid(1, close - 1).trimmed();
    }
    // A line without "=", or whose key starts with ";", gives an empty key, which never equals a
    // non-empty key asked for.
    static QString keyOf(const QString& line) {
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0)
            return QString();
        const QString key = line.left(eq).trimmed();
        return key.startsWith(u';') ? QString() : key;
    }

    QString lineEnd_;
    QStringList preamble_;
    std::vector<Section> sections_;
    // Lower-cased section name to the position of the first section with that name.
    QHash<QString, int> index_;
};

}  // namespace

// A file that cannot be read gives an empty string, which parses as an empty table.
QString readSitesText(const QString& path) {
    QByteArray bytes;
    if (!platform::readWholeFile(path, &bytes))
        return QString();
    return platform::decodeText(bytes);
}

QString sitesFilePath() {
    return platform::programFolder() + QStringLiteral("sites.dat");
}

SiteTable siteTableFromText(const QString& text) {
    const IniSections ini(text);
    SiteTable table;
    const auto number = [&ini](const QString& section, const QString& key, int fallback) {
        const auto v = ini.value(section, key);
        return v ? platform::leadingInteger(*v) : fallback;
    };
    // "nb_sites=-3" reads no site, and 50000 reads kMostSites.
    const int count = qBound(0, number(kInfo, kCount, 0), kMostSites);
    table.selected = number(kInfo, kSelected, 0);
    table.sites.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        const QString section = QString::number(i);
        const auto text = [&](const QString& key) { return ini.value(section, key).value_or(QString()); };
        Site s;
        // Only a missing "nom" becomes kUnnamedSite; "nom=" present but empty stays empty.
        s.name = ini.value(section, kName).value_or(kUnnamedSite);
        s.folder = text(kFolder);
        s.server = text(kServer);
        s.user = text(kUser);
        s.remoteFolder = text(kRemote);
        s.secretKey = text(kSecretKey);
        s.password = text(kPassword);
        table.sites.push_back(std::move(s));
    }
    return table;
}

SiteTable readSiteTable(const QString& path) {
    return siteTableFromText(readSitesText(path));
}

// The sites are written into sections "0" to size-1 of the old text; higher-numbered sections are
// left untouched.
QString siteTableText(const QString& oldText, const std::vector<Site>& sites, std::optional<int> selected) {
    IniSections ini(oldText);
    ini.setValue(kInfo, kCount, QString::number(sites.size()));
    if (selected)
        ini.setValue(kInfo, kSelected, QString::number(*selected));
    for (size_t i = 0; i < sites.size(); ++i) {
        const Site& s = sites[i];
        const QString section = QString::number(i);
        ini.setValue(section, kName, s.name);
        ini.setValue(section, kFolder, s.folder);
        ini.setValue(section, kServer, s.server);
        ini.setValue(section, kUser, s.user);
        ini.setValue(section, kRemote, s.remoteFolder);
        ini.setValue(section, kPassword, QString());
        // A site with a key, or a section that already holds "cle", gets it written, so clearing a
        // key empties the old value, while a site that never had one gains no empty "cle" line.
        if (!s.secretKey.isEmpty() || ini.value(section, kSecretKey))
            ini.setValue(section, kSecretKey, s.secretKey);
    }
    return ini.text();
}

// Only the first section of a name counts, because value() always reads that one; later duplicates
// and "info" are skipped, case-insensitively as the index does.
std::vector<PasswordInFile> passwordsInFile(const QString& text) {
    const IniSections ini(text);
    std::vector<PasswordInFile> found;
    QStringList seen;
    for (const QString& section : ini.sectionNames()) {
        if (section.compare(kInfo, Qt::CaseInsensitive) == 0 || seen.contains(section, Qt::CaseInsensitive))
            continue;
        seen << section;
        const QString password = ini.value(section, kPassword).value_or(QString());
        if (!password.isEmpty())
            found.push_back({section, password, ini.value(section, kSecretKey).value_or(QString())});
    }
    return found;
}

// setValue creates a section named in moved if the text lacks it.
QString textWithPasswordsMoved(const QString& text, const std::vector<PasswordInFile>& moved) {
    IniSections ini(text);
    for (const PasswordInFile& p : moved) {
        ini.setValue(p.section, kPassword, QString());
        ini.setValue(p.section, kSecretKey, p.secretKey);
    }
    return ini.text();
}

// The file's current text is edited, not rebuilt, and the result is written as UTF-8 whatever
// encoding it was read in. error is filled only when given.
bool writeSiteTable(const QString& path, const std::vector<Site>& sites, std::optional<int> selected,
                    QString* error) {
    const QString text = siteTableText(readSitesText(path), sites, selected);
    QString why;
    if (platform::writeFileAtomically(path, text.toUtf8(), &why))
        return true;
    if (error)
        *error = QStringLiteral("Impossible d'enregistrer la liste des sites dans « %1 » (%2).").arg(path, why);
    return false;
}

}  // namespace site
