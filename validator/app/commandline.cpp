/*
 * Splits tramellehtml's command line into an action and an argument. joinArguments rebuilds a
 * single line from argv. parseCommandLine takes the action from the second character of the first
 * word and keeps everything after the following blanks as the argument.
 */
#include "commandline.h"

namespace validator {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

}  // namespace

// argv[0] is skipped; the arguments are joined with single spaces, so "a b" given as one argument
// and "a" "b" given as two produce the same text.
std::string joinArguments(int argc, char** argv) {
    std::string text;
    for (int k = 1; k < argc; ++k) {
        if (k > 1)
            text += ' ';
        text += argv[k];
    }
    return text;
}

CommandLine parseCommandLine(std::string_view text) {
    CommandLine line;
    if (text.empty())
        return line;
    // The first word ends at the first space or tab; the argument starts after the run of blanks
    // that follows it.
    std::size_t wordEnd = 0;
    while (wordEnd < text.size() && !isBlank(text[wordEnd])) ++wordEnd;
    std::size_t argumentStart = wordEnd;
    while (argumentStart < text.size() && isBlank(text[argumentStart])) ++argumentStart;
    line.argument = std::string(text.substr(argumentStart));
    // The argument is set even here. A first word shorter than two characters, such as "-" alone,
    // or one not starting with "-", is NotASwitch.
    if (wordEnd < 2 || text[0] != '-') {
        line.action = Action::NotASwitch;
        return line;
    }
    // Only the second character decides, so "-help" and "-h" both mean Check; letters match in
    // either case.
    switch (text[1]) {
        case '1':
            line.action = Action::OptionsDialog;
            break;
        case '2':
            line.action = Action::ConfigEditor;
            break;
        case 'e':
        case 'E':
        case 'h':
        case 'H':
            line.action = Action::Check;
            break;
        case 'l':
        case 'L':
            line.action = Action::Lowercase;
            break;
        case 'u':
        case 'U':
            line.action = Action::Uppercase;
            break;
        case 's':
        case 'S':
            line.action = Action::StripTags;
            break;
        case 't':
        case 'T':
            line.action = Action::Template;
            break;
        case 'c':
        case 'C':
            line.action = Action::ConvertLineEnds;
            break;
        default:
            line.action = Action::Unknown;
    }
    return line;
}

}  // namespace validator
