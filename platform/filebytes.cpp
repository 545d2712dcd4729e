/*
 * Loads whole files in two ways: readFileBytes copies the file into a string, and MappedFile maps
 * it read-only. Both open with O_CLOEXEC, report Missing only for ENOENT, and after fstat refuse
 * anything that is not a regular file or is larger than maxBytes. A MappedFile owns at most one
 * mapping, registered with watchMapping after mmap and released through stopWatching before
 * munmap; map, move assignment and the destructor all drop the previous mapping first.
 */
#include "filebytes.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "mapguard.h"

namespace platform {

// Sizes the string from fstat, then reads until it is full; an EINTR read is retried.
FileRead readFileBytes(const std::string& path, std::size_t maxBytes, std::string* bytes) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? FileRead::Missing : FileRead::Failed;
    struct stat info {};
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && std::size_t(info.st_size) <= maxBytes;
    if (ok) {
        bytes->resize(std::size_t(info.st_size));
        std::size_t got = 0;
        while (ok && got < bytes->size()) {
            const ssize_t n = ::read(fd, bytes->data() + got, bytes->size() - got);
            if (n < 0 && errno == EINTR)
                continue;
            // A zero return means the file ended before the size fstat reported, which counts as
            // Failed.
            ok = n > 0;
            if (ok)
                got += std::size_t(n);
        }
    }
    ::close(fd);
    return ok ? FileRead::Read : FileRead::Failed;
}


// The moved-from object is left empty, so its destructor unmaps nothing.
MappedFile& MappedFile::operator=(MappedFile&& other) noexcept {
    if (this != &other) {
        unmap();
        address_ = other.address_;
        size_ = other.size_;
        other.address_ = nullptr;
        other.size_ = 0;
    }
    return *this;
}

MappedFile::~MappedFile() {
    unmap();
}

void MappedFile::unmap() {
    if (address_) {
        // The watch is dropped while the pages are still mapped, before munmap.
        stopWatching(static_cast<const char*>(address_));
        ::munmap(address_, size_);
    }
    address_ = nullptr;
    size_ = 0;
}

// Unmaps first, so after any failure the object is empty. An empty file is never mapped: it
// returns Read, and bytes() then has size 0.
FileRead MappedFile::map(const std::string& path, std::size_t maxBytes) {
    unmap();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? FileRead::Missing : FileRead::Failed;
    struct stat info {};
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && std::size_t(info.st_size) <= maxBytes;
    if (ok && info.st_size > 0) {
        void* address = ::mmap(nullptr, std::size_t(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
        ok = address != MAP_FAILED;
        // A mapping that cannot be watched is not kept; it is unmapped and the call fails.
        if (ok && !watchMapping(static_cast<char*>(address), std::size_t(info.st_size))) {
            ::munmap(address, std::size_t(info.st_size));
            ok = false;
        }
        if (ok) {
            address_ = address;
            size_ = std::size_t(info.st_size);
        }
    }
    ::close(fd);
    return ok ? FileRead::Read : FileRead::Failed;
}

}  // namespace platform
