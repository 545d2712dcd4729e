#pragma once
// tramellehtml's command line: one switch word, then the argument. The switch word ends at the
// first space or tab; the blanks after it are skipped and the rest, unchanged, is the argument
// (quotes are kept and spaces inside belong to the path). On Linux the command line is the
// program's arguments joined with single spaces, so a path given as one argument keeps its spaces.
#include <string>
#include <string_view>

namespace validator {

enum class Action {
    None,             // empty command line
    NotASwitch,       // does not begin with "-" and a character
    Unknown,          // a switch letter this program does not know
    OptionsDialog,    // -1
    ConfigEditor,     // -2
    Check,            // -E (with its fields, read and not used) and -H
    Lowercase,        // -L
    Uppercase,        // -U
    StripTags,        // -S
    Template,         // -T
    ConvertLineEnds,  // -C
};

struct CommandLine {
    Action action = Action::None;
    std::string argument;  // bytes as received
};

std::string joinArguments(int argc, char** argv);

// The box of a recognised switch whose action failed.
inline constexpr char kOperationFailedCaption[] = "Verimot: Error";
inline constexpr char kOperationFailedText[] =
    "There was some type of error performing the operation. Please make sure that the program is set-up "
    "properly and that you are supplying all necessary and valid information with the command line. See "
    "the help system for more detailed information.";
CommandLine parseCommandLine(std::string_view text);

}  // namespace validator
