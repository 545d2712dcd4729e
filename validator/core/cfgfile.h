#pragma once
// The binary HTML Configuration file (".cfg"). All integers are 32-bit little-endian and signed.
//
//   int32 format version (1 or 2)
//   int32 ×2 ignored by readers (writers store the loaded and unchanged flags), int32 ×6 counts
//   format 2 only: notes 0..4 as string records
//   integer-list record: active category ids
//   integer-list record ×6: the id maps of tables 0..5
//   entry records of tables 0..5, as many as each count says, in sorted order
//
// string record: int32 1, int32 length (0..100000), the bytes
// integer-list record: int32 1, int32 count, count × int32
// entry record: int32 record version (1 or 2);
//   version 1: id, built-in code, category, options 0..4; version 2: id, built-in code, category;
//   the name (string record); lists 0..4 (integer-list records);
//   version 2 only: the options (integer-list record), int32 message count, that many strings.
#include <cstdint>
#include <string>
#include <string_view>

#include "validator/core/cfgcontents.h"

namespace validator {

// Reads a whole file image. Any bytes are safe: every count is checked against what is left
// before anything is allocated. On failure returns false and says why in reason.
bool decodeConfiguration(std::string_view bytes, CfgContents* out, std::string* reason);

// Whether the id maps and the entries agree: every entry's id maps to its position and every
// position is mapped once. Returns false with a reason otherwise.
bool checkIdMaps(const CfgContents& contents, std::string* reason);

// What a save writes. The format is the contents' format, or 2 with the upgrade flag; a format-1
// configuration whose notes are not empty is written as format 2, which alone can carry them.
int writtenFormatVersion(const CfgContents& contents, bool upgrade);
// Each entry keeps its record version, or 2 with the upgrade flag; a version-1 entry that holds
// what version 1 cannot carry (a message, an option beyond the fifth) is written as version 2.
int writtenRecordVersion(const TagStore& entry, bool upgrade);

std::string encodeConfiguration(const CfgContents& contents, std::array<std::int32_t, 2> headerWords,
                               bool upgrade);

// Files larger than this are not configuration files; refusing them keeps a stray huge file from
// being read into memory.
inline constexpr std::int64_t kMaxConfigurationFileSize = 64 * 1024 * 1024;

}  // namespace validator
