#pragma once
// The validator's message catalogue: every error, warning and comment with its English and French
// text, the line it is reported at and the comments that come with it, plus the pieces that the
// checks compose into longer texts (range and attribute fragments, value type descriptions, name
// lists).
//
// Texts are held as Windows-1252 bytes in std::string. The validator works on the 8-bit text of
// the page, and the results file it writes is read by the editor as Windows-1252, so every text
// (page words, configuration messages, catalogue texts) is handled as bytes from end to end and
// written as is. The catalogue's own data are kept in UTF-8 source and each text is converted on
// first use.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace validator {

enum class Language { English = 0, French = 1 };

// The Language option: 1 is French, every other value English.
inline Language languageFromOption(int value) {
    return value == 1 ? Language::French : Language::English;
}

enum class FindingKind { Error, Warning, Comment };

// Every finding a check can make, named after what it means; its value is its number in the
// catalogue.
enum class Finding : int {
    // Errors.
    TooManyErrors = 50,
    LessThanInTag = 52,  // a "<" where the ">" of a tag was awaited
    EndInTag = 53,       // the page ends inside a tag, comment or block
    StrayGreaterThan = 54,
    QuotedTagName = 55,
    MissingQuote = 56,
    TextAfterQuotedString = 57,
    AttributeNameTooLong = 58,
    QuotedAttributeName = 59,
    MissingAttributeValue = 60,  // "=" with nothing after it
    SpacesAroundEqualSign = 61,
    LineEndInQuote = 62,
    QuoteInWord = 63,
    TooManyAttributes = 64,
    UnknownTag = 65,
    InactiveTag = 66,
    TagOutOfRange = 67,
    OutOfMemory = 68,
    UnclosedTag = 69,
    SpacesAfterLessThan = 71,
    ClosingTagWithExtraText = 72,
    SpacesAfterSlash = 73,
    NestingError = 74,
    ClosingTagNeverOpened = 75,
    SpacesBeforeGreaterThan = 76,
    MisplacedEqualSign = 77,
    ClosingTagNotAllowed = 78,
    MissingRequiredAttribute = 79,
    InactiveAttribute = 81,
    ValueNotInDoubleQuotes = 82,
    ValueInQuotes = 83,
    ValueCaseDiffers = 84,
    InvalidAttribute = 85,
    InvalidValue = 86,
    LooseComment = 87,  // a comment that is not "<!-- ... -->"
    MissingClosingTagName = 88,
    AttributeWithoutValue = 89,
    TooManyWarnings = 90,
    EndWhileIgnoring = 91,  // the closing tag that ends ignoring never came
    EndInQuote = 92,
    HighByte = 93,
    QuoteInText = 94,
    EntityWithoutSemicolon = 95,
    UnknownEntity = 96,
    InactiveEntity = 97,
    ExtraPrologue = 98,
    ValueNotInSingleQuotes = 300,
    ValueInSingleQuotes = 301,
    ValueNotQuoted = 302,
    EntityCaseDiffers = 303,
    EmptyTag = 304,
    // Warnings.
    ClosingRulesDiffer = 100,  // entries of one tag name disagree on its closing tag
    UndefinedCategory = 101,
    GreaterThanInComment = 102,
    RepeatedAttribute = 103,
    LessThanInComment = 104,
    IgnoreRulesDiffer = 105,  // entries of one tag name disagree on ignoring up to its closing tag
    EntityInUndefinedCategory = 106,
    MissingAdvisedAttribute = 107,
    TagWithoutAttributes = 108,
    // Comments: the options that would silence a finding, and what the check did to a tag.
    NestingHint = 200,
    MultiLineQuotesHint = 201,
    SpacesAroundEqualSignHint = 202,
    StrictCommentsHint = 203,
    UnclosedQuoteHint = 205,
    HighBytesHint = 206,
    AmpersandHint = 207,
    CommentWarningsHint = 208,
    QuotesInTextHint = 209,
    ErrorLimitHint = 210,
    WarningLimitHint = 211,
    ServerBlocksCollapsed = 212,
    HexadecimalEntitiesHint = 213,
    UnicodeEntitiesHint = 214,
    MissingAttributeWarningsHint = 215,
    FirstTagInContainer = 216,
    QuoteRequirementsHint = 218,
    QuotesEquivalentHint = 219,
    ProcessingBlocksCollapsed = 220,
    SpacesInTagsHint = 221,
    FirstTagAnywhereHint = 222,
    MacrosCollapsed = 224,
};

// Which line a finding carries.
enum class LineRule {
    CurrentLine,  // the line the scanner was on
    TagLine,      // the line of the "<" of the tag being checked
    ByteLine,     // the line holding the high byte
    OpenTagLine,  // the line where the unclosed tag was opened
    None,         // comments carry no line
};

// How often a check gives a finding.
enum class Repeat {
    Always,
    OncePerName,   // once for each name it concerns (a tag, an attribute, an entity)
    OncePerCheck,  // the comments
};

// A catalogue text: UTF-8 in the source, Windows-1252 once first asked for. The check program
// starts once per page and uses a handful of the texts, so only those are converted.
class CatalogueText {
public:
    explicit CatalogueText(const char* utf8 = "") : utf8_(utf8) {}
    const std::string& bytes() const;  // Windows-1252

private:
    const char* utf8_;
    mutable std::string bytes_;
    mutable bool converted_ = false;
};

struct CatalogueEntry {
    Finding finding;
    FindingKind kind;
    LineRule line;
    Repeat repeat;
    // The comments recorded with this finding, in order.
    std::span<const Finding> hints;
    // The kinds of the arguments in the order the texts take them: 's' a text, 'd' a number.
    std::string_view arguments;
    CatalogueText englishText, frenchText;

    int number() const { return static_cast<int>(finding); }
    // Windows-1252.
    const std::string& english() const { return englishText.bytes(); }
    const std::string& french() const { return frenchText.bytes(); }
    const std::string& text(Language language) const {
        return language == Language::French ? french() : english();
    }
};

// Every entry, ascending by number.
std::span<const CatalogueEntry> catalogueEntries();
// The entry of a finding; nothing for a number that is not in the catalogue.
const CatalogueEntry* catalogueEntry(Finding finding);

// The catalogue text of a finding in a language; empty for a number not in the catalogue.
const std::string& catalogueText(Finding finding, Language language);

// The page ending inside a tag has a second text, used when strict comments are off.
const std::string& nonStrictEndInTagText(Language language);

// Text fragments appended to TagOutOfRange, InvalidAttribute and InvalidValue; each begins with a
// space.
enum class Fragment {
    ValidRange,
    InvalidRange,
    InInvalidRange,
    NotInValidRange,
    NoAttributes,
    OneAttribute,
    SeveralAttributes,
    OneValue,
    SeveralValues,
};
const std::string& fragmentText(Fragment fragment, Language language);

// How a built-in value type (codes 1 to 20) is described in InvalidValue; empty for the types that
// are never listed and for unknown codes.
const std::string& valueTypeDescription(int builtinCode, Language language);

// Names joined for a text: "a", "a and b", "a, b, and c" (French "et"/"ou").
enum class Conjunction { And, Or };
std::string joinNames(std::span<const std::string> names, Conjunction conjunction, Language language);

// One argument of a text: bytes for "%s", a number for "%d".
class TextArg {
public:
    TextArg(std::string_view text) : text_(text), isNumber_(false) {}
    TextArg(const char* text) : text_(text), isNumber_(false) {}
    TextArg(const std::string& text) : text_(text), isNumber_(false) {}
    template <typename Int, typename = std::enable_if_t<std::is_integral_v<Int>>>
    TextArg(Int number) : number_(static_cast<std::int64_t>(number)), isNumber_(true) {}

    // The argument as text, whichever placeholder takes it.
    std::string toText() const;

private:
    std::string_view text_;
    std::int64_t number_ = 0;
    bool isNumber_;
};

// Fills "%s" and "%d" from left to right, working on bytes: every other "%" stays as written, an
// argument is never read as a pattern itself, and a placeholder without an argument becomes empty.
std::string formatText(std::string_view pattern, std::initializer_list<TextArg> args);

// The bilingual filter: a text whose first token is "{" holds pairs such as
// {ENGLISH: "text" FRENCH: "texte"} and gives the string of its language (an empty French string
// falls back to the English one); any other text is returned whole.
std::string bilingualFilter(std::string_view text, Language language);

// The finished text of a catalogue finding: its text in the language, arguments filled, passed
// through the bilingual filter.
std::string findingText(Finding finding, Language language, std::initializer_list<TextArg> args = {});

}  // namespace validator
