#pragma once
// The HTML Configuration as plain data: six tables of entries, the active categories and the
// notes, exactly as a configuration file holds them. The check reads it as it is; CfgStore
// (cfgstore.h) adds the editing primitives, the sorted order and saving.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "validator/core/stores.h"

namespace validator {

enum CfgTable : int {
    kTagTable = 0,
    kAttributeTable = 1,
    kValueTable = 2,
    kCategoryTable = 3,
    kEntityTable = 4,
    kReservedTable = 5,
};
inline constexpr int kTableCount = 6;
inline constexpr int kMaxEntries = 999;            // per table
inline constexpr int kMaxStringLength = 100000;    // bytes of a name, message or note
inline constexpr int kMaxTemplateNameLength = 83;  // a new entry's name, and a renamed one
inline constexpr int kNoteCount = 5;
inline constexpr int kFirstNoteEdited = 0;  // note 0 is the configuration notes; 1..4 are carried only
inline constexpr char kNoConfigurationLoaded[] = "(no configuration file loaded)";

// Built-in codes that the store itself relies on.
inline constexpr std::int32_t kCategoryAll = 0;        // id of "(all)"
inline constexpr std::int32_t kCategoryUndefined = 1;  // id of "(undefined)"
inline constexpr std::int32_t kBuiltinCodeUndefinedCategory = 2;

// Everything a configuration file holds, as plain data. The loader builds one, checks it and only
// then hands it to the store, so a failed load never leaves half a configuration behind.
struct CfgContents {
    std::int32_t formatVersion = 2;
    std::array<std::int32_t, 2> headerWords{1, 1};  // the two header integers a reader ignores
    StrStore notes[kNoteCount];
    IntStore activeCategories;
    IntStore idMaps[kTableCount];  // element k: position of the entry with id k, or -1 when k is free
    std::vector<std::unique_ptr<TagStore>> entries[kTableCount];  // sorted by name
};

}  // namespace validator
