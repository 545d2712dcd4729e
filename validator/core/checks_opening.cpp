// Opening tags: which configuration entries stand for the tag, whether it is in its range, what
// its entries say about closing and ignoring, and its attributes and their values.
#include <algorithm>
#include <unordered_set>
#include <utility>

#include "validator/core/checkrun.h"
#include "validator/core/options.h"
#include "validator/core/valuetypes.h"

namespace validator {

namespace {

// Built-in code of a valid-range entry that, when such an entry is listed in an out-of-range
// error, adds the FirstTagAnywhereHint comment.
constexpr int kFirstTagCode = 2;
// When a named value's option(1) equals this, a written value that matches it only with ASCII case
// ignored is refused with ValueCaseDiffers.
constexpr int kCaseSensitive = 5;
// Built-in value types that expectedValuesText leaves out of the list of expected values.
constexpr int kIgnoreValueType = 9, kCfHexType = 16, kColdFusionType = 17;

// Values that checkValue accepts at once; ASP counts only when the caller passes the
// CollapseASPInTags option.
bool isPlaceholder(std::string_view value, bool collapseServer) {
    return value == "PHP" || value == "MIVA" || (collapseServer && value == "ASP");
}

// Maps the record's quote to the kind that quotationError compares against; Quote::None and any
// unlisted value give QuoteKind::None.
QuoteKind quoteKindOf(Quote quote) {
    switch (quote) {
        case Quote::Single:
            return QuoteKind::Single;
        case Quote::Double:
            return QuoteKind::Double;
        case Quote::None:
            break;
    }
    return QuoteKind::None;
}

// Keeps each name at its last place only.
std::vector<int> lastOfEachName(const std::vector<int>& ids, const CheckLookup& lookup) {
    // Walks the ids from the back, so the first insertion of a case-folded name is its last
    // occurrence; ids with no tag entry are dropped. For names A, B, a the walk keeps a and then
    // B, and the reverse gives B, a.
    std::vector<int> kept;
    std::unordered_set<std::string> seen;
    for (auto it = ids.rbegin(); it != ids.rend(); ++it) {
        if (!lookup.entry(kTagTable, *it))
            continue;
        if (seen.insert(foldCase(lookup.name(kTagTable, *it))).second)
            kept.push_back(*it);
    }
    std::reverse(kept.begin(), kept.end());
    return kept;
}

}  // namespace

// Both overloads take the entry's or the tag's activity and defer to the Activity overload, so the
// warning rules live in one place.
bool CheckRun::isActive(int table, const CfgEntry& entry, std::string_view warnName) {
    return isActive(table, lookup_.activity(entry), warnName);
}

bool CheckRun::isActive(int table, const TagFacts& tag, std::string_view warnName) {
    return isActive(table, tag.activity, warnName);
}

// Only Active counts as active. Undefined is warned about, with an entity-specific finding for the
// entity table, and is then treated as inactive; any other value returns false silently.
bool CheckRun::isActive(int table, Activity activity, std::string_view warnName) {
    if (activity == Activity::Undefined) {
        if (table == kEntityTable)
            reporter_.warning(Finding::EntityInUndefinedCategory, {warnName}, warnName);
        else
            reporter_.warning(Finding::UndefinedCategory, {warnName}, warnName);
    }
    return activity == Activity::Active;
}

// The tag name is split first; a failed split has already been reported, so nothing else runs.
// NotChecked tags still have their attributes split but not checked, and a stopped reporter skips
// the check.
void CheckRun::checkOpeningTag(std::string_view text) {
    if (!words_.splitName(text, SplitRules{options_.AllowSpacesAroundEqual}, reporter_))
        return;
    const TagMode mode = lookUpTag(words_.record(0));
    if (mode == TagMode::IgnoreAll)
        return;  // its attributes are not even split
    words_.splitAttributes();
    if (mode == TagMode::Checked && !reporter_.stopped())
        checkAttributes();
}

CheckRun::TagMode CheckRun::lookUpTag(const WordRecord& record) {
    // tagName_ and tagNameId_ are read later by takeProperties, the attribute checks and the error
    // texts, so they are set before any early return.
    tagName_ = record.name;
    tagNameId_ = lookup_.tagNames().find(tagName_);
    const std::span<const int> entries = lookup_.tagsNamed(tagNameId_);
    // Fallback for unknown, inactive or out-of-range tags: the tag is still pushed as optionally
    // closed, so the nesting checks can go on.
    auto notConfigured = [this] {
        openTags_.push(tagName_, kOptionalClosing, lines_.tag);
        return TagMode::NotChecked;
    };
    if (entries.empty()) {
        reporter_.error(Finding::UnknownTag, {tagName_});
        return notConfigured();
    }
    // True when exactly one tag name has been counted, that is, for the page's first tag.
    const bool firstTag = counts_.tagNames == 1;
    // Runs at most twice, because only the first pass can take the container branch below, and
    // that branch sets retry for the second pass.
    for (bool retry = false;; retry = true) {
        // Rebuilt on each pass. Entries without tag facts or not active are left out, and isActive
        // warns about undefined ones.
        candidates_.clear();
        for (const int id : entries)
            if (const TagFacts* facts = lookup_.tagFacts(id); facts && isActive(kTagTable, *facts, tagName_))
                candidates_.push_back(id);
        if (candidates_.empty()) {
            reporter_.error(Finding::InactiveTag, {tagName_});
            return notConfigured();
        }
        // The quick scan spares the common tag that has no message the bookkeeping in
        // giveUsedMessages.
        if (anyMessageWhenUsed(candidates_))
            giveUsedMessages(candidates_);

        // The candidates in range stay, in order, in the same list (this runs for every tag).
        bool inInvalidRange = false;
        std::size_t kept = 0;
        dropped_.clear();
        // Compacts in place: kept counts the entries written back, so the in-range ones keep their
        // order at the front and the rest go to dropped_.
        for (const int id : candidates_) {
            if (inRange(id, firstTag, &inInvalidRange))
                candidates_[kept++] = id;
            else
                dropped_.push_back(id);
        }
        if (kept > 0) {
            candidates_.resize(kept);
            break;
        }

        // With nothing in range, the valid and invalid lists of every dropped entry are gathered
        // for the error text and for the container guess.
        std::vector<int> valid, invalid;
        for (int id : dropped_) {
            const CfgEntry& e = *lookup_.entry(kTagTable, id);
            for (const std::int32_t name : e.list(0)) valid.push_back(name);
            for (const std::int32_t name : e.list(1)) invalid.push_back(name);
        }
        // Repeats across entries are reduced to the last place of each name, so the error text
        // names each name once.
        valid = lastOfEachName(valid, lookup_);
        invalid = lastOfEachName(invalid, lookup_);

        // The first tag of a page may be a fragment's: check it as if its container were open.
        if (firstTag && !retry && !valid.empty() && lookup_.entry(kTagTable, valid[0])->builtinCode() == 0) {
            const std::string container(lookup_.name(kTagTable, valid[0]));
            reporter_.comment(Finding::FirstTagInContainer, {container, container});
            // The container name is cut to kMaxNameBytes before it is pushed.
            openTags_.push(std::string_view(container).substr(0, kMaxNameBytes), kOptionalClosing,
                           lines_.tag);
            continue;
        }
        reporter_.error(Finding::TagOutOfRange, {tagName_}, rangeText(valid, invalid, inInvalidRange));
        return notConfigured();
    }

    // Merges the in-range candidates' closing, ignore and attribute-warning rules and pushes the
    // tag with them.
    takeProperties(candidates_, tagName_);
    // A single candidate that ignores all attributes is enough for the whole tag to skip attribute
    // splitting and checks.
    for (const int id : candidates_)
        if (lookup_.tagFacts(id)->attributes.ignoreAll)
            return TagMode::IgnoreAll;
    return TagMode::Checked;
}

bool CheckRun::anyMessageWhenUsed(const std::vector<int>& candidates) const {
    return std::any_of(candidates.begin(), candidates.end(),
                       [this](int id) { return !lookup_.tagFacts(id)->messageWhenUsed.empty(); });
}

// messagesGiven_ holds entry ids for the whole run, so each entry's message is given at most once.
// Within this tag, messages whose filtered texts are equal are also given only once. The filtered
// text serves only that comparison, and the raw message is what goes to the reporter.
void CheckRun::giveUsedMessages(const std::vector<int>& candidates) {
    std::vector<std::string> given;  // texts given for this tag: a text is given once
    for (const int id : candidates) {
        const std::string_view message = lookup_.tagFacts(id)->messageWhenUsed;
        if (message.empty() || !messagesGiven_.insert(id).second)
            continue;
        std::string text = bilingualFilter(message, reporter_.language());
        if (std::find(given.begin(), given.end(), text) == given.end()) {
            given.push_back(std::move(text));
            reporter_.message(message);
        }
    }
}

// Returns true when the tag may stand here. It sets *inInvalidRange only when an invalid range
// decided and never clears it, so the caller's flag collects across candidates.
bool CheckRun::inRange(int tagId, bool firstTag, bool* inInvalidRange) {
    constexpr int kNever = kNowhere;
    const TagRange& range = lookup_.tagFacts(tagId)->range;
    // The lists are read side by side: at each place the valid range is asked first. A built-in
    // entry decides at its place; with TagRangeAlwaysValid any valid range decides at once.
    const bool firstTagCounts = firstTag || options_.FirstTagAnywhere;
    // First-tag ranges count only for the first tag or under FirstTagAnywhere. Example: with
    // validEverywhere 3, invalidFirstTag 1 and the other two at kNever, the first tag gets validAt
    // 3 and invalidAt 1 and is out of range in an invalid range; on a later tag invalidFirstTag is
    // ignored.
    int validAt = std::min(range.validEverywhere, firstTagCounts ? range.validFirstTag : kNever);
    if (options_.TagRangeAlwaysValid && !range.validNames.empty())
        validAt = 0;
    const int invalidAt = std::min(range.invalidEverywhere, firstTagCounts ? range.invalidFirstTag : kNever);
    // When both places are kNever, neither of these lists decides. At equal places the valid range
    // wins.
    if (validAt != kNever || invalidAt != kNever) {
        if (validAt <= invalidAt)
            return true;
        *inInvalidRange = true;
        return false;
    }
    // Otherwise the most recently opened tag named in either list decides. Lists of a few names
    // (often "BODY" and the like, far down the stack) have each name looked up. Against longer
    // lists the deciding tag is nearly always one of the last few opened; past those, each
    // listed name is looked up too, so that a deep stack of tags never closed is not walked for
    // every tag.
    constexpr std::size_t kFewNames = 8;
    constexpr int kNearestLooked = 16;
    // deciding is a position on the open-tag stack, or -1 while none has been found.
    int deciding = -1;
    int position = openTags_.size() - 1;
    // Short lists skip the scan and go straight to the per-name lookup. The scan looks at no more
    // than kNearestLooked positions from the top and skips closed tags. It leaves position below
    // the last one looked at, so position >= 0 afterwards means deeper tags were not seen.
    if (range.namedIds.size() > kFewNames) {
        for (int looked = 0; position >= 0 && looked < kNearestLooked; --position, ++looked) {
            const OpenTags::Tag& tag = openTags_.at(position);
            if (tag.open && range.placesOf(tag.nameId).named()) {
                deciding = position;
                break;
            }
        }
    }
    // Example: 20 tags on the stack, 10 listed names and none of them among the top 16. position
    // ends at 3, and the largest of the names' most recent positions decides. An empty stack
    // leaves the tag out of range without setting the flag.
    if (deciding < 0 && position >= 0)
        for (const int nameId : range.namedIds) deciding = std::max(deciding, openTags_.mostRecent(nameId));
    if (deciding < 0)
        return false;
    // The deciding tag's own places in the two lists are compared, and a tie goes to the valid
    // range.
    const TagRange::Places places = range.placesOf(openTags_.at(deciding).nameId);
    if (places.valid <= places.invalid)
        return true;
    *inInvalidRange = true;
    return false;
}

// Writes the valid list, then the invalid list, then whether an invalid range matched or no valid
// one did; each list part is left out when it is empty. A FirstTagAnywhereHint comment is given
// for each valid entry with kFirstTagCode.
std::string CheckRun::rangeText(const std::vector<int>& valid, const std::vector<int>& invalid,
                                bool inInvalidRange) {
    const Language language = reporter_.language();
    auto namesOf = [this](const std::vector<int>& ids) {
        std::vector<std::string> names;
        for (int id : ids) names.emplace_back(lookup_.name(kTagTable, id));
        return names;
    };
    std::string text;
    if (!valid.empty()) {
        text += fragmentText(Fragment::ValidRange, language) +
                joinNames(namesOf(valid), Conjunction::And, language) + ".";
        for (int id : valid)
            if (lookup_.entry(kTagTable, id)->builtinCode() == kFirstTagCode)
                reporter_.comment(Finding::FirstTagAnywhereHint);
    }
    if (!invalid.empty())
        text += fragmentText(Fragment::InvalidRange, language) +
                joinNames(namesOf(invalid), Conjunction::And, language) + ".";
    text += fragmentText(inInvalidRange ? Fragment::InInvalidRange : Fragment::NotInValidRange, language);
    return text;
}

void CheckRun::takeProperties(const std::vector<int>& candidates, std::string_view nameAsWritten) {
    // With RequireOptionalClosingTags, an optionally closed entry counts as requiring its closing
    // tag, both in the comparison and in what is pushed.
    auto closingOf = [this](const TagFacts& e) {
        return e.closing == kOptionalClosing && options_.RequireOptionalClosingTags ? kRequiredClosing : e.closing;
    };
    const TagFacts& first = *lookup_.tagFacts(candidates[0]);
    int closing = closingOf(first);
    bool ignoreToClosingTag = first.ignoreToClosingTag != 0;
    int warnNoAttributes = first.warnWithoutAttributes;
    // Closing rules are compared with the rule merged so far, and ignore rules with the first
    // candidate's. Example: the first candidate is optional and the second required, with the
    // option off; ClosingRulesDiffer is warned and the tag is pushed as optionally closed.
    for (std::size_t k = 1; k < candidates.size(); ++k) {
        const TagFacts& other = *lookup_.tagFacts(candidates[k]);
        // Any candidate that asks for it makes the tag warn when it has no attributes.
        if (warnNoAttributes != 0 || other.warnWithoutAttributes != 0)
            warnNoAttributes = 1;
        if (closingOf(other) != closing) {
            reporter_.warning(Finding::ClosingRulesDiffer, {nameAsWritten}, nameAsWritten);
            closing = kOptionalClosing;
        }
        if (other.ignoreToClosingTag != first.ignoreToClosingTag) {
            reporter_.warning(Finding::IgnoreRulesDiffer, {nameAsWritten}, nameAsWritten);
            ignoreToClosingTag = false;
        }
    }
    warnNoAttributes_ = warnNoAttributes;
    // The run then ignores content until the awaited closing tag. The awaited name is the first
    // candidate's configured name, not the name as written.
    if (ignoreToClosingTag) {
        ignoring_ = true;
        awaitedName_ = std::string(first.entry->name());
        awaitedTagLine_ = lines_.tag;
        ignoreStartLine_ = lines_.current;
    }
    // tagNameId_ is passed, so the name is not looked up again.
    openTags_.push(nameAsWritten, closing, lines_.tag, tagNameId_);
}

void CheckRun::checkAttributes() {
    // Record 0 is the tag name, so a count of 1 means no attributes were written.
    if (warnNoAttributes_ == 1 && words_.count() == 1)
        reporter_.warning(Finding::TagWithoutAttributes, {tagName_});
    // Slot 0 stays -1 for the tag name record, and matchAttributes appends slots for made-up
    // records.
    recordNameIds_.assign(std::size_t(words_.count()), -1);
    for (int k = 1; k < words_.count(); ++k) {
        WordRecord& r = words_.record(k);
        recordNameIds_[std::size_t(k)] = lookup_.attributeNameId(r.name);
        // Both flags are preset, so neither the attribute nor its value can be reported, and
        // matchAttributes skips their value check.
        if (r.name == "MIVA" || (options_.CollapseASPInTags && r.name == "ASP"))
            r.attributeAccepted = r.valueAccepted = true;  // a folded block stands here
    }
    usedIds_.clear();
    failedIds_.clear();
    // Runs before the clearing below because it fills recordNames_. The made-up records it appends
    // add their ids to recordNameIds_, so they are cleared too.
    matchAttributes(&usedIds_, &failedIds_);
    // Only the names this tag set are cleared, not the whole table: a page has many tags.
    for (const int nameId : recordNameIds_)
        if (nameId >= 0)
            recordNames_[std::size_t(nameId)] = 0;
    // Messages for used attributes come from message 0 and are given when option 2 is 1; messages
    // for refused values come from message 1 under option 3.
    giveAttributeMessages(usedIds_, 0, 2);
    giveAttributeMessages(failedIds_, 1, 3);
    reportRecordErrors();
    // Runs after reportRecordErrors because it blanks the names of later duplicates, and the error
    // texts need those names.
    reportDuplicates();
}

void CheckRun::matchAttributes(std::vector<int>* used, std::vector<int>* failed) {
    // Which attribute names the records hold, so that the (often long) attribute lists of the
    // candidates are walked without comparing every attribute with every record.
    recordNames_.resize(std::size_t(lookup_.attributeNameCount()), 0);  // all 0 between tags
    // Flags each written name id; a record whose name id is -1 sets nothing.
    for (int k = 1; k < words_.count(); ++k)
        if (recordNameIds_[std::size_t(k)] >= 0)
            recordNames_[std::size_t(recordNameIds_[std::size_t(k)])] = 1;
    auto hasRecordNamed = [this](int nameId) {
        return nameId >= 0 && recordNames_[std::size_t(nameId)] != 0;
    };
    // Adds a record for a missing attribute, accepted and marked madeUp so it neither raises
    // errors nor gives used messages. Its name is flagged so that later candidates and the
    // advisory check see it as present.
    auto appendMadeUp = [this](const CfgEntry& attribute, int nameId) {
        WordRecord* r = words_.append();
        if (!r)
            return;
        r->name = attribute.name().substr(0, kMaxNameBytes);
        r->madeUp = r->attributeAccepted = r->valueAccepted = true;
        recordNameIds_.push_back(nameId);
        if (nameId >= 0)
            recordNames_[std::size_t(nameId)] = 1;
    };
    // Every in-range candidate is matched in turn against the same records, and a record accepted
    // by an earlier candidate stays accepted.
    for (const int candidate : candidates_) {
        // The attributes of the list that concern this tag, in list order: those that speak
        // whatever the tag holds, and those its records name.
        const TagAttributes& list = lookup_.tagFacts(candidate)->attributes;
        named_.clear();
        for (int k = 1; k < words_.count(); ++k)
            list.forEachPlaceOf(recordNameIds_[std::size_t(k)], [this](int place) { named_.push_back(place); });
        // Without named places only alwaysVisited is walked. set_union needs sorted ranges, so
        // named_ is sorted and deduplicated first; a place listed in both is visited once.
        const std::vector<int>* visit = &list.alwaysVisited;
        if (!named_.empty()) {
            std::sort(named_.begin(), named_.end());
            named_.erase(std::unique(named_.begin(), named_.end()), named_.end());
            visited_.clear();
            std::set_union(list.alwaysVisited.begin(), list.alwaysVisited.end(), named_.begin(), named_.end(),
                           std::back_inserter(visited_));
            visit = &visited_;
        }
        for (const int place : *visit) {
            const TagAttribute& a = *list.attributes[std::size_t(place)];
            // An undefined attribute is warned about each time it is visited, and is then treated
            // as inactive.
            if (a.activity == Activity::Undefined) {
                const std::string_view name = lookup_.name(kAttributeTable, a.id);
                reporter_.warning(Finding::UndefinedCategory, {name}, name);
            }
            const bool active = a.activity == Activity::Active;
            if (hasRecordNamed(a.nameId)) {
                for (int k = 1; k < words_.count(); ++k) {
                    if (recordNameIds_[std::size_t(k)] != a.nameId)
                        continue;
                    WordRecord& r = words_.record(k);
                    // Only attributes with a message to give are remembered.
                    if (active && !r.madeUp && a.messageWhenUsed)
                        used->push_back(a.id);
                    if (r.attributeAccepted && r.valueAccepted)
                        continue;
                    // An active attribute accepts the record's name and checks its value. A
                    // refused value remembers the attribute only if it has a refusal message.
                    if (active) {
                        r.attributeAccepted = true;
                        checkValue(r, lookup_.attributeEntry(a));
                        if (!r.valueAccepted && a.messageWhenRefused)
                            failed->push_back(a.id);
                    } else if (!r.attributeAccepted) {
                        r.attributeError = Finding::InactiveAttribute;
                    }
                }
            }
            if (!active)
                continue;
            // The made-up record makes hasRecordNamed true from here on. An attribute that is both
            // required and advised therefore gives only the error, and a later candidate requiring
            // the same name reports nothing more.
            if (a.required && !hasRecordNamed(a.nameId)) {
                appendMadeUp(lookup_.attributeEntry(a), a.nameId);
                reporter_.error(Finding::MissingRequiredAttribute,
                                {tagName_, lookup_.name(kAttributeTable, a.id)});
            }
            if (a.warnIfMissing && options_.EnableMissingAttributeWarnings && !hasRecordNamed(a.nameId)) {
                appendMadeUp(lookup_.attributeEntry(a), a.nameId);
                reporter_.warning(Finding::MissingAdvisedAttribute,
                                  {tagName_, lookup_.name(kAttributeTable, a.id)});
            }
        }
    }
}

void CheckRun::checkValue(WordRecord& r, const CfgEntry& attribute) {
    // The attribute's value ids are tried in list order, and the first active value that accepts
    // the record ends the search.
    const IntList values = attribute.list(0);
    for (int k = 0; k < values.size(); ++k) {
        const CfgEntry* value = lookup_.entry(kValueTable, values[k]);
        if (!value || !isActive(kValueTable, *value, value->name()))
            continue;
        // A placeholder is accepted only when the loop reaches the second listed value and that
        // value is active.
        if (k == 1 && r.hasValue && isPlaceholder(r.value, options_.CollapseASPInTags)) {
            r.valueAccepted = true;
            return;
        }
        // Every active value that is reached is recorded for the expected-values text, even when
        // it then refuses.
        r.expectedValues.push_back(values[k]);
        const int code = value->builtinCode();
        std::optional<Finding> error;
        if (code != 0) {
            // An unknown built-in code marks the configuration as newer and is skipped.
            if (!isKnownValueType(code)) {
                newerConfiguration_ = true;
                continue;
            }
            // A built-in type that refuses the value is passed over. A quotation error is checked
            // only for a written value, and only when quote requirements are not ignored.
            if (!valueTypeAccepts(code, r.hasValue, r.value))
                continue;
            if (r.hasValue && !options_.IgnoreQuoteRequirements)
                error = quotationError(value->option(0), quoteKindOf(r.quote), options_.QuotesEquivalent);
        } else {
            const std::string_view name = value->name();
            if (!equalNoCase(name, r.value))
                continue;
            if (r.hasValue) {
                if (!options_.IgnoreQuoteRequirements)
                    error =
                        quotationError(value->option(0), quoteKindOf(r.quote), options_.QuotesEquivalent);
                // The case rule is checked after the quotes and replaces any quotation error.
                if (value->option(1) == kCaseSensitive && name != r.value)
                    error = Finding::ValueCaseDiffers;
            }
        }
        // Without an error the value is accepted. Otherwise valueError keeps the error of the last
        // value that matched and the search goes on; when no value matches, valueError is left as
        // it was.
        if (!error) {
            r.valueAccepted = true;
            return;
        }
        r.valueError = *error;
    }
}

// ids may hold the same attribute more than once. Texts that are equal after bilingualFilter are
// given once per call, and an attribute whose filtered text is empty gives nothing.
void CheckRun::giveAttributeMessages(const std::vector<int>& ids, int which, int option) {
    // No attribute with a message to give: the usual case.
    if (ids.empty())
        return;
    std::vector<std::string> given;  // texts given for this tag: a text is given once
    for (const int id : ids) {
        const CfgEntry* a = lookup_.entry(kAttributeTable, id);
        if (!a || a->option(option) != 1 || a->message(which).empty())
            continue;
        const std::string_view raw = a->message(which);
        std::string text = bilingualFilter(raw, reporter_.language());
        if (!text.empty() && std::find(given.begin(), given.end(), text) == given.end()) {
            given.push_back(std::move(text));
            reporter_.message(raw);
        }
    }
}

void CheckRun::reportRecordErrors() {
    // Stops as soon as the reporter has stopped. A record's value is reported only when its
    // attribute name was accepted, so each record gives at most one error.
    for (int k = 1; k < words_.count() && !reporter_.stopped(); ++k) {
        const WordRecord& r = words_.record(k);
        if (!r.attributeAccepted) {
            // Only the invalid-attribute error carries the list of valid attributes.
            if (r.attributeError == Finding::InvalidAttribute)
                reporter_.error(Finding::InvalidAttribute, {r.name, tagName_}, validAttributesText());
            else
                reporter_.error(r.attributeError, {r.name});
        } else if (!r.valueAccepted) {
            switch (r.valueError) {
                case Finding::InvalidValue:
                    reporter_.error(Finding::InvalidValue, {r.name, r.value}, expectedValuesText(r));
                    break;
                case Finding::AttributeWithoutValue:
                    reporter_.error(Finding::AttributeWithoutValue, {r.name});
                    break;
                case Finding::ValueCaseDiffers:
                    reporter_.error(Finding::ValueCaseDiffers, {r.value});
                    break;
                default:  // the quotation errors
                    reporter_.error(r.valueError, {r.value, r.name});
            }
        }
    }
}

const std::string& CheckRun::validAttributesText() {
    // Every tag of one name has the same candidates: the text is made once for each set of them.
    for (const auto& [candidates, text] : validAttributesByCandidates_)
        if (candidates == candidates_)
            return text;
    // The cache is keyed by the whole candidate list and is searched linearly.
    return validAttributesByCandidates_.emplace_back(candidates_, composeValidAttributesText()).second;
}

// The active attributes of every candidate in the configuration's order, each name once (ASCII
// case ignored, which is what an attribute name id stands for), written as its first entry has it.
std::string CheckRun::composeValidAttributesText() {
    // The candidates' attribute lists are concatenated and then stable-sorted by configuration
    // position, so equal positions keep candidate order.
    std::vector<const TagAttribute*> active;
    for (int candidate : candidates_)
        for (const TagAttribute* a : lookup_.tagFacts(candidate)->attributes.attributes)
            if (a->activity == Activity::Active)
                active.push_back(a);
    std::stable_sort(active.begin(), active.end(), [this](const TagAttribute* a, const TagAttribute* b) {
        return lookup_.position(kAttributeTable, a->id) < lookup_.position(kAttributeTable, b->id);
    });
    std::vector<std::string> names;
    // seen is indexed by name id; an attribute with a negative name id is always listed.
    std::vector<char> seen(std::size_t(lookup_.attributeNameCount()), 0);
    for (const TagAttribute* a : active) {
        // std::exchange sets the flag and returns the old value, so only the first attribute with
        // a given name id is written.
        if (a->nameId >= 0 && std::exchange(seen[std::size_t(a->nameId)], 1))
            continue;
        names.emplace_back(lookup_.name(kAttributeTable, a->id));
    }
    const Language language = reporter_.language();
    if (names.empty())
        return fragmentText(Fragment::NoAttributes, language);
    if (names.size() == 1)
        return fragmentText(Fragment::OneAttribute, language) + names[0] + ".";
    return fragmentText(Fragment::SeveralAttributes, language) +
           joinNames(names, Conjunction::And, language) + ".";
}

std::string CheckRun::expectedValuesText(const WordRecord& r) {
    // Sorting by configuration position puts equal ids side by side, which std::unique needs to
    // remove repeats left by several candidates.
    std::vector<int> ids = r.expectedValues;
    std::stable_sort(ids.begin(), ids.end(), [this](int a, int b) {
        return lookup_.position(kValueTable, a) < lookup_.position(kValueTable, b);
    });
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    const Language language = reporter_.language();
    std::vector<std::string> items;
    for (int id : ids) {
        const CfgEntry* v = lookup_.entry(kValueTable, id);
        if (!v)
            continue;
        const int code = v->builtinCode();
        // These types are not listed. Named values are quoted, and other built-in types are given
        // by their description, dropped when it is empty. An empty result gives an empty string.
        if (code == kIgnoreValueType || code == kCfHexType || code == kColdFusionType)
            continue;
        if (code == 0) {
            items.push_back("\"" + std::string(v->name()) + "\"");
        } else {
            const std::string& description = valueTypeDescription(code, language);
            if (!description.empty())
                items.push_back(description);
        }
    }
    if (items.empty())
        return {};
    if (items.size() == 1)
        return fragmentText(Fragment::OneValue, language) + items[0] + ".";
    return fragmentText(Fragment::SeveralValues, language) + joinNames(items, Conjunction::Or, language) +
           ".";
}

void CheckRun::reportDuplicates() {
    // Quadratic in the attributes of one tag. Later records with the same name, ASCII case
    // ignored, are counted and blanked so that no later pass counts them again. Example: href, x,
    // HREF, href give one warning naming 3 occurrences.
    for (int i = 1; i + 1 < words_.count() && !reporter_.stopped(); ++i) {
        WordRecord& r = words_.record(i);
        if (r.name.empty())
            continue;
        int later = 0;
        for (int j = i + 1; j < words_.count(); ++j) {
            WordRecord& other = words_.record(j);
            if (!other.name.empty() && equalNoCase(other.name, r.name)) {
                ++later;
                other.name = {};
            }
        }
        if (later > 0)
            reporter_.warning(Finding::RepeatedAttribute, {r.name, later + 1, tagName_});
    }
}

}  // namespace validator
