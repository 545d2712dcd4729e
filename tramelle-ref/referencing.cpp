/*
 * Builds the texts tramelle-ref writes. siteAddress turns a typed address into the prefix of every
 * page address. sitemapXml puts that prefix before each page's escaped path. robotsText adds a
 * Sitemap line to robots.txt, using the sitemap's address, which the caller forms from that same
 * prefix. None of the three touches a file.
 */
#include "referencing.h"

#include <QUrl>

namespace referencing {

std::optional<QString> siteAddress(const QString& typed) {
    // Strict parsing, followed by rejecting any text without a host, with a scheme other than http
    // or https, or with a query, fragment or user info.
    const QUrl url(typed.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")) ||
        url.hasQuery() || url.hasFragment() || !url.userInfo().isEmpty())
        return std::nullopt;
    QString address = url.toString(QUrl::FullyEncoded);
    if (!address.endsWith(u'/'))
        address += u'/';
    return address;
}

QString sitemapXml(const QString& address, const std::vector<SitemapPage>& pages) {
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<urlset xmlns=\"http://www.sitemaps.org/schemas/sitemap/0.9\">\n");
    for (const SitemapPage& page : pages) {
        QString path;
        // Each segment is percent-encoded on its own so the "/" separators survive; "a b/é.htm"
        // becomes "a%20b/%C3%A9.htm".
        for (const QString& part : page.sitePath.split(u'/'))
            path += (path.isEmpty() ? QString() : QStringLiteral("/")) + QString::fromLatin1(QUrl::toPercentEncoding(part));
        xml += QStringLiteral("  <url><loc>%1</loc>").arg((address + path).toHtmlEscaped());
        if (page.modified.isValid())
            xml += QStringLiteral("<lastmod>%1</lastmod>").arg(page.modified.toUTC().date().toString(Qt::ISODate));
        xml += QStringLiteral("</url>\n");
    }
    xml += QStringLiteral("</urlset>\n");
    return xml;
}

QString robotsText(const QString& oldText, const QString& sitemapAddress) {
    const QString line = QStringLiteral("Sitemap: ") + sitemapAddress;
    if (oldText.isEmpty())
        return QStringLiteral("User-agent: *\nDisallow:\n\n") + line + u'\n';
    // Lines are compared trimmed and without regard to case; a file that already names the sitemap
    // comes back unchanged, so the caller writes nothing.
    for (const QString& existing : oldText.split(u'\n'))
        if (existing.trimmed().compare(line, Qt::CaseInsensitive) == 0)
            return oldText;
    // The added line uses CRLF when the file already holds any CRLF, so the file keeps its own
    // line breaks.
    const QString lineBreak = oldText.contains(QLatin1String("\r\n")) ? QStringLiteral("\r\n") : QStringLiteral("\n");
    QString text = oldText;
    if (!text.endsWith(u'\n'))
        text += lineBreak;
    return text + line + lineBreak;
}

}  // namespace referencing
