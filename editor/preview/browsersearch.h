#pragma once
// Looking through a disk for a browser's executable, depth first, the way a user would: in each
// folder first the file itself, then every entry in the order the file system gives them.
#include <QString>
#include <QStringList>
#include <functional>

namespace preview {

// The file the automatic search looks for.
inline constexpr char kNetscapeExecutable[] = "netscape";

struct BrowserSearchResult {
    QString folder;  // the folder holding the file, ending with "/"; empty when not found
    bool stopped = false;
};

// Searches root and the folders under it for fileName. keepGoing runs after every entry (the
// dialog lets pending events run there, so that "Stop" can be clicked) and stops the search when
// it returns false. Symbolic links to folders are not followed and the search stays on root's
// file system, as a search of one drive would.
BrowserSearchResult searchDepthFirst(const QString& root, const QString& fileName,
                                     const std::function<bool()>& keepGoing);

// The places the search can start from: the root of every mounted file system.
QStringList searchRoots();

}  // namespace preview
