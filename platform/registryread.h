#pragma once
// Reading one key of a registry hive in plain C++, for the validator's check path, which starts
// once per page and reads its options without Qt. registry.h reads and writes the same files.
//
// The reader is deliberately cautious: it answers only when it reads the key exactly as the
// registry layer would, and otherwise says it is unsure so that the caller takes the registry
// layer's way (a file that is not UTF-8, a name or header with bytes outside ASCII).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class Hive { CurrentUser, LocalMachine, ClassesRoot };

// The hive's file under registryFolderPath().
std::string hiveFilePath(Hive hive);

struct KeyValues {
    // (name, value) in file order; the value is everything after the first "=" of its line.
    std::vector<std::pair<std::string_view, std::string_view>> values;
    std::string text;  // the file's text the views point into

    // The first value of that name (ASCII case ignored), or nothing.
    std::optional<std::string_view> find(std::string_view name) const;
};

enum class KeyRead { Read, Missing, Unsure };

// Reads the values of the key (path with backslashes). Missing: no file or no such key.
KeyRead readRegistryKey(Hive hive, std::string_view keyPath, KeyValues* out);

// The same, on a hive file's text already read.
KeyRead findRegistryKey(std::string text, std::string_view keyPath, KeyValues* out);

}  // namespace platform
