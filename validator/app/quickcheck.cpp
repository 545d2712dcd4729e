#include "quickcheck.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>

#include "platform/channelsend.h"
#include "platform/filebytes.h"
#include "platform/folders.h"
#include "platform/mapguard.h"
#include "platform/registryread.h"
#include "platform/screen.h"
#include "validator/app/commandline.h"
#include "validator/app/editorcheck.h"
#include "validator/core/cfgfile.h"
#include "validator/core/cfgimage.h"
#include "validator/core/options.h"
#include "validator/core/version.h"

namespace validator {

namespace {

bool homeIsSet() {
    const char* home = std::getenv("HOME");
    return home && *home;
}

bool exists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

// The options exactly as the full program would read them, or false when its start would write
// anything (a missing value, the markers of another version) or correct anything (a refused value).
bool readOptions(Options* options) {
    platform::KeyValues key;
    if (platform::readRegistryKey(platform::Hive::CurrentUser, Options::kUserKey, &key) !=
        platform::KeyRead::Read)
        return false;
    for (const OptionEntry& option : optionTable()) {
        const auto stored = key.find(option.name);
        if (!stored || !applyStored(*options, option, *stored))
            return false;
    }
    settleLanguage(*options);
    return key.find("ExternalCapability") == std::string_view(kExternalCapabilityValue) &&
           key.find("Version") == std::string_view(kVersionText);
}

std::unique_ptr<CfgImage> loadConfiguration(const std::string& path) {
    platform::MappedFile file;
    if (file.map(path, kMaxConfigurationFileSize) != platform::FileRead::Read)
        return nullptr;
    return CfgImage::open(std::move(file));
}

// The full program's no-screen form of a box.
void printBox(const PlainBox& box) {
    std::fprintf(stderr, "%s: %s\n", box.caption.c_str(), box.text.c_str());
    std::fflush(stderr);
}

// The check goes on as long as the full program would show no box at the step; at the first it
// would show, nothing has been written and the start is handed over. After the results are in
// place only telling the editor can fail, and its box is printed as the full program prints it.
class QuickSteps : public CheckSteps {
public:
    explicit QuickSteps(Language language) : language_(language) {}
    bool handOver() const { return handOver_; }

    void failed(const CheckFailure& failure) override {
        if (failure.step != CheckStep::TellEditor) {
            handOver_ = true;
            return;
        }
        for (const PlainBox& box : failureBoxes(failure, language_)) printBox(box);
        printBox({kOperationFailedCaption, kOperationFailedText});
    }
    // A large page is read in place, and the configuration always is; should a file be cut short
    // meanwhile, the full program reads them again, copied.
    PageReading pageReading() const override { return PageReading::InPlaceWhenLarge; }
    // A page that cannot be read brings a box, and so does a configuration for a newer version.
    bool mayWrite(const CheckReport* report) override {
        handOver_ = !report || report->newerConfiguration || platform::mappedFileWasCut();
        return !handOver_;
    }

private:
    Language language_;
    bool handOver_ = false;
};

}  // namespace

QuickCheck runQuickCheck(const std::string& argument) {
    // Without HOME the folders come from the user database, which this statically linked program
    // does not read (the C library would load its modules at run time): the full program does.
    if (!homeIsSet())
        return QuickCheck::NeedsFullRun;
    // A page must be named (the full program asks for one) and the program folder seeded.
    if (argument.empty() || !exists(platform::programFolderPath() + "syntaxe"))
        return QuickCheck::NeedsFullRun;
    Options options;
    if (!readOptions(&options) || options.EnableLogging)
        return QuickCheck::NeedsFullRun;
    setEditorModeOptions(options);

    // When nobody listens, the full program shows the box that says so, on a screen.
    if (platform::displayAvailable() && !platform::channelListening(kEditorWindowClass))
        return QuickCheck::NeedsFullRun;

    const std::unique_ptr<CfgImage> configuration = loadConfiguration(options.DefaultConfigurationFilenameV25);
    if (!configuration)
        return QuickCheck::NeedsFullRun;

    QuickSteps steps(languageFromOption(options.Language));
    checkForEditor(argument, options, *configuration, steps);
    return steps.handOver() ? QuickCheck::NeedsFullRun : QuickCheck::Done;
}

}  // namespace validator
