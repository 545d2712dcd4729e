#pragma once
// The validator's options: named values kept as strings under the user's registry key, read once
// at every start (the validator starts once per page checked) and written back by the options
// dialog. Members carry the registry names so that a reader can match code and registry at a
// glance. Which options exist, their kinds, defaults and limits live in one table (optionTable),
// which drives loading, saving and the defaults alike. Texts are UTF-8, as the registry keeps them.
//
// This header and options.cpp need no Qt, so that the check path runs without it; load() and
// save() go through the registry and its boxes (options_registry.cpp).
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace validator {

class Options;

enum class OptionKind {
    Switch,  // stored as a decimal number; any non-zero number is on
    Number,  // a decimal number
    Text,    // refused when as long as its limit or longer
};

struct OptionEntry {
    const char* name;  // the registry value name
    OptionKind kind;
    int defaultNumber;        // switches and numbers
    const char* defaultText;  // texts
    // The default text follows the validator's installation folder (a bare file name when that
    // folder is unknown).
    bool inInstallationFolder;
    int maxLength;  // texts: a stored text must be shorter than this
    std::variant<bool Options::*, int Options::*, std::string Options::*> member;
};

class Options {
public:
    // The registry keys: the user's own, and the machine-wide key read when the user's key lacks a
    // value.
    static constexpr char kUserKey[] = "SOFTWARE\\Vaudrel\\Tramelle\\VerificationHTML";
    static constexpr char kFallbackKey[] = "SOFTWARE\\Quelbrin\\Verimot";

    // Every default, with bare file names in place of the installation folder. Touches nothing.
    Options();

    // Every default, the path texts placed in the given folder (which ends with a separator, or is
    // empty for bare file names).
    void setDefaults(const std::string& installationFolder);

    // Start-up: the defaults, then every value from the registry. A value missing from the user's
    // key is copied there from the machine-wide key, or else the default is written there; the two
    // markers are written too. When anything could not be read or written, one box says so after
    // all values have been tried, and the function returns false; the values read are kept.
    bool load();

    // Writes every option (not the markers) into the user's key. A failure shows its box and
    // returns false. When the user asked for the save, success is confirmed in a box.
    enum class Confirmation { Silent, ConfirmSuccess };
    bool save(Confirmation confirmation = Confirmation::Silent) const;

    // Language 1 is French; every other value is English.
    bool french() const { return Language == 1; }

    // Switches.
    bool CheckNesting;
    bool CheckForHighASCII;
    bool StrictComments;
    bool CollapseASPInTags;
    bool AllowSpaces2;
    bool AllowSpacesAroundEqual;
    bool AllowMultiLineQuotes;
    bool ShowComments;
    bool MessagesAtBottom;
    bool IncludeHTMLInOutput;
    bool RequireOptionalClosingTags;
    bool FirstTagAnywhere;
    bool TagRangeAlwaysValid;
    bool AllowDoubleQuoteInText;
    bool IgnoreActiveServer;
    bool QuotesEquivalent;
    bool IgnoreQuoteRequirements;
    bool ValidateEntities;
    bool UnicodeNumericEntities;
    bool HexadecimalEntities;
    bool EnableWarnings;
    bool EnableCommentWarnings;
    bool EnableMissingAttributeWarnings;
    bool UseVALFilesInstead;
    bool DontViewIfUseVAL;
    bool AlwaysOpenViewer;
    bool MaximizeViewer;
    bool AutoSaveHTMLConfiguration;
    bool AutoSave;
    bool CreateBAKFiles;
    bool EnableLogging;
    bool LogErrors;
    bool LogWarnings;
    bool LogIncludeHTML;
    bool KeepWindowOnTop;
    bool ShowTOOLDBWhenFilesDropped;
    bool GiveDroppedFilesToValidator;
    bool GiveDroppedFilesToTool;

    // Numbers.
    int MaximumErrors;
    int MaximumWarnings;
    int LineLength;
    int Language;  // 0 English, 1 French; other stored values are read as 0
    int FileType;
    int ConvertToFileType;
    int DefaultDragAndDropTool;

    // Texts.
    std::string VALExtension;
    std::string DefaultConfigurationFilenameV25;
    std::string OutputFilename;
    std::string ViewerFilename;
    std::string EditorFilename;
    std::string LogFilename;
    std::string LastOpenedHTMLFilename;
    std::string LastOpenedToolFilename;
    std::string DefaultTimeFormat;
    std::string DefaultDateFormat;
};

// Every option, in the order the options are read and saved.
std::span<const OptionEntry> optionTable();

// The option's value as it is written to the registry ("0"/"1" for switches, decimal numbers).
std::string optionValueText(const Options& options, const OptionEntry& option);

// The value written for an option the registry lacks; path texts in the given folder.
std::string defaultValueText(const OptionEntry& option, const std::string& installationFolder);
void applyDefault(Options& options, const OptionEntry& option, const std::string& installationFolder);

// Takes a stored value when it is acceptable: a decimal number for switches and numbers (blanks
// around it allowed), a text shorter than its limit (counted in UTF-16 units, as the options
// dialog counts). False leaves the option as it was.
bool applyStored(Options& options, const OptionEntry& option, std::string_view stored);

// Language values other than 0 and 1 read as English.
void settleLanguage(Options& options);

// The validator's installation folder: the folder part (up to and including the last "/" or "\")
// of the executable path recorded under the App Paths key of the local machine; empty when it
// cannot be read, so that default paths become bare file names.
std::string installationFolder();
std::string folderPart(std::string_view path);

// The markers written at every start and never read: ExternalCapability, and Version with the
// validator's version text.
inline constexpr char kExternalCapabilityValue[] = "2";

}  // namespace validator
