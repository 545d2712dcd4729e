#pragma once
// The HTML Configuration as a check reads it: the file's bytes kept as they are. One pass over
// them checks the whole file exactly as decodeConfiguration and checkIdMaps do, and notes where
// each entry's fields lie; a field is read from the bytes when it is asked for. A check thus pays
// for the entries its page uses, not for building the ~1100 entries of a whole configuration,
// which the check program would otherwise do at every start (it starts once per page).
//
// The file's form is in cfgfile.h.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/filebytes.h"
#include "validator/core/cfgcontents.h"

namespace validator {

// A list of 32-bit integers inside the image (the file does not align them).
class IntList {
public:
    IntList() = default;
    IntList(const char* first, int count) : first_(first), count_(count) {}

    int size() const { return count_; }
    bool empty() const { return count_ == 0; }
    std::int32_t operator[](int k) const {
        std::uint32_t u;
        std::memcpy(&u, first_ + 4 * k, 4);
        return std::int32_t(u);  // the file is little-endian, as every machine this runs on
    }
    // kUnset for an index outside the list.
    std::int32_t at(int k) const { return k >= 0 && k < count_ ? (*this)[k] : kUnset; }

    class Iterator {
    public:
        Iterator(const IntList* list, int k) : list_(list), k_(k) {}
        std::int32_t operator*() const { return (*list_)[k_]; }
        Iterator& operator++() {
            ++k_;
            return *this;
        }
        bool operator!=(const Iterator& other) const { return k_ != other.k_; }

    private:
        const IntList* list_;
        int k_;
    };
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, count_}; }

private:
    const char* first_ = nullptr;
    int count_ = 0;
};

class CfgImageReader;

// One entry of the configuration, read in place; the same fields as TagStore.
class CfgEntry {
public:
    std::int32_t id() const { return id_; }
    std::int32_t builtinCode() const { return builtinCode_; }
    std::int32_t category() const { return category_; }
    std::string_view name() const { return name_; }
    IntList list(int k) const { return lists_[k]; }
    // Option n: kUnset when n is outside 0..49 or not held.
    std::int32_t option(int n) const { return n < kOptionCount ? options_.at(n) : kUnset; }
    // Message 0 ("when used") or 1 ("when it doesn't validate"); empty when there is none.
    std::string_view message(int k) const { return messages_[k]; }

private:
    friend class CfgImageReader;  // cfgimage.cpp fills the fields as it reads the record
    std::int32_t id_ = -1;
    std::int32_t builtinCode_ = 0;
    std::int32_t category_ = 0;
    std::string_view name_;
    IntList lists_[kListCount];
    IntList options_;
    std::string_view messages_[kMessageCount];
};

class CfgImage {
public:
    // Reads the image of a configuration file. Nothing when decodeConfiguration or checkIdMaps
    // would refuse it; reason then says why.
    static std::unique_ptr<CfgImage> open(std::string bytes, std::string* reason = nullptr);
    static std::unique_ptr<CfgImage> open(platform::MappedFile file, std::string* reason = nullptr);
    // The image of configuration contents (as a save would write them), for a check of what a
    // store holds.
    static std::unique_ptr<CfgImage> of(const CfgContents& contents);

    int entryCount(int table) const { return int(places_[table].size()); }
    // Entries in the file's (sorted) order. An entry is read from its record when first asked
    // for: a check uses few of them.
    const CfgEntry& entryAt(int table, int position) const {
        const std::unique_ptr<CfgEntry>& read = entries_[table][std::size_t(position)];
        return read ? *read : readEntryAt(table, position);
    }
    // The entry read afresh from its record and kept nowhere: for a look at an entry that the
    // check may never ask for again.
    CfgEntry decodeEntryAt(int table, int position) const;
    // What every entry is indexed by, without reading the entry.
    std::int32_t entryIdAt(int table, int position) const { return places_[table][std::size_t(position)].id; }
    // The built-in code, from the head of the record that every version shares.
    std::int32_t entryBuiltinCodeAt(int table, int position) const {
        return IntList(bytes_.data() + places_[table][std::size_t(position)].record + 8, 1)[0];
    }
    std::string_view entryNameAt(int table, int position) const {
        const Place& place = places_[table][std::size_t(position)];
        return bytes_.substr(place.nameAt, place.nameLength);
    }
    // One more than the largest id a table can hold: the length of its id map.
    int idLimit(int table) const { return idMaps_[table].size(); }
    // The sorted position of an id; -1 for an id not in use.
    int positionOf(int table, int id) const { return idMaps_[table].at(id); }
    const IntList& activeCategories() const { return activeCategories_; }

private:
    CfgImage() = default;
    static std::unique_ptr<CfgImage> read(std::unique_ptr<CfgImage> image, std::string* reason);
    const CfgEntry& readEntryAt(int table, int position) const;

    // Where an entry's record lies in the bytes, with its id and name.
    struct Place {
        std::uint32_t record;
        std::int32_t id;
        std::uint32_t nameAt, nameLength;
    };

    std::string ownBytes_;
    platform::MappedFile mappedFile_;
    std::string_view bytes_;
    IntList activeCategories_;
    IntList idMaps_[kTableCount];
    std::vector<Place> places_[kTableCount];
    mutable std::vector<std::unique_ptr<CfgEntry>> entries_[kTableCount];  // null until first read
};

}  // namespace validator
