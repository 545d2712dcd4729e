#pragma once
// The site's files as the site tools see them: pages read whole with their encoding, paths inside
// the site folder, the site page list and the counts of the statistics. The walks of the site
// folder skip hidden files and folders, visit each real folder once (a symbolic link that leads
// back up the tree is not followed again) and survive folders they cannot read.
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <optional>

#include "pageanalysis.h"
#include "platform/textcodec.h"

namespace site {

// A page as read from disk: its text with its line breaks as they are, and how to write it back.
struct PageFile {
    QString text;
    platform::TextEncoding encoding = platform::TextEncoding::Windows1252;
    QString lineBreak = QStringLiteral("\r\n");  // the page's own, from its first line break
};

// Pages larger than this are not read by the site tools (a file named .htm may be anything).
inline constexpr qint64 kLargestPage = 64 * 1024 * 1024;

// Reads a page: UTF-8 when its bytes are valid UTF-8, else Windows-1252. Nothing when it cannot be
// read or is larger than kLargestPage.
std::optional<PageFile> readPageFile(const QString& path);
// The bytes of a page's text in its encoding; a text Windows-1252 cannot hold goes to UTF-8
// (encoding then says so), so no character is lost.
QByteArray pageBytes(const QString& text, platform::TextEncoding* encoding);
// The first line break of a text ("\r\n", "\n" or "\r"; "\r\n" when it has none).
QString firstLineBreak(const QString& text);

// The files of one site folder, by their site-relative paths (no leading "/").
class SiteFiles {
public:
    explicit SiteFiles(const QString& root);
    const QString& root() const { return root_; }  // ends with "/"

    QString absolute(const QString& sitePath) const { return root_ + sitePath; }
    bool isFile(const QString& sitePath) const;
    qint64 fileSize(const QString& sitePath) const;  // -1 when there is no such file
    // The name of a file of the same folder that differs from sitePath's only in letter case.
    QString otherCaseName(const QString& sitePath) const;

    // The page link list of the page at pagePath holding text, its folder links completed with the
    // index files of the site.
    QStringList pageLinks(const QString& pagePath, const QString& text) const;
    // Whether a link of that page leads to an existing file, and its other-case name.
    LinkFiles linkFiles(const QString& pagePath) const;
    // The size of the file a picture or sound reference of that page leads to, -1 when none.
    std::function<qint64(const QString&)> referenceSizes(const QString& pagePath) const;

private:
    QString root_;
};

// The site page list: every "*.htm" then every "*.html" file (letter case ignored) of folder and
// its subfolders, each pattern's matches in folder order (a folder's files before its subfolders',
// names sorted), as full paths. Hidden files and folders are left out.
struct SitePages {
    QStringList paths;
    bool readable = true;  // false when folder itself could not be read
};
// stop, when given and set, ends the walk early; found is told the number of pages so far.
SitePages findSitePages(const QString& folder, const std::atomic<bool>* stop = nullptr,
                        const std::function<void(int found)>& found = {});

// The counts of the statistics: all ordinary files, and those of each kind.
struct SiteCounts {
    qint64 total = 0, pages = 0, images = 0, sounds = 0, applets = 0;
    qint64 others() const { return total - pages - images - sounds - applets; }
};
SiteCounts countSiteFiles(const QString& folder);

}  // namespace site
