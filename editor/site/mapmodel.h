#pragma once
// What the site map needs to know of the pages below a box, read from the files: for each link of
// the box's page, its picture, its label and whether it can be expanded in turn. Reading the
// pages of a large site takes a while, so this runs away from the window's thread; it touches no
// widget.
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <vector>

#include "sitefiles.h"

namespace site {

enum class BoxPicture { Home, Page, Missing, Remote, Mail };

struct MapEntry {
    QString link;      // as written in the page holding it
    QString sitePath;  // the file it leads to in the site, null for a link to elsewhere
    BoxPicture picture = BoxPicture::Missing;
    QString label;
    bool expandable = false;  // an existing file whose own link list is not empty
};

// The picture of a linked page's box: mail, remote page, existing page or missing page.
BoxPicture pictureOf(const QString& link, bool fileExists);

// The page link list of the page at sitePath (empty when it cannot be read).
QStringList linksOfPage(const SiteFiles& files, const QString& sitePath);

// The entries of the row under the page at parentPath for its links. stop ends the work early
// (the entries read so far are returned); done is told how many links are read.
std::vector<MapEntry> mapEntries(const SiteFiles& files, const QString& parentPath, const QStringList& links,
                                 const std::atomic<bool>* stop = nullptr,
                                 const std::function<void(int done)>& progress = {});

}  // namespace site
