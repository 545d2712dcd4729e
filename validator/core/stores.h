#pragma once
// The validator's small containers: an owned byte string, a growable list of 32-bit integers and
// one HTML Configuration entry. The validator works on bytes, so names and messages are kept
// exactly as they are in the configuration file, with no encoding conversion.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace validator {

// The value an integer list yields for an index it does not hold, and the filler it uses when a
// write lands beyond its end.
inline constexpr std::int32_t kUnset = -1;

// An owned 8-bit string with its length; empty strings are allowed.
class StrStore {
public:
    StrStore() = default;
    explicit StrStore(std::string bytes) : bytes_(std::move(bytes)) {}

    const std::string& bytes() const { return bytes_; }
    std::string_view view() const { return bytes_; }
    int length() const { return int(bytes_.size()); }
    bool isEmpty() const { return bytes_.empty(); }
    void set(std::string_view bytes) { bytes_.assign(bytes); }

    friend bool operator==(const StrStore&, const StrStore&) = default;

private:
    std::string bytes_;
};

// A growable list of signed 32-bit integers.
class IntStore {
public:
    IntStore() = default;
    explicit IntStore(std::vector<std::int32_t> values) : values_(std::move(values)) {}

    int count() const { return int(values_.size()); }
    bool isEmpty() const { return values_.empty(); }
    // kUnset for an index outside the list.
    std::int32_t at(int index) const;
    // Writes element index, first extending the list with kUnset up to it. False for a negative index.
    bool set(int index, std::int32_t value);
    // Extends the list with kUnset so that it holds at least count elements.
    void extendTo(int count);

    void append(std::int32_t value) { values_.push_back(value); }
    // Inserts before the first element greater than value, so an ascending list stays ascending.
    void insertInOrder(std::int32_t value);
    // Removes the first element equal to value; false when there is none.
    bool removeFirst(std::int32_t value);
    // Removes every element equal to value; returns how many went.
    int removeAll(std::int32_t value);
    bool contains(std::int32_t value) const;
    int indexOf(std::int32_t value) const;
    void clear() { values_.clear(); }

    const std::vector<std::int32_t>& values() const { return values_; }
    std::vector<std::int32_t>& values() { return values_; }

    friend bool operator==(const IntStore&, const IntStore&) = default;

private:
    std::vector<std::int32_t> values_;
};

inline constexpr int kListCount = 5;     // lists 0..4 of an entry (3 and 4 are carried, never used)
inline constexpr int kMessageCount = 2;  // message 0 "when used", message 1 "when doesn't validate"
inline constexpr int kOptionCount = 50;  // options 0..49

// One entry of the HTML Configuration: a tag name, attribute, attribute value, category, entity
// (or an entry of the reserved table). The same record serves every table; what its lists and
// options mean depends on the table (see cfgstore.h).
struct TagStore {
    StrStore name;
    StrStore messages[kMessageCount];
    IntStore lists[kListCount];
    IntStore options;                // by option number; kUnset or missing = unset
    std::int32_t recordVersion = 2;  // the on-disk form of this entry, 1 or 2
    std::int32_t id = -1;            // unique within its table
    std::int32_t builtinCode = 0;    // 0 for an entry the user made
    std::int32_t category = 0;       // category id; -1 for categories themselves

    // Option n without changing the entry: kUnset when n is outside 0..49 or not held.
    std::int32_t peekOption(int n) const;
    // Whether the entry holds something a version-1 record cannot carry (a message, or an option
    // beyond the first five), so that writing it as version 1 would lose it.
    bool needsVersion2() const;
};

}  // namespace validator
