#include "pagetext.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <new>
#include <utility>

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
// memory pages made present in one call rather than one fault each).
constexpr std::size_t kLargePage = 1 << 20;

PageBytes::PageBytes(std::size_t size) : size_(size) {
    const std::size_t room = size + kPadding;
    if (size >= kLargePage) {
        void* memory = ::mmap(nullptr, room, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE,
                              -1, 0);
        if (memory == MAP_FAILED)
            throw std::bad_alloc();
        data_ = static_cast<char*>(memory);  // zero filled, padding included
        mapped_ = true;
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
        mapped_ = std::exchange(other.mapped_, false);
    }
    return *this;
}

PageBytes::~PageBytes() {
    release();
}

void PageBytes::release() {
    if (mapped_)
        ::munmap(data_, size_ + kPadding);
    else
        delete[] data_;
    data_ = nullptr;
    size_ = 0;
    mapped_ = false;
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

ReadFailure readPage(const std::string& path, PageText* page) {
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
    ReadFailure failure = ReadFailure::None;
    PageBytes bytes;
    if (!sized || info.st_size < 0 || info.st_size > off_t(0x7fffffff) - 2048) {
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
