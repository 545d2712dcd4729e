/*
 * Checks one page for the editor as a fixed series of steps, and turns each failed step into the
 * boxes it shows. checkForEditor reports any failing step to the caller's CheckSteps::failed and
 * stops there. It asks mayWrite before committing anything, calls written once the results are in
 * place, and tells the editor's window last. The caller chooses how the page is read and whether
 * writing goes ahead; failureBoxes only supplies texts.
 */
#include "editorcheck.h"

#include "platform/channelsend.h"
#include "platform/cp1252.h"
#include "platform/folders.h"
#include "validator/app/resultsfile.h"
#include "validator/app/resultswriter.h"
#include "validator/core/cfgimage.h"
#include "validator/core/options.h"

namespace validator {

namespace {

// The longest results path, in characters: the longest file name the Windows suite could open.
constexpr std::size_t kLongestResultsPath = 255;

// A path's length in characters as that suite counts them (UTF-16 units); a byte that is not
// UTF-8 counts as one.
std::size_t characterCount(std::string_view path) {
    const auto* at = reinterpret_cast<const unsigned char*>(path.data());
    const auto* end = at + path.size();
    std::size_t count = 0;
    while (at < end) {
        char32_t character = 0;
        const int length = platform::decodeUtf8(at, end, &character);
        // A byte that does not decode still moves the scan on by one, so the loop always
        // progresses; a character above 0xFFFF counts two, as a surrogate pair does. For example,
        // "é" counts 1 and a four-byte emoji counts 2.
        at += length > 0 ? length : 1;
        count += character > 0xFFFF ? 2 : 1;
    }
    return count;
}

std::string withPath(const char* pattern, std::string_view path) {
    std::string text(pattern);
    // The first "%s" is replaced by the path; each pattern given here holds exactly one.
    text.replace(text.find("%s"), 2, path);
    return text;
}

// The results file of a page: beside it with the VALExtension setting when UseVALFilesInstead is
// on, otherwise the OutputFilename setting.
std::string resultsPathOf(std::string_view pagePath, const Options& options) {
    return options.UseVALFilesInstead ? resultsPathFor(pagePath, options.VALExtension)
                                      : options.OutputFilename;
}

bool hasActiveCategory(const CfgImage& configuration) {
    return !configuration.activeCategories().empty();
}

}  // namespace

void setEditorModeOptions(Options& options) {
    options.AlwaysOpenViewer = false;
    options.UseVALFilesInstead = true;
    options.DontViewIfUseVAL = true;
}

// Only OpenResults has a French text; every other step gives its English text whatever the
// language.
std::vector<PlainBox> failureBoxes(const CheckFailure& failure, Language language) {
    const bool french = language == Language::French;
    switch (failure.step) {
        case CheckStep::ActiveCategory:
            return {{"Verimot: No Active Categories",
                     "There are no active categories. You must select at least one category to be active by "
                     "adding it to the Active Categories List Box in the HTML Categories Dialog Box that is "
                     "accessible from the Settings Pull Down Menu."}};
        case CheckStep::OpenPage:
            return {{"Verimot: Error Opening HTML Document",
                     withPath("There was an error opening the HTML document \"%s\". The HTML document could "
                              "not be validated.",
                              failure.path)}};
        case CheckStep::ResultsPathLength:
            return {{"Verimot: Output Filename Exceeds Maximum Characters",
                     "Cannot open output file because the filename would exceed the maximum number of "
                     "characters a filename may have."}};
        case CheckStep::DistinctFiles:
            return {{"Verimot: Filename Error",
                     withPath("The HTML document \"%s\" has the same filename as the output file. The HTML "
                              "document could not be validated.",
                              failure.path)}};
        case CheckStep::OpenResults:
            if (french)
                return {{"Verimot : erreur à l'ouverture du fichier de sortie",
                         withPath("Une erreur s'est produite à l'ouverture du fichier de sortie \"%s\". Le "
                                  "document HTML n'a pas pu être vérifié.",
                                  failure.path)}};
            return {
                {"Verimot: Error Opening Output File",
                 withPath("There was an error opening the output file \"%s\". The HTML document could not "
                          "be validated.",
                          failure.path)}};
        // Two boxes, shown in this order: the serious error with its number, then the failed
        // validation.
        case CheckStep::ReadPage:
            return {
                {"Verimot: SERIOUS ERROR",
                 "A serious error (number " + std::to_string(failure.seriousError) +
                     ") has occured. Please write down the error number and the exact steps that you took "
                     "in order to reach this error and email the author with a description on how to "
                     "reproduce the error so that it can be corrected. Reload Verimot as soon as possible, "
                     "saving your work if possible. Do not ignore this error and continue normally."},
                {"Verimot: Validation Routine Failed",
                 "An error occurred during the validation. If you feel this is a program bug, please send "
                 "email to the author with the details of the problem."}};
        case CheckStep::CloseResults:
            return {{"Error", "There was an error closing the file."}};
        case CheckStep::TellEditor:
            return {
                {"Verimot: Could Not Send Message to Window",
                 withPath("An error occurred attempting to notify the %s Window that an HTML document has "
                          "been validated.",
                          kEditorWindowClass)}};
    }
    // Reached only for a value outside the enum, which gives no box.
    return {};
}

bool checkForEditor(const std::string& pagePath, const Options& options, const CfgImage& configuration,
                    CheckSteps& steps) {
    // Hands the failure to the caller and returns false, so each failing step is a single return.
    auto fail = [&steps](CheckStep step, std::string path = {}, int seriousError = 0) {
        steps.failed(CheckFailure{step, std::move(path), seriousError});
        return false;
    };
    // Checked before the page is even read.
    if (!hasActiveCategory(configuration))
        return fail(CheckStep::ActiveCategory);
    PageText page;
    // Only NotOpened stops here. A page read in part is dealt with after the results file is open,
    // so that an empty results file then stands.
    const ReadFailure readFailure = readPage(pagePath, &page, steps.pageReading());
    if (readFailure == ReadFailure::NotOpened)
        return fail(CheckStep::OpenPage, pagePath);

    const std::string resultsPath = resultsPathOf(pagePath, options);
    // The length is measured in UTF-16 units, as characterCount counts them, against the 255
    // limit.
    if (characterCount(resultsPath) > kLongestResultsPath)
        return fail(CheckStep::ResultsPathLength);
    // The comparison ignores case, so a results path that differs from the page's only in case
    // still stops the check before the page could be replaced.
    if (platform::samePathIgnoringCase(resultsPath, pagePath))
        return fail(CheckStep::DistinctFiles, pagePath);
    // The results replace any old file whole, or not at all.
    ResultsWriter results;
    if (!results.open(resultsPath))
        return fail(CheckStep::OpenResults, resultsPath);

    // A page read in part still asks mayWrite, with no report, then commits an empty file and
    // fails with the ReadFailure value as the serious error's number.
    if (readFailure != ReadFailure::None) {
        if (!steps.mayWrite(nullptr))
            return false;
        results.commit({});  // a failed run leaves its results file empty
        return fail(CheckStep::ReadPage, pagePath, int(readFailure));
    }
    // The report is built before mayWrite so that the caller can look at it before anything is
    // written.
    const CheckReport report = PageCheck(options, configuration).run(page);
    if (!steps.mayWrite(&report))
        return false;
    // The head carries the page's path and its size in bytes, followed by the body of the report.
    if (!results.commit(resultsHead(pagePath, static_cast<long long>(page.size())) +
                        resultsBody(report, options)))
        return fail(CheckStep::CloseResults, resultsPath);
    // written is called before the editor is told, so it happens even when telling the editor then
    // fails.
    steps.written(CheckedPage{pagePath, resultsPath, page, report});

    // The editor receives the results file's absolute path; any result other than Sent fails
    // TellEditor, though the results are already in place.
    if (platform::sendFrame(kEditorWindowClass, platform::kPageCheckedMessage,
                            platform::absoluteCleanPath(resultsPath)) != platform::SendResult::Sent)
        return fail(CheckStep::TellEditor, resultsPath);
    return true;
}

}  // namespace validator
