/*
 * Builds the lookups a page check uses from a configuration image. NameIds interns names into a
 * hash table of dense ids, comparing eight bytes at a time and optionally ignoring ASCII case.
 * CheckLookup's constructor interns every tag and attribute name, groups tag ids by name and works
 * out which categories are active. Per-tag facts are built lazily on first request and cached,
 * while attribute facts are read once and shared by all tags; name ids index the per-name arrays
 * those facts carry.
 */
#include "checklookup.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "platform/ascii.h"

namespace validator {

std::string foldCase(std::string_view text) {
    std::string folded(text);
    for (char& c : folded) c = platform::asciiLower(c);
    return folded;
}

bool equalNoCase(std::string_view a, std::string_view b) {
    return platform::asciiEqualNoCase(a, b);
}

namespace {

// Multiplying a byte value by kOnes repeats it in all eight bytes; kHighBits selects the top bit
// of each byte.
constexpr std::uint64_t kOnes = 0x0101010101010101ull;
constexpr std::uint64_t kHighBits = 0x8080808080808080ull;

// Every word of a page goes through these: they are kept in line with their callers.
#define TRAMELLE_IN_LINE [[gnu::always_inline]] inline

template <typename Word>
TRAMELLE_IN_LINE Word load(const char* p) {
    // memcpy reads the bytes whatever their alignment.
    Word word;
    std::memcpy(&word, p, sizeof word);
    return word;
}

// Up to eight bytes of a name, the first in the lowest byte, zeros after the name's end. The
// bytes are never read beyond the name, which may end where readable memory does: a short rest is
// read as two overlapping pieces, which agree where they overlap.
TRAMELLE_IN_LINE std::uint64_t chunkAt(std::string_view name, std::size_t at) {
    const char* p = name.data() + at;
    const std::size_t left = name.size() - at;
    if (left >= 8)
        return load<std::uint64_t>(p);
    // For example, with six bytes left, bytes 0 to 3 fill the low half and bytes 2 to 5, shifted
    // by 16 bits, land on bytes 2 to 5, so the OR holds all six bytes with zeros above.
    if (left >= 4)
        return load<std::uint32_t>(p) | std::uint64_t(load<std::uint32_t>(p + left - 4)) << (8 * (left - 4));
    if (left >= 2)
        return load<std::uint16_t>(p) | std::uint64_t(load<std::uint16_t>(p + left - 2)) << (8 * (left - 2));
    return left == 1 ? static_cast<unsigned char>(*p) : 0;
}

// The eight bytes with the ASCII capitals among them in lower case; every other byte as it is.
TRAMELLE_IN_LINE std::uint64_t lowerAscii(std::uint64_t chunk) {
    // Clearing each byte's top bit first keeps the additions below from carrying into the next
    // byte: 0x7F plus 0x3F is still below 0x100.
    const std::uint64_t sevenBits = chunk & ~kHighBits;
    const std::uint64_t fromA = sevenBits + (0x80 - 'A') * kOnes;     // high bit set from 'A' up
    const std::uint64_t beyondZ = sevenBits + (0x80 - 'Z' - 1) * kOnes;  // high bit set beyond 'Z'
    // A byte is a capital when adding 0x3F reaches 0x80 but adding 0x25 does not (0x41 to 0x5A)
    // and its own top bit was clear, so 0xC1 is left alone; 'Q' (0x51) gains 0x20 and becomes 'q'.
    const std::uint64_t capitals = fromA & ~beyondZ & ~chunk & kHighBits;
    return chunk | (capitals >> 2);  // 0x80 >> 2 is the bit that makes a letter small
}

}  // namespace

// The head is the first eight bytes, folded when case is ignored; it is stored for each name and
// compared before any other byte.
TRAMELLE_IN_LINE std::uint64_t NameIds::headOf(std::string_view name) const {
    const std::uint64_t head = chunkAt(name, 0);
    return ignoreCase_ ? lowerAscii(head) : head;
}

TRAMELLE_IN_LINE std::uint64_t NameIds::hashOf(std::string_view name, std::uint64_t head) const {
    auto mix = [](std::uint64_t hash, std::uint64_t chunk) {
        hash = (hash ^ chunk) * 0xFF51AFD7ED558CCDull;
        return hash ^ (hash >> 29);
    };
    // The length seeds the hash, so names that differ only in trailing zero bytes hash apart;
    // later chunks are folded like the head, so all spellings of a name get one hash when case is
    // ignored.
    std::uint64_t hash = mix(name.size() * 0x9E3779B97F4A7C15ull, head);
    for (std::size_t at = 8; at < name.size(); at += 8)
        hash = mix(hash, ignoreCase_ ? lowerAscii(chunkAt(name, at)) : chunkAt(name, at));
    return hash;
}

TRAMELLE_IN_LINE bool NameIds::holds(const Stored& stored, std::string_view name, std::uint64_t head) const {
    // A name of up to eight bytes lies wholly in its head, so equal length and equal head already
    // mean equal names.
    if (stored.length != name.size() || stored.head != head)
        return false;
    if (name.size() <= 8)
        return true;
    const std::string_view kept(buffer_.data() + stored.offset, stored.length);
    if (!ignoreCase_)
        return kept == name;
    // The kept copy is already lower case, so only the searched name's chunks are folded before
    // comparing.
    for (std::size_t at = 8; at < name.size(); at += 8)
        if (chunkAt(kept, at) != lowerAscii(chunkAt(name, at)))
            return false;
    return true;
}

TRAMELLE_IN_LINE std::size_t NameIds::slotOf(std::string_view name, std::uint64_t head) const {
    const std::size_t mask = slots_.size() - 1;
    // Linear probing from the hash stops at an empty slot (-1) or at the slot holding the name; it
    // needs at least one empty slot, which intern keeps by staying at most half full.
    for (std::size_t slot = std::size_t(hashOf(name, head)) & mask;; slot = (slot + 1) & mask) {
        const int id = slots_[slot];
        if (id < 0 || holds(names_[std::size_t(id)], name, head))
            return slot;
    }
}

int NameIds::find(std::string_view name) const {
    if (slots_.empty())
        return -1;
    // An empty slot holds -1, which is returned as "not found".
    return slots_[slotOf(name, headOf(name))];
}

void NameIds::reserve(std::size_t count) {
    // The slot count is a power of two, at least 16 and at least twice count, so masking works:
    // reserve(20) gives 64 slots; it never shrinks.
    std::size_t wanted = 16;
    while (wanted < 2 * count) wanted *= 2;
    if (wanted <= slots_.size())
        return;
    slots_.assign(wanted, -1);
    // Rehashing reuses the stored heads and kept names; ids are distinct, so each goes into the
    // first free slot without comparing names.
    for (std::size_t id = 0; id < names_.size(); ++id) {
        // The kept names are already folded: hashed again, they give the hash of any spelling.
        const std::string_view kept = name(int(id));
        std::size_t slot = std::size_t(hashOf(kept, names_[id].head)) & (wanted - 1);
        while (slots_[slot] >= 0) slot = (slot + 1) & (wanted - 1);
        slots_[slot] = int(id);
    }
    names_.reserve(count);
}

int NameIds::intern(std::string_view name) {
    // Grows before adding so the table stays at most half full: with 8 names in 16 slots, the
    // ninth call runs reserve(17), which gives 64 slots.
    if (2 * (names_.size() + 1) > slots_.size())
        reserve(2 * names_.size() + 1);
    const std::uint64_t head = headOf(name);
    const std::size_t slot = slotOf(name, head);
    // A name already present returns its existing id, matched case-insensitively when case is
    // ignored, so ids stay dense (0, 1, 2 …) in first-seen order.
    if (slots_[slot] >= 0)
        return slots_[slot];
    const int id = int(names_.size());
    // Offset and length into the one shared buffer are stored as 32-bit values.
    names_.push_back(Stored{std::uint32_t(buffer_.size()), std::uint32_t(name.size()), head});
    buffer_.append(name);
    // The stored copy is folded so later comparisons and rehashing never have to fold it again.
    if (ignoreCase_)
        for (auto c = buffer_.end() - std::ptrdiff_t(name.size()); c != buffer_.end(); ++c) *c = platform::asciiLower(*c);
    slots_[slot] = id;
    return id;
}

CheckLookup::CheckLookup(const CfgImage& image) : image_(image) {
    // One lazy slot per tag id; gatherTagFacts fills the slots on demand.
    tagFacts_.resize(std::size_t(image.idLimit(kTagTable)));
    tagNameOfId_ = indexTable(kTagTable, tagNames_, &tagsByName_);
    attributeNameOfId_ = indexTable(kAttributeTable, attributeNames_, nullptr);

    // An id in the active list is active even when no category entry carries it (any longer).
    std::size_t categoryIds = std::size_t(image.idLimit(kCategoryTable));
    // Active-list ids from 0 to kMaxEntries - 1 can widen the array, so an id that the category
    // table lacks still gets a slot; ids outside that range are ignored.
    for (const std::int32_t id : image.activeCategories())
        if (id >= 0 && id < kMaxEntries)
            categoryIds = std::max(categoryIds, std::size_t(id) + 1);
    categoryActivity_.assign(categoryIds, Activity::Inactive);
    for (const std::int32_t id : image.activeCategories())
        if (id >= 0 && std::size_t(id) < categoryIds)
            categoryActivity_[std::size_t(id)] = Activity::Active;
    // Built-in codes override the active list: code 1 makes a category active and
    // kBuiltinCodeUndefinedCategory marks it undefined; other categories keep what the list gave
    // them.
    for (int position = 0; position < image.entryCount(kCategoryTable); ++position) {
        const CfgEntry& category = image.entryAt(kCategoryTable, position);
        if (category.builtinCode() == 1)
            categoryActivity_[std::size_t(category.id())] = Activity::Active;
        else if (category.builtinCode() == kBuiltinCodeUndefinedCategory)
            categoryActivity_[std::size_t(category.id())] = Activity::Undefined;
    }
}

// Returns, for each id, the name id of its entry, or -1 for ids with no entry; names that repeat
// share one name id.
std::vector<int> CheckLookup::indexTable(int table, NameIds& names, IdsByName* byName) const {
    const int count = image_.entryCount(table);
    std::vector<int> nameOfId(std::size_t(image_.idLimit(table)), -1);
    names.reserve(std::size_t(count));
    for (int position = 0; position < count; ++position)
        nameOfId[std::size_t(image_.entryIdAt(table, position))] = names.intern(image_.entryNameAt(table, position));
    if (byName) {
        // Counted, then placed: the ids of a name stay in sorted order.
        byName->starts.assign(std::size_t(names.size()) + 1, 0);
        // starts[n + 1] counts the ids of name n; prefix sums turn the counts into start offsets,
        // and each id is then placed at its name's next index in position order. For example, x(id
        // 5), y(id 2), x(id 7) give starts 0 2 3 and ids 5 7 2.
        for (int position = 0; position < count; ++position)
            ++byName->starts[std::size_t(nameOfId[std::size_t(image_.entryIdAt(table, position))]) + 1];
        for (std::size_t k = 1; k < byName->starts.size(); ++k) byName->starts[k] += byName->starts[k - 1];
        std::vector<int> next(byName->starts.begin(), byName->starts.end() - 1);
        byName->ids.resize(std::size_t(count));
        for (int position = 0; position < count; ++position) {
            const int id = image_.entryIdAt(table, position);
            byName->ids[std::size_t(next[std::size_t(nameOfId[std::size_t(id)])]++)] = id;
        }
    }
    return nameOfId;
}

// Returns INT_MAX for a bad table or an unknown id, so such items sort after every real position.
int CheckLookup::position(int table, int id) const {
    if (table < 0 || table >= kTableCount)
        return INT_MAX;
    const int position = image_.positionOf(table, id);
    return position >= 0 ? position : INT_MAX;
}

std::string_view CheckLookup::name(int table, int id) const {
    if (table < 0 || table >= kTableCount)
        return {};
    const int position = image_.positionOf(table, id);
    return position >= 0 ? image_.entryNameAt(table, position) : std::string_view();
}

// Built once per tag id and cached, so later calls return the same pointer; an unknown tag gives
// null. Options 0, 1 and 3 are copied as they are, and message 0 is kept only when option 2 is 1.
const TagFacts* CheckLookup::gatherTagFacts(int tagId) const {
    const CfgEntry* tag = entry(kTagTable, tagId);
    if (!tag)
        return nullptr;
    std::unique_ptr<TagFacts>& facts = tagFacts_[std::size_t(tagId)];
    if (!facts) {
        facts = std::make_unique<TagFacts>();
        facts->entry = tag;
        facts->activity = activity(*tag);
        facts->closing = tag->option(0);
        facts->ignoreToClosingTag = tag->option(1);
        facts->warnWithoutAttributes = tag->option(3);
        if (tag->option(2) == 1)
            facts->messageWhenUsed = tag->message(0);
        gatherAttributes(*tag, &facts->attributes);
        TagRange& range = facts->range;
        // There is one place per tag name id; gatherRange only lowers each index, so it ends at
        // the smallest list index that names that tag.
        range.places.resize(std::size_t(tagNames_.size()));
        gatherRange(tag->list(0), &range.validNames, &range.validEverywhere, &range.validFirstTag,
                    &TagRange::Places::valid, &range);
        gatherRange(tag->list(1), &range.invalidNames, &range.invalidEverywhere, &range.invalidFirstTag,
                    &TagRange::Places::invalid, &range);
        // namedIds collects, in increasing order, the name ids whose place answers named().
        for (std::size_t nameId = 0; nameId < range.places.size(); ++nameId)
            if (range.places[nameId].named())
                range.namedIds.push_back(int(nameId));
    }
    return facts.get();
}

void CheckLookup::gatherAttributes(const CfgEntry& tag, TagAttributes* attributes) const {
    attributes->attributes.reserve(std::size_t(tag.list(2).size()));
    // Most attributes are listed for many tags: what the check asks of one is read once.
    if (attributeFacts_.empty())
        attributeFacts_.assign(std::size_t(image_.idLimit(kAttributeTable)), AttributeFacts());
    // The cache is sized on first use by the attribute id limit and shared by every tag; ids
    // outside it are skipped.
    for (const std::int32_t id : tag.list(2)) {
        if (id < 0 || std::size_t(id) >= attributeFacts_.size())
            continue;
        AttributeFacts& facts = attributeFacts_[std::size_t(id)];
        if (!facts.read) {
            facts.read = true;
            // Read from the record and not kept: a tag lists many attributes a page never uses.
            const int position = image_.positionOf(kAttributeTable, id);
            // An id with no attribute entry is marked read but stays out of use, so it is skipped
            // now and for every later tag.
            if (position >= 0) {
                const CfgEntry a = image_.decodeEntryAt(kAttributeTable, position);
                facts.inUse = true;
                facts.attribute = TagAttribute{id,
                                               attributeNameIdOf(id),
                                               activity(a),
                                               a.option(0) == 3,
                                               a.option(1) == 1,
                                               a.option(2) == 1 && !a.message(0).empty(),
                                               a.option(3) == 1 && !a.message(1).empty()};
                // Any listed attribute with built-in code 1 sets ignoreAll for the whole tag.
                facts.ignoreAll = a.builtinCode() == 1;
            }
        }
        if (!facts.inUse)
            continue;
        attributes->attributes.push_back(&facts.attribute);
        if (facts.ignoreAll)
            attributes->ignoreAll = true;
    }
    for (std::size_t k = 0; k < attributes->attributes.size(); ++k) {
        const TagAttribute& a = *attributes->attributes[k];
        // alwaysVisited holds the list indices of undefined attributes and of active ones that are
        // required or warn when missing.
        if (a.activity == Activity::Undefined || (a.activity == Activity::Active && (a.required || a.warnIfMissing)))
            attributes->alwaysVisited.push_back(int(k));
    }
    // Chained from the last position back, so that each chain runs in list order.
    attributes->firstOfName.assign(std::size_t(attributeNames_.size()), -1);
    attributes->nextOfName.assign(attributes->attributes.size(), -1);
    // Walking backward and pushing onto the front leaves each chain in list order: name 4 at
    // indices 0 and 2 gives first 0, next[0] = 2 and next[2] = -1; attributes without a name id
    // are not chained.
    for (std::size_t k = attributes->attributes.size(); k-- > 0;) {
        const int nameId = attributes->attributes[k]->nameId;
        if (nameId < 0)
            continue;
        attributes->nextOfName[k] = attributes->firstOfName[std::size_t(nameId)];
        attributes->firstOfName[std::size_t(nameId)] = int(k);
    }
}

// Appends one name id per listed tag, with -1 for tags that have no entry. everywhere and firstTag
// are only ever lowered, so they keep the smallest index of a tag with built-in code 1 or 2; the
// member pointer place picks whether each name's valid or invalid index is lowered.
void CheckLookup::gatherRange(const IntList& ids, std::vector<int>* names, int* everywhere, int* firstTag,
                              int TagRange::Places::*place, TagRange* range) const {
    for (int j = 0; j < ids.size(); ++j) {
        // Only the built-in code of each tag named is needed: read from the record's head.
        const int position = image_.positionOf(kTagTable, ids[j]);
        const int nameId = position >= 0 ? tagNameId(ids[j]) : -1;
        names->push_back(nameId);
        if (position < 0)
            continue;
        const std::int32_t builtinCode = image_.entryBuiltinCodeAt(kTagTable, position);
        if (builtinCode == 1 && *everywhere > j)
            *everywhere = j;
        if (builtinCode == 2 && *firstTag > j)
            *firstTag = j;
        if (nameId >= 0 && range->places[std::size_t(nameId)].*place > j)
            range->places[std::size_t(nameId)].*place = j;
    }
}

}  // namespace validator
