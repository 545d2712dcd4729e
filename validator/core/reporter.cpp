#include "reporter.h"

#include "validator/core/options.h"

namespace validator {

namespace {

constexpr int kTooManyErrors = 50;
constexpr int kTooManyWarnings = 90;
constexpr std::size_t kWarnedNameLength = 99;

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

std::string Reporter::textOf(int number, std::initializer_list<TextArg> args, std::string_view suffix) const {
    const std::string& pattern = number == 53 && !options_.StrictComments ? nonStrictError53Text(language_)
                                                                          : catalogueText(number, language_);
    std::string text = formatText(pattern, args);
    text.append(suffix);
    return bilingualFilter(text, language_);
}

void Reporter::recordHints(int number) {
    if (const CatalogueEntry* entry = catalogueEntry(number))
        for (int k = 0; k < entry->hintCount(); ++k) comment(entry->hints[std::size_t(k)]);
}

void Reporter::add(int number, FindingType atLine, FindingType forTag, std::initializer_list<TextArg> args,
                   std::string_view suffix, int explicitLine) {
    const CatalogueEntry* entry = catalogueEntry(number);
    const LineRule rule = entry ? entry->line : LineRule::CurrentLine;
    FindingType type = atLine;
    int line = lines_.current;
    switch (rule) {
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
    recordHints(number);
    findings_.add(type, line, -1, textOf(number, args, suffix));
}

void Reporter::error(int number, std::initializer_list<TextArg> args, std::string_view suffix,
                     int explicitLine) {
    if (stopped_)
        return;
    if (number != kTooManyErrors && number != kTooManyWarnings) {
        const long long next = static_cast<long long>(findings_.errors()) + 1;
        if (next >= options_.MaximumErrors) {
            if (next == options_.MaximumErrors) {
                add(kTooManyErrors, FindingType::ErrorAtLine, FindingType::ErrorForTag, {}, {}, -1);
                stopped_ = true;
            }
            return;
        }
    }
    add(number, FindingType::ErrorAtLine, FindingType::ErrorForTag, args, suffix, explicitLine);
    if (number == kTooManyErrors || number == kTooManyWarnings)
        stopped_ = true;
}

void Reporter::warning(int number, std::initializer_list<TextArg> args, std::string_view onceName) {
    if (stopped_ || !options_.EnableWarnings)
        return;
    std::string key;
    if (madeOncePerName(number)) {
        key = std::to_string(number) + ':' + std::string(onceName.substr(0, kWarnedNameLength));
        if (warnedNames_.count(key))
            return;
    }
    if (static_cast<long long>(findings_.warnings()) + 1 >= options_.MaximumWarnings) {
        if (!warningLimitReported_) {
            warningLimitReported_ = true;
            error(kTooManyWarnings);
        }
        return;
    }
    if (!key.empty())
        warnedNames_.insert(std::move(key));
    add(number, FindingType::WarningAtLine, FindingType::WarningForTag, args, {}, -1);
}

void Reporter::comment(int number, std::initializer_list<TextArg> args) {
    if (stopped_ || !options_.ShowComments)
        return;
    if (!commentsMade_.insert(number).second)
        return;
    findings_.add(FindingType::Comment, -1, number, textOf(number, args, {}));
}

void Reporter::message(std::string_view configurationText) {
    if (stopped_)
        return;
    findings_.add(FindingType::Message, lines_.tag, -1, bilingualFilter(configurationText, language_));
}

}  // namespace validator
