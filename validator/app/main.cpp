// tramellehtml: the validator as users and the editor start it. The editor starts it once for
// every page it checks, so this program links no Qt: it checks the page itself when everything is
// in order (quickcheck.h) and hands every other start, with the same arguments, to the full
// program that lives beside the validator's gui module.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/folders.h"
#include "validator/app/commandline.h"
#include "validator/app/quickcheck.h"

namespace {

// The full program: lib/tramelle/tramellehtml-full beside the bin/ folder of this one.
std::string fullProgramPath() {
    return platform::absoluteCleanPath(platform::executableFolderPath() +
                                       "../lib/tramelle/tramellehtml-full");
}

[[noreturn]] void handOver(char** argv) {
    // The full program finds the installed resources from this program's place, not its own.
    setenv("TRAMELLE_RESOURCES", platform::resourcesFolderPath().c_str(), 0);
    const std::string full = fullProgramPath();
    ::execv(full.c_str(), argv);
    std::fprintf(stderr, "Verimot: Error: cannot start %s\n", full.c_str());
    std::exit(1);
}

}  // namespace

int main(int argc, char** argv) {
    const validator::CommandLine line = validator::parseCommandLine(validator::joinArguments(argc, argv));
    if (line.action == validator::Action::Check &&
        validator::runQuickCheck(line.argument) == validator::QuickCheck::Done) {
        // Everything is written; ending here skips the destructors of what lives to the end (the
        // message catalogue among them), which the system frees at once.
        std::fflush(nullptr);
        std::_Exit(0);
    }
    handOver(argv);
}
