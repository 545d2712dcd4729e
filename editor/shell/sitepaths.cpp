/*
 * Turns absolute paths into the short forms the editor shows and writes. Both public helpers find
 * the longest common folder of two paths, climb out of the rest of the base folder with one "../"
 * per folder, then go down into the rest of the target. A path on a different root keeps only its
 * file name.
 */
#include "sitepaths.h"

namespace shell {

namespace {

// Length of the common leading part of a and b that ends with a "/" (0 when there is none).
qsizetype commonFolderLength(const QString& a, const QString& b) {
    const qsizetype n = qMin(a.size(), b.size());
    qsizetype lastSlash = -1;
    for (qsizetype i = 0; i < n && a[i] == b[i]; ++i)
        if (a[i] == u'/')
            lastSlash = i;
    // Counting stops at the first differing character, so the result always ends just after a
    // shared "/". For "/home/u/site/img/x.png" and "/home/u/site/pages/" the last shared slash is
    // at index 12, giving 13.
    return lastSlash + 1;
}

// "../" once for every folder left in the rest of the starting folder.
QString climb(const QString& restOfStart) {
    return QStringLiteral("../").repeated(restOfStart.count(u'/'));
}

bool sameRoot(const QString& a, const QString& b) {
    // Only the first characters are compared; an empty path never shares a root.
    return !a.isEmpty() && !b.isEmpty() && a[0] == b[0];
}

}  // namespace

QString fileNamePart(const QString& path) {
    return path.mid(path.lastIndexOf(u'/') + 1);
}

QString folderPart(const QString& path) {
    return path.left(path.lastIndexOf(u'/') + 1);
}

QString siteRelativePath(const QString& path, const QString& siteFolder) {
    if (siteFolder.isEmpty())
        return fileNamePart(path).toLower();
    QString site = siteFolder;
    if (!site.endsWith(u'/'))
        site += u'/';
    if (!sameRoot(path, site))
        return fileNamePart(path).toLower();
    if (path == site)
        return QString();
    const qsizetype common = commonFolderLength(path, site);
    // With site "/home/u/site/pages", a "/" is added, 13 characters are common, "pages/" climbs
    // once, and the result is "../img/x.png".
    return (climb(site.mid(common)) + path.mid(common)).toLower();
}

QString relativeLink(const QString& filePath, const QString& documentPath) {
    const QString name = fileNamePart(filePath);
    if (documentPath == kUntitled)
        return name;
    const QString fileFolder = folderPart(filePath);
    const QString documentFolder = folderPart(documentPath);
    if (fileFolder == documentFolder || !sameRoot(fileFolder, documentFolder))
        return name;
    const qsizetype common = commonFolderLength(fileFolder, documentFolder);
    return climb(documentFolder.mid(common)) + fileFolder.mid(common) + name;
}

}  // namespace shell
