#pragma once
// What a check needs from the HTML Configuration, indexed once so that every lookup during a check
// costs a hash of the name, whatever the size of the page: entries by name (without regard to
// ASCII case, in the configuration's sorted order), entries by id, the sorted position of an id,
// and whether each category is active. Beyond the names it reads only the entries a page uses.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "validator/core/cfgimage.h"

namespace validator {

enum class Activity : std::uint8_t { Inactive, Active, Undefined };

// Folds ASCII letters to lower case: names of tags, attributes and entities compare this way.
std::string foldCase(std::string_view text);
bool equalNoCase(std::string_view a, std::string_view b);

// Interns names as small integers. Every word of a page is looked up here, so the table is open
// addressing over a flat array, the names lie in one buffer, and a name as written is hashed and
// compared eight bytes at a time, folded on the way rather than copied first.
class NameIds {
public:
    enum class LetterCase { Ignored, Kept };
    explicit NameIds(LetterCase letterCase = LetterCase::Ignored) : ignoreCase_(letterCase == LetterCase::Ignored) {}

    // The id of a name; a new name gets the next id. Names that ignore case are kept folded.
    int intern(std::string_view name);
    // The id of a name, or -1 when it was never interned.
    int find(std::string_view name) const;
    std::string_view name(int id) const {
        const Stored& stored = names_[std::size_t(id)];
        return std::string_view(buffer_.data() + stored.offset, stored.length);
    }
    int size() const { return int(names_.size()); }
    void reserve(std::size_t count);

private:
    // A name's first eight bytes (folded when case is ignored) are kept beside it: most names
    // are that short, and are then told apart without reading the buffer.
    struct Stored {
        std::uint32_t offset;
        std::uint32_t length;
        std::uint64_t head;
    };
    // The first eight bytes of a name as they are kept.
    std::uint64_t headOf(std::string_view name) const;
    std::uint64_t hashOf(std::string_view name, std::uint64_t head) const;
    bool holds(const Stored& stored, std::string_view name, std::uint64_t head) const;
    // The slot that holds the name, or the empty slot where it would go.
    std::size_t slotOf(std::string_view name, std::uint64_t head) const;

    bool ignoreCase_;
    std::string buffer_;          // every name, one after the other
    std::vector<Stored> names_;   // by id
    std::vector<int> slots_;      // ids, -1 for none; a power of two long, at most half full
};

// What a check needs of one attribute of a tag entry, gathered once per tag entry.
struct TagAttribute {
    int id;  // its entry: CheckLookup::attributeEntry
    int nameId;
    Activity activity;
    bool required;       // option 0 is 3
    bool warnIfMissing;  // option 1 is 1
    // It has a message to give when it is used (option 2 is 1), or when its value is refused
    // (option 3 is 1): the only attributes the check has to remember for its messages.
    bool messageWhenUsed;
    bool messageWhenRefused;
};

struct TagAttributes {
    // List 2 of the tag, in order (ids not in use left out). Each attribute is gathered once for
    // every tag that lists it; each tag keeps pointers to them.
    std::vector<const TagAttribute*> attributes;
    bool ignoreAll = false;                // one of them is "(ignore all)"
    // Positions in attributes that must be visited whatever the tag holds: those of an undefined
    // category (a warning), and those required or warned about when missing.
    std::vector<int> alwaysVisited;
    // The positions of a name: the first by name id (-1 for none), then each the next of the same
    // name (-1 after the last).
    std::vector<int> firstOfName, nextOfName;
    template <typename Visit>
    void forEachPlaceOf(int nameId, Visit visit) const {
        if (nameId < 0 || std::size_t(nameId) >= firstOfName.size())
            return;
        for (int place = firstOfName[std::size_t(nameId)]; place >= 0; place = nextOfName[std::size_t(place)])
            visit(place);
    }
};

inline constexpr int kNowhere = 1 << 30;  // the place of a name a range list does not hold

// The range lists of a tag entry, for deciding whether it stands in its range.
struct TagRange {
    std::vector<int> validNames, invalidNames;  // name ids of lists 0 and 1, in order (-1: id not in use)
    // The first place where each list holds "(everywhere)" and "(first tag)"; kNowhere when it
    // holds none.
    int validEverywhere = kNowhere, validFirstTag = kNowhere, invalidEverywhere = kNowhere,
        invalidFirstTag = kNowhere;
    struct Places {
        int valid = kNowhere, invalid = kNowhere;
        bool named() const { return valid != kNowhere || invalid != kNowhere; }
    };
    // By name id: the first place of the name in each list.
    std::vector<Places> places;
    // The ids of the names either list holds, each once, ascending.
    std::vector<int> namedIds;
    Places placesOf(int nameId) const {
        return nameId >= 0 && std::size_t(nameId) < places.size() ? places[std::size_t(nameId)] : Places();
    }
};

// What a check asks of one tag entry, gathered on its first use: a page uses few of the entries,
// and each of them for many tags.
struct TagFacts {
    const CfgEntry* entry;
    Activity activity;
    int closing;                       // option 0: the kind of its closing tag
    int ignoreToClosingTag;            // option 1
    int warnWithoutAttributes;         // option 3
    std::string_view messageWhenUsed;  // message 0 when option 2 asks for it, else empty
    TagAttributes attributes;          // list 2
    TagRange range;                    // lists 0 and 1
};

class CheckLookup {
public:
    explicit CheckLookup(const CfgImage& image);

    // Looked up for every attribute and value a page holds: kept in line with the callers.
    const CfgEntry* entry(int table, int id) const {
        if (table < 0 || table >= kTableCount)
            return nullptr;
        const int position = image_.positionOf(table, id);
        return position >= 0 ? &image_.entryAt(table, position) : nullptr;
    }
    // Sorted position of an id in its table; a large number for an id that is not in use.
    int position(int table, int id) const;
    std::string_view name(int table, int id) const;

    Activity activity(const CfgEntry& entry) const {
        if (entry.category() < 0 || std::size_t(entry.category()) >= categoryActivity_.size())
            return Activity::Inactive;
        return categoryActivity_[std::size_t(entry.category())];
    }
    bool hasActiveCategory() const { return !image_.activeCategories().empty(); }

    // The tag names: every distinct name has an id in tagNames(); the ids of the entries of a name
    // come in sorted order.
    const NameIds& tagNames() const { return tagNames_; }
    std::span<const int> tagsNamed(int nameId) const { return tagsByName_.idsOf(nameId); }

    // Attributes: the name id of a word (-1 when no attribute has that name).
    int attributeNameId(std::string_view word) const { return attributeNames_.find(word); }
    int attributeNameCount() const { return attributeNames_.size(); }

    // The entry of a tag's attribute, read when a check first asks for it (most attributes a tag
    // lists are never used on a page).
    const CfgEntry& attributeEntry(const TagAttribute& attribute) const {
        return *entry(kAttributeTable, attribute.id);
    }

    // The facts of a tag entry; nullptr for an id not in use. Asked several times for every tag of
    // a page: the facts once gathered are found in line.
    const TagFacts* tagFacts(int tagId) const {
        if (tagId >= 0 && std::size_t(tagId) < tagFacts_.size())
            if (const TagFacts* gathered = tagFacts_[std::size_t(tagId)].get())
                return gathered;
        return gatherTagFacts(tagId);
    }

    // Entities of a name, in sorted order. Their names are indexed when a page first asks: most
    // pages name no entity beyond the built-in ones, and the check starts once per page.
    std::span<const int> entitiesNamed(std::string_view name) const {
        if (!entitiesIndexed_) {
            indexTable(kEntityTable, entityNames_, &entitiesByName_);
            entitiesIndexed_ = true;
        }
        return entitiesByName_.idsOf(entityNames_.find(name));
    }

private:
    // The ids of each name's entries, in sorted order, one list after the other.
    struct IdsByName {
        std::vector<int> ids;
        std::vector<int> starts;  // by name id, and one more: where its ids begin in ids
        std::span<const int> idsOf(int nameId) const {
            if (nameId < 0 || std::size_t(nameId) + 1 >= starts.size())
                return {};
            return std::span<const int>(ids).subspan(std::size_t(starts[std::size_t(nameId)]),
                                                     std::size_t(starts[std::size_t(nameId) + 1] -
                                                                 starts[std::size_t(nameId)]));
        }
    };
    // Names every entry of a table; the name id of each entry's id.
    std::vector<int> indexTable(int table, NameIds& names, IdsByName* byName) const;
    int tagNameId(int tagId) const {
        return tagId >= 0 && std::size_t(tagId) < tagNameOfId_.size() ? tagNameOfId_[std::size_t(tagId)] : -1;
    }
    int attributeNameIdOf(int attributeId) const {
        return attributeId >= 0 && std::size_t(attributeId) < attributeNameOfId_.size()
                   ? attributeNameOfId_[std::size_t(attributeId)]
                   : -1;
    }

    const CfgImage& image_;
    const TagFacts* gatherTagFacts(int tagId) const;
    void gatherAttributes(const CfgEntry& tag, TagAttributes* attributes) const;
    void gatherRange(const IntList& ids, std::vector<int>* names, int* everywhere, int* firstTag,
                     int TagRange::Places::*place, TagRange* range) const;

    mutable std::vector<std::unique_ptr<TagFacts>> tagFacts_;
    struct AttributeFacts {
        bool read = false;
        bool inUse = false;      // an entry has this id
        bool ignoreAll = false;  // "(ignore all)"
        TagAttribute attribute{-1, -1, Activity::Inactive, false, false, false, false};
    };
    mutable std::vector<AttributeFacts> attributeFacts_;  // by attribute id, read on first use
    std::vector<Activity> categoryActivity_;
    NameIds tagNames_, attributeNames_;
    IdsByName tagsByName_;
    mutable bool entitiesIndexed_ = false;
    mutable NameIds entityNames_;
    mutable IdsByName entitiesByName_;
    std::vector<int> tagNameOfId_, attributeNameOfId_;
};

}  // namespace validator
