/*
 * Splits a tag's text into a name record and attribute records, reporting syntax faults as it
 * goes. splitName must run first: it sets the text, rules and reporter, restarts the position and
 * makes record 0 from the first word. splitAttributes then continues from the same position,
 * adding one record per attribute. Names and values are views into the given text, cut to
 * kMaxNameBytes or kMaxValueBytes, so they stay valid only as long as that text does. Once
 * dropped_ is set, nextWord yields nothing more, which ends the split.
 */
#include "tagwords.h"

#include "validator/core/byteset.h"
#include "validator/core/reporter.h"

namespace validator {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
bool isQuote(char c) {
    return c == '\'' || c == '"';
}

// Only a word that ends at "=" is held to this length; a long run not followed by "=" passes.
constexpr std::size_t kLongestNameBeforeEqual = 512;

// What ends an unquoted word, or must be looked at inside one.
constexpr ByteSet kWordEnds(" \t='\"");

std::string_view cut(std::string_view text, std::size_t limit) {
    return text.substr(0, limit);
}

}  // namespace

void WordRecord::reset() {
    name = {};
    value = {};
    hasValue = false;
    quote = Quote::None;
    attributeAccepted = valueAccepted = false;
    attributeError = Finding::InvalidAttribute;
    valueError = Finding::InvalidValue;
    madeUp = false;
    expectedValues.clear();
}

WordRecord* TagWords::append() {
    if (count_ >= kMaxRecords)
        return nullptr;
    WordRecord& r = records_[std::size_t(count_++)];
    r.reset();
    return &r;
}

// Reports whether any blank was passed, which feeds blanksBefore and the spaces-around-equal
// check.
[[gnu::always_inline]] inline bool TagWords::skipBlanks() {
    const std::size_t from = pos_;
    while (pos_ < text_.size() && isBlank(text_[pos_])) ++pos_;
    return pos_ > from;
}

// Runs of blanks separate words; "=" is a word alone; a quoted string is a word; any other run goes
// up to a blank or "=".
[[gnu::always_inline]] inline bool TagWords::nextWord(Word* word) {
    *word = Word();
    word->blanksBefore = skipBlanks();
    if (dropped_ || pos_ >= text_.size())
        return false;
    const char c = text_[pos_];
    if (c == '=') {
        word->text = text_.substr(pos_++, 1);
        return true;
    }
    if (isQuote(c)) {
        // A quoted word ends at the next identical quote; with no such quote, MissingQuote is
        // reported and the rest of the tag is dropped.
        const std::size_t close = text_.find(c, pos_ + 1);
        if (close == std::string_view::npos) {
            reporter_->error(Finding::MissingQuote);
            dropped_ = true;
            return false;
        }
        word->text = text_.substr(pos_ + 1, close - pos_ - 1);
        word->quote = c == '\'' ? Quote::Single : Quote::Double;
        pos_ = close + 1;
        // For "a"b the b is reported as TextAfterQuotedString and then read as the next word.
        if (pos_ < text_.size() && !isBlank(text_[pos_]))
            reporter_->error(Finding::TextAfterQuotedString);
        return true;
    }
    const std::size_t start = pos_;
    // A quote inside an unquoted word is reported and kept: ab"c=d gives the word ab"c, which ends
    // at "=".
    for (;;) {
        while (pos_ < text_.size() && !kWordEnds.contains(text_[pos_])) ++pos_;
        if (pos_ >= text_.size() || !isQuote(text_[pos_]))
            break;
        reporter_->error(Finding::QuoteInWord);  // a quote inside an unquoted word belongs to it
        ++pos_;
    }
    if (pos_ < text_.size() && text_[pos_] == '=' && pos_ - start >= kLongestNameBeforeEqual) {
        reporter_->error(Finding::AttributeNameTooLong);
        dropped_ = true;
        return false;
    }
    word->text = text_.substr(start, pos_ - start);
    return true;
}

bool TagWords::splitName(std::string_view text, const SplitRules& rules, Reporter& reporter) {
    count_ = 0;
    text_ = text;
    pos_ = 0;
    dropped_ = false;
    rules_ = rules;
    reporter_ = &reporter;

    Word word;
    if (!nextWord(&word))
        return false;
    WordRecord& tag = *append();
    tag.name = cut(word.text, kMaxNameBytes);
    tag.quote = word.quote;
    // A quoted tag name is reported but still kept as the name.
    if (word.quote != Quote::None)
        reporter.error(Finding::QuotedTagName, {tag.name});
    // A lone "=" as the tag name empties the records and ends the split.
    if (word.isEqualSign()) {
        reporter.error(Finding::MisplacedEqualSign, {tag.name});
        count_ = 0;
        return false;
    }
    return true;
}

void TagWords::splitAttributes() {
    Reporter& reporter = *reporter_;
    const std::string_view tagName = records_[0].name;
    Word word;
    bool haveWord = nextWord(&word);
    bool nameChecked = false;  // a name handed on from a missing value skips the first checks
    while (haveWord) {
        if (!nameChecked) {
            if (word.isEqualSign()) {
                reporter.error(Finding::MisplacedEqualSign, {tagName});
                return;
            }
            if (word.quote != Quote::None)
                reporter.error(Finding::QuotedAttributeName, {cut(word.text, kMaxNameBytes)});
        }
        nameChecked = false;
        WordRecord* attribute = append();
        if (!attribute) {
            // Record 0 is the tag itself, so the number of attributes allowed is kMaxRecords - 1.
            reporter.error(Finding::TooManyAttributes, {kMaxRecords - 1});
            return;
        }
        attribute->name = cut(word.text, kMaxNameBytes);

        Word after;
        const bool haveAfter = nextWord(&after);
        // For "checked disabled", checked gets AttributeWithoutValue and disabled, already read,
        // becomes the next name.
        if (!haveAfter || !after.isEqualSign()) {
            attribute->valueError = Finding::AttributeWithoutValue;
            word = after;
            haveWord = haveAfter;
            nameChecked = true;
            continue;
        }
        // Blanks after "=" are taken here, so either side counts toward the spacing error.
        const bool blanksAfter = skipBlanks();
        if ((after.blanksBefore || blanksAfter) && !rules_.allowSpacesAroundEqual)
            reporter.error(Finding::SpacesAroundEqualSign);

        Word value;
        if (!nextWord(&value)) {
            reporter.error(Finding::MissingAttributeValue, {attribute->name});
            // A "=" at the end of the tag reports the missing value, marks the value accepted and
            // ends the split.
            attribute->valueAccepted = true;
            return;
        }
        // For a==b, the second "=" ends the split with MisplacedEqualSign.
        if (value.isEqualSign()) {
            reporter.error(Finding::MisplacedEqualSign, {tagName});
            return;
        }
        attribute->hasValue = true;
        attribute->quote = value.quote;
        attribute->value = cut(value.text, kMaxValueBytes);
        haveWord = nextWord(&word);
    }
}

}  // namespace validator
