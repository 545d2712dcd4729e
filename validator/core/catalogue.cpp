/*
 * Holds the message catalogue, built once from the raw bilingual tables, and gives out texts by
 * finding, fragment or value-type code in English or French. Each text is converted from UTF-8 to
 * Windows-1252 on first use and kept. findingText strings the steps together. It takes the entry's
 * text for the language, fills its %s and %d with formatText, and then runs bilingualFilter. That
 * filter picks one language out of a text written as {ENGLISH:"..." FRENCH:"..."}.
 */
#include "catalogue.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/cp1252.h"

namespace validator {

namespace {

// The texts as they stand in the source (UTF-8).
struct RawEntry {
    Finding finding;
    FindingKind kind;
    LineRule line;
    Repeat repeat;
    // The hints used are the first ones up to the count of non-empty slots, so the empty slots
    // must follow the real hints.
    std::array<Finding, 2> hints;  // Finding{} where there is none
    const char* arguments;
    const char* english;
    const char* french;
};
struct RawFragment {
    Fragment fragment;
    const char* english;
    const char* french;
};
struct RawValueType {
    int code;
    const char* english;
    const char* french;
};
struct RawPair {
    const char* english;
    const char* french;
};

#include "catalogue_texts.inc"

// The fragment array holds SeveralValues and everything before it. byNumber is sized by EmptyTag's
// number.
constexpr int kFragmentCount = static_cast<int>(Fragment::SeveralValues) + 1;
constexpr int kHighestValueType = 20;
constexpr int kHighestNumber = static_cast<int>(Finding::EmptyTag);

using Bilingual = std::array<CatalogueText, 2>;

Bilingual bilingual(const char* english, const char* french) {
    return {CatalogueText(english), CatalogueText(french)};
}

struct Catalogue {
    std::vector<CatalogueEntry> entries;  // ascending by number
    std::array<Bilingual, kFragmentCount> fragments;
    std::array<Bilingual, kHighestValueType + 1> valueTypes;  // by code; empty when not listed
    // These pointers point into entries. The reserve in the constructor keeps them valid, since
    // entries never grows past the number of raw entries.
    std::array<const CatalogueEntry*, kHighestNumber + 1> byNumber{};
    Bilingual nonStrictEndInTag;
    std::string empty;

    Catalogue() {
        // Made at every start of the check program: placed by number rather than sorted.
        std::array<const RawEntry*, kHighestNumber + 1> rawByNumber{};
        // A raw entry that repeats a number replaces the earlier one. Walking rawByNumber by index
        // then leaves entries in ascending order, and numbers without an entry stay null in
        // byNumber.
        for (const RawEntry& raw : kRawEntries) rawByNumber[std::size_t(raw.finding)] = &raw;
        entries.reserve(std::size(kRawEntries));
        for (const RawEntry* raw : rawByNumber) {
            if (!raw)
                continue;
            const std::size_t hintCount = std::size_t(std::count_if(
                raw->hints.begin(), raw->hints.end(), [](Finding hint) { return hint != Finding{}; }));
            entries.push_back({raw->finding, raw->kind, raw->line, raw->repeat,
                               std::span<const Finding>(raw->hints.data(), hintCount), raw->arguments,
                               CatalogueText(raw->english), CatalogueText(raw->french)});
            byNumber[std::size_t(raw->finding)] = &entries.back();
        }
        for (const RawFragment& raw : kRawFragments)
            fragments[static_cast<int>(raw.fragment)] = bilingual(raw.english, raw.french);
        for (const RawValueType& raw : kRawValueTypes)
            valueTypes[raw.code] = bilingual(raw.english, raw.french);
        nonStrictEndInTag = bilingual(kRawNonStrictEndInTag.english, kRawNonStrictEndInTag.french);
    }
};

const Catalogue& catalogue() {
    // Built on the first call, under C++11's once-only initialization of function-local statics.
    static const Catalogue instance;
    return instance;
}

const std::string& pick(const Bilingual& texts, Language language) {
    // Index 0 is English and 1 is French; any language other than French gets English.
    return texts[language == Language::French ? 1 : 0].bytes();
}

// The bilingual filter's reader: one token at a time over the bytes of a text.
class TokenReader {
public:
    explicit TokenReader(std::string_view text) : text_(text) {}

    void skipBlanks() {
        while (pos_ < text_.size() && isBlank(text_[pos_])) ++pos_;
    }
    bool atEnd() const { return pos_ >= text_.size(); }
    // At the end, peek returns '\0', so the callers' tests for ':', '"' or '{' fail there without
    // a bounds check.
    char peek() const { return atEnd() ? '\0' : text_[pos_]; }
    void advance() { ++pos_; }

    // A letter, then letters, digits or "_". Empty when no word starts here.
    std::string_view readWord() {
        if (atEnd() || !isLetter(text_[pos_]))
            return {};
        const size_t start = pos_++;
        while (pos_ < text_.size() && (isLetter(text_[pos_]) || isDigit(text_[pos_]) || text_[pos_] == '_'))
            ++pos_;
        return text_.substr(start, pos_ - start);
    }

    // The content of a quoted string, the reader standing on its opening quote. A backslash takes
    // the next byte into the string and stays there itself. An unclosed string runs to the end.
    std::string_view readQuoted() {
        const size_t start = ++pos_;
        while (pos_ < text_.size() && text_[pos_] != '"') pos_ += text_[pos_] == '\\' ? 2 : 1;
        const size_t end = std::min(pos_, text_.size());
        pos_ = end + 1;
        return text_.substr(start, end - start);
    }

private:
    static bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
    static bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
    static bool isDigit(char c) { return c >= '0' && c <= '9'; }

    std::string_view text_;
    size_t pos_ = 0;
};

bool sameWord(std::string_view word, std::string_view expected) {
    // Bit 0x20 is cleared in each byte of word only, so "english" and "English" both match
    // "ENGLISH". The lengths must be equal too.
    return std::equal(word.begin(), word.end(), expected.begin(), expected.end(),
                      [](char a, char b) { return (a & ~0x20) == b; });
}

}  // namespace

const std::string& CatalogueText::bytes() const {
    if (!converted_) {
        // Every catalogue text fits Windows-1252 (the catalogue test holds that); should one not,
        // its UTF-8 form is kept rather than losing characters.
        if (!platform::utf8ToWindows1252(utf8_, &bytes_))
            bytes_ = utf8_;
        converted_ = true;
    }
    return bytes_;
}

std::span<const CatalogueEntry> catalogueEntries() {
    return catalogue().entries;
}

const CatalogueEntry* catalogueEntry(Finding finding) {
    const int number = static_cast<int>(finding);
    // A number out of range, or one in range with no entry, gives null; catalogueText then returns
    // the shared empty string.
    return number >= 0 && number <= kHighestNumber ? catalogue().byNumber[std::size_t(number)] : nullptr;
}

const std::string& catalogueText(Finding finding, Language language) {
    const CatalogueEntry* entry = catalogueEntry(finding);
    return entry ? entry->text(language) : catalogue().empty;
}

const std::string& nonStrictEndInTagText(Language language) {
    return pick(catalogue().nonStrictEndInTag, language);
}

const std::string& fragmentText(Fragment fragment, Language language) {
    return pick(catalogue().fragments[static_cast<int>(fragment)], language);
}

const std::string& valueTypeDescription(int builtinCode, Language language) {
    // A code outside 0 to 20, or one not listed in the tables, gives an empty text.
    if (builtinCode < 0 || builtinCode > kHighestValueType)
        return catalogue().empty;
    return pick(catalogue().valueTypes[builtinCode], language);
}

std::string joinNames(std::span<const std::string> names, Conjunction conjunction, Language language) {
    const bool french = language == Language::French;
    // One name stays as it is, and two become "a and b". Three become "a, b, and c", with a comma
    // before the last word, and French is built the same way ("a, b, et c").
    const std::string word =
        conjunction == Conjunction::And ? (french ? "et" : "and") : (french ? "ou" : "or");
    std::string joined;
    for (size_t i = 0; i < names.size(); ++i) {
        if (i > 0) {
            const bool last = i + 1 == names.size();
            if (!last)
                joined += ", ";
            else if (names.size() == 2)
                joined += " " + word + " ";
            else
                joined += ", " + word + " ";
        }
        joined += names[i];
    }
    return joined;
}

std::string TextArg::toText() const {
    return isNumber_ ? std::to_string(number_) : std::string(text_);
}

std::string formatText(std::string_view pattern, std::initializer_list<TextArg> args) {
    std::string out;
    out.reserve(pattern.size() + 64);
    auto next = args.begin();
    for (size_t i = 0; i < pattern.size(); ++i) {
        const bool placeholder =
            pattern[i] == '%' && i + 1 < pattern.size() && (pattern[i + 1] == 's' || pattern[i + 1] == 'd');
        if (!placeholder) {
            out += pattern[i];
            continue;
        }
        if (next != args.end())
            out += (next++)->toText();
        ++i;
    }
    return out;
}

std::string bilingualFilter(std::string_view text, Language language) {
    TokenReader reader(text);
    reader.skipBlanks();
    // A text that does not begin with "{" after blanks is returned unchanged.
    if (reader.peek() != '{')
        return std::string(text);
    reader.advance();

    std::optional<std::string_view> english, french;
    // Pairs of a word, ":" and a quoted string, up to "}"; anything else ends the reading.
    for (;;) {
        reader.skipBlanks();
        const std::string_view word = reader.readWord();
        // A "}" or anything malformed ends the loop, keeping the pairs read so far.
        if (word.empty())
            break;
        reader.skipBlanks();
        if (reader.peek() != ':')
            break;
        reader.advance();
        reader.skipBlanks();
        if (reader.peek() != '"')
            break;
        const std::string_view string = reader.readQuoted();
        // Only the first ENGLISH and the first FRENCH count. The strings of other words are read
        // and then ignored.
        if (sameWord(word, "ENGLISH") && !english)
            english = string;
        else if (sameWord(word, "FRENCH") && !french)
            french = string;
    }

    // A text without either language is kept whole rather than lost; a missing language falls
    // back to the other one.
    if (language == Language::French && french && (!french->empty() || !english))
        return std::string(*french);
    if (english)
        return std::string(*english);
    if (french)
        return std::string(*french);
    return std::string(text);
}

std::string findingText(Finding finding, Language language, std::initializer_list<TextArg> args) {
    return bilingualFilter(formatText(catalogueText(finding, language), args), language);
}

}  // namespace validator
