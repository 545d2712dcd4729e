/*
 * Holds one table that lists every option, and uses it to set defaults, to check and take stored
 * registry strings, and to turn values back into the text that is written. Each entry ties a
 * registry name to a member pointer kept in a variant, and each function switches on the entry's
 * kind to pick the matching pointer type. The constructor and setDefaults apply every default.
 * applyStored then takes a stored string only when it passes the length or number check, and
 * otherwise leaves the member as it was. settleLanguage runs after the values are in, to fold
 * stray Language values.
 */
#include "options.h"


namespace validator {

namespace {

// One line per option: the registry name and the member come from the same word.
#define SWITCH(name, on) \
    { #name, OptionKind::Switch, on, nullptr, false, 0, &Options::name }
#define NUMBER(name, value) \
    { #name, OptionKind::Number, value, nullptr, false, 0, &Options::name }
#define TEXT(name, text, limit) \
    { #name, OptionKind::Text, 0, text, false, limit, &Options::name }
// Like TEXT, but inInstallationFolder is true, so the default becomes the installation folder
// followed by the file name, e.g. a folder ending in a separator plus "log.txt".
#define FILE_IN_FOLDER(name, file, limit) \
    { #name, OptionKind::Text, 0, file, true, limit, &Options::name }

// Each macro stringizes the member's own name, so renaming a member also renames its registry
// value. The order of the entries is the order in which load and save walk the registry.
const OptionEntry kOptionTable[] = {
    SWITCH(CheckNesting, 1),
    SWITCH(CheckForHighASCII, 1),
    SWITCH(StrictComments, 1),
    SWITCH(CollapseASPInTags, 1),
    SWITCH(AllowSpaces2, 0),
    SWITCH(AllowSpacesAroundEqual, 0),
    SWITCH(AllowMultiLineQuotes, 0),
    SWITCH(ShowComments, 1),
    SWITCH(MessagesAtBottom, 0),
    SWITCH(IncludeHTMLInOutput, 1),
    SWITCH(RequireOptionalClosingTags, 0),
    SWITCH(FirstTagAnywhere, 0),
    SWITCH(TagRangeAlwaysValid, 0),
    SWITCH(AllowDoubleQuoteInText, 0),
    SWITCH(IgnoreActiveServer, 1),
    SWITCH(QuotesEquivalent, 0),
    SWITCH(IgnoreQuoteRequirements, 0),
    SWITCH(ValidateEntities, 1),
    SWITCH(UnicodeNumericEntities, 0),
    SWITCH(HexadecimalEntities, 0),
    SWITCH(EnableWarnings, 1),
    SWITCH(EnableCommentWarnings, 1),
    SWITCH(EnableMissingAttributeWarnings, 1),
    SWITCH(UseVALFilesInstead, 0),
    SWITCH(DontViewIfUseVAL, 0),
    SWITCH(AlwaysOpenViewer, 1),
    SWITCH(MaximizeViewer, 0),
    SWITCH(AutoSaveHTMLConfiguration, 0),
    SWITCH(AutoSave, 1),
    SWITCH(CreateBAKFiles, 1),
    SWITCH(EnableLogging, 0),
    SWITCH(LogErrors, 0),
    SWITCH(LogWarnings, 0),
    SWITCH(LogIncludeHTML, 1),
    SWITCH(KeepWindowOnTop, 0),
    SWITCH(ShowTOOLDBWhenFilesDropped, 1),
    SWITCH(GiveDroppedFilesToValidator, 1),
    SWITCH(GiveDroppedFilesToTool, 0),

    NUMBER(MaximumErrors, 25),
    NUMBER(MaximumWarnings, 25),
    NUMBER(LineLength, 55),
    NUMBER(Language, 0),
    NUMBER(FileType, 0),
    NUMBER(ConvertToFileType, 0),
    NUMBER(DefaultDragAndDropTool, 2),

    TEXT(VALExtension, "val", 11),
    FILE_IN_FOLDER(DefaultConfigurationFilenameV25, "tramellehtml25.cfg", 255),
    FILE_IN_FOLDER(OutputFilename, "output.txt", 255),
    TEXT(ViewerFilename, "notepad.exe", 255),
    TEXT(EditorFilename, "notepad.exe", 255),
    FILE_IN_FOLDER(LogFilename, "log.txt", 255),
    TEXT(LastOpenedHTMLFilename, "", 255),
    TEXT(LastOpenedToolFilename, "", 255),
    TEXT(DefaultTimeFormat, "hh':'mm':'ss tt", 63),
    TEXT(DefaultDateFormat, "ddd',' MMM dd yyyy", 63),
};

#undef SWITCH
#undef NUMBER
#undef TEXT
#undef FILE_IN_FOLDER

// UTF-16 units of a UTF-8 text: every byte but continuation bytes, and one more for each
// character beyond the basic plane.
std::size_t utf16Length(std::string_view text) {
    // Worked example: "é" is the bytes C3 A9, which gives 1 unit; a four-byte character F0 xx xx
    // xx counts its lead byte once plus one for being 0xF0 or above, which gives 2 units.
    std::size_t units = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Continuation bytes have the top bits 10, so only ASCII and lead bytes start a unit.
        if ((byte & 0xC0) != 0x80)
            ++units;
        if (byte >= 0xF0)
            ++units;
    }
    return units;
}

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// A decimal int with an optional sign, blanks around it; false when anything else is there or it
// does not fit.
bool parseDecimal(std::string_view text, int* value) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // A bare sign or an all-blank text, such as "+" or " - ", has no digits and is refused.
    if (text.empty())
        return false;
    // A long long holds the running value, because the check below stops it before it could come
    // near overflow.
    long long number = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
        number = number * 10 + (c - '0');
        // 2147483648 is still allowed here so that "-2147483648" parses; "2147483648" without a
        // sign gets through this loop but is refused below.
        if (number > 2147483648LL)
            return false;
    }
    if (negative)
        number = -number;
    if (number > 2147483647LL)
        return false;
    *value = int(number);
    return true;
}

std::string defaultText(const OptionEntry& option, const std::string& folder) {
    // Plain concatenation: the folder must already end with a separator, or be empty for a bare
    // file name.
    return option.inInstallationFolder ? folder + option.defaultText : std::string(option.defaultText);
}

}  // namespace

std::span<const OptionEntry> optionTable() {
    return kOptionTable;
}

std::string defaultValueText(const OptionEntry& option, const std::string& folder) {
    // Switches and numbers both come out as decimal text; switch defaults in the table are only 0
    // or 1, so they give "0" or "1".
    return option.kind == OptionKind::Text ? defaultText(option, folder) : std::to_string(option.defaultNumber);
}

void applyDefault(Options& options, const OptionEntry& option, const std::string& folder) {
    switch (option.kind) {
        case OptionKind::Switch:
            // std::get throws when the kind and the member's pointer type disagree; the table
            // macros keep the two paired.
            options.*std::get<bool Options::*>(option.member) = option.defaultNumber != 0;
            break;
        case OptionKind::Number:
            options.*std::get<int Options::*>(option.member) = option.defaultNumber;
            break;
        case OptionKind::Text:
            options.*std::get<std::string Options::*>(option.member) = defaultText(option, folder);
            break;
    }
}

bool applyStored(Options& options, const OptionEntry& option, std::string_view stored) {
    if (option.kind == OptionKind::Text) {
        // The limit is exclusive: with VALExtension's limit of 11, a text of 10 UTF-16 units is
        // taken and one of 11 is refused.
        if (utf16Length(stored) >= std::size_t(option.maxLength))
            return false;
        options.*std::get<std::string Options::*>(option.member) = std::string(stored);
        return true;
    }
    int number = 0;
    if (!parseDecimal(stored, &number))
        return false;
    // Any non-zero number turns a switch on, negative ones included: "-5" gives true.
    if (option.kind == OptionKind::Switch)
        options.*std::get<bool Options::*>(option.member) = number != 0;
    else
        options.*std::get<int Options::*>(option.member) = number;
    return true;
}

void settleLanguage(Options& options) {
    // Any Language other than 0 or 1, such as 7, falls back to 0.
    if (options.Language != 0 && options.Language != 1)
        options.Language = 0;
}

Options::Options() {
    // An empty folder makes path defaults bare file names, such as "output.txt".
    setDefaults(std::string());
}

void Options::setDefaults(const std::string& installationFolder) {
    for (const OptionEntry& option : kOptionTable) applyDefault(*this, option, installationFolder);
}

std::string optionValueText(const Options& options, const OptionEntry& option) {
    switch (option.kind) {
        case OptionKind::Switch:
            // A switch is always written back as "1" or "0", so a stored "7" is saved again as
            // "1".
            return options.*std::get<bool Options::*>(option.member) ? "1" : "0";
        case OptionKind::Number:
            return std::to_string(options.*std::get<int Options::*>(option.member));
        case OptionKind::Text:
            return options.*std::get<std::string Options::*>(option.member);
    }
    return std::string();
}

std::string folderPart(std::string_view path) {
    // Both separators are searched, so "dir\\tool.exe" and "dir/tool.exe" both give "dir" plus its
    // separator; a path with no separator gives an empty folder.
    const std::size_t cut = path.find_last_of("/\\");
    return cut == std::string_view::npos ? std::string() : std::string(path.substr(0, cut + 1));
}

}  // namespace validator
