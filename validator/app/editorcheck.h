#pragma once
// The check of one page for the editor (-e and -h), written once for both validator programs:
// the options editor mode sets for its run, the results path, the test that the results do not
// replace the page, the check itself, the results file and the notice to the editor's window.
//
// What a failed step leads to is the caller's (CheckSteps): the full program shows the step's
// box; the check program, which runs without Qt and shows no box, hands the whole start to the
// full program before it has written anything.
#include <string>
#include <string_view>
#include <vector>

#include "validator/core/checks.h"

namespace validator {

class CfgImage;
class Options;

// The class of the editor's window, told of every page checked.
inline constexpr char kEditorWindowClass[] = "TForm1";

// For editor mode's run only, never saved: the results go to a file beside the page and no
// viewer is opened.
void setEditorModeOptions(Options& options);

// The steps that can fail, in the order they run.
enum class CheckStep {
    ActiveCategory,  // the configuration has no active category
    OpenPage,
    ResultsPathLength,  // the results path would be longer than a file name may be
    DistinctFiles,      // the results path names the page itself
    OpenResults,
    ReadPage,      // the page could not be read whole; an empty results file stands
    CloseResults,  // the results could not be put in place
    TellEditor,    // the editor's window could not be told; the results are complete all the same
};

struct CheckFailure {
    CheckStep step;
    std::string path;      // the file its box names: the page, or the results file for their steps
    int seriousError = 0;  // ReadPage: the number its box gives
};

// A message box as plain text (UTF-8).
struct PlainBox {
    std::string caption;
    std::string text;
};

// The boxes a failed step shows, in order; texts in the language where they exist in both.
std::vector<PlainBox> failureBoxes(const CheckFailure& failure, Language language);

// A check whose results are in place.
struct CheckedPage {
    const std::string& pagePath;
    const std::string& resultsPath;
    const PageText& page;
    const CheckReport& report;
};

// The caller's part of a check.
class CheckSteps {
public:
    virtual ~CheckSteps() = default;
    // A step failed; the check ends there.
    virtual void failed(const CheckFailure& failure) = 0;
    // How the page is read (pagetext.h): copied unless the caller watches for a page cut short.
    virtual PageReading pageReading() const { return PageReading::Copied; }
    // Asked once, before anything is written, with the check's report (nullptr when the page
    // could not be read and only an empty results file is due). False ends the check there,
    // with nothing written.
    virtual bool mayWrite(const CheckReport* report) = 0;
    // The results file is in place; the editor is told next.
    virtual void written(const CheckedPage&) {}
};

// Checks the page (its path in the file system's bytes) and writes its results file, then tells
// the editor's window. True when every step succeeded.
bool checkForEditor(const std::string& pagePath, const Options& options, const CfgImage& configuration,
                    CheckSteps& steps);

}  // namespace validator
