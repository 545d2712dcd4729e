/*
 * Decides whether an attribute value fits one of the built-in value types, numbered 1 to 20, and
 * whether its quoting keeps a quotation rule. It also holds the built-in entity name lists and
 * their lookups. Small character and string predicates in the anonymous namespace build up the
 * type tests, which valueTypeAccepts picks by code. The three entity arrays are served as written
 * through builtinEntityNames and builtinEntityOtherCase, and merged into one compile-time sorted
 * array for exact-case lookup in isBuiltinEntity. Nothing here keeps state beyond these constant
 * tables.
 */
#include "valuetypes.h"

#include <algorithm>
#include <array>

#include "validator/core/checklookup.h"

namespace validator {

namespace {

// Only the ASCII digits count: the test compares char codes and calls no library classification
// function.
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
// Hex digits in either case, so "#aBc123" passes the colour tests below.
bool isHexDigit(char c) {
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
// Letters and digits plus '-' and '.'; used by value types 11 and 19, so "x-1.2" passes type 11.
bool isAlphanum(char c) {
    return isLetter(c) || isDigit(c) || c == '-' || c == '.';
}

// False on an empty string, so an empty value never counts as a number; std::all_of alone would
// return true for it.
bool allDigits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), isDigit);
}
// Also false on empty: "000" and "0" pass, "" does not.
bool allZeros(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c == '0'; });
}
// At least one digit and not all zeros: "007" passes, "0" and "00" fail. Leading zeros are allowed
// and there is no length limit, but the number is never converted, so a long value cannot overflow
// here.
bool isPositiveInteger(std::string_view s) {
    return allDigits(s) && !allZeros(s);
}
// May return an empty view: "000" gives "", which the callers treat as the number zero.
std::string_view withoutLeadingZeros(std::string_view s) {
    while (!s.empty() && s.front() == '0') s.remove_prefix(1);
    return s;
}
// A '+' or '-' followed by a positive integer: "+3" and "-007" pass, while "+0", "+" and "3" fail.
bool isSignedOffset(std::string_view s) {
    return s.size() > 1 && (s[0] == '+' || s[0] == '-') && isPositiveInteger(s.substr(1));
}
// Exactly six hex digits after the prefix. With "#" the value is 7 bytes long and with "##" it is
// 8, so "#12345" and "#1234567" fail.
bool isHexColour(std::string_view s, std::string_view prefix) {
    return s.size() == prefix.size() + 6 && s.starts_with(prefix) &&
           std::all_of(s.begin() + std::ptrdiff_t(prefix.size()), s.end(), isHexDigit);
}

// A whole number of percent from 0 to 100, with only digits before the '%': "50%", "0%" and
// "0100%" pass, while "101%", "%" and "5.5%" fail.
bool isPercent(std::string_view s) {
    // The size check makes sure at least one character comes before the '%'.
    if (s.size() < 2 || s.back() != '%')
        return false;
    const std::string_view digits = s.substr(0, s.size() - 1);
    if (!allDigits(digits))
        return false;
    // Leading zeros are stripped before the range check, so "000%" leaves an empty digit string
    // and counts as 0 percent.
    const std::string_view significant = withoutLeadingZeros(digits);
    // More than three significant digits is always above 100. Rejecting it here keeps the int
    // below from overflowing on a long value such as "99999999999%".
    if (significant.size() > 3)
        return false;
    int number = 0;
    for (char c : significant) number = number * 10 + (c - '0');
    return number <= 100;
}

// A signed offset whose number, leading zeros ignored, is 1 to 6: "+6", "-2" and "+06" pass, while
// "+7", "+10" and "+0" fail.
bool isOffsetSixAtMost(std::string_view s) {
    if (!isSignedOffset(s))
        return false;
    // isSignedOffset has already rejected all-zero numbers, so significant is never empty here.
    const std::string_view significant = withoutLeadingZeros(s.substr(1));
    return significant.size() == 1 && significant[0] >= '1' && significant[0] <= '6';
}

// A value wrapped in '#' whose first inner character is a letter and whose other inner characters
// are letters, digits, '.' or '_': "#user.name#" passes, while "#1a#" and "#a b#" fail.
bool isColdFusionVariable(std::string_view s) {
    if (s.size() < 3 || s.front() != '#' || s.back() != '#' || !isLetter(s[1]))
        return false;
    // The characters between s[1] and the closing '#'; for "#a#" this is empty, and the value
    // passes.
    const std::string_view middle = s.substr(2, s.size() - 3);
    return std::all_of(middle.begin(), middle.end(),
                       [](char c) { return isLetter(c) || isDigit(c) || c == '.' || c == '_'; });
}

// A lone "*" or a positive integer followed by '*': "3*" and "01*" pass, while "0*" and "*3" fail.
bool isRelativeWidth(std::string_view s) {
    return s == "*" || (s.size() > 1 && s.back() == '*' && isPositiveInteger(s.substr(0, s.size() - 1)));
}

// Case is ignored through equalNoCase; used for the two colour-name value types.
template <std::size_t N>
bool containsNoCase(const std::array<std::string_view, N>& names, std::string_view name) {
    return std::any_of(names.begin(), names.end(), [&](std::string_view n) { return equalNoCase(n, name); });
}

// The 16 names accepted by value type 12.
constexpr std::array<std::string_view, 16> kBasicColors = {
    "aqua", "black", "blue",   "fuchsia", "gray",   "green", "lime",  "maroon",
    "navy", "olive", "purple", "red",     "silver", "teal",  "white", "yellow"};

// The 140 names accepted by value type 13. Lookups scan the whole list without regard to case, so
// the order of the entries does not change the result.
constexpr std::array<std::string_view, 140> kNetscapeColors = {"aliceblue",
                                                               "antiquewhite",
                                                               "aqua",
                                                               "aquamarine",
                                                               "azure",
                                                               "beige",
                                                               "bisque",
                                                               "black",
                                                               "blanchedalmond",
                                                               "blue",
                                                               "blueviolet",
                                                               "brown",
                                                               "burlywood",
                                                               "cadetblue",
                                                               "chartreuse",
                                                               "chocolate",
                                                               "coral",
                                                               "cornflowerblue",
                                                               "cornsilk",
                                                               "crimson",
                                                               "cyan",
                                                               "darkblue",
                                                               "darkcyan",
                                                               "darkgoldenrod",
                                                               "darkgray",
                                                               "darkgreen",
                                                               "darkkhaki",
                                                               "darkmagenta",
                                                               "darkolivegreen",
                                                               "darkorange",
                                                               "darkorchid",
                                                               "darkred",
                                                               "darksalmon",
                                                               "darkseagreen",
                                                               "darkslateblue",
                                                               "darkslategray",
                                                               "darkturquoise",
                                                               "darkviolet",
                                                               "deeppink",
                                                               "deepskyblue",
                                                               "dimgray",
                                                               "dodgerblue",
                                                               "firebrick",
                                                               "floralwhite",
                                                               "forestgreen",
                                                               "fuchsia",
                                                               "gainsboro",
                                                               "ghostwhite",
                                                               "gold",
                                                               "goldenrod",
                                                               "gray",
                                                               "green",
                                                               "greenyellow",
                                                               "honeydew",
                                                               "hotpink",
                                                               "indianred",
                                                               "indigo",
                                                               "ivory",
                                                               "khaki",
                                                               "lavender",
                                                               "lavenderblush",
                                                               "lawngreen",
                                                               "lemonchiffon",
                                                               "lightblue",
                                                               "lightcoral",
                                                               "lightcyan",
                                                               "lightgoldenrodyellow",
                                                               "lightgreen",
                                                               "lightgrey",
                                                               "lightpink",
                                                               "lightsalmon",
                                                               "lightseagreen",
                                                               "lightskyblue",
                                                               "lightslategray",
                                                               "lightsteelblue",
                                                               "lightyellow",
                                                               "lime",
                                                               "limegreen",
                                                               "linen",
                                                               "magenta",
                                                               "maroon",
                                                               "mediumaquamarine",
                                                               "mediumblue",
                                                               "mediumorchid",
                                                               "mediumpurple",
                                                               "mediumseagreen",
                                                               "mediumslateblue",
                                                               "mediumspringgreen",
                                                               "mediumturquoise",
                                                               "mediumvioletred",
                                                               "midnightblue",
                                                               "mintcream",
                                                               "mistyrose",
                                                               "moccasin",
                                                               "navajowhite",
                                                               "navy",
                                                               "oldlace",
                                                               "olive",
                                                               "olivedrab",
                                                               "orange",
                                                               "orangered",
                                                               "orchid",
                                                               "palegoldenrod",
                                                               "palegreen",
                                                               "paleturquoise",
                                                               "palevioletred",
                                                               "papayawhip",
                                                               "peachpuff",
                                                               "peru",
                                                               "pink",
                                                               "plum",
                                                               "powderblue",
                                                               "purple",
                                                               "red",
                                                               "rosybrown",
                                                               "royalblue",
                                                               "saddlebrown",
                                                               "salmon",
                                                               "sandybrown",
                                                               "seagreen",
                                                               "seashell",
                                                               "sienna",
                                                               "silver",
                                                               "skyblue",
                                                               "slateblue",
                                                               "slategray",
                                                               "snow",
                                                               "springgreen",
                                                               "steelblue",
                                                               "tan",
                                                               "teal",
                                                               "thistle",
                                                               "tomato",
                                                               "turquoise",
                                                               "violet",
                                                               "wheat",
                                                               "white",
                                                               "whitesmoke",
                                                               "yellow",
                                                               "yellowgreen"};

// The first of the three entity lists. Its order is the order builtinEntityNames returns, and
// builtinEntityOtherCase searches it first. Names that differ only in case, such as "Aacute" and
// "aacute", are separate entries.
constexpr std::array<std::string_view, 100> kHtml2Entities = {
    "Aacute", "aacute", "Acirc",  "acirc",  "acute",  "AElig",  "aelig",  "Agrave", "agrave", "amp",
    "Aring",  "aring",  "Atilde", "atilde", "Auml",   "auml",   "brvbar", "Ccedil", "ccedil", "cedil",
    "cent",   "copy",   "curren", "deg",    "divide", "Eacute", "eacute", "Ecirc",  "ecirc",  "Egrave",
    "egrave", "ETH",    "eth",    "Euml",   "euml",   "frac12", "frac14", "frac34", "gt",     "Iacute",
    "iacute", "Icirc",  "icirc",  "iexcl",  "Igrave", "igrave", "iquest", "Iuml",   "iuml",   "laquo",
    "lt",     "macr",   "micro",  "middot", "nbsp",   "not",    "Ntilde", "ntilde", "Oacute", "oacute",
    "Ocirc",  "ocirc",  "Ograve", "ograve", "ordf",   "ordm",   "Oslash", "oslash", "Otilde", "otilde",
    "Ouml",   "ouml",   "para",   "plusmn", "pound",  "quot",   "raquo",  "reg",    "sect",   "shy",
    "sup1",   "sup2",   "sup3",   "szlig",  "THORN",  "thorn",  "times",  "Uacute", "uacute", "Ucirc",
    "ucirc",  "Ugrave", "ugrave", "uml",    "Uuml",   "uuml",   "Yacute", "yacute", "yen",    "yuml"};

// The second entity list, searched after the first by builtinEntityOtherCase.
constexpr std::array<std::string_view, 123> kMathGreekSymbolEntities = {
    "alefsym", "Alpha",  "alpha",  "and",      "ang",     "asymp",   "Beta",    "beta",    "bull",
    "cap",     "Chi",    "chi",    "clubs",    "cong",    "crarr",   "cup",     "dArr",    "darr",
    "Delta",   "delta",  "diams",  "empty",    "Epsilon", "epsilon", "equiv",   "Eta",     "eta",
    "exist",   "forall", "frasl",  "Gamma",    "gamma",   "ge",      "hArr",    "harr",    "hearts",
    "hellip",  "image",  "infin",  "int",      "Iota",    "iota",    "isin",    "Kappa",   "kappa",
    "Lambda",  "lambda", "lang",   "lArr",     "larr",    "lceil",   "le",      "lfloor",  "lowast",
    "loz",     "minus",  "Mu",     "mu",       "nabla",   "ne",      "ni",      "notin",   "nsub",
    "Nu",      "nu",     "oline",  "Omega",    "omega",   "Omicron", "omicron", "oplus",   "or",
    "otimes",  "part",   "perp",   "Phi",      "phi",     "Pi",      "pi",      "piv",     "Prime",
    "prime",   "prod",   "prop",   "Psi",      "psi",     "radic",   "rang",    "rArr",    "rarr",
    "rceil",   "real",   "rfloor", "Rho",      "rho",     "sdot",    "Sigma",   "sigma",   "sigmaf",
    "sim",     "spades", "sub",    "sube",     "sum",     "sup",     "supe",    "Tau",     "tau",
    "there4",  "Theta",  "theta",  "thetasym", "trade",   "uArr",    "uarr",    "Upsilon", "upsih",
    "upsilon", "weierp", "Xi",     "xi",       "Zeta",    "zeta"};

// The third entity list, searched last. Some names here, such as "amp" and "lt", also appear in
// the first list, so builtinEntityOtherCase returns the first list's entry for them.
constexpr std::array<std::string_view, 31> kSpecialEntities = {
    "amp",   "bdquo", "circ",   "Dagger", "dagger", "emsp",  "ensp",   "gt",   "ldquo", "lrm", "lsaquo",
    "lsquo", "lt",    "mdash",  "ndash",  "OElig",  "oelig", "permil", "quot", "rdquo", "rlm", "rsaquo",
    "rsquo", "sbquo", "Scaron", "scaron", "thinsp", "tilde", "Yuml",   "zwj",  "zwnj"};

// Returns the list's own spelling of the first entry that equalNoCase matches, scanning in list
// order, or nullopt when none matches. When a list holds two case forms of a name, the earlier one
// wins.
template <std::size_t N>
std::optional<std::string_view> findNoCase(const std::array<std::string_view, N>& names,
                                           std::string_view name) {
    for (std::string_view n : names)
        if (equalNoCase(n, name))
            return n;
    return std::nullopt;
}

}  // namespace

// Checks the value against the type selected by code. hasValue is tested before the value: an
// attribute written without "=" fits only type 8, and type 8 fails any attribute that has a value,
// even an empty one.
bool valueTypeAccepts(int code, bool hasValue, std::string_view v) {
    if (code == 8)
        return !hasValue;
    // From here on every type needs a value, types 9 and 10 included.
    if (!hasValue)
        return false;
    switch (code) {
        // Positive integer, leading zeros allowed.
        case 1:
            return isPositiveInteger(v);
        // A negative integer: "-5" passes, while "-0" and "5" fail.
        case 2:
            return v.size() > 1 && v[0] == '-' && isPositiveInteger(v.substr(1));
        // Only zeros, at least one: "0" and "00" pass.
        case 3:
            return allZeros(v);
        // Any non-empty value.
        case 4:
            return !v.empty();
        // Colour written as '#' and six hex digits.
        case 5:
            return isHexColour(v, "#");
        // A '+' or '-' followed by a positive integer.
        case 6:
            return isSignedOffset(v);
        // Percent from 0 to 100.
        case 7:
            return isPercent(v);
        // Any value, an empty one included, as long as the attribute has a value.
        case 9:
            return true;
        // Only an empty value.
        case 10:
            return v.empty();
        // One or more letters, digits, '-' or '.'.
        case 11:
            return !v.empty() && std::all_of(v.begin(), v.end(), isAlphanum);
        // One of the 16 basic colour names, in any case.
        case 12:
            return containsNoCase(kBasicColors, v);
        // One of the 140 colour names, in any case.
        case 13:
            return containsNoCase(kNetscapeColors, v);
        // A single digit from 1 to 7.
        case 14:
            return v.size() == 1 && v[0] >= '1' && v[0] <= '7';
        // A signed offset from 1 to 6.
        case 15:
            return isOffsetSixAtMost(v);
        // Colour written as "##" and six hex digits.
        case 16:
            return isHexColour(v, "##");
        // The '#'-wrapped name form tested above.
        case 17:
            return isColdFusionVariable(v);
        // Exactly one char of any kind.
        case 18:
            return v.size() == 1;
        // One letter, digit, '-' or '.'.
        case 19:
            return v.size() == 1 && isAlphanum(v[0]);
        // A relative width such as "*" or "2*".
        case 20:
            return isRelativeWidth(v);
        // Any code without a case here, such as 0 or 21, accepts nothing, with or without a value.
        default:
            return false;
    }
}

namespace {

// Turns a kept condition into no error and a broken one into the given Finding.
std::optional<Finding> failsUnless(bool kept, Finding error) {
    return kept ? std::nullopt : std::optional<Finding>(error);
}

}  // namespace

std::optional<Finding> quotationError(int rule, QuoteKind quote, bool quotesEquivalent) {
    // When quotes are equivalent, the kind of quote stops mattering. Rules 0 and 8, which ask for
    // one kind, become rule 9, which only asks for some quote. Rule 1, which forbids single
    // quotes, becomes rule 7, which never fails. Rule 2 is unchanged and still demands an unquoted
    // value. Example: rule 8 with a double-quoted value fails with ValueNotInSingleQuotes, but
    // with quotesEquivalent it becomes rule 9 and passes.
    if (quotesEquivalent) {
        if (rule == 0 || rule == 8)
            rule = 9;
        else if (rule == 1)
            rule = 7;
    }
    switch (rule) {
        case 0:
            // Only double quotes pass.
            return failsUnless(quote == QuoteKind::Double, Finding::ValueNotInDoubleQuotes);
        case 1:
            // Double quotes or no quotes pass.
            return failsUnless(quote != QuoteKind::Single, Finding::ValueInSingleQuotes);
        case 2:
            // Only an unquoted value passes.
            return failsUnless(quote == QuoteKind::None, Finding::ValueInQuotes);
        case 8:
            // Only single quotes pass.
            return failsUnless(quote == QuoteKind::Single, Finding::ValueNotInSingleQuotes);
        case 9:
            // Either kind of quote passes; only an unquoted value fails.
            return failsUnless(quote != QuoteKind::None, Finding::ValueNotQuoted);
        default:
            return std::nullopt;  // rule 7, and any rule this program does not know, never fails
    }
}

namespace {

// Every built-in entity name once, sorted at compile time: each entity of a page is looked up here.
constexpr auto kSortedBuiltinEntities = [] {
    // Room for all three lists end to end: 100 + 123 + 31 = 254 names. The lambda runs at compile
    // time, which needs the constexpr std::copy and std::sort of C++20.
    std::array<std::string_view, kHtml2Entities.size() + kMathGreekSymbolEntities.size() + kSpecialEntities.size()>
        names{};
    // Each copy returns the end of what it wrote, which is where the next list starts.
    auto end = std::copy(kHtml2Entities.begin(), kHtml2Entities.end(), names.begin());
    end = std::copy(kMathGreekSymbolEntities.begin(), kMathGreekSymbolEntities.end(), end);
    std::copy(kSpecialEntities.begin(), kSpecialEntities.end(), end);
    // Sorted by plain byte order, in which capitals come before small letters ("Aacute" before
    // "aacute"). The binary_search below uses the same default comparison, and the two must keep
    // using the same one.
    std::sort(names.begin(), names.end());
    return names;
}();

}  // namespace

// Exact, case-sensitive lookup in the sorted array: "amp" is found, "AMP" is not. Case-insensitive
// matching is done by builtinEntityOtherCase.
bool isBuiltinEntity(std::string_view name) {
    return std::binary_search(kSortedBuiltinEntities.begin(), kSortedBuiltinEntities.end(), name);
}

// Returns a view of the list array itself, in written order and unsorted. The arrays have static
// storage, so the span stays valid for the whole run.
std::span<const std::string_view> builtinEntityNames(BuiltinEntityGroup group) {
    switch (group) {
        case BuiltinEntityGroup::Html20:
            return kHtml2Entities;
        case BuiltinEntityGroup::MathGreekSymbols:
            return kMathGreekSymbolEntities;
        case BuiltinEntityGroup::Special:
            return kSpecialEntities;
    }
    // Reached only for a value outside the three enumerators, which gets an empty span.
    return {};
}

// Searches the first list, then the math, Greek and symbol list, then the special list, and
// returns the first match. A name present in two lists therefore comes from the earlier one.
std::optional<std::string_view> builtinEntityOtherCase(std::string_view name) {
    if (auto n = findNoCase(kHtml2Entities, name))
        return n;
    if (auto n = findNoCase(kMathGreekSymbolEntities, name))
        return n;
    return findNoCase(kSpecialEntities, name);
}

}  // namespace validator
