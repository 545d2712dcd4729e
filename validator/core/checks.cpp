#include "checks.h"

#include <utility>

#include "validator/core/checkrun.h"
#include "validator/core/options.h"

namespace validator {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && equalNoCase(text.substr(0, prefix.size()), prefix);
}

}  // namespace

PageCheck::PageCheck(const Options& options, const CfgContents& configuration)
    : options_(options), lookup_(std::make_unique<CheckLookup>(configuration)) {}

PageCheck::~PageCheck() = default;

CheckReport PageCheck::run(const PageText& page) {
    CheckRun run(options_, *lookup_, page);
    return run.run();
}

CheckRun::CheckRun(const Options& options, const CheckLookup& lookup, const PageText& page)
    : options_(options),
      lookup_(lookup),
      page_(page),
      reporter_(options, lines_),
      scanner_(page, options, reporter_, lines_, ignoring_,
               [this](std::string_view name) { return checkEntity(name); }),
      openTags_(lookup.tagNames()) {}

CheckReport CheckRun::run() {
    counts_ = CheckCounts();
    counts_.linesInFile = page_.lineCount();

    std::string text;
    while (reporter_.findings().errors() < options_.MaximumErrors && !reporter_.stopped()) {
        if (!scanner_.nextTag(text))
            break;
        handleTag(text);
    }
    counts_.lastLineRead = lines_.current;
    if (ignoring_)
        counts_.linesIgnored += lines_.current - ignoreStartLine_;
    counts_.entities = scanner_.entitiesFound();

    checkHighBytes();
    checkEndOfDocument();

    CheckReport report;
    report.counts = counts_;
    FindingsList& findings = reporter_.findings();
    report.errors = findings.errors();
    report.warnings = findings.warnings();
    report.comments = findings.comments();
    report.messages = findings.messages();
    report.longestText = findings.longestText();
    report.newerConfiguration = newerConfiguration_;
    report.findings = findings.takeOrdered();
    return report;
}

bool CheckRun::isAwaitedClosingTag(std::string_view text) const {
    if (text.empty() || text[0] != '/')
        return false;
    std::size_t i = 1;
    while (i < text.size() && isBlank(text[i])) ++i;
    const std::string_view rest = text.substr(i);
    if (!startsWithNoCase(rest, awaitedName_))
        return false;
    return rest.size() == awaitedName_.size() || isBlank(rest[awaitedName_.size()]);
}

void CheckRun::handleTag(std::string& text) {
    const FoldResult folded = foldNestedBlocks(text, options_.IgnoreActiveServer, options_.CollapseASPInTags);
    counts_.serverSections += folded.serverBlocks;
    if (folded.collapsedServer)
        reporter_.comment(Finding::ServerBlocksCollapsed);
    if (folded.collapsedProcessing)
        reporter_.comment(Finding::ProcessingBlocksCollapsed);
    if (folded.collapsedMacro)
        reporter_.comment(Finding::MacrosCollapsed);

    std::size_t first = 0;
    while (first < text.size() && isBlank(text[first])) ++first;
    const std::string_view tag = std::string_view(text).substr(first);

    if (ignoring_) {
        if (!isAwaitedClosingTag(tag))
            return;
        counts_.linesIgnored += lines_.current - ignoreStartLine_;
        ignoring_ = false;
    }
    if (first > 0 && !options_.AllowSpaces2)
        reporter_.error(Finding::SpacesAfterLessThan);

    if (tag.empty()) {
        reporter_.error(Finding::EmptyTag);
    } else if (tag[0] == '!') {
        if (counts_.tagNames == 0 && startsWithNoCase(tag, "!DOCTYPE")) {
            if (counts_.prologues > 0)
                reporter_.error(Finding::ExtraPrologue);
            ++counts_.prologues;
        } else {
            if (options_.StrictComments && !tag.starts_with("!--"))
                reporter_.error(Finding::LooseComment);
            ++counts_.htmlComments;
        }
    } else if (tag[0] == '%' && options_.IgnoreActiveServer) {
        ++counts_.serverSections;
    } else if (tag[0] == '?' || tag.starts_with("##")) {
        // a processing block: neither checked nor counted
    } else {
        if (isBlank(text.back()) && !options_.AllowSpaces2)
            reporter_.error(Finding::SpacesBeforeGreaterThan);
        if (tag[0] == '/') {
            ++counts_.closingTags;
            checkClosingTag(tag);
        } else {
            ++counts_.tagNames;
            checkOpeningTag(tag);
        }
    }
}

void CheckRun::checkHighBytes() {
    if (!options_.CheckForHighASCII)
        return;
    PageLine line;
    std::size_t start = 0;
    for (int number = 1; !reporter_.stopped() && page_.lineAt(start, &line); ++number, start = line.next) {
        for (unsigned char c : line.text(page_.data())) {
            if (c >= 0x80) {
                reporter_.error(Finding::HighByte, {}, {}, number);
                break;
            }
        }
    }
}

void CheckRun::checkEndOfDocument() {
    if (ignoring_)
        reporter_.error(Finding::EndWhileIgnoring, {awaitedName_, awaitedTagLine_});
    for (int position : openTags_.required()) {
        if (reporter_.stopped())
            break;
        const OpenTags::Tag& tag = openTags_.at(position);
        reporter_.error(Finding::UnclosedTag, {openTags_.spelling(tag)}, {}, tag.tagLine);
    }
}

void CheckRun::checkClosingTag(std::string_view text) {
    words_.split(text, SplitRules{options_.AllowSpacesAroundEqual}, reporter_, nullptr);
    if (words_.count() == 0)
        return;
    const WordRecord& first = words_.record(0);
    std::string name;
    if (first.name == "/" && words_.count() >= 2) {
        const WordRecord& second = words_.record(1);
        const std::string joined = "/" + second.name;
        reporter_.error(Finding::SpacesAfterSlash, {joined});
        if ((second.hasValue && !second.value.empty()) || words_.count() > 2)
            reporter_.error(Finding::ClosingTagWithExtraText, {joined});
        name = second.name;
    } else {
        if (words_.count() > 1)
            reporter_.error(Finding::ClosingTagWithExtraText, {first.name});
        name = first.name.substr(1);
    }
    if (name.empty()) {
        reporter_.error(Finding::MissingClosingTagName);
        return;
    }
    const int matched = openTags_.mostRecentNamed(name);
    if (matched < 0) {
        reporter_.error(Finding::ClosingTagNeverOpened, {name});
        return;
    }
    if (options_.CheckNesting) {
        for (int position : openTags_.requiredAbove(matched)) {
            if (reporter_.stopped())
                break;
            const OpenTags::Tag& passed = openTags_.at(position);
            reporter_.error(Finding::NestingError, {name, openTags_.spelling(passed), passed.tagLine});
        }
    }
    if (openTags_.at(matched).closing == kNoClosing)
        reporter_.error(Finding::ClosingTagNotAllowed, {name, name});
    openTags_.close(matched);
}

}  // namespace validator
