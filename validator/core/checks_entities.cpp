// Character entities met in the text: numeric ones, the built-in lists, then the configuration.
#include <optional>

#include "validator/core/checkrun.h"
#include "validator/core/options.h"
#include "validator/core/valuetypes.h"

namespace validator {

namespace {

// Names shown in messages are cut to this many bytes.
constexpr std::size_t kShownEntityName = 20;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isHexDigit(char c) {
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
// Only called on hex digits; c | 0x20 lowers a letter, so 'B' gives 'b' - 'a' + 10 = 11.
int hexValue(char c) {
    return isDigit(c) ? c - '0' : (c | 0x20) - 'a' + 10;
}

// Values between the ranges, such as 536 to 591, are in none of them.
bool inUnicodeRanges(long value) {
    struct Range {
        long low, high;
    };
    static constexpr Range kRanges[] = {{32, 126},  {160, 255}, {256, 383},  {384, 535},
                                        {592, 680}, {688, 745}, {768, 65535}};
    for (const Range& r : kRanges)
        if (value >= r.low && value <= r.high)
            return true;
    return false;
}

// Each "##" becomes "#": "##x##" gives "#x#", and "###" gives "##".
std::string withSingleHashes(std::string_view name) {
    std::string result;
    for (std::size_t i = 0; i < name.size(); ++i) {
        result += name[i];
        if (name[i] == '#' && i + 1 < name.size() && name[i + 1] == '#')
            ++i;
    }
    return result;
}

}  // namespace

bool CheckRun::isValidNumericEntity(std::string_view name) {
    if (name.size() < 2 || name[0] != '#')
        return false;
    // Only a lower-case "x" marks hexadecimal: "#X41" has the digits "X41" and is refused.
    const bool hexadecimal = name[1] == 'x';
    const std::string_view digits = name.substr(hexadecimal ? 2 : 1);
    if (digits.empty())
        return false;
    for (char c : digits)
        if (!(hexadecimal ? isHexDigit(c) : isDigit(c)))
            return false;
    if (hexadecimal && !options_.HexadecimalEntities) {
        reporter_.comment(Finding::HexadecimalEntitiesHint);
        return false;
    }
    // The value is held at 1000000, beyond every range, so a long run of digits cannot overflow:
    // "#99999999999" stays at 1000000.
    constexpr long kBeyondAnyRange = 1000000;
    long value = 0;
    for (char c : digits) {
        value = value * (hexadecimal ? 16 : 10) + (hexadecimal ? hexValue(c) : c - '0');
        if (value > kBeyondAnyRange)
            value = kBeyondAnyRange;
    }
    // Tab, printable ASCII and 160 to 255 are always accepted; "#8364" falls in 768 to 65535 and
    // needs UnicodeNumericEntities, else a hint is given.
    if (value == 9 || (value >= 32 && value <= 126) || (value >= 160 && value <= 255))
        return true;
    if (inUnicodeRanges(value)) {
        if (options_.UnicodeNumericEntities)
            return true;
        reporter_.comment(Finding::UnicodeEntitiesHint);
    }
    return false;
}

bool CheckRun::checkEntity(std::string_view written) {
    if (written.empty())
        return false;
    std::string_view name = written;
    std::string single;
    // Doubled hashes are folded only while a cfoutput tag is open.
    if (written.find("##") != std::string_view::npos && openTags_.mostRecentNamed("cfoutput") >= 0) {
        single = withSingleHashes(written);  // a ColdFusion expression between cfoutput tags
        name = single;
    }
    if (isValidNumericEntity(name) || isBuiltinEntity(name))
        return true;

    // A configured active entry of another case replaces the built-in suggestion.
    std::optional<std::string> suggestion;
    if (auto other = builtinEntityOtherCase(name))
        suggestion = std::string(*other);
    // The lookup finds names without regard to case; only an active entry spelled exactly as
    // written is accepted.
    const std::span<const int> configured = lookup_.entitiesNamed(name);
    for (int id : configured) {
        const CfgEntry* entity = lookup_.entry(kEntityTable, id);
        if (!entity)
            continue;
        const std::string_view configuredName = entity->name();
        if (!isActive(kEntityTable, *entity, configuredName))
            continue;
        if (configuredName == name)
            return true;
        suggestion = std::string(configuredName);
    }
    const std::string shown(written.substr(0, kShownEntityName));
    // No configured entry and no suggestion gives UnknownEntity; a suggestion gives
    // EntityCaseDiffers; configured entries that are all inactive give InactiveEntity.
    if (configured.empty() && !suggestion)
        reporter_.error(Finding::UnknownEntity, {shown});
    else if (suggestion)
        reporter_.error(Finding::EntityCaseDiffers, {shown, *suggestion});
    else
        reporter_.error(Finding::InactiveEntity, {shown});
    return false;
}

}  // namespace validator
