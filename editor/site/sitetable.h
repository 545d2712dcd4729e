#pragma once
// The site table and its file "sites.dat" in the program folder: one INI section per site, named
// by its index, with the keys "nom", "repertoire", "serveur", "user", "distant" and "password",
// and the section "info" with "nb_sites" and "actuellement_selectionne".
//
// Passwords are never kept in the file: "password=" stays empty and the password lives in the
// desktop's secret store under the site's "cle" (see secretstore.h). A password found in an old
// file is reported by the loader so that the caller can move it to the store.
//
// The file is read and written in one pass whatever the number of sites. Sections numbered from
// "nb_sites" upwards are kept as they are (a removed site's old section stays in the file), and so
// are keys and lines this program does not know.
#include <QString>
#include <optional>
#include <vector>

namespace site {

struct Site {
    QString name{};          // "nom"
    QString folder{};        // "repertoire"
    QString server{};        // "serveur": a host, or an address such as "sftp://hote" or "ftps://hote"
    QString user{};          // "user"
    QString password{};      // typed in the dialog; never written to the file
    QString remoteFolder{};  // "distant"
    QString secretKey{};     // "cle": where the password is kept in the secret store; empty before one is stored
    bool operator==(const Site&) const = default;
};

inline const QString kUnnamedSite = QStringLiteral("(sans nom)");
inline const QString kNewSiteName = QStringLiteral("(Nouveau site)");

// sites.dat in the program folder.
QString sitesFilePath();

struct SiteTable {
    std::vector<Site> sites;
    int selected = 0;  // "actuellement_selectionne"
};

// Reads the table: "nb_sites" sections from "0" upwards, a missing "nom" read as "(sans nom)",
// other missing keys as empty. A missing or unreadable file is an empty table; a negative or
// absurd "nb_sites" is clamped, so a damaged file cannot exhaust memory.
SiteTable readSiteTable(const QString& path);
SiteTable siteTableFromText(const QString& text);

// The file's new text: "nb_sites", "actuellement_selectionne" when selected is given, then the
// sites' keys in the order "nom", "repertoire", "serveur", "user", "distant", "password" (empty),
// and "cle" for a site that has one. Everything else of oldText stays.
QString siteTableText(const QString& oldText, const std::vector<Site>& sites, std::optional<int> selected);

// Writes the table atomically; false with a French reason when the file cannot be written.
bool writeSiteTable(const QString& path, const std::vector<Site>& sites, std::optional<int> selected,
                    QString* error = nullptr);

// A password an old file holds in clear, in any section (a removed site's old section too), with
// the key it is to be kept under in the secret store.
struct PasswordInFile {
    QString section;
    QString password{};
    QString secretKey{};  // the section's "cle", or empty
};
std::vector<PasswordInFile> passwordsInFile(const QString& text);
// The text with those passwords emptied and each section's "cle" set to the key given.
QString textWithPasswordsMoved(const QString& text, const std::vector<PasswordInFile>& moved);

// The text of a file, as the programs read their INI files (UTF-8, or Windows-1252 when not valid
// UTF-8); empty when it cannot be read.
QString readSitesText(const QString& path);

// The largest number of sites read from a file.
inline constexpr int kMostSites = 10000;

}  // namespace site
