#pragma once
// The link scanners: what a page refers to, found by plain substring searches in its text, not by
// parsing it. Each scan looks for a tag pattern ("<A ") in an upper-case copy of the text, then for
// an attribute pattern (`HREF="`) after it, possibly in a later tag, and takes the value up to the
// next double quote. The quirks of this textual reading are kept on purpose, since pages written
// for it rely on them: an anchor without HREF takes the HREF of the next tag, single quotes and
// spaces around "=" are not recognised.
//
// Values keep their letter case as written: on a Linux server "Page.htm" and "page.htm" are two
// files. Every scan runs in time linear in the text.
#include <QString>
#include <QStringList>
#include <functional>

namespace site {

struct ReferencePattern {
    QStringView tag;        // upper case, its trailing space included: "<A "
    QStringView attribute;  // upper case, its opening quote included: `HREF="`
};

inline constexpr ReferencePattern kAnchors{u"<A ", u"HREF=\""};
inline constexpr ReferencePattern kAreas{u"<AREA ", u"HREF=\""};
inline constexpr ReferencePattern kFrames{u"<FRAME ", u"SRC=\""};
inline constexpr ReferencePattern kEmbeds{u"<EMBED ", u"SRC=\""};
inline constexpr ReferencePattern kBackgroundSounds{u"<BGSOUND ", u"SRC=\""};
inline constexpr ReferencePattern kImages{u"<IMG ", u"SRC=\""};

// The text with the ASCII letters a to z in upper case and everything else as it is.
QString upperAscii(const QString& text);

// Every value of one scan, in page order, empty ones included. upper is upperAscii(text).
QStringList takeReferences(const QString& text, const QString& upper, const ReferencePattern& pattern);

// The page link list: the anchors' targets, then the areas', then the frames' sources (each reduced
// to its part after its last backslash or colon), empty values left out. A value that ends with
// "/" and is not an .htm or .html page is completed with "index.htm" or, failing that,
// "index.html" when linkExists says that file exists; otherwise it is kept as it is.
QStringList pageLinks(const QString& text, const std::function<bool(const QString&)>& linkExists);

// Whether a page link names a page by its extension (".htm" or ".html", in any case).
bool hasPageExtension(const QString& link);

// Where a link of a page leads inside the site: the site-relative path of the file (no leading
// "/"), from pagePath (site-relative too). The link's fragment and query are left out, %xx escapes
// decoded, "." and ".." steps taken, and a climb above the site's root stops there, as on a web
// server; a link starting with "/" starts from the root, a link that is only a fragment leads to
// the page itself. Nothing (a null string) for a link to elsewhere: with a scheme ("http:",
// "mailto:", "javascript:"), starting with "//", or empty.
QString sitePathOfLink(const QString& pagePath, const QString& link);

}  // namespace site
