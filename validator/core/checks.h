#pragma once
// A check of one page against the HTML Configuration: the scan, the checks of every tag, entity
// and byte, the end-of-document checks, and the sorted findings with their counts.
#include <memory>
#include <vector>

#include "validator/core/catalogue.h"
#include "validator/core/findings.h"
#include "validator/core/pagetext.h"

namespace validator {

struct CfgContents;
class CfgImage;
class CheckLookup;
class Options;

struct CheckCounts {
    int linesInFile = 0;
    int lastLineRead = 0;
    int linesIgnored = 0;
    int entities = 0;  // valid character entities
    int tagNames = 0;  // opening tags seen
    int closingTags = 0;
    int serverSections = 0;
    int htmlComments = 0;
    int prologues = 0;

    int linesChecked() const { return lastLineRead - linesIgnored; }
};

struct CheckReport {
    CheckCounts counts;
    std::vector<ReportedFinding> findings;  // in the order they are written
    int errors = 0;
    int warnings = 0;
    int comments = 0;
    int messages = 0;
    int longestText = 0;  // bytes
    // The configuration names a value type this version does not know: it was made for a newer
    // version, and the user is to be told so.
    bool newerConfiguration = false;
};

class PageCheck {
public:
    // The options and the configuration must outlive the check. Several pages may be checked in
    // turn; each run starts afresh.
    PageCheck(const Options& options, const CfgImage& configuration);
    // The same on a configuration as a store holds it.
    PageCheck(const Options& options, const CfgContents& configuration);
    ~PageCheck();

    CheckReport run(const PageText& page);

private:
    const Options& options_;
    std::unique_ptr<const CfgImage> ownImage_;
    std::unique_ptr<CheckLookup> lookup_;
};

}  // namespace validator
