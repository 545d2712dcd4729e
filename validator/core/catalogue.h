#pragma once
// The validator's message catalogue: every error, warning and comment with its English and French
// text, the line it is reported at and the comments that come with it, plus the pieces that the
// checks compose into longer texts (range and attribute fragments, value type descriptions, name
// lists).
//
// Texts are held as Windows-1252 bytes in std::string. The validator works on the 8-bit text of
// the page, and the results file it writes is read by the editor as Windows-1252, so every text
// (page words, configuration messages, catalogue texts) is handled as bytes from end to end and
// written as is. The catalogue's own data are kept in UTF-8 source and converted once, on first use.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace validator {

enum class Language { English = 0, French = 1 };

// The Language option: 1 is French, every other value English.
inline Language languageFromOption(int value) {
    return value == 1 ? Language::French : Language::English;
}

enum class FindingKind { Error, Warning, Comment };

// Which line a finding carries.
enum class LineRule {
    CurrentLine,  // the line the scanner was on
    TagLine,      // the line of the "<" of the tag being checked
    ByteLine,     // the line holding the high byte
    OpenTagLine,  // the line where the unclosed tag was opened
    None,         // comments carry no line
};

struct CatalogueEntry {
    int number;
    FindingKind kind;
    LineRule line;
    // The comments recorded with this finding, in order; 0 ends the list.
    std::array<int, 2> hints;
    // The kinds of the arguments in the order the texts take them: 's' a text, 'd' a number.
    std::string arguments;
    std::string english;  // Windows-1252
    std::string french;   // Windows-1252

    const std::string& text(Language language) const {
        return language == Language::French ? french : english;
    }
    int hintCount() const { return hints[0] == 0 ? 0 : hints[1] == 0 ? 1 : 2; }
};

// Every entry, ascending by number.
std::span<const CatalogueEntry> catalogueEntries();
// Nothing for a number that is not in the catalogue.
const CatalogueEntry* catalogueEntry(int number);

// The catalogue text of a number in a language; empty for an unknown number.
const std::string& catalogueText(int number, Language language);

// Error 53 has a second text, used when strict comments are off.
const std::string& nonStrictError53Text(Language language);

// Text fragments appended to errors 67, 85 and 86; each begins with a space.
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

// How a built-in value type (codes 1 to 20) is described in error 86; empty for the types that
// are never listed and for unknown codes.
const std::string& valueTypeDescription(int builtinCode, Language language);

// Names joined for a text: "a", "a and b", "a, b, and c" (French "et"/"ou").
enum class Conjunction { And, Or };
std::string joinNames(std::span<const std::string> names, Conjunction conjunction, Language language);

// The box shown once per process when the configuration names a value type this program lacks.
const std::string& newerConfigurationCaption(Language language);
const std::string& newerConfigurationText(Language language);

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
std::string findingText(int number, Language language, std::initializer_list<TextArg> args = {});

}  // namespace validator
