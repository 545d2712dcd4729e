// Opening tags: which configuration entries stand for the tag, whether it is in its range, what
// its entries say about closing and ignoring, and its attributes and their values.
#include <algorithm>
#include <unordered_set>

#include "validator/core/checkrun.h"
#include "validator/core/options.h"
#include "validator/core/valuetypes.h"

namespace validator {

namespace {

constexpr int kFirstTagCode = 2;
constexpr int kCaseSensitive = 5;
constexpr int kIgnoreValueType = 9, kCfHexType = 16, kColdFusionType = 17;

bool isPlaceholder(std::string_view value, bool collapseServer) {
    return value == "PHP" || value == "MIVA" || (collapseServer && value == "ASP");
}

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

std::string_view bytesOf(const StrStore& s) {
    return s.view();
}

// Keeps each name at its last place only.
std::vector<int> lastOfEachName(const std::vector<int>& ids, const CheckLookup& lookup) {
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

bool CheckRun::isActive(int table, const TagStore& entry, std::string_view warnName) {
    const Activity activity = lookup_.activity(entry);
    if (activity == Activity::Undefined) {
        if (table == kEntityTable)
            reporter_.warning(Finding::EntityInUndefinedCategory, {warnName}, warnName);
        else
            reporter_.warning(Finding::UndefinedCategory, {warnName}, warnName);
    }
    return activity == Activity::Active;
}

void CheckRun::checkOpeningTag(std::string_view text) {
    TagMode mode = TagMode::NotChecked;
    words_.split(text, SplitRules{options_.AllowSpacesAroundEqual}, reporter_,
                 [&](const WordRecord& tagName) {
                     mode = lookUpTag(tagName);
                     return mode == TagMode::IgnoreAll;
                 });
    if (mode == TagMode::Checked && !reporter_.stopped())
        checkAttributes();
}

CheckRun::TagMode CheckRun::lookUpTag(const WordRecord& record) {
    tagName_ = record.name;
    tagNameId_ = lookup_.tagNames().findNoCase(tagName_);
    const std::vector<int>& entries = lookup_.tagsNamed(tagNameId_);
    auto notConfigured = [this] {
        openTags_.push(tagName_, kOptionalClosing, lines_.tag);
        return TagMode::NotChecked;
    };
    if (entries.empty()) {
        reporter_.error(Finding::UnknownTag, {tagName_});
        return notConfigured();
    }
    const bool firstTag = counts_.tagNames == 1;
    for (bool retry = false;; retry = true) {
        candidates_.clear();
        for (int id : entries)
            if (const TagStore* e = lookup_.entry(kTagTable, id); e && isActive(kTagTable, *e, tagName_))
                candidates_.push_back(id);
        if (candidates_.empty()) {
            reporter_.error(Finding::InactiveTag, {tagName_});
            return notConfigured();
        }
        giveUsedMessages(candidates_);

        // The candidates in range stay, in order, in the same list (this runs for every tag).
        bool inInvalidRange = false;
        std::size_t kept = 0;
        dropped_.clear();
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

        std::vector<int> valid, invalid;
        for (int id : dropped_) {
            const TagStore& e = *lookup_.entry(kTagTable, id);
            valid.insert(valid.end(), e.lists[0].values().begin(), e.lists[0].values().end());
            invalid.insert(invalid.end(), e.lists[1].values().begin(), e.lists[1].values().end());
        }
        valid = lastOfEachName(valid, lookup_);
        invalid = lastOfEachName(invalid, lookup_);

        // The first tag of a page may be a fragment's: check it as if its container were open.
        if (firstTag && !retry && !valid.empty() && lookup_.entry(kTagTable, valid[0])->builtinCode == 0) {
            const std::string container(lookup_.name(kTagTable, valid[0]));
            reporter_.comment(Finding::FirstTagInContainer, {container, container});
            openTags_.push(std::string_view(container).substr(0, kMaxNameBytes), kOptionalClosing,
                           lines_.tag);
            continue;
        }
        reporter_.error(Finding::TagOutOfRange, {tagName_}, rangeText(valid, invalid, inInvalidRange));
        return notConfigured();
    }

    takeProperties(candidates_, tagName_);
    for (int id : candidates_)
        if (lookup_.attributesOf(id).ignoreAll)
            return TagMode::IgnoreAll;
    return TagMode::Checked;
}

void CheckRun::giveUsedMessages(const std::vector<int>& candidates) {
    std::unordered_set<std::string> given;
    for (int id : candidates) {
        const TagStore& e = *lookup_.entry(kTagTable, id);
        if (e.peekOption(2) != 1 || e.messages[0].isEmpty())
            continue;
        if (!messagesGiven_.insert(id).second)
            continue;
        if (given.insert(bilingualFilter(bytesOf(e.messages[0]), reporter_.language())).second)
            reporter_.message(bytesOf(e.messages[0]));
    }
}

bool CheckRun::inRange(int tagId, bool firstTag, bool* inInvalidRange) {
    constexpr int kNever = 1 << 30;
    const TagRange& range = lookup_.rangeOf(tagId);
    // The lists are read side by side: at each place the valid range is asked first. A built-in
    // entry decides at its place; with TagRangeAlwaysValid any valid range decides at once.
    const bool firstTagCounts = firstTag || options_.FirstTagAnywhere;
    int validAt = std::min(range.validEverywhere, firstTagCounts ? range.validFirstTag : kNever);
    if (options_.TagRangeAlwaysValid && !range.validNames.empty())
        validAt = 0;
    const int invalidAt = std::min(range.invalidEverywhere, firstTagCounts ? range.invalidFirstTag : kNever);
    if (validAt != kNever || invalidAt != kNever) {
        if (validAt <= invalidAt)
            return true;
        *inInvalidRange = true;
        return false;
    }
    // Otherwise the most recently opened tag named in either list decides. It is nearly always
    // one of the last few opened; past those, each listed name is looked up instead, so that a
    // deep stack of tags never closed is not walked for every tag.
    auto named = [&range](int nameId) {
        return range.place(range.validPlace, nameId) != kNever ||
               range.place(range.invalidPlace, nameId) != kNever;
    };
    constexpr int kNearestLooked = 16;
    int deciding = -1;
    int position = openTags_.size() - 1;
    for (int looked = 0; position >= 0 && looked < kNearestLooked; --position, ++looked) {
        const OpenTags::Tag& tag = openTags_.at(position);
        if (tag.open && named(tag.nameId)) {
            deciding = position;
            break;
        }
    }
    if (deciding < 0 && position >= 0) {
        for (const std::vector<int>* names : {&range.validNames, &range.invalidNames})
            for (int nameId : *names) deciding = std::max(deciding, openTags_.mostRecent(nameId));
    }
    if (deciding < 0)
        return false;
    const int nameId = openTags_.at(deciding).nameId;
    if (range.place(range.validPlace, nameId) <= range.place(range.invalidPlace, nameId))
        return true;
    *inInvalidRange = true;
    return false;
}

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
            if (lookup_.entry(kTagTable, id)->builtinCode == kFirstTagCode)
                reporter_.comment(Finding::FirstTagAnywhereHint);
    }
    if (!invalid.empty())
        text += fragmentText(Fragment::InvalidRange, language) +
                joinNames(namesOf(invalid), Conjunction::And, language) + ".";
    text += fragmentText(inInvalidRange ? Fragment::InInvalidRange : Fragment::NotInValidRange, language);
    return text;
}

void CheckRun::takeProperties(const std::vector<int>& candidates, std::string_view nameAsWritten) {
    auto closingOf = [this](const TagStore& e) {
        const int kind = e.peekOption(0);
        return kind == kOptionalClosing && options_.RequireOptionalClosingTags ? kRequiredClosing : kind;
    };
    const TagStore& first = *lookup_.entry(kTagTable, candidates[0]);
    int closing = closingOf(first);
    bool ignoreToClosingTag = first.peekOption(1) != 0;
    int warnNoAttributes = first.peekOption(3);
    for (std::size_t k = 1; k < candidates.size(); ++k) {
        const TagStore& other = *lookup_.entry(kTagTable, candidates[k]);
        if (warnNoAttributes != 0 || other.peekOption(3) != 0)
            warnNoAttributes = 1;
        if (closingOf(other) != closing) {
            reporter_.warning(Finding::ClosingRulesDiffer, {nameAsWritten}, nameAsWritten);
            closing = kOptionalClosing;
        }
        if (other.peekOption(1) != first.peekOption(1)) {
            reporter_.warning(Finding::IgnoreRulesDiffer, {nameAsWritten}, nameAsWritten);
            ignoreToClosingTag = false;
        }
    }
    warnNoAttributes_ = warnNoAttributes;
    if (ignoreToClosingTag) {
        ignoring_ = true;
        awaitedName_ = std::string(bytesOf(first.name));
        awaitedTagLine_ = lines_.tag;
        ignoreStartLine_ = lines_.current;
    }
    openTags_.push(nameAsWritten, closing, lines_.tag, tagNameId_);
}

void CheckRun::checkAttributes() {
    if (warnNoAttributes_ == 1 && words_.count() == 1)
        reporter_.warning(Finding::TagWithoutAttributes, {tagName_});
    recordNameIds_.assign(std::size_t(words_.count()), -1);
    for (int k = 1; k < words_.count(); ++k) {
        WordRecord& r = words_.record(k);
        recordNameIds_[std::size_t(k)] = lookup_.attributeNameId(r.name);
        if (r.name == "MIVA" || (options_.CollapseASPInTags && r.name == "ASP"))
            r.attributeAccepted = r.valueAccepted = true;  // a folded block stands here
    }
    validAttributesMade_ = false;
    usedIds_.clear();
    failedIds_.clear();
    matchAttributes(&usedIds_, &failedIds_);
    // Only the names this tag set are cleared, not the whole table: a page has many tags.
    for (const int nameId : recordNameIds_)
        if (nameId >= 0)
            recordNames_[std::size_t(nameId)] = 0;
    giveAttributeMessages(usedIds_, 0, 2);
    giveAttributeMessages(failedIds_, 1, 3);
    reportRecordErrors();
    reportDuplicates();
}

void CheckRun::matchAttributes(std::vector<int>* used, std::vector<int>* failed) {
    // Which attribute names the records hold, so that the (often long) attribute lists of the
    // candidates are walked without comparing every attribute with every record.
    recordNames_.resize(std::size_t(lookup_.attributeNameCount()), 0);  // all 0 between tags
    for (int k = 1; k < words_.count(); ++k)
        if (recordNameIds_[std::size_t(k)] >= 0)
            recordNames_[std::size_t(recordNameIds_[std::size_t(k)])] = 1;
    auto hasRecordNamed = [this](int nameId) {
        return nameId >= 0 && recordNames_[std::size_t(nameId)] != 0;
    };
    auto appendMadeUp = [this](const TagStore& attribute, int nameId) {
        WordRecord* r = words_.append();
        if (!r)
            return;
        r->name = std::string(bytesOf(attribute.name).substr(0, kMaxNameBytes));
        r->madeUp = r->attributeAccepted = r->valueAccepted = true;
        recordNameIds_.push_back(nameId);
        if (nameId >= 0)
            recordNames_[std::size_t(nameId)] = 1;
    };
    std::vector<int>& visited = visited_;
    for (int candidate : candidates_) {
        // The attributes of the list that concern this tag, in list order: those its records
        // name, and those that speak whatever the tag holds.
        const TagAttributes& list = lookup_.attributesOf(candidate);
        visited = list.alwaysVisited;
        for (int k = 1; k < words_.count(); ++k) {
            const int nameId = recordNameIds_[std::size_t(k)];
            if (nameId < 0)
                continue;
            auto it = std::lower_bound(list.byName.begin(), list.byName.end(), std::make_pair(nameId, -1));
            for (; it != list.byName.end() && it->first == nameId; ++it) visited.push_back(it->second);
        }
        std::sort(visited.begin(), visited.end());
        visited.erase(std::unique(visited.begin(), visited.end()), visited.end());
        for (int place : visited) {
            const TagAttribute& a = list.attributes[std::size_t(place)];
            if (a.activity == Activity::Undefined) {
                const std::string_view name = bytesOf(a.entry->name);
                reporter_.warning(Finding::UndefinedCategory, {name}, name);
            }
            const bool active = a.activity == Activity::Active;
            if (hasRecordNamed(a.nameId)) {
                for (int k = 1; k < words_.count(); ++k) {
                    if (recordNameIds_[std::size_t(k)] != a.nameId)
                        continue;
                    WordRecord& r = words_.record(k);
                    if (active && !r.madeUp)
                        used->push_back(a.id);
                    if (r.attributeAccepted && r.valueAccepted)
                        continue;
                    if (active) {
                        r.attributeAccepted = true;
                        checkValue(r, *a.entry);
                        if (!r.valueAccepted)
                            failed->push_back(a.id);
                    } else if (!r.attributeAccepted) {
                        r.attributeError = Finding::InactiveAttribute;
                    }
                }
            }
            if (!active)
                continue;
            if (a.required && !hasRecordNamed(a.nameId)) {
                appendMadeUp(*a.entry, a.nameId);
                reporter_.error(Finding::MissingRequiredAttribute, {tagName_, bytesOf(a.entry->name)});
            }
            if (a.warnIfMissing && options_.EnableMissingAttributeWarnings && !hasRecordNamed(a.nameId)) {
                appendMadeUp(*a.entry, a.nameId);
                reporter_.warning(Finding::MissingAdvisedAttribute, {tagName_, bytesOf(a.entry->name)});
            }
        }
    }
}

void CheckRun::checkValue(WordRecord& r, const TagStore& attribute) {
    const std::vector<std::int32_t>& values = attribute.lists[0].values();
    for (std::size_t k = 0; k < values.size(); ++k) {
        const TagStore* value = lookup_.entry(kValueTable, values[k]);
        if (!value || !isActive(kValueTable, *value, bytesOf(value->name)))
            continue;
        if (k == 1 && r.hasValue && isPlaceholder(r.value, options_.CollapseASPInTags)) {
            r.valueAccepted = true;
            return;
        }
        r.expectedValues.push_back(values[k]);
        const int code = value->builtinCode;
        std::optional<Finding> error;
        if (code != 0) {
            if (!isKnownValueType(code)) {
                newerConfiguration_ = true;
                continue;
            }
            if (!valueTypeAccepts(code, r.hasValue, r.value))
                continue;
            if (r.hasValue && !options_.IgnoreQuoteRequirements)
                error = quotationError(value->peekOption(0), quoteKindOf(r.quote), options_.QuotesEquivalent);
        } else {
            const std::string_view name = bytesOf(value->name);
            if (!equalNoCase(name, r.value))
                continue;
            if (r.hasValue) {
                if (!options_.IgnoreQuoteRequirements)
                    error =
                        quotationError(value->peekOption(0), quoteKindOf(r.quote), options_.QuotesEquivalent);
                if (value->peekOption(1) == kCaseSensitive && name != r.value)
                    error = Finding::ValueCaseDiffers;
            }
        }
        if (!error) {
            r.valueAccepted = true;
            return;
        }
        r.valueError = *error;
    }
}

void CheckRun::giveAttributeMessages(const std::vector<int>& ids, int which, int option) {
    if (ids.empty())
        return;
    std::unordered_set<std::string> given;
    for (int id : ids) {
        const TagStore* a = lookup_.entry(kAttributeTable, id);
        if (!a || a->peekOption(option) != 1 || a->messages[which].isEmpty())
            continue;
        const std::string_view raw = bytesOf(a->messages[which]);
        std::string text = bilingualFilter(raw, reporter_.language());
        if (!text.empty() && given.insert(std::move(text)).second)
            reporter_.message(raw);
    }
}

void CheckRun::reportRecordErrors() {
    for (int k = 1; k < words_.count() && !reporter_.stopped(); ++k) {
        const WordRecord& r = words_.record(k);
        if (!r.attributeAccepted) {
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

std::string CheckRun::validAttributesText() {
    if (validAttributesMade_)
        return validAttributes_;
    validAttributesMade_ = true;
    std::vector<int> ids;
    for (int candidate : candidates_)
        for (const TagAttribute& a : lookup_.attributesOf(candidate).attributes)
            if (a.activity == Activity::Active)
                ids.push_back(a.id);
    std::stable_sort(ids.begin(), ids.end(), [this](int a, int b) {
        return lookup_.position(kAttributeTable, a) < lookup_.position(kAttributeTable, b);
    });
    std::vector<std::string> names;
    std::unordered_set<std::string> seen;
    for (int id : ids)
        if (seen.insert(foldCase(lookup_.name(kAttributeTable, id))).second)
            names.emplace_back(lookup_.name(kAttributeTable, id));
    const Language language = reporter_.language();
    if (names.empty())
        validAttributes_ = fragmentText(Fragment::NoAttributes, language);
    else if (names.size() == 1)
        validAttributes_ = fragmentText(Fragment::OneAttribute, language) + names[0] + ".";
    else
        validAttributes_ = fragmentText(Fragment::SeveralAttributes, language) +
                           joinNames(names, Conjunction::And, language) + ".";
    return validAttributes_;
}

std::string CheckRun::expectedValuesText(const WordRecord& r) {
    std::vector<int> ids = r.expectedValues;
    std::stable_sort(ids.begin(), ids.end(), [this](int a, int b) {
        return lookup_.position(kValueTable, a) < lookup_.position(kValueTable, b);
    });
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    const Language language = reporter_.language();
    std::vector<std::string> items;
    for (int id : ids) {
        const TagStore* v = lookup_.entry(kValueTable, id);
        if (!v)
            continue;
        const int code = v->builtinCode;
        if (code == kIgnoreValueType || code == kCfHexType || code == kColdFusionType)
            continue;
        if (code == 0) {
            items.push_back("\"" + std::string(bytesOf(v->name)) + "\"");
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
    for (int i = 1; i + 1 < words_.count() && !reporter_.stopped(); ++i) {
        WordRecord& r = words_.record(i);
        if (r.name.empty())
            continue;
        int later = 0;
        for (int j = i + 1; j < words_.count(); ++j) {
            WordRecord& other = words_.record(j);
            if (!other.name.empty() && equalNoCase(other.name, r.name)) {
                ++later;
                other.name.clear();
            }
        }
        if (later > 0)
            reporter_.warning(Finding::RepeatedAttribute, {r.name, later + 1, tagName_});
    }
}

}  // namespace validator
