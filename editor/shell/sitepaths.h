#pragma once
// Paths as the editor shows and links them. Both helpers compare paths with their letter case,
// since two Linux paths that differ only in case are two files.
#include <QString>

namespace shell {

// The name of an untitled document, both as its path and as its tab name.
inline const QString kUntitled = QStringLiteral("sans nom");

// The text after the last "/" of a path.
QString fileNamePart(const QString& path);
// The folder of a path with its trailing "/" ("" when the path has no "/").
QString folderPart(const QString& path);

// The name under which a file is shown relative to the site folder: the relative path in lower
// case with "../" for each folder to climb, or the bare file name in lower case when no site is
// set or the file lies on another root. Empty when the path is the site folder itself.
QString siteRelativePath(const QString& path, const QString& siteFolder);

// The text of an href or src attribute that leads from the document at documentPath to the file
// at filePath, with its letter case kept. The bare file name when the document is untitled, lies
// in the same folder or on another root.
QString relativeLink(const QString& filePath, const QString& documentPath);

}  // namespace shell
