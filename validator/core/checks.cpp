/*
 * Drives one check of a page. PageCheck builds the lookup once from a configuration, and each run
 * makes a new CheckRun that pulls tags from the scanner until the error limit is reached, the
 * reporter stops or the page ends. It then checks high bytes and the end of the document, and
 * copies counts and findings into the report. handleTag folds nested blocks and sorts each tag
 * into prologue, comment, server block, processing block, closing tag or opening tag; while
 * ignoring, it skips everything but the awaited closing tag. Closing tags are matched against the
 * most recent open tag of their name.
 */
#include "checks.h"

#include <algorithm>
#include <utility>

#include "validator/core/byteset.h"
#include "validator/core/checkrun.h"
#include "validator/core/options.h"

namespace validator {

namespace {

// Only space and tab count as blanks here; a line break inside a tag does not.
bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// A closing tag the splitting into words would leave whole: "/" and a name, with no blank, "=" or
// quote anywhere.
constexpr ByteSet kWordBreaks(" \t='\"");

// At least "/" and one byte: "/p" passes, while "/ p" and "/a x=1" go through the full split into
// words.
bool isPlainClosingTag(std::string_view text) {
    return text.size() >= 2 && std::none_of(text.begin(), text.end(), [](char c) { return kWordBreaks.contains(c); });
}

// A text shorter than the prefix never matches; otherwise the letters are compared without regard
// to ASCII case.
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && equalNoCase(text.substr(0, prefix.size()), prefix);
}

}  // namespace

PageCheck::PageCheck(const Options& options, const CfgImage& configuration)
    : options_(options), lookup_(std::make_unique<CheckLookup>(configuration)) {}

namespace {

// Contents whose id maps disagree with their entries have no image: they are checked as a
// configuration that holds nothing, never read through a broken map.
std::unique_ptr<const CfgImage> imageOf(const CfgContents& contents) {
    std::unique_ptr<const CfgImage> image = CfgImage::of(contents);
    return image ? std::move(image) : CfgImage::of(CfgContents());
}

}  // namespace

// ownImage_ is declared before lookup_, so the image already exists when the lookup is built from
// it; the CfgImage constructor leaves ownImage_ empty.
PageCheck::PageCheck(const Options& options, const CfgContents& configuration)
    : options_(options), ownImage_(imageOf(configuration)), lookup_(std::make_unique<CheckLookup>(*ownImage_)) {}

PageCheck::~PageCheck() = default;

// Each page gets a new CheckRun, so nothing from an earlier page carries over; only the lookup,
// with the facts it has gathered, is shared between runs.
CheckReport PageCheck::run(const PageText& page) {
    CheckRun run(options_, *lookup_, page);
    return run.run();
}

// Members are built in declaration order, so lines_, reporter_ and ignoring_ exist before scanner_
// is given them. The scanner hands each entity it meets back to checkEntity.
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

    std::string_view text;
    while (reporter_.findings().errors() < options_.MaximumErrors && !reporter_.stopped()) {
        if (!scanner_.nextTag(&text))
            break;
        handleTag(text);
    }
    counts_.lastLineRead = lines_.current;
    if (ignoring_)
        counts_.linesIgnored += lines_.current - ignoreStartLine_;
    counts_.entities = scanner_.entitiesFound();

    // Runs even after the error limit stopped the loop; both checks stop on their own once the
    // reporter has stopped.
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

// Matches "/", any blanks, then the awaited name in any letter case, ended by the text's end or a
// blank. Awaiting "script": "/ SCRIPT" and "/script x" match, "/scripts" does not.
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

void CheckRun::handleTag(std::string_view text) {
    // Most tags hold no block to fold, and are looked at where they stand.
    if (holdsNestedBlocks(text)) {
        // The copy is folded in place and text then points into folded_, which is reused from tag
        // to tag.
        folded_.assign(text);
        const FoldResult folded =
            foldNestedBlocks(folded_, options_.IgnoreActiveServer, options_.CollapseASPInTags);
        text = folded_;
        counts_.serverSections += folded.serverBlocks;
        if (folded.collapsedServer)
            reporter_.comment(Finding::ServerBlocksCollapsed);
        if (folded.collapsedProcessing)
            reporter_.comment(Finding::ProcessingBlocksCollapsed);
        if (folded.collapsedMacro)
            reporter_.comment(Finding::MacrosCollapsed);
    }

    std::size_t first = 0;
    while (first < text.size() && isBlank(text[first])) ++first;
    const std::string_view tag = text.substr(first);

    // While ignoring, every other tag is dropped before any finding or count. The awaited closing
    // tag ends ignore mode and is then checked like any other tag.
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
        // A DOCTYPE counts as a prologue only before the first opening tag; a second one is an
        // error. After an opening tag it falls to the comment branch.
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
        // Only reached with a non-empty tag, so text.back() exists; it looks at the folded text's
        // last byte.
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
    // Lines are numbered from 1, and each line holding any high byte gives one error, however many
    // it holds.
    for (int number = 1; !reporter_.stopped() && page_.lineAt(start, &line); ++number, start = line.next) {
        const char* const textEnd = page_.data() + line.textEnd;
        if (findHighByte(page_.data() + line.begin, textEnd) != textEnd)
            reporter_.error(Finding::HighByte, {}, {}, number);
    }
}

void CheckRun::checkEndOfDocument() {
    if (ignoring_)
        reporter_.error(Finding::EndWhileIgnoring, {awaitedName_, awaitedTagLine_});
    // Each required tag still open is reported at the line where it was opened.
    for (int position : openTags_.required()) {
        if (reporter_.stopped())
            break;
        const OpenTags::Tag& tag = openTags_.at(position);
        reporter_.error(Finding::UnclosedTag, {openTags_.spelling(tag)}, {}, tag.tagLine);
    }
}

void CheckRun::checkClosingTag(std::string_view text) {
    std::string_view name;
    if (isPlainClosingTag(text)) {
        // "/name" and nothing else, as nearly every closing tag is: one word, no finding.
        name = text.substr(0, kMaxNameBytes).substr(1);
    } else {
        words_.split(text, SplitRules{options_.AllowSpacesAroundEqual}, reporter_);
        if (words_.count() == 0)
            return;
        const WordRecord& first = words_.record(0);
        // "/ p" splits into "/" and "p": the name comes from the second word, and extra text is
        // reported when that word has a non-empty value or more words follow.
        if (first.name == "/" && words_.count() >= 2) {
            const WordRecord& second = words_.record(1);
            const std::string joined = "/" + std::string(second.name);
            reporter_.error(Finding::SpacesAfterSlash, {joined});
            if ((second.hasValue && !second.value.empty()) || words_.count() > 2)
                reporter_.error(Finding::ClosingTagWithExtraText, {joined});
            name = second.name;
        } else {
            if (words_.count() > 1)
                reporter_.error(Finding::ClosingTagWithExtraText, {first.name});
            name = first.name.substr(1);
        }
    }
    // "/" alone leaves an empty name.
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
        // Each required tag still open above the matched one is reported, walked from the end of
        // the span back to its start.
        const std::span<const int> passed = openTags_.requiredAbove(matched);
        for (auto it = passed.rbegin(); it != passed.rend() && !reporter_.stopped(); ++it) {
            const OpenTags::Tag& tag = openTags_.at(*it);
            reporter_.error(Finding::NestingError, {name, openTags_.spelling(tag), tag.tagLine});
        }
    }
    // The error is given, yet the tag is still closed.
    if (openTags_.at(matched).closing == kNoClosing)
        reporter_.error(Finding::ClosingTagNotAllowed, {name, name});
    openTags_.close(matched);
}

}  // namespace validator
