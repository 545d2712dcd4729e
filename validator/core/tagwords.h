#pragma once
// A tag's text split into words: record 0 is the tag name, records 1 and up its attributes, each
// with its value and how the value was quoted. The faults of the tag's form (quoted names,
// misplaced "=", missing quotes, spaces around "=", too many attributes) are reported as they are
// met.
#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "validator/core/catalogue.h"

namespace validator {

class Reporter;

inline constexpr int kMaxRecords = 50;  // the tag name and 49 attributes
inline constexpr std::size_t kMaxNameBytes = 79;
inline constexpr std::size_t kMaxValueBytes = 255;

enum class Quote : int { None = 0, Single = 1, Double = 2 };

struct WordRecord {
    std::string name;   // at most kMaxNameBytes
    std::string value;  // at most kMaxValueBytes
    bool hasValue = false;
    Quote quote = Quote::None;
    bool attributeAccepted = false;
    bool valueAccepted = false;
    Finding attributeError = Finding::InvalidAttribute;  // given when the attribute is not accepted
    Finding valueError = Finding::InvalidValue;          // given when its value is not accepted
    bool madeUp = false;                                 // appended by the checks for a missing attribute
    std::vector<int> expectedValues;                     // value ids tried, for the text of InvalidValue

    void reset();
};

struct SplitRules {
    bool allowSpacesAroundEqual = false;
};

class TagWords {
public:
    // Splits text (a tag's text without its "<" and ">"). For an opening tag, afterName runs right
    // after the tag name is known and returns true when the attributes are not to be looked at;
    // splitting then stops there.
    void split(std::string_view text, const SplitRules& rules, Reporter& reporter,
               const std::function<bool(const WordRecord& tagName)>& afterName);

    int count() const { return count_; }
    WordRecord& record(int k) { return records_[std::size_t(k)]; }
    const WordRecord& record(int k) const { return records_[std::size_t(k)]; }
    // Appends a record (at most kMaxRecords); nullptr when full.
    WordRecord* append();

private:
    std::array<WordRecord, kMaxRecords> records_;
    int count_ = 0;
};

}  // namespace validator
