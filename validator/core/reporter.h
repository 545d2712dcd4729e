#pragma once
// Turns the findings of a check into texts and keeps the limits: the error limit (error 50 takes
// the place of the error that reaches it), the warning limit (its first refusal is error 90),
// warnings made once per name, comments once per number. Error 50 and error 90 end the run:
// nothing is reported after them and the scan stops.
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_set>

#include "validator/core/catalogue.h"
#include "validator/core/findings.h"

namespace validator {

class Options;

// The two lines a finding may carry, kept up to date by the scanner.
struct LinePosition {
    int current = 0;  // the line the scanner is on
    int tag = 0;      // the line of the "<" of the tag being looked at
};

class Reporter {
public:
    Reporter(const Options& options, const LinePosition& lines);

    void reset();
    Language language() const { return language_; }
    bool stopped() const { return stopped_; }

    // An error from the catalogue. suffix is appended to the filled text (the composed parts of
    // errors 67, 85 and 86). explicitLine is the line for the errors reported at a line of their
    // own (a high byte, an unclosed tag).
    void error(int number, std::initializer_list<TextArg> args = {}, std::string_view suffix = {},
               int explicitLine = -1);
    // A warning from the catalogue; for the warnings made once per name, onceName is that name.
    void warning(int number, std::initializer_list<TextArg> args = {}, std::string_view onceName = {});
    void comment(int number, std::initializer_list<TextArg> args = {});
    // A message of the configuration, for the tag beginning at the current tag line.
    void message(std::string_view configurationText);

    FindingsList& findings() { return findings_; }
    const FindingsList& findings() const { return findings_; }

    // Whether a warning would be made at all for this name (the once-per-name rule).
    static bool madeOncePerName(int number) {
        return number == 100 || number == 101 || number == 105 || number == 106;
    }

private:
    std::string textOf(int number, std::initializer_list<TextArg> args, std::string_view suffix) const;
    void recordHints(int number);
    void add(int number, FindingType atLine, FindingType forTag, std::initializer_list<TextArg> args,
             std::string_view suffix, int explicitLine);

    const Options& options_;
    const LinePosition& lines_;
    Language language_;
    FindingsList findings_;
    bool stopped_ = false;
    bool warningLimitReported_ = false;
    std::unordered_set<int> commentsMade_;
    std::unordered_set<std::string> warnedNames_;
};

}  // namespace validator
