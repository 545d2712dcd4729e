#include "options.h"

#include <optional>

#include "platform/messagebox.h"
#include "platform/paths.h"
#include "platform/registry.h"
#include "version.h"

namespace validator {

namespace {

using platform::Hive;
using platform::RegistryBatch;

// One line per option: the registry name and the member come from the same word.
#define SWITCH(name, on) \
    { #name, OptionKind::Switch, on, nullptr, false, 0, &Options::name }
#define NUMBER(name, value) \
    { #name, OptionKind::Number, value, nullptr, false, 0, &Options::name }
#define TEXT(name, text, limit) \
    { #name, OptionKind::Text, 0, text, false, limit, &Options::name }
#define FILE_IN_FOLDER(name, file, limit) \
    { #name, OptionKind::Text, 0, file, true, limit, &Options::name }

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

QString userKey() {
    return QString::fromLatin1(Options::kUserKey);
}
QString fallbackKey() {
    return QString::fromLatin1(Options::kFallbackKey);
}

QString defaultText(const OptionEntry& option, const QString& folder) {
    const QString text = QString::fromUtf8(option.defaultText);
    return option.inInstallationFolder ? folder + text : text;
}

QString defaultValueText(const OptionEntry& option, const QString& folder) {
    return option.kind == OptionKind::Text ? defaultText(option, folder)
                                           : QString::number(option.defaultNumber);
}

void applyDefault(Options& options, const OptionEntry& option, const QString& folder) {
    switch (option.kind) {
        case OptionKind::Switch:
            options.*std::get<bool Options::*>(option.member) = option.defaultNumber != 0;
            break;
        case OptionKind::Number:
            options.*std::get<int Options::*>(option.member) = option.defaultNumber;
            break;
        case OptionKind::Text:
            options.*std::get<QString Options::*>(option.member) = defaultText(option, folder);
            break;
    }
}

// Takes a stored value when it is acceptable: a decimal number for switches and numbers, a text
// shorter than its limit. False leaves the option as it was.
bool applyStored(Options& options, const OptionEntry& option, const QString& stored) {
    if (option.kind == OptionKind::Text) {
        if (stored.size() >= option.maxLength)
            return false;
        options.*std::get<QString Options::*>(option.member) = stored;
        return true;
    }
    bool isNumber = false;
    const int number = stored.trimmed().toInt(&isNumber, 10);
    if (!isNumber)
        return false;
    if (option.kind == OptionKind::Switch)
        options.*std::get<bool Options::*>(option.member) = number != 0;
    else
        options.*std::get<int Options::*>(option.member) = number;
    return true;
}

// The machine-wide hive, read at most once and only when the user's key lacks something: in the
// usual start every value is in the user's key and this file is never touched.
class MachineHive {
public:
    std::optional<QString> read(const QString& key, const QString& name) {
        if (!batch_)
            batch_.emplace(Hive::LocalMachine);
        return batch_->read(key, name);
    }
    const QString& installationFolder() {
        if (!folder_)
            folder_ = folderPart(
                read(QString::fromLatin1(platform::kValidatorAppPathsKey), QString()).value_or(QString()));
        return *folder_;
    }

private:
    std::optional<RegistryBatch> batch_;
    std::optional<QString> folder_;
};

}  // namespace

std::span<const OptionEntry> optionTable() {
    return kOptionTable;
}

Options::Options() {
    setDefaults(QString());
}

void Options::setDefaults(const QString& installationFolder) {
    for (const OptionEntry& option : kOptionTable) applyDefault(*this, option, installationFolder);
}

QString optionValueText(const Options& options, const OptionEntry& option) {
    switch (option.kind) {
        case OptionKind::Switch:
            return QString::number(options.*std::get<bool Options::*>(option.member) ? 1 : 0);
        case OptionKind::Number:
            return QString::number(options.*std::get<int Options::*>(option.member));
        case OptionKind::Text:
            return options.*std::get<QString Options::*>(option.member);
    }
    return QString();
}

bool Options::load() {
    setDefaults(QString());
    RegistryBatch user(Hive::CurrentUser);
    MachineHive machine;
    const QString key = userKey();
    for (const OptionEntry& option : kOptionTable) {
        const QString name = QString::fromLatin1(option.name);
        std::optional<QString> stored = user.read(key, name);
        if (!stored) {
            stored = machine.read(fallbackKey(), name);
            if (stored)
                user.write(key, name, *stored);
        }
        if (!stored)
            user.write(key, name, defaultValueText(option, machine.installationFolder()));
        // A missing or refused value leaves the default in force.
        if (!stored || !applyStored(*this, option, *stored))
            applyDefault(*this, option, machine.installationFolder());
    }
    if (Language != 0 && Language != 1)
        Language = 0;

    user.write(key, QStringLiteral("ExternalCapability"), QString::fromLatin1(kExternalCapabilityValue));
    user.write(key, QStringLiteral("Version"), QString::fromLatin1(kVersionText));
    if (user.commit())
        return true;
    platform::error(
        QStringLiteral("Verimot: Error Reading And/Or Writing Options to Registry"),
        QStringLiteral("An error occurred reading the program and/or validator options from the registry "
                       "and/or writing new, default values to the registry. Default options may be used."));
    return false;
}

bool Options::save(Confirmation confirmation) const {
    RegistryBatch user(Hive::CurrentUser);
    const QString key = userKey();
    for (const OptionEntry& option : kOptionTable)
        user.write(key, QString::fromLatin1(option.name), optionValueText(*this, option));
    if (!user.commit()) {
        platform::error(
            QStringLiteral("Verimot: Error Saving Options to Registry"),
            QStringLiteral("An error occurred saving the program and/or validator options to the registry."));
        return false;
    }
    if (confirmation == Confirmation::ConfirmSuccess)
        platform::information(QStringLiteral("Verimot: Success"),
                              QStringLiteral("The options have been successfully saved."));
    return true;
}

QString folderPart(const QString& path) {
    const qsizetype cut = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    return path.left(cut + 1);
}

QString installationFolder() {
    return folderPart(platform::Registry::read(
                          Hive::LocalMachine, QString::fromLatin1(platform::kValidatorAppPathsKey), QString())
                          .value_or(QString()));
}

}  // namespace validator
