#include "tagwords.h"

#include <optional>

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

constexpr std::size_t kLongestNameBeforeEqual = 512;

// What ends an unquoted word, or must be looked at inside one.
constexpr ByteSet kWordEnds(" \t='\"");

struct Word {
    std::string_view text;  // a quoted word without its quotes
    Quote quote = Quote::None;
    bool blanksBefore = false;
    bool isEqualSign() const { return quote == Quote::None && text == "="; }
};

// Cuts a tag's text into words: runs of blanks separate words; "=" is a word alone; a quoted
// string is a word; any other run goes up to a blank or "=".
class Tokenizer {
public:
    Tokenizer(std::string_view text, Reporter& reporter) : text_(text), reporter_(reporter) {}

    // Skips blanks; says whether there were any.
    bool skipBlanks() {
        const std::size_t from = pos_;
        while (pos_ < text_.size() && isBlank(text_[pos_])) ++pos_;
        return pos_ > from;
    }

    std::optional<Word> next() {
        Word word;
        word.blanksBefore = skipBlanks();
        if (dropped_ || pos_ >= text_.size())
            return std::nullopt;
        const char c = text_[pos_];
        if (c == '=') {
            word.text = text_.substr(pos_++, 1);
            return word;
        }
        if (isQuote(c)) {
            const std::size_t close = text_.find(c, pos_ + 1);
            if (close == std::string_view::npos) {
                reporter_.error(Finding::MissingQuote);
                dropped_ = true;
                return std::nullopt;
            }
            word.text = text_.substr(pos_ + 1, close - pos_ - 1);
            word.quote = c == '\'' ? Quote::Single : Quote::Double;
            pos_ = close + 1;
            if (pos_ < text_.size() && !isBlank(text_[pos_]))
                reporter_.error(Finding::TextAfterQuotedString);
            return word;
        }
        const std::size_t start = pos_;
        for (;;) {
            while (pos_ < text_.size() && !kWordEnds.contains(text_[pos_])) ++pos_;
            if (pos_ >= text_.size() || !isQuote(text_[pos_]))
                break;
            reporter_.error(Finding::QuoteInWord);  // a quote inside an unquoted word belongs to it
            ++pos_;
        }
        if (pos_ < text_.size() && text_[pos_] == '=' && pos_ - start >= kLongestNameBeforeEqual) {
            reporter_.error(Finding::AttributeNameTooLong);
            dropped_ = true;
            return std::nullopt;
        }
        word.text = text_.substr(start, pos_ - start);
        return word;
    }

private:
    std::string_view text_;
    Reporter& reporter_;
    std::size_t pos_ = 0;
    bool dropped_ = false;
};

void assignCut(std::string& to, std::string_view from, std::size_t limit) {
    to.assign(from.substr(0, limit));
}

}  // namespace

void WordRecord::reset() {
    name.clear();
    value.clear();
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

void TagWords::split(std::string_view text, const SplitRules& rules, Reporter& reporter,
                     const std::function<bool(const WordRecord& tagName)>& afterName) {
    count_ = 0;
    Tokenizer words(text, reporter);

    std::optional<Word> word = words.next();
    if (!word)
        return;
    WordRecord& tag = *append();
    assignCut(tag.name, word->text, kMaxNameBytes);
    tag.quote = word->quote;
    if (word->quote != Quote::None)
        reporter.error(Finding::QuotedTagName, {tag.name});
    if (word->isEqualSign()) {
        reporter.error(Finding::MisplacedEqualSign, {tag.name});
        count_ = 0;
        return;
    }
    if (afterName && afterName(tag))
        return;

    word = words.next();
    bool nameChecked = false;  // a name handed on from a missing value skips the first checks
    for (;;) {
        if (!word)
            return;
        if (!nameChecked) {
            if (word->isEqualSign()) {
                reporter.error(Finding::MisplacedEqualSign, {tag.name});
                return;
            }
            if (word->quote != Quote::None)
                reporter.error(Finding::QuotedAttributeName,
                               {std::string(word->text.substr(0, kMaxNameBytes))});
        }
        nameChecked = false;
        WordRecord* attribute = append();
        if (!attribute) {
            reporter.error(Finding::TooManyAttributes, {kMaxRecords - 1});
            return;
        }
        assignCut(attribute->name, word->text, kMaxNameBytes);

        std::optional<Word> after = words.next();
        if (!after || !after->isEqualSign()) {
            attribute->valueError = Finding::AttributeWithoutValue;
            word = after;
            nameChecked = true;
            continue;
        }
        const bool blanksAfter = words.skipBlanks();
        if ((after->blanksBefore || blanksAfter) && !rules.allowSpacesAroundEqual)
            reporter.error(Finding::SpacesAroundEqualSign);

        std::optional<Word> value = words.next();
        if (!value) {
            reporter.error(Finding::MissingAttributeValue, {attribute->name});
            attribute->valueAccepted = true;
            return;
        }
        if (value->isEqualSign()) {
            reporter.error(Finding::MisplacedEqualSign, {tag.name});
            return;
        }
        attribute->hasValue = true;
        attribute->quote = value->quote;
        assignCut(attribute->value, value->text, kMaxValueBytes);
        word = words.next();
    }
}

}  // namespace validator
