#include "checklookup.h"

#include <algorithm>
#include <climits>

#include "platform/ascii.h"

namespace validator {

namespace {

using platform::asciiLower;

std::string_view nameOf(const TagStore& entry) {
    return entry.name.view();
}

const std::vector<int> kNoIds;

}  // namespace

std::string foldCase(std::string_view text) {
    std::string folded(text);
    for (char& c : folded) c = asciiLower(c);
    return folded;
}

bool equalNoCase(std::string_view a, std::string_view b) {
    return platform::asciiEqualNoCase(a, b);
}

namespace {

// FNV-1a over the bytes, folded or not.
std::size_t hashOf(std::string_view name, bool fold) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : name) {
        hash ^= static_cast<unsigned char>(fold ? asciiLower(c) : c);
        hash *= 1099511628211ull;
    }
    return std::size_t(hash ^ (hash >> 29));
}

bool sameName(std::string_view stored, std::string_view name, bool fold) {
    if (stored.size() != name.size())
        return false;
    if (!fold)
        return stored == name;
    for (std::size_t i = 0; i < name.size(); ++i)
        if (stored[i] != asciiLower(name[i]))
            return false;
    return true;
}

}  // namespace

std::size_t NameIds::slotOf(std::string_view name, std::size_t hash, bool fold) const {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const int id = slots_[slot];
        if (id < 0 || (hashes_[std::size_t(id)] == hash && sameName(names_[std::size_t(id)], name, fold)))
            return slot;
    }
}

int NameIds::lookup(std::string_view name, bool fold) const {
    if (slots_.empty())
        return -1;
    return slots_[slotOf(name, hashOf(name, fold), fold)];
}

void NameIds::reserve(std::size_t count) {
    std::size_t wanted = 16;
    while (wanted < 2 * count) wanted *= 2;
    if (wanted <= slots_.size())
        return;
    slots_.assign(wanted, -1);
    for (std::size_t id = 0; id < names_.size(); ++id) {
        std::size_t slot = hashes_[id] & (wanted - 1);
        while (slots_[slot] >= 0) slot = (slot + 1) & (wanted - 1);
        slots_[slot] = int(id);
    }
    names_.reserve(count);
    hashes_.reserve(count);
}

int NameIds::insert(std::string_view name, bool fold) {
    if (2 * (names_.size() + 1) > slots_.size())
        reserve(names_.size() + 1);
    const std::size_t hash = hashOf(name, fold);
    const std::size_t slot = slotOf(name, hash, fold);
    if (slots_[slot] >= 0)
        return slots_[slot];
    const int id = int(names_.size());
    names_.push_back(fold ? foldCase(name) : std::string(name));
    hashes_.push_back(hash);
    slots_[slot] = id;
    return id;
}

CheckLookup::CheckLookup(const CfgContents& contents) : contents_(contents) {
    // Entries by id, without going through the store's id maps at every lookup.
    for (int table = 0; table < kTableCount; ++table) {
        byId_[table].assign(std::size_t(idLimit(table)), nullptr);
        positions_[table].assign(std::size_t(idLimit(table)), INT_MAX);
        const auto& entries = contents.entries[table];
        for (int position = 0; position < int(entries.size()); ++position) {
            const TagStore* e = entries[std::size_t(position)].get();
            if (e->id < 0 || e->id >= idLimit(table))
                continue;
            byId_[table][std::size_t(e->id)] = e;
            positions_[table][std::size_t(e->id)] = position;
        }
    }
    tagAttributes_.resize(byId_[kTagTable].size());
    tagRanges_.resize(byId_[kTagTable].size());
    indexTable(kTagTable, tagNames_, &tagsByName_, &tagNameOfId_);
    indexTable(kAttributeTable, attributeNames_, nullptr, &attributeNameOfId_);
    indexTable(kEntityTable, entityNames_, &entitiesByName_, nullptr);

    // An id in the active list is active even when no category entry carries it (any longer).
    std::size_t categoryIds = std::size_t(idLimit(kCategoryTable));
    for (const std::int32_t id : contents.activeCategories.values())
        if (id >= 0 && id < kMaxEntries)
            categoryIds = std::max(categoryIds, std::size_t(id) + 1);
    categoryActivity_.assign(categoryIds, Activity::Inactive);
    for (const std::int32_t id : contents.activeCategories.values())
        if (id >= 0 && std::size_t(id) < categoryIds)
            categoryActivity_[std::size_t(id)] = Activity::Active;
    for (std::size_t id = 0; id < byId_[kCategoryTable].size(); ++id) {
        const TagStore* category = byId_[kCategoryTable][id];
        if (category && category->builtinCode == 1)
            categoryActivity_[id] = Activity::Active;
        else if (category && category->builtinCode == kBuiltinCodeUndefinedCategory)
            categoryActivity_[id] = Activity::Undefined;
    }
}

void CheckLookup::indexTable(int table, NameIds& names, std::vector<std::vector<int>>* idsByName,
                             std::vector<int>* nameIdOfId) {
    if (nameIdOfId)
        nameIdOfId->assign(std::size_t(idLimit(table)), -1);
    names.reserve(contents_.entries[table].size());
    for (const auto& entry : contents_.entries[table]) {
        const TagStore* e = entry.get();
        if (e->id < 0)
            continue;
        const int nameId = names.intern(foldCase(nameOf(*e)));
        if (idsByName) {
            if (int(idsByName->size()) <= nameId)
                idsByName->resize(std::size_t(nameId) + 1);
            (*idsByName)[std::size_t(nameId)].push_back(e->id);
        }
        if (nameIdOfId && e->id < idLimit(table))
            (*nameIdOfId)[std::size_t(e->id)] = nameId;
    }
}

int CheckLookup::idLimit(int table) const {
    return contents_.idMaps[table].count();
}

const TagStore* CheckLookup::entry(int table, int id) const {
    if (table < 0 || table >= kTableCount || id < 0 || std::size_t(id) >= byId_[table].size())
        return nullptr;
    return byId_[table][std::size_t(id)];
}

int CheckLookup::position(int table, int id) const {
    if (table < 0 || table >= kTableCount || id < 0 || std::size_t(id) >= positions_[table].size())
        return INT_MAX;
    return positions_[table][std::size_t(id)];
}

const TagAttributes& CheckLookup::attributesOf(int tagId) const {
    static const TagAttributes kNone;
    const TagStore* tag = entry(kTagTable, tagId);
    if (!tag)
        return kNone;
    std::unique_ptr<TagAttributes>& cached = tagAttributes_[std::size_t(tagId)];
    if (!cached) {
        cached = std::make_unique<TagAttributes>();
        for (int id : tag->lists[2].values()) {
            const TagStore* a = entry(kAttributeTable, id);
            if (!a)
                continue;
            cached->attributes.push_back(TagAttribute{id, a, attributeNameIdOf(id), activity(*a),
                                                      a->peekOption(0) == 3, a->peekOption(1) == 1});
            if (a->builtinCode == 1)
                cached->ignoreAll = true;
        }
        for (std::size_t k = 0; k < cached->attributes.size(); ++k) {
            const TagAttribute& a = cached->attributes[k];
            if (a.activity == Activity::Undefined ||
                (a.activity == Activity::Active && (a.required || a.warnIfMissing)))
                cached->alwaysVisited.push_back(int(k));
            cached->byName.emplace_back(a.nameId, int(k));
        }
        std::sort(cached->byName.begin(), cached->byName.end());
    }
    return *cached;
}

const TagRange& CheckLookup::rangeOf(int tagId) const {
    static const TagRange kNone{{}, {}, 1 << 30, 1 << 30, 1 << 30, 1 << 30, {}, {}};
    const TagStore* tag = entry(kTagTable, tagId);
    if (!tag)
        return kNone;
    std::unique_ptr<TagRange>& cached = tagRanges_[std::size_t(tagId)];
    if (!cached) {
        cached = std::make_unique<TagRange>(kNone);
        auto gather = [this](const IntStore& list, std::vector<int>* names, int* everywhere, int* firstTag,
                             std::vector<int>* places) {
            const std::vector<std::int32_t>& ids = list.values();
            places->assign(std::size_t(tagNames_.size()), 1 << 30);
            for (std::size_t j = 0; j < ids.size(); ++j) {
                const TagStore* e = entry(kTagTable, ids[j]);
                const int nameId = e ? tagNameId(ids[j]) : -1;
                names->push_back(nameId);
                if (!e)
                    continue;
                if (e->builtinCode == 1 && *everywhere > int(j))
                    *everywhere = int(j);
                if (e->builtinCode == 2 && *firstTag > int(j))
                    *firstTag = int(j);
                if (nameId >= 0 && (*places)[std::size_t(nameId)] > int(j))
                    (*places)[std::size_t(nameId)] = int(j);
            }
        };
        gather(tag->lists[0], &cached->validNames, &cached->validEverywhere, &cached->validFirstTag,
               &cached->validPlace);
        gather(tag->lists[1], &cached->invalidNames, &cached->invalidEverywhere, &cached->invalidFirstTag,
               &cached->invalidPlace);
    }
    return *cached;
}

std::string_view CheckLookup::name(int table, int id) const {
    const TagStore* e = entry(table, id);
    return e ? nameOf(*e) : std::string_view();
}

Activity CheckLookup::activity(const TagStore& e) const {
    if (e.category < 0 || std::size_t(e.category) >= categoryActivity_.size())
        return Activity::Inactive;
    return categoryActivity_[std::size_t(e.category)];
}

bool CheckLookup::hasActiveCategory() const {
    return !contents_.activeCategories.isEmpty();
}

const std::vector<int>& CheckLookup::tagsNamed(int nameId) const {
    if (nameId < 0 || std::size_t(nameId) >= tagsByName_.size())
        return kNoIds;
    return tagsByName_[std::size_t(nameId)];
}

int CheckLookup::tagNameId(int tagId) const {
    if (tagId < 0 || std::size_t(tagId) >= tagNameOfId_.size())
        return -1;
    return tagNameOfId_[std::size_t(tagId)];
}

int CheckLookup::attributeNameId(std::string_view word) const {
    return attributeNames_.findNoCase(word);
}

int CheckLookup::attributeNameIdOf(int attributeId) const {
    if (attributeId < 0 || std::size_t(attributeId) >= attributeNameOfId_.size())
        return -1;
    return attributeNameOfId_[std::size_t(attributeId)];
}

const std::vector<int>& CheckLookup::entitiesNamed(std::string_view name) const {
    const int nameId = entityNames_.findNoCase(name);
    if (nameId < 0 || std::size_t(nameId) >= entitiesByName_.size())
        return kNoIds;
    return entitiesByName_[std::size_t(nameId)];
}

}  // namespace validator
