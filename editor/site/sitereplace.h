#pragma once
// The site-wide search and replace, file by file. Each occurrence is replaced in one pass from the
// start of the text, the search going on after the text just put in, so a replacement that holds
// the searched text (or any other character) is never searched again. A file is written only when
// it held the searched text, in one piece, in its own encoding and with its own line breaks: it is
// either wholly replaced or left as it was.
#include <QString>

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

}  // namespace site
