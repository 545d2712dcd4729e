#include "quickcheck.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>

#include "platform/ascii.h"
#include "platform/channelsend.h"
#include "platform/filebytes.h"
#include "platform/folders.h"
#include "platform/registryread.h"
#include "platform/screen.h"
#include "validator/app/resultsfile.h"
#include "validator/app/resultswriter.h"
#include "validator/app/sharedboxes.h"
#include "validator/core/cfgfile.h"
#include "validator/core/checks.h"
#include "validator/core/options.h"
#include "validator/core/version.h"

namespace validator {

namespace {

constexpr std::size_t kLongestResultsPath = 255;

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

bool loadConfiguration(const std::string& path, CfgContents* contents) {
    std::string bytes;
    return platform::readFileBytes(path, kMaxConfigurationFileSize, &bytes) == platform::FileRead::Read &&
           decodeConfiguration(bytes, contents, nullptr) && checkIdMaps(*contents, nullptr) &&
           !contents->activeCategories.isEmpty();
}

// An extension of ASCII characters that cannot change what folder a path names.
bool isPlainExtension(std::string_view extension) {
    for (const char c : extension)
        if (static_cast<unsigned char>(c) >= 0x80 || c == '/' || c == '\\' || c == '.')
            return false;
    return true;
}

// Whether the results file is surely another file than the page to the full program, which
// compares the two paths without regard to case. The results path is the page path with its
// extension replaced, so only the two extensions can make them one; any doubt is left to it.
bool surelyDistinct(std::string_view pagePath, std::string_view valExtension) {
    if (!isPlainExtension(valExtension))
        return false;
    const std::size_t folderEnd = pagePath.find_last_of("/\\");
    const std::size_t dot = pagePath.rfind('.');
    if (dot == std::string_view::npos || (folderEnd != std::string_view::npos && dot < folderEnd))
        return true;  // no extension: the results path is the page path and more
    const std::string_view pageExtension = pagePath.substr(dot + 1);
    return isPlainExtension(pageExtension) && !platform::asciiEqualNoCase(pageExtension, valExtension);
}

// A box the full program would show after the check: without a screen, its no-screen form.
void noScreenBox(const char* caption, const char* text) {
    std::fprintf(stderr, "%s: %s\n", caption, text);
    std::fflush(stderr);
}

}  // namespace

QuickCheck runQuickCheck(const std::string& argument) {
    // A page must be named (the full program asks for one) and the program folder seeded.
    if (argument.empty() || !exists(platform::programFolderPath() + "syntaxe"))
        return QuickCheck::NeedsFullRun;
    Options options;
    if (!readOptions(&options) || options.EnableLogging)
        return QuickCheck::NeedsFullRun;
    // For this run only, as the editor's mode wants.
    options.AlwaysOpenViewer = false;
    options.UseVALFilesInstead = true;
    options.DontViewIfUseVAL = true;

    // When nobody listens, the full program shows the box that says so, on a screen.
    if (platform::displayAvailable() && !platform::channelListening(kEditorWindowClass))
        return QuickCheck::NeedsFullRun;

    // The configuration and the check live until the process ends, which comes right after:
    // freeing them entry by entry would cost more than the check of a small page.
    auto* configuration = new CfgContents;
    if (!loadConfiguration(options.DefaultConfigurationFilenameV25, configuration))
        return QuickCheck::NeedsFullRun;

    const std::string& pagePath = argument;
    const std::string results = resultsPathFor(pagePath, options.VALExtension);
    if (results.size() > kLongestResultsPath || !surelyDistinct(pagePath, options.VALExtension))
        return QuickCheck::NeedsFullRun;

    ResultsWriter output;
    PageText page;
    if (!output.open(results) || readPage(pagePath, &page) != ReadFailure::None)
        return QuickCheck::NeedsFullRun;

    // A configuration made for a newer version brings a notice: the full program shows it.
    static bool newerConfiguration = false;
    PageCheck::setNewerConfigurationNotice([](Language) { newerConfiguration = true; });
    std::string bytes = resultsHead(argument, static_cast<long long>(page.size()));
    auto* check = new PageCheck(options, *configuration);
    const CheckReport& report = *new CheckReport(check->run(page));
    if (newerConfiguration)
        return QuickCheck::NeedsFullRun;
    bytes += resultsBody(report, options);
    if (!output.commit(bytes))
        return QuickCheck::NeedsFullRun;

    if (platform::sendFrame(kEditorWindowClass, platform::kPageCheckedMessage,
                            platform::absoluteCleanPath(results)) != platform::SendResult::Sent) {
        noScreenBox(kCouldNotNotifyCaption, kCouldNotNotifyText);
        noScreenBox(kOperationFailedCaption, kOperationFailedText);
    }
    return QuickCheck::Done;
}

}  // namespace validator
