#pragma once
// The site-wide search and replace, file by file. Each occurrence is replaced in one pass from the
// start of the text, the search going on after the text just put in, so a replacement that holds
// the searched text (or any other character) is never searched again. A file is written only when
// it held the searched text, in one piece, in its own encoding and with its own line breaks: it is
// either wholly replaced or left as it was.
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>

#include "shell/textedit.h"

namespace site {

// Replaces every occurrence of searched in text; the number of occurrences replaced.
int replaceEverywhere(QString* text, const QString& searched, const QString& replacement, Qt::CaseSensitivity cs);

// The same replacement as edits of an open page's text (one undo step in the editor).
shell::TextEdits replacementEdits(const QString& text, const QString& searched, const QString& replacement,
                                  Qt::CaseSensitivity cs);

struct FileReplacement {
    enum Outcome { Replaced, NotFound, Unreadable, Unwritable } outcome = NotFound;
    int count = 0;
    QString error;  // in French, for Unreadable and Unwritable
};

// The texts come from the dialog with "\n" line breaks; in the file they are the file's own.
FileReplacement replaceInFile(const QString& path, const QString& searched, const QString& replacement,
                              Qt::CaseSensitivity cs);

// Replaces in every file of paths (full paths). The files are taken several at a time, since
// each write waits on the disk; stop, when set, lets no further file start (those under way
// finish, so each file is wholly replaced or untouched), and so does the first file that cannot
// be read or written. progress is told of each file as it is taken, from the working threads.
struct ReplaceRun {
    QStringList replaced;  // the files rewritten
    QString error;         // the first failure, in French
    bool stopped = false;  // stop was set before every file was taken
};
ReplaceRun replaceInFiles(const QStringList& paths, const QString& searched, const QString& replacement,
                          Qt::CaseSensitivity cs, const std::atomic<bool>* stop,
                          const std::function<void(int taken, const QString& path)>& progress);

}  // namespace site
