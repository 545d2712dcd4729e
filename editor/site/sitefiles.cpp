/*
 * Reads site pages whole and turns their text back into bytes, maps site-relative paths onto one
 * root folder, and walks that folder to list pages or count files by kind. readPageFile and
 * pageBytes work as a pair. The encoding found when reading is handed back to pageBytes when
 * writing, and pageBytes may switch it to UTF-8. SiteFiles answers questions about existence, size
 * and letter case by putting root_ in front of a path. It also hands out closures bound to one
 * page, whose links are resolved through sitePathOfLink. findSitePages and countSiteFiles both run
 * on walkFiles, so they share its order and its once-per-real-folder rule.
 */
#include "sitefiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <vector>

#include "linkscan.h"

namespace site {

namespace {

// Walks folder and its subfolders depth first, a folder's files before its subfolders, names in
// order. Each real folder is entered once, so links that loop are harmless; folders that cannot
// be read are passed over. False when folder itself cannot be read.
bool walkFiles(const QString& folder, const std::function<void(const QFileInfo&)>& visit,
               const std::atomic<bool>* stop) {
    const QFileInfo top(folder);
    if (!top.isDir() || !top.isReadable())
        return false;
    // Holds the canonical paths of the folders already listed. Two paths that reach one folder
    // through a link have the same canonical path, so the second one is skipped.
    QSet<QString> entered;
    std::vector<QString> pending{top.absoluteFilePath()};
    while (!pending.empty()) {
        // A stopped walk still counts as readable: the caller gets true along with whatever was
        // visited so far.
        if (stop && stop->load())
            return true;
        const QString current = pending.back();
        pending.pop_back();
        // This is empty when the folder has gone since it was queued, so such a folder is skipped
        // like one already entered.
        const QString real = QFileInfo(current).canonicalFilePath();
        if (real.isEmpty() || entered.contains(real))
            continue;
        entered.insert(real);
        const QFileInfoList entries =
            QDir(current).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::DirsLast);
        // Subfolders are held back so that every file of current is visited before any file deeper
        // down.
        std::vector<QString> subfolders;
        for (const QFileInfo& entry : entries) {
            if (entry.isDir())
                subfolders.push_back(entry.absoluteFilePath());
            else
                visit(entry);
        }
        // Pushed last first, so that the first subfolder is walked next.
        pending.insert(pending.end(), subfolders.rbegin(), subfolders.rend());
    }
    return true;
}

bool endsWithAny(const QString& name, std::initializer_list<const char*> extensions) {
    for (const char* extension : extensions)
        if (name.endsWith(QLatin1String(extension), Qt::CaseInsensitive))
            return true;
    return false;
}

}  // namespace

std::optional<PageFile> readPageFile(const QString& path) {
    QFile file(path);
    // The size is checked before reading, so an oversized file is never loaded.
    if (!file.open(QIODevice::ReadOnly) || file.size() > kLargestPage)
        return std::nullopt;
    // One byte more than the limit is read, so a file that grew past kLargestPage after the size
    // check is still caught by the test below.
    const QByteArray bytes = file.read(kLargestPage + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() > kLargestPage)
        return std::nullopt;
    PageFile page;
    // decodeText also reports the encoding it chose, and the caller later passes that encoding to
    // pageBytes.
    page.text = platform::decodeText(bytes, &page.encoding);
    page.lineBreak = firstLineBreak(page.text);
    return page;
}

QByteArray pageBytes(const QString& text, platform::TextEncoding* encoding) {
    // encoding is both input and output. Only a failed Windows-1252 encoding changes it, to Utf8;
    // a Utf8 page is written as UTF-8 and its encoding is left as it was.
    if (*encoding == platform::TextEncoding::Windows1252) {
        QByteArray bytes;
        if (platform::encodeWindows1252(text, &bytes))
            return bytes;
        *encoding = platform::TextEncoding::Utf8;
    }
    return text.toUtf8();
}

QString firstLineBreak(const QString& text) {
    // Only the first break counts. For "a\r\nb\nc" the loop stops at the '\r' that has '\n' after
    // it and gives "\r\n"; a lone '\r' as the last character gives "\r".
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\n')
            return QStringLiteral("\n");
        if (text[i] == u'\r')
            return i + 1 < text.size() && text[i + 1] == u'\n' ? QStringLiteral("\r\n") : QStringLiteral("\r");
    }
    return QStringLiteral("\r\n");
}

// The trailing "/" lets absolute() join root and site path by plain concatenation: root "site" and
// path "a/b.htm" give "site/a/b.htm".
SiteFiles::SiteFiles(const QString& root) : root_(root.endsWith(u'/') ? root : root + u'/') {}

bool SiteFiles::isFile(const QString& sitePath) const {
    // An empty site path would name the root folder itself, so it is refused before the file
    // system is asked.
    return !sitePath.isEmpty() && QFileInfo(absolute(sitePath)).isFile();
}

qint64 SiteFiles::fileSize(const QString& sitePath) const {
    const QFileInfo info(absolute(sitePath));
    return !sitePath.isEmpty() && info.isFile() ? info.size() : -1;
}

QString SiteFiles::otherCaseName(const QString& sitePath) const {
    const QFileInfo wanted(absolute(sitePath));
    const QString name = wanted.fileName();
    // The name is empty when sitePath ends with "/", so a folder path never gets an answer.
    if (name.isEmpty())
        return QString();
    // Folders and hidden entries are compared too. The first entry in listing order that matches
    // when case is ignored, but not exactly, wins; when only an exact match exists the result is
    // empty.
    for (const QString& entry : wanted.dir().entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot))
        if (entry != name && entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    return QString();
}

QStringList SiteFiles::pageLinks(const QString& pagePath, const QString& text) const {
    // The predicate resolves each link relative to the page before it calls isFile.
    return site::pageLinks(text, [&](const QString& link) { return isFile(sitePathOfLink(pagePath, link)); });
}

LinkFiles SiteFiles::linkFiles(const QString& pagePath) const {
    LinkFiles files;
    // Both closures keep this, so the SiteFiles must outlive the returned LinkFiles.
    files.exists = [this, pagePath](const QString& link) { return isFile(sitePathOfLink(pagePath, link)); };
    // One listing per folder, however many links lead into it.
    auto listings = std::make_shared<QHash<QString, QHash<QString, QString>>>();
    // Because the cache is behind a shared pointer, every copy of this function shares it.
    files.otherCaseName = [this, pagePath, listings](const QString& link) -> QString {
        const QString target = sitePathOfLink(pagePath, link);
        if (target.isEmpty() || target.endsWith(u'/'))
            return QString();
        const QFileInfo wanted(absolute(target));
        const QString folder = wanted.absolutePath();
        if (!listings->contains(folder)) {
            // operator[] stores the empty hash before the listing runs, so a folder that cannot be
            // listed is cached as empty and never listed again.
            QHash<QString, QString>& byLowerName = (*listings)[folder];
            // Only files are listed, hidden ones included. The key is the lower-case name, so when
            // two names differ only in case, the one inserted later replaces the other.
            for (const QString& entry : QDir(folder).entryList(QDir::Files | QDir::Hidden))
                byLowerName.insert(entry.toLower(), entry);
        }
        const QString found = listings->value(folder).value(wanted.fileName().toLower());
        // An exact match gives an empty string, and so does a name that is not in the folder,
        // because value() of a missing key is empty.
        return found == wanted.fileName() ? QString() : found;
    };
    return files;
}

std::function<qint64(const QString&)> SiteFiles::referenceSizes(const QString& pagePath) const {
    // The same lifetime rule as for linkFiles applies: the function keeps this.
    return [this, pagePath](const QString& reference) { return fileSize(sitePathOfLink(pagePath, reference)); };
}

SitePages findSitePages(const QString& folder, const std::atomic<bool>* stop,
                        const std::function<void(int found)>& found) {
    // The two lists are kept apart and joined at the end, so every .htm path comes before every
    // .html path. No file lands in both, because ".html" does not end with ".htm".
    QStringList htm, html;
    SitePages result;
    result.readable = walkFiles(
        folder,
        [&](const QFileInfo& file) {
            const QString name = file.fileName();
            if (name.endsWith(QLatin1String(".htm"), Qt::CaseInsensitive))
                htm << file.absoluteFilePath();
            else if (name.endsWith(QLatin1String(".html"), Qt::CaseInsensitive))
                html << file.absoluteFilePath();
            else
                return;
            // A count is reported only right after a page is added and only when the total is a
            // multiple of 100 (100, 200, ...), so a final total such as 257 is never reported.
            if (found && (htm.size() + html.size()) % 100 == 0)
                found(int(htm.size() + html.size()));
        },
        stop);
    result.paths = htm + html;
    return result;
}

SiteCounts countSiteFiles(const QString& folder) {
    SiteCounts counts;
    // The walk's result is ignored, so an unreadable folder gives all-zero counts. With no stop
    // flag, the walk always runs to the end.
    walkFiles(
        folder,
        [&counts](const QFileInfo& file) {
            const QString name = file.fileName();
            // Every visited file adds to total. The kinds are tested in order and a name takes the
            // first one that matches; files of no kind are left to others().
            ++counts.total;
            if (endsWithAny(name, {".htm", ".html"}))
                ++counts.pages;
            else if (endsWithAny(name, {".jpg", ".png", ".gif", ".jpeg"}))
                ++counts.images;
            else if (endsWithAny(name, {".wav", ".mid", ".ra", ".ram", ".au"}))
                ++counts.sounds;
            else if (endsWithAny(name, {".class"}))
                ++counts.applets;
        },
        nullptr);
    return counts;
}

}  // namespace site
