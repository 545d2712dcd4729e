/*
 * Collects the findings of one check in the order they arrive, counting each type and tracking the
 * smallest error and warning lines as they come. Ordinals are given per type on arrival, so
 * sorting never renumbers them. The list is sorted by line only when it is read through ordered or
 * takeOrdered, and the sorted flag spares further reads until another finding is added.
 */
#include "findings.h"

#include <algorithm>

namespace validator {

// Resets the findings, every count and first line, and the sorted flag.
void FindingsList::clear() {
    *this = FindingsList();
}

void FindingsList::add(FindingType type, int line, std::string text) {
    int ordinal = 0;
    if (isError(type)) {
        ordinal = ++errors_;
        if (firstErrorLine_ == 0 || line < firstErrorLine_)
            firstErrorLine_ = line;
    } else if (isWarning(type)) {
        ordinal = ++warnings_;
        if (firstWarningLine_ == 0 || line < firstWarningLine_)
            firstWarningLine_ = line;
    } else if (type == FindingType::Comment) {
        ordinal = ++comments_;
        // A comment's line becomes -1 whatever line the caller passed.
        line = -1;
    } else {
        ordinal = ++messages_;
    }
    longest_ = std::max(longest_, int(text.size()));
    // A single finding is sorted by itself; any later append marks the list unsorted.
    if (!found_.empty())
        sorted_ = false;
    found_.push_back(ReportedFinding{type, line, ordinal, std::move(text)});
}

const std::vector<ReportedFinding>& FindingsList::ordered() {
    if (sorted_)
        return found_;
    // Sort key: comments after everything; otherwise line × 2, plus 1 for messages so that they
    // follow the errors and warnings of their line. A counting sort keeps equal keys in the
    // order found.
    int maxLine = 0;
    for (const ReportedFinding& f : found_) maxLine = std::max(maxLine, f.line);
    const std::size_t commentKey = std::size_t(maxLine) * 2 + 2;
    auto keyOf = [&](const ReportedFinding& f) -> std::size_t {
        if (f.type == FindingType::Comment)
            return commentKey;
        const std::size_t line = f.line < 0 ? 0 : std::size_t(f.line);
        return line * 2 + (f.type == FindingType::Message ? 1 : 0);
    };
    std::vector<std::size_t> start(commentKey + 2, 0);
    // Each count is stored one slot up, so the prefix sums give each key's first index in the
    // result.
    for (const ReportedFinding& f : found_) ++start[keyOf(f) + 1];
    for (std::size_t k = 1; k < start.size(); ++k) start[k] += start[k - 1];
    std::vector<ReportedFinding> sortedFindings(found_.size());
    for (ReportedFinding& f : found_) {
        const std::size_t k = keyOf(f);
        sortedFindings[start[k]++] = std::move(f);
    }
    found_ = std::move(sortedFindings);
    sorted_ = true;
    return found_;
}

// Only the findings are handed over; the counts, first lines and longest length are kept.
std::vector<ReportedFinding> FindingsList::takeOrdered() {
    ordered();
    return std::move(found_);
}

}  // namespace validator
