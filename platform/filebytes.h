#pragma once
// Reading whole files in plain C++ (the check program's registry file, configuration and page).
#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

enum class FileRead { Read, Missing, Failed };

// Reads a regular file of at most maxBytes whole. Missing: there is no such file; Failed: it
// cannot be opened or read, is not a regular file or is larger.
FileRead readFileBytes(const std::string& path, std::size_t maxBytes, std::string* bytes);

// A regular file of at most maxBytes mapped into memory, read only: its pages come from the
// system's file cache as they are touched, without being copied. The suite replaces its own files
// whole (by renaming), so they are never cut short in place while somebody reads them; should
// another program cut one short, the mapping is watched (mapguard.h) and the reader must ask.
class MappedFile {
public:
    MappedFile() = default;
    MappedFile(MappedFile&& other) noexcept { *this = std::move(other); }
    MappedFile& operator=(MappedFile&& other) noexcept;
    ~MappedFile();

    FileRead map(const std::string& path, std::size_t maxBytes);
    std::string_view bytes() const { return {static_cast<const char*>(address_), size_}; }

private:
    void unmap();

    void* address_ = nullptr;
    std::size_t size_ = 0;
};

}  // namespace platform
