#pragma once
// A tag's text split into words: record 0 is the tag name, records 1 and up its attributes, each
// with its value and how the value was quoted. The faults of the tag's form (quoted names,
// misplaced "=", missing quotes, spaces around "=", too many attributes) are reported as they are
// met.
//
// Records view the tag's text (or, for an attribute the checks add, the configuration): they are
// valid until the next split.
#include <array>
#include <cstddef>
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
    std::string_view name;   // at most kMaxNameBytes
    std::string_view value;  // at most kMaxValueBytes
    bool hasValue = false;
    Quote quote = Quote::None;
    bool attributeAccepted = false;
    bool valueAccepted = false;
    Finding attributeError = Finding::InvalidAttribute;  // given when the attribute is not accepted
    Finding valueError = Finding::InvalidValue;          // given when its value is not accepted
    bool madeUp = false;              // appended by the checks for a missing attribute
    std::vector<int> expectedValues;  // value ids tried, for the text of InvalidValue

    void reset();
};

struct SplitRules {
    bool allowSpacesAroundEqual = false;
};

class TagWords {
public:
    // Splits the tag name off text (a tag's text without its "<" and ">"), the first record.
    // False when the attributes are not to be looked at: text holds no word (no record) or the
    // name is followed by a misplaced "=" (reported).
    bool splitName(std::string_view text, const SplitRules& rules, Reporter& reporter);
    // Splits the attributes after the name into the further records.
    void splitAttributes();
    // Both, for a closing tag.
    void split(std::string_view text, const SplitRules& rules, Reporter& reporter) {
        if (splitName(text, rules, reporter))
            splitAttributes();
    }

    int count() const { return count_; }
    WordRecord& record(int k) { return records_[std::size_t(k)]; }
    const WordRecord& record(int k) const { return records_[std::size_t(k)]; }
    // Appends a record (at most kMaxRecords); nullptr when full.
    WordRecord* append();

private:
    struct Word {
        std::string_view text;  // a quoted word without its quotes
        Quote quote = Quote::None;
        bool blanksBefore = false;
        bool isEqualSign() const { return quote == Quote::None && text == "="; }
    };
    bool skipBlanks();
    // The next word; false at the end of the text, or once the rest of it is dropped.
    bool nextWord(Word* word);

    std::array<WordRecord, kMaxRecords> records_;
    int count_ = 0;

    // The text being split.
    std::string_view text_;
    std::size_t pos_ = 0;
    bool dropped_ = false;
    SplitRules rules_;
    Reporter* reporter_ = nullptr;
};

}  // namespace validator
