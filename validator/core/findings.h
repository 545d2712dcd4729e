#pragma once
// The findings of one check and the order they are written in.
//
// Findings arrive mostly in line order but not always (a nesting error names an earlier line, the
// high-byte pass and the end-of-document checks come after the scan). Rather than walking a list
// from its start for every insertion, findings are appended as they come and put in order once,
// with a counting sort on their line: linear in the number of findings and lines.
#include <cstdint>
#include <string>
#include <vector>

namespace validator {

// What a finding is and which line it carries.
enum class FindingType : std::uint8_t {
    ErrorAtLine = 0,  // an error at the line the scanner was on (or at the line of a byte)
    ErrorForTag = 1,  // an error for the tag beginning at a line
    WarningAtLine = 3,
    WarningForTag = 4,
    Comment = 5,  // a hint; carries no line
    Message = 6,  // a configuration message for the tag beginning at a line
};

inline bool isError(FindingType t) {
    return t == FindingType::ErrorAtLine || t == FindingType::ErrorForTag;
}
inline bool isWarning(FindingType t) {
    return t == FindingType::WarningAtLine || t == FindingType::WarningForTag;
}

// A finding as the results file gives it.
struct ReportedFinding {
    FindingType type;
    int line;          // the reported line (-1 for comments)
    int ordinal;       // the finding's number within its own count (errors, warnings, ...), from 1
    std::string text;  // Windows-1252 bytes, in the chosen language
};

class FindingsList {
public:
    void clear();

    // Appends a finding; its ordinal comes from the count of its own type.
    void add(FindingType type, int line, std::string text);

    int errors() const { return errors_; }
    int warnings() const { return warnings_; }
    int comments() const { return comments_; }
    int messages() const { return messages_; }
    // The smallest line of an error (or warning) so far; 0 when there is none.
    int firstErrorLine() const { return firstErrorLine_; }
    int firstWarningLine() const { return firstWarningLine_; }
    // Length in bytes of the longest text.
    int longestText() const { return longest_; }

    // Every finding in the order they are written: by line, errors and warnings before messages
    // on the same line, each in the order found; comments last, in the order recorded.
    const std::vector<ReportedFinding>& ordered();
    // The ordered findings, handed over; the list is left empty of findings.
    std::vector<ReportedFinding> takeOrdered();

private:
    std::vector<ReportedFinding> found_;
    bool sorted_ = true;
    int errors_ = 0, warnings_ = 0, comments_ = 0, messages_ = 0;
    int firstErrorLine_ = 0, firstWarningLine_ = 0;
    int longest_ = 0;
};

}  // namespace validator
