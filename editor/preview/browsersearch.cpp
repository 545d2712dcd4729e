/*
 * Finds a file by walking a folder tree depth first on the calling thread. searchDepthFirst
 * records the root's device number, then DepthFirstSearch checks each folder for the file before
 * walking its entries, descending only into real folders on that same device and calling keepGoing
 * after every entry.
 */
#include "browsersearch.h"

#include <sys/stat.h>
#include <QDirIterator>
#include <QFileInfo>
#include <QStorageInfo>

namespace preview {

namespace {

class DepthFirstSearch {
public:
    DepthFirstSearch(const QString& fileName, const std::function<bool()>& keepGoing, dev_t device)
        : fileName_(fileName), keepGoing_(keepGoing), device_(device) {}

    // True when the search is over: found or stopped.
    bool search(const QString& folder) {
        // The slash is added once, so / stays / and /usr becomes /usr/; the stored folder always
        // ends with one.
        const QString base = folder.endsWith(u'/') ? folder : folder + u'/';
        if (QFileInfo(base + fileName_).isFile()) {
            result.folder = base;
            return true;
        }
        QDirIterator entries(base, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        while (entries.hasNext()) {
            const QString entry = entries.next();
            if (isFolderOnSameDevice(entry) && search(entry))
                return true;
            // This runs after each entry, whether descended into or not; a false return marks the
            // result stopped and unwinds every level.
            if (!keepGoing_()) {
                result.stopped = true;
                return true;
            }
        }
        return false;
    }

    BrowserSearchResult result;

private:
    bool isFolderOnSameDevice(const QString& path) const {
        struct stat info {};
        // lstat does not follow links, so a link to a folder does not count as a folder; an entry
        // that cannot be read is skipped.
        if (lstat(QFile::encodeName(path).constData(), &info) != 0)
            return false;
        return S_ISDIR(info.st_mode) && info.st_dev == device_;
    }

    QString fileName_;
    const std::function<bool()>& keepGoing_;
    dev_t device_;
};

}  // namespace

BrowserSearchResult searchDepthFirst(const QString& root, const QString& fileName,
                                     const std::function<bool()>& keepGoing) {
    struct stat info {};
    // A missing or non-folder root gives an empty, unstopped result.
    if (stat(QFile::encodeName(root).constData(), &info) != 0 || !S_ISDIR(info.st_mode))
        return {};
    DepthFirstSearch search(fileName, keepGoing, info.st_dev);
    search.search(root);
    return search.result;
}

QStringList searchRoots() {
    QStringList roots;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady() && !roots.contains(volume.rootPath()))
            roots << volume.rootPath();
    roots.sort();
    return roots;
}

}  // namespace preview
