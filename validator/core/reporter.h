#pragma once
// Turns the findings of a check into texts and keeps the limits: the error limit (TooManyErrors
// takes the place of the error that reaches it), the warning limit (its first refusal is the
// error TooManyWarnings), and how often the catalogue lets a finding be given. Both limit errors
// end the run: nothing is reported after them and the scan stops.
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
    // TagOutOfRange, InvalidAttribute and InvalidValue). explicitLine is the line for the errors
    // reported at a line of their own (a high byte, an unclosed tag).
    void error(Finding finding, std::initializer_list<TextArg> args = {}, std::string_view suffix = {},
               int explicitLine = -1);
    // A warning from the catalogue; for the warnings given once per name, onceName is that name.
    void warning(Finding finding, std::initializer_list<TextArg> args = {}, std::string_view onceName = {});
    void comment(Finding finding, std::initializer_list<TextArg> args = {});
    // A message of the configuration, for the tag beginning at the current tag line.
    void message(std::string_view configurationText);

    FindingsList& findings() { return findings_; }
    const FindingsList& findings() const { return findings_; }

private:
    std::string textOf(const CatalogueEntry& entry, std::initializer_list<TextArg> args,
                       std::string_view suffix) const;
    void add(const CatalogueEntry& entry, FindingType atLine, FindingType forTag,
             std::initializer_list<TextArg> args, std::string_view suffix, int explicitLine);

    const Options& options_;
    const LinePosition& lines_;
    Language language_;
    FindingsList findings_;
    bool stopped_ = false;
    bool warningLimitReported_ = false;
    std::unordered_set<Finding> commentsMade_;
    std::unordered_set<std::string> warnedNames_;
};

}  // namespace validator
