/*
 * Builds each finding's text from its catalogue entry and adds it to the findings list, applying
 * the limits and once-only rules as it goes. error, warning and comment all pass through add,
 * which picks the line and type, and then through textOf, which fills and filters the text.
 * message skips the catalogue. The flags stopped_ and warningLimitReported_ and the two once-only
 * sets persist across calls. reset clears them all and reloads the language, so it is needed
 * between runs.
 */
#include "reporter.h"

#include "validator/core/options.h"

namespace validator {

namespace {

// Names longer than this share the once-per-name key made from their first 99 bytes.
constexpr std::size_t kWarnedNameLength = 99;

// Either limit finding sets stopped_, whether the limit check or a direct call produced it.
bool endsTheRun(Finding finding) {
    return finding == Finding::TooManyErrors || finding == Finding::TooManyWarnings;
}

}  // namespace

Reporter::Reporter(const Options& options, const LinePosition& lines)
    : options_(options), lines_(lines), language_(languageFromOption(options.Language)) {}

void Reporter::reset() {
    findings_.clear();
    stopped_ = false;
    warningLimitReported_ = false;
    commentsMade_.clear();
    warnedNames_.clear();
    language_ = languageFromOption(options_.Language);
}

std::string Reporter::textOf(const CatalogueEntry& entry, std::initializer_list<TextArg> args,
                             std::string_view suffix) const {
    // EndInTag has a second pattern, used whenever StrictComments is off.
    const std::string& pattern = entry.finding == Finding::EndInTag && !options_.StrictComments
                                     ? nonStrictEndInTagText(language_)
                                     : entry.text(language_);
    std::string text = formatText(pattern, args);
    text.append(suffix);
    // The suffix is appended before the bilingual filter runs, so the filter applies to it too.
    return bilingualFilter(text, language_);
}

void Reporter::add(const CatalogueEntry& entry, FindingType atLine, FindingType forTag,
                   std::initializer_list<TextArg> args, std::string_view suffix, int explicitLine) {
    FindingType type = atLine;
    int line = lines_.current;
    // TagLine takes the tag line and the tag type, ByteLine keeps the line type with explicitLine,
    // OpenTagLine takes explicitLine with the tag type, and None keeps the current line.
    switch (entry.line) {
        case LineRule::CurrentLine:
            break;
        case LineRule::TagLine:
            type = forTag;
            line = lines_.tag;
            break;
        case LineRule::ByteLine:
            line = explicitLine;
            break;
        case LineRule::OpenTagLine:
            type = forTag;
            line = explicitLine;
            break;
        case LineRule::None:
            break;
    }
    // Hints go in as comments ahead of the finding itself, still subject to ShowComments and the
    // once-per-check rule.
    for (const Finding hint : entry.hints) comment(hint);
    findings_.add(type, line, textOf(entry, args, suffix));
}

void Reporter::error(Finding finding, std::initializer_list<TextArg> args, std::string_view suffix,
                     int explicitLine) {
    if (stopped_)
        return;
    if (!endsTheRun(finding)) {
        // Counts the error about to be added. With MaximumErrors 3 and two errors held, next is 3:
        // TooManyErrors takes the third error's place and the run stops. If next is already past
        // the limit, the error is dropped with no report.
        const long long next = static_cast<long long>(findings_.errors()) + 1;
        if (next >= options_.MaximumErrors) {
            if (next == options_.MaximumErrors) {
                add(*catalogueEntry(Finding::TooManyErrors), FindingType::ErrorAtLine,
                    FindingType::ErrorForTag, {}, {}, -1);
                stopped_ = true;
            }
            return;
        }
    }
    add(*catalogueEntry(finding), FindingType::ErrorAtLine, FindingType::ErrorForTag, args, suffix,
        explicitLine);
    if (endsTheRun(finding))
        stopped_ = true;
}

void Reporter::warning(Finding finding, std::initializer_list<TextArg> args, std::string_view onceName) {
    if (stopped_ || !options_.EnableWarnings)
        return;
    const CatalogueEntry& entry = *catalogueEntry(finding);
    std::string key;
    if (entry.repeat == Repeat::OncePerName) {
        key = std::to_string(entry.number()) + ':' + std::string(onceName.substr(0, kWarnedNameLength));
        if (warnedNames_.count(key))
            return;
    }
    // With MaximumWarnings 5 and four warnings held, the fifth is refused, and the first refusal
    // raises the TooManyWarnings error, which stops the run.
    if (static_cast<long long>(findings_.warnings()) + 1 >= options_.MaximumWarnings) {
        if (!warningLimitReported_) {
            warningLimitReported_ = true;
            error(Finding::TooManyWarnings);
        }
        return;
    }
    // The name is recorded only once the warning is actually added, so a refused warning does not
    // use up its name.
    if (!key.empty())
        warnedNames_.insert(std::move(key));
    add(entry, FindingType::WarningAtLine, FindingType::WarningForTag, args, {}, -1);
}

void Reporter::comment(Finding finding, std::initializer_list<TextArg> args) {
    if (stopped_ || !options_.ShowComments)
        return;
    const CatalogueEntry& entry = *catalogueEntry(finding);
    // A false second from insert means this finding has already been commented on.
    if (entry.repeat == Repeat::OncePerCheck && !commentsMade_.insert(finding).second)
        return;
    findings_.add(FindingType::Comment, -1, textOf(entry, args, {}));
}

void Reporter::message(std::string_view configurationText) {
    if (stopped_)
        return;
    // The configuration text is given as it is, only filtered, and placed at the tag line.
    findings_.add(FindingType::Message, lines_.tag, bilingualFilter(configurationText, language_));
}

}  // namespace validator
