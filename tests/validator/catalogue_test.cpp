// The message catalogue: every finding in both languages, the bytes it produces, the pieces the
// checks compose, and the bilingual filter.
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "platform/textcodec.h"
#include "validator/core/catalogue.h"

using namespace validator;

namespace {

// Both languages, for the loops that check one property in each.
const Language kBoth[] = {Language::English, Language::French};

// The placeholders of a text in order: "s" and "d".
std::string placeholders(const std::string& text) {
    // Collects the letter of each %s or %d in order, so "%s at line %d" gives "sd", to compare
    // with an entry's arguments string.
    std::string kinds;
    static const std::regex placeholder("%([sd])");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator();
         ++it)
        kinds += (*it)[1].str();
    return kinds;
}

// The range of a finding's number decides its kind: 200 to 299 are comments, 100 to 199 are
// warnings, and anything else, such as 50 to 98 or 300 to 304, is an error.
FindingKind kindOfNumber(int number) {
    if (number >= 200 && number < 300)
        return FindingKind::Comment;
    if (number >= 100 && number < 200)
        return FindingKind::Warning;
    return FindingKind::Error;
}

TEST(Catalogue, EveryNumberHasBothTextsWithTheSameArguments) {
    std::set<int> expected;
    for (int n = 50; n <= 98; ++n) expected.insert(n);
    // The gaps in the numbering must stay gaps: 51, 70 and 80 here, and 204, 217 and 223 below,
    // have no entry.
    for (int n : {51, 70, 80}) expected.erase(n);
    for (int n = 300; n <= 304; ++n) expected.insert(n);
    for (int n = 100; n <= 108; ++n) expected.insert(n);
    for (int n = 200; n <= 224; ++n) expected.insert(n);
    for (int n : {204, 217, 223}) expected.erase(n);

    std::set<int> found;
    // Numbers must rise strictly, so catalogueEntries() is sorted and holds no number twice.
    int previous = 0;
    for (const CatalogueEntry& entry : catalogueEntries()) {
        SCOPED_TRACE(entry.number());
        EXPECT_GT(entry.number(), previous);
        previous = entry.number();
        found.insert(entry.number());
        // Looking an entry up by its finding must give back this very object in the table.
        EXPECT_EQ(catalogueEntry(entry.finding), &entry);
        EXPECT_FALSE(entry.english().empty());
        EXPECT_FALSE(entry.french().empty());
        EXPECT_NE(entry.english(), entry.french());
        // Both texts must take the same kinds of arguments in the same order that the entry
        // declares.
        EXPECT_EQ(placeholders(entry.english()), entry.arguments);
        EXPECT_EQ(placeholders(entry.french()), entry.arguments);
        EXPECT_EQ(entry.kind, kindOfNumber(entry.number()));
        // Exactly the comments, and nothing else, have no line rule.
        EXPECT_EQ(entry.kind == FindingKind::Comment, entry.line == LineRule::None);
        // Comments are given once per check each; only warnings about a name are given once per name.
        EXPECT_EQ(entry.kind == FindingKind::Comment, entry.repeat == Repeat::OncePerCheck);
        if (entry.repeat == Repeat::OncePerName) {
            EXPECT_EQ(entry.kind, FindingKind::Warning);
        }
        // Hints point only at comments, and comments carry no hints, so a hint never leads on to
        // another hint.
        for (const Finding hint : entry.hints) {
            ASSERT_NE(catalogueEntry(hint), nullptr) << "hint " << int(hint);
            EXPECT_EQ(catalogueEntry(hint)->kind, FindingKind::Comment);
        }
        if (entry.kind == FindingKind::Comment) {
            EXPECT_TRUE(entry.hints.empty());
        }
    }
    EXPECT_EQ(found, expected);
    // A number in a gap and one beyond the table both find no entry, and the text asked for either
    // one is empty.
    EXPECT_EQ(catalogueEntry(Finding(51)), nullptr);
    EXPECT_EQ(catalogueEntry(Finding(999)), nullptr);
    EXPECT_TRUE(catalogueText(Finding(999), Language::French).empty());
}

TEST(Catalogue, NumbersLineRulesRepeatsAndHints) {
    struct Case {
        Finding finding;
        int number;
        LineRule line;
        Repeat repeat;
        std::vector<Finding> hints;
    };
    // One finding is checked for each line rule and repeat kind, with entries that have no hint,
    // one hint and two hints in their declared order.
    const Case cases[] = {
        {Finding::TooManyErrors, 50, LineRule::CurrentLine, Repeat::Always, {Finding::ErrorLimitHint}},
        {Finding::QuotedTagName, 55, LineRule::TagLine, Repeat::Always, {}},
        {Finding::UnknownTag, 65, LineRule::TagLine, Repeat::Always, {}},
        {Finding::UnclosedTag, 69, LineRule::OpenTagLine, Repeat::Always, {}},
        {Finding::NestingError, 74, LineRule::TagLine, Repeat::Always, {Finding::NestingHint}},
        {Finding::HighByte, 93, LineRule::ByteLine, Repeat::Always, {Finding::HighBytesHint}},
        {Finding::ValueInSingleQuotes,
         301,
         LineRule::TagLine,
         Repeat::Always,
         {Finding::QuoteRequirementsHint, Finding::QuotesEquivalentHint}},
        {Finding::ClosingRulesDiffer, 100, LineRule::TagLine, Repeat::OncePerName, {}},
        {Finding::UndefinedCategory, 101, LineRule::TagLine, Repeat::OncePerName, {}},
        {Finding::RepeatedAttribute, 103, LineRule::TagLine, Repeat::Always, {}},
        {Finding::IgnoreRulesDiffer, 105, LineRule::TagLine, Repeat::OncePerName, {}},
        {Finding::EntityInUndefinedCategory, 106, LineRule::CurrentLine, Repeat::OncePerName, {}},
        {Finding::MissingAdvisedAttribute,
         107,
         LineRule::TagLine,
         Repeat::Always,
         {Finding::MissingAttributeWarningsHint}},
        {Finding::FirstTagInContainer, 216, LineRule::None, Repeat::OncePerCheck, {}},
    };
    for (const Case& c : cases) {
        const CatalogueEntry* entry = catalogueEntry(c.finding);
        ASSERT_NE(entry, nullptr) << c.number;
        EXPECT_EQ(entry->number(), c.number);
        EXPECT_EQ(entry->line, c.line) << c.number;
        EXPECT_EQ(entry->repeat, c.repeat) << c.number;
        // The hints are compared as vectors, so their order counts.
        EXPECT_EQ(std::vector<Finding>(entry->hints.begin(), entry->hints.end()), c.hints) << c.number;
    }
}

TEST(Catalogue, FrenchTextsComeOutInWindows1252) {
    EXPECT_EQ(findingText(Finding::NestingError, Language::French, {"TABLE", "TR", 12}),
              "La balise fermante de \"TABLE\" a \xE9t\xE9 trouv\xE9"
              "e, mais elle devrait \xEAtre pr\xE9\x63\xE9\x64\xE9"
              "e par la balise fermante de \"TR\" qui a \xE9t\xE9 ouverte \xE0 la ligne 12.");
    for (const CatalogueEntry& entry : catalogueEntries()) {
        const QByteArray french = QByteArray::fromStdString(entry.french());
        // A French text counts as accented when any byte has its high bit set, and such a text
        // must not pass as UTF-8.
        const bool accented =
            std::any_of(entry.french().begin(), entry.french().end(), [](char c) { return c & 0x80; });
        if (accented) {
            EXPECT_FALSE(platform::isValidUtf8(french)) << entry.number();
        }
        // Decoding as Windows-1252 and encoding back must give the same bytes, so every French
        // text fits that code page.
        EXPECT_EQ(
            platform::encodeText(platform::decodeWindows1252(french), platform::TextEncoding::Windows1252),
            french);
    }
}

TEST(Catalogue, ExactTextsWithTheirArguments) {
    // The count 2 goes through %d, between the two %s names.
    EXPECT_EQ(findingText(Finding::RepeatedAttribute, Language::English, {"ALT", 2, "IMG"}),
              "The attribute \"ALT\" appears 2 times in the tag name \"IMG\".");
    EXPECT_EQ(findingText(Finding::FirstTagInContainer, Language::English, {"TR", "TR"}),
              "The first tag name in the document was out of range. The document has been validated with the "
              "assumption that you are validating a block of HTML that belongs in a <TR> ... </TR> section.");
    EXPECT_EQ(findingText(Finding::TooManyAttributes, Language::English, {49}),
              "Too many attributes! Cannot check past first 49 attributes.");
    // AttributeNameTooLong ends with one space in both languages.
    EXPECT_EQ(findingText(Finding::AttributeNameTooLong, Language::English),
              "Unusual error; attribute name too long. ");
    EXPECT_EQ(findingText(Finding::AttributeNameTooLong, Language::French),
              "Erreur inhabituelle; le nom de l'attribut est trop long. ");
    // Spacing inside texts is kept as it is.
    EXPECT_NE(catalogueText(Finding::AmpersandHint, Language::French).find("Si  vous"), std::string::npos);
    EXPECT_NE(catalogueText(Finding::ServerBlocksCollapsed, Language::English).find("<% ... %>"),
              std::string::npos);
}

TEST(Catalogue, ALanguageOtherThanFrenchIsEnglish) {
    // Option 1 is French, and any other value, including negatives and larger numbers, falls back
    // to English with the same English text.
    EXPECT_EQ(languageFromOption(1), Language::French);
    for (int value : {0, 2, -1, 7}) {
        EXPECT_EQ(languageFromOption(value), Language::English);
        EXPECT_EQ(findingText(Finding::UnknownTag, languageFromOption(value), {"BLINK"}),
                  "The tag name \"BLINK\" is not in the HTML Configuration.");
    }
}

TEST(Catalogue, EndInTagWithoutStrictCommentsLeavesOutTheCommentEnd) {
    for (Language language : kBoth) {
        std::string strict = catalogueText(Finding::EndInTag, language);
        // The strict text must contain "'-->', ". The non-strict text is the strict one with those
        // 7 characters removed: quote, two hyphens, greater-than, quote, comma and space.
        const size_t at = strict.find("'-->', ");
        ASSERT_NE(at, std::string::npos);
        EXPECT_EQ(nonStrictEndInTagText(language), strict.erase(at, 7));
    }
}

TEST(Catalogue, ComposedErrorsAreBuiltFromTheirPieces) {
    // An invalid-value error is the finding text, then a fragment that starts with a space, then a
    // value description or a joined list of names, then a full stop.
    const std::string en = findingText(Finding::InvalidValue, Language::English, {"SIZE", "-3"}) +
                           fragmentText(Fragment::OneValue, Language::English) +
                           valueTypeDescription(1, Language::English) + ".";
    EXPECT_EQ(en,
              "The attribute \"SIZE\" has an invalid attribute value \"-3\". This attribute must have the "
              "following "
              "value: a positive integer.");
    const std::vector<std::string> names = {"\"LEFT\"", "\"RIGHT\"", "a percent"};
    const std::string fr = findingText(Finding::InvalidValue, Language::French, {"ALIGN", "top"}) +
                           fragmentText(Fragment::SeveralValues, Language::French) +
                           joinNames(names, Conjunction::Or, Language::French) + ".";
    EXPECT_EQ(fr,
              "L'attribut \"ALIGN\" a une valeur invalide \"top\". Cet attribut doit avoir l'une des valeurs "
              "suivantes: \"LEFT\", \"RIGHT\", ou a percent.");

    // Fragments run from 0 up to SeveralValues. Each must be longer than one character and start
    // with a space, because it is appended straight after the sentence before it.
    for (int f = 0; f <= static_cast<int>(Fragment::SeveralValues); ++f)
        for (Language language : kBoth) {
            const std::string& text = fragmentText(static_cast<Fragment>(f), language);
            ASSERT_GT(text.size(), 1u);
            EXPECT_EQ(text[0], ' ');
        }
    EXPECT_EQ(valueTypeDescription(3, Language::French), "0 (z\xE9ro)");
    // Value type codes 1 to 20 have a description in both languages except 9, 16 and 17; codes
    // outside that range give an empty string.
    for (int code = 1; code <= 20; ++code) {
        const bool listed = code != 9 && code != 16 && code != 17;
        for (Language language : kBoth)
            EXPECT_EQ(!valueTypeDescription(code, language).empty(), listed) << code;
    }
    for (int code : {-1, 0, 21, 1000}) EXPECT_TRUE(valueTypeDescription(code, Language::English).empty());
}

TEST(Catalogue, NamesAreJoinedInEitherLanguage) {
    struct Case {
        std::vector<std::string> names;
        Conjunction conjunction;
        Language language;
        std::string joined;
    };
    // Joining rules: no names gives an empty string, and one name stands alone. Two names take the
    // conjunction without a comma, and three or more take commas with one before the conjunction
    // too.
    const Case cases[] = {
        {{}, Conjunction::And, Language::English, ""},
        {{"TD"}, Conjunction::And, Language::English, "TD"},
        {{"TD", "TH"}, Conjunction::And, Language::English, "TD and TH"},
        {{"TD", "TH"}, Conjunction::Or, Language::French, "TD ou TH"},
        {{"UL", "OL", "DIR"}, Conjunction::And, Language::French, "UL, OL, et DIR"},
        {{"UL", "OL", "DIR", "MENU"}, Conjunction::Or, Language::English, "UL, OL, DIR, or MENU"},
    };
    for (const Case& c : cases) EXPECT_EQ(joinNames(c.names, c.conjunction, c.language), c.joined);
}

TEST(Catalogue, FormattingWorksOnBytes) {
    struct Case {
        std::string pattern;
        std::vector<std::string> args;
        std::string formatted;
    };
    // formatText replaces only %s and %d, in order, and works on bytes. Arguments go in as they
    // are, an argument that is missing gives nothing, an embedded NUL is kept across all 8 bytes,
    // and a lone trailing % stays.
    const Case cases[] = {
        {"\"%s\" and \"%s\"",
         {"a%sb", "\xE9t\xE9"},
         "\"a%sb\" and \"\xE9t\xE9\""},            // arguments are not patterns
        {"<% ... %> 100%", {}, "<% ... %> 100%"},  // other percents stay
        {"%s|%s|", {"only"}, "only||"},            // a missing argument is empty
        {"%s", {std::string("nul\0byte", 8)}, std::string("nul\0byte", 8)},
        {"ends with %", {}, "ends with %"},
    };
    for (const Case& c : cases) {
        std::string formatted;
        // formatText is called with as many arguments as the case lists, from none to two.
        if (c.args.empty())
            formatted = formatText(c.pattern, {});
        else if (c.args.size() == 1)
            formatted = formatText(c.pattern, {c.args[0]});
        else
            formatted = formatText(c.pattern, {c.args[0], c.args[1]});
        EXPECT_EQ(formatted, c.formatted) << c.pattern;
    }
    // %d takes negatives and values beyond 32 bits; 4000000000 does not fit in an int.
    EXPECT_EQ(formatText("line %d of %d", {-5, 4000000000LL}), "line -5 of 4000000000");
}

TEST(Catalogue, TheBilingualFilterPicksTheLanguage) {
    struct Case {
        std::string text;
        std::string english;
        std::string french;
    };
    // Text that does not start, after blanks, with a brace holding a language pair comes back
    // unchanged, even when a pair follows later. Inside a pair, key case, key order and blanks do
    // not matter. An empty or absent side falls back to the other side, so an empty French gives
    // "Use it". Escaped quotes and line breaks stay in the text, an unclosed quote gives the rest
    // of the text, and anything after the closing brace is dropped.
    const Case cases[] = {
        {"Plain text {ENGLISH: \"x\"}", "Plain text {ENGLISH: \"x\"}", "Plain text {ENGLISH: \"x\"}"},
        {"{ENGLISH: \"Deprecated.\" FRENCH: \"D\xE9pr\xE9\x63i\xE9.\"}", "Deprecated.",
         "D\xE9pr\xE9\x63i\xE9."},
        {"  \r\n{ FRENCH : \"fr\"  ENGLISH:\"en\" } trailing", "en", "fr"},
        {"{ENGLISH: \"Use it\" FRENCH: \"\"}", "Use it", "Use it"},
        {"{english: \"lower\" french: \"bas\"}", "lower", "bas"},
        {"{ENGLISH: \"say \\\"hi\\\"\" FRENCH: \"dis\"}", "say \\\"hi\\\"", "dis"},
        {"{ENGLISH: \"two\r\nlines\" FRENCH: \"deux\"}", "two\r\nlines", "deux"},
        {"{FRENCH: \"seulement\"}", "seulement", "seulement"},
        {"{ENGLISH: \"only\"}", "only", "only"},
        {"{ENGLISH: \"unclosed", "unclosed", "unclosed"},
        {"{not a pair}", "{not a pair}", "{not a pair}"},
        {"{", "{", "{"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(bilingualFilter(c.text, Language::English), c.english) << c.text;
        EXPECT_EQ(bilingualFilter(c.text, Language::French), c.french) << c.text;
    }
}

}  // namespace
