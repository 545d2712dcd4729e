/*
 * Builds the rows of the site map from the files. linksOfPage lists a page's links, and mapEntries
 * turns each link into an entry. Each linked file is read at most once, and from it come the
 * entry's picture, its label and whether it has links of its own.
 */
#include "mapmodel.h"

#include <QHash>

#include "linkscan.h"
#include "pagetitle.h"

namespace site {

BoxPicture pictureOf(const QString& link, bool fileExists) {
    const QString upper = upperAscii(link);
    // Both tests look anywhere in the link, in any case, and mail is tested first, so a link
    // holding both parts is Mail; only the other links depend on fileExists.
    if (upper.contains(QLatin1String("MAILTO:")))
        return BoxPicture::Mail;
    if (upper.contains(QLatin1String("HTTP://")))
        return BoxPicture::Remote;
    return fileExists ? BoxPicture::Page : BoxPicture::Missing;
}

QStringList linksOfPage(const SiteFiles& files, const QString& sitePath) {
    if (!files.isFile(sitePath))
        return {};
    const auto page = readPageFile(files.absolute(sitePath));
    return page ? files.pageLinks(sitePath, page->text) : QStringList();
}

std::vector<MapEntry> mapEntries(const SiteFiles& files, const QString& parentPath, const QStringList& links,
                                 const std::atomic<bool>* stop, const std::function<void(int done)>& progress) {
    // A page linked many times is read once.
    struct Known {
        bool exists = false;
        std::optional<QString> text;
        bool hasLinks = false;
    };
    QHash<QString, Known> known;
    std::vector<MapEntry> entries;
    entries.reserve(size_t(links.size()));
    for (const QString& link : links) {
        if (stop && stop->load())
            break;
        MapEntry entry;
        entry.link = link;
        entry.sitePath = sitePathOfLink(parentPath, link);
        // Links to elsewhere all have a null site path, so they share one cache entry.
        auto found = known.find(entry.sitePath);
        if (found == known.end()) {
            Known k;
            k.exists = files.isFile(entry.sitePath);
            if (k.exists)
                if (const auto page = readPageFile(files.absolute(entry.sitePath))) {
                    k.text = page->text;
                    k.hasLinks = !files.pageLinks(entry.sitePath, page->text).isEmpty();
                }
            found = known.insert(entry.sitePath, k);
        }
        entry.picture = pictureOf(link, found->exists);
        // Mail and remote links are never expanded, whatever a file of that name holds.
        entry.expandable = entry.picture == BoxPicture::Page && found->hasLinks;
        // An existing file that cannot be read still passes an empty text, so its label falls back
        // to the link's name part rather than the whole link.
        entry.label = boxLabel(link, found->exists ? std::optional<QString>(found->text.value_or(QString()))
                                                   : std::nullopt);
        entries.push_back(std::move(entry));
        // progress is called only after every 50th entry, so a list of 49 links reports nothing.
        if (progress && entries.size() % 50 == 0)
            progress(int(entries.size()));
    }
    return entries;
}

}  // namespace site
