#include "pagetext.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <new>
#include <utility>

#include "platform/mapguard.h"
#include "validator/core/byteset.h"

namespace validator {

namespace {

// Finds the end of a line's text and of the line itself from start. The page's padding lets the
// search read whole blocks.
void measureLine(const char* data, std::size_t size, std::size_t start, PageLine* line) {
    const char* const end = data + size;
    // The text ends at the first NUL, CR or LF; the line at the first CR or LF.
    const char* textEnd = findFirstOf<'\n', '\r', '\0'>(data + start, end);
    const char* breakAt = textEnd;
    if (textEnd < end && *textEnd == '\0')
        breakAt = findFirstOf<'\n', '\r'>(textEnd, end);
    line->begin = start;
    line->textEnd = std::size_t(textEnd - data);
    if (breakAt >= end)
        line->next = size;
    else if (*breakAt == '\r' && breakAt + 1 < end && breakAt[1] == '\n')
        line->next = std::size_t(breakAt - data) + 2;
    else
        line->next = std::size_t(breakAt - data) + 1;
}

int countLines(const char* data, std::size_t size) {
    if (size == 0)
        return 0;
    // Every LF ends a line, and so does every CR not followed by LF; a last line without a break
    // still counts.
    const char last = data[size - 1];
    return int(countLineBreaks(data, size)) + (last != '\n' && last != '\r' ? 1 : 0);
}

}  // namespace

// Below this size a page's room comes from the heap; above, from the system at once (with its
// memory pages made present in one call rather than one fault each), or from the file itself.
constexpr std::size_t kLargePage = 1 << 20;

PageBytes::PageBytes(std::size_t size) : size_(size) {
    const std::size_t room = size + kPadding;
    if (size >= kLargePage) {
        void* memory = ::mmap(nullptr, room, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE,
                              -1, 0);
        if (memory == MAP_FAILED)
            throw std::bad_alloc();
        data_ = static_cast<char*>(memory);  // zero filled, padding included
        room_ = Room::System;
        roomSize_ = room;
    } else {
        data_ = new char[room];
        std::memset(data_ + size, 0, kPadding);
    }
}

PageBytes& PageBytes::operator=(PageBytes&& other) noexcept {
    if (this != &other) {
        release();
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
        room_ = std::exchange(other.room_, Room::Heap);
        roomSize_ = std::exchange(other.roomSize_, 0);
    }
    return *this;
}

PageBytes::~PageBytes() {
    release();
}

void PageBytes::release() {
    if (room_ == Room::Heap) {
        delete[] data_;
    } else {
        if (room_ == Room::File)
            platform::stopWatching(data_);
        ::munmap(data_, roomSize_);
    }
    data_ = nullptr;
    size_ = 0;
    room_ = Room::Heap;
    roomSize_ = 0;
}

PageBytes PageBytes::mapped(int fd, std::size_t size) {
    PageBytes bytes;
    const std::size_t unit = platform::systemPageSize();
    const std::size_t fileRoom = (size + unit - 1) / unit * unit;
    const std::size_t room = (size + kPadding + unit - 1) / unit * unit;
    // Zero pages first, the file over their front: what lies beyond the file's last memory page
    // is padding of their own.
    void* area = ::mmap(nullptr, room, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (area == MAP_FAILED)
        return bytes;
    bytes.data_ = static_cast<char*>(area);
    bytes.size_ = size;
    bytes.room_ = Room::File;
    bytes.roomSize_ = room;
    if (!platform::watchMapping(bytes.data_, room))
        return PageBytes();
    // Read-only: made present for writing, every page would be copied.
    if (::mmap(area, fileRoom, PROT_READ, MAP_PRIVATE | MAP_FIXED | MAP_POPULATE, fd, 0) == MAP_FAILED)
        return PageBytes();
    // The rest of the file's last memory page is shared with the file's cache, where bytes
    // written to the file after its end would show: writing zeros there makes that one page a
    // copy of this program's own.
    if (fileRoom > size) {
        char* const last = bytes.data_ + fileRoom - unit;
        if (::mprotect(last, unit, PROT_READ | PROT_WRITE) != 0)
            return PageBytes();
        std::memset(bytes.data_ + size, 0, fileRoom - size);
    }
    return bytes;
}

PageText::PageText(std::string_view bytes) : bytes_(bytes.size()) {
    std::memcpy(bytes_.data(), bytes.data(), bytes.size());
    lineCount_ = countLines(data(), size());
}

PageText::PageText(PageBytes bytes) : bytes_(std::move(bytes)) {
    lineCount_ = countLines(data(), size());
}

bool PageText::lineAt(std::size_t start, PageLine* line) const {
    if (start >= size())
        return false;
    measureLine(data(), size(), start, line);
    return true;
}

std::string_view LineWalker::text(int n) {
    if (n < 1 || n > page_.lineCount())
        return {};
    if (n < number_ || number_ == 0) {
        number_ = 0;
        if (!page_.lineAt(0, &line_))
            return {};
        number_ = 1;
    }
    while (number_ < n) {
        if (!page_.lineAt(line_.next, &line_))
            return {};
        ++number_;
    }
    return line_.text(page_.data());
}

ReadFailure readPage(const std::string& path, PageText* page, PageReading reading) {
    *page = PageText();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return ReadFailure::NotOpened;
    struct stat info {};
    const bool sized = ::fstat(fd, &info) == 0;
    if (sized && S_ISDIR(info.st_mode)) {  // a folder opens, but holds no page
        ::close(fd);
        return ReadFailure::NotOpened;
    }
    const bool sizeHeld = sized && info.st_size >= 0 && info.st_size <= off_t(0x7fffffff) - 2048;
    if (reading == PageReading::InPlaceWhenLarge && sizeHeld && S_ISREG(info.st_mode) &&
        info.st_size >= off_t(kLargePage)) {
        PageBytes mapped = PageBytes::mapped(fd, std::size_t(info.st_size));
        if (mapped.size() > 0) {
            ::close(fd);
            *page = PageText(std::move(mapped));
            return ReadFailure::None;
        }
    }
    ReadFailure failure = ReadFailure::None;
    PageBytes bytes;
    if (!sizeHeld) {
        failure = ReadFailure::SizeOrMemory;
    } else {
        try {
            bytes = PageBytes(std::size_t(info.st_size));
        } catch (const std::bad_alloc&) {
            failure = ReadFailure::SizeOrMemory;
        }
    }
    std::size_t got = 0;
    while (failure == ReadFailure::None && got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            failure = ReadFailure::ShortRead;
        else
            got += std::size_t(n);
    }
    ::close(fd);
    if (failure == ReadFailure::None)
        *page = PageText(std::move(bytes));
    return failure;
}

}  // namespace validator
