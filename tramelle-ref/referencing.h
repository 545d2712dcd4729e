#pragma once
// What tramelle-ref writes to present a site to search engines: "sitemap.xml", the list of the
// site's pages with their addresses on the Web and their dates, and "robots.txt", which tells
// the engines where that list is.
#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

namespace referencing {

// The site's address on the Web as the pages' addresses start: "http://" or "https://", a host,
// and a "/" at the end. Nothing for any other text.
std::optional<QString> siteAddress(const QString& typed);

struct SitemapPage {
    QString sitePath;  // "rubrique/page.htm", with "/"
    QDateTime modified;
};

// The sitemap: one <url> per page, its address made of the site's address and the page's path
// with each part escaped, its date as YYYY-MM-DD (UTC).
QString sitemapXml(const QString& address, const std::vector<SitemapPage>& pages);

// robots.txt: a new file lets every engine in and names the sitemap; an existing one is kept as
// it is, with the sitemap's line added when it does not name it yet.
QString robotsText(const QString& oldText, const QString& sitemapAddress);

}  // namespace referencing
