#pragma once
// Reading a whole small file in plain C++ (the check program's registry file and configuration).
#include <cstddef>
#include <string>

namespace platform {

enum class FileRead { Read, Missing, Failed };

// Reads a regular file of at most maxBytes whole. Missing: there is no such file; Failed: it
// cannot be opened or read, is not a regular file or is larger.
FileRead readFileBytes(const std::string& path, std::size_t maxBytes, std::string* bytes);

}  // namespace platform
