#pragma once
// The check of one page as the editor asks for it (-e and -h), done without Qt when everything is
// in order: every option is in the user's registry key with the markers of this version, the
// configuration loads, the page and the results file open, no box and no log entry is due. These
// are the conditions of nearly every start, and under them the full program would do exactly what
// this does, as it uses the same engine, results file and channel.
//
// Whenever any condition fails, nothing has been written and the caller hands the start to the
// full program, which shows the boxes, writes the defaults or the log entry and does the check.
#include <string>

namespace validator {

enum class QuickCheck {
    Done,          // the results file is in place and the editor was told, or could not be
    NeedsFullRun,  // nothing was written; the full program must take the start
};

QuickCheck runQuickCheck(const std::string& argument);

}  // namespace validator
