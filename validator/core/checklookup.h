#pragma once
// What a check needs from the HTML Configuration, indexed once so that every lookup during a check
// costs a hash of the name, whatever the size of the page: entries by name (without regard to
// ASCII case, in the configuration's sorted order), entries by id, the sorted position of an id,
// and whether each category is active.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "validator/core/cfgcontents.h"

namespace validator {

enum class Activity : std::uint8_t { Inactive, Active, Undefined };

// Folds ASCII letters to lower case: names of tags, attributes and entities compare this way.
std::string foldCase(std::string_view text);
bool equalNoCase(std::string_view a, std::string_view b);

// Interns names as small integers. Every word of a page is looked up here, so the table is open
// addressing over a flat array, and a name as written is folded while it is hashed and compared
// rather than copied first.
class NameIds {
public:
    // The id of a name (kept as given); a new name gets the next id.
    int intern(std::string_view name) { return insert(name, false); }
    // The id of a name, or -1 when it was never interned.
    int find(std::string_view name) const { return lookup(name, false); }
    // The same for a name as written, among names interned folded to lower case.
    int findNoCase(std::string_view name) const { return lookup(name, true); }
    int internNoCase(std::string_view name) { return insert(name, true); }
    int size() const { return int(names_.size()); }
    void reserve(std::size_t count);

private:
    int lookup(std::string_view name, bool fold) const;
    int insert(std::string_view name, bool fold);
    // The slot that holds the name, or the empty slot where it would go.
    std::size_t slotOf(std::string_view name, std::size_t hash, bool fold) const;

    std::vector<std::string> names_;   // by id
    std::vector<std::size_t> hashes_;  // by id
    std::vector<int> slots_;           // ids, -1 for none; a power of two long, at most half full
};

// What a check needs of one attribute of a tag entry, gathered once per tag entry.
struct TagAttribute {
    int id;
    const TagStore* entry;
    int nameId;
    Activity activity;
    bool required;       // option 0 is 3
    bool warnIfMissing;  // option 1 is 1
};

struct TagAttributes {
    std::vector<TagAttribute> attributes;  // list 2 of the tag, in order (ids not in use left out)
    bool ignoreAll = false;                // one of them is "(ignore all)"
    // Positions in attributes that must be visited whatever the tag holds: those of an undefined
    // category (a warning), and those required or warned about when missing.
    std::vector<int> alwaysVisited;
    // (name id, position) of every attribute, sorted: the positions of a name are found by search.
    std::vector<std::pair<int, int>> byName;
};

// The range lists of a tag entry, for deciding whether it stands in its range.
struct TagRange {
    std::vector<int> validNames, invalidNames;  // name ids of lists 0 and 1, in order (-1: id not in use)
    // The first place where each list holds "(everywhere)" and "(first tag)"; a large number
    // when it holds none.
    int validEverywhere, validFirstTag, invalidEverywhere, invalidFirstTag;
    // By name id: the first place of the name in each list; a large number when absent.
    std::vector<int> validPlace, invalidPlace;
    int place(const std::vector<int>& places, int nameId) const {
        return nameId >= 0 && std::size_t(nameId) < places.size() ? places[std::size_t(nameId)] : 1 << 30;
    }
};

class CheckLookup {
public:
    explicit CheckLookup(const CfgContents& contents);

    const TagStore* entry(int table, int id) const;
    // Sorted position of an id in its table; a large number for an id that is not in use.
    int position(int table, int id) const;
    std::string_view name(int table, int id) const;

    Activity activity(const TagStore& entry) const;
    bool hasActiveCategory() const;

    // The tag names: every distinct name has an id in tagNames(); the ids of the entries of a name
    // come in sorted order.
    const NameIds& tagNames() const { return tagNames_; }
    const std::vector<int>& tagsNamed(int nameId) const;
    int tagNameId(int tagId) const;  // -1 for an id not in use

    // Attributes: the name id of a word (-1 when no attribute has that name) and of an entry.
    int attributeNameId(std::string_view word) const;
    int attributeNameIdOf(int attributeId) const;

    // The attributes of a tag entry (list 2), gathered on first use.
    const TagAttributes& attributesOf(int tagId) const;
    // The range lists of a tag entry, gathered on first use.
    const TagRange& rangeOf(int tagId) const;
    int attributeNameCount() const { return attributeNames_.size(); }

    // Entities of a name, in sorted order.
    const std::vector<int>& entitiesNamed(std::string_view name) const;

private:
    void indexTable(int table, NameIds& names, std::vector<std::vector<int>>* idsByName,
                    std::vector<int>* nameIdOfId);

    // One more than the largest id a table can hold: the length of its id map.
    int idLimit(int table) const;

    const CfgContents& contents_;
    std::vector<const TagStore*> byId_[kTableCount];
    std::vector<int> positions_[kTableCount];
    mutable std::vector<std::unique_ptr<TagAttributes>> tagAttributes_;
    mutable std::vector<std::unique_ptr<TagRange>> tagRanges_;
    std::vector<Activity> categoryActivity_;
    NameIds tagNames_, attributeNames_, entityNames_;
    std::vector<std::vector<int>> tagsByName_, entitiesByName_;
    std::vector<int> tagNameOfId_, attributeNameOfId_;
};

}  // namespace validator
