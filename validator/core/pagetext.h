#pragma once
// A page read whole, in binary, and cut into lines: at CR, at LF and at CR LF (one break), so LF
// followed by CR is two breaks. A break at the very end does not start a further line, and an
// empty page has no line. A NUL byte ends a line's text (the rest of that line is not looked at).
//
// Lines are not copied: a line is a range of the page's bytes, found by walking forward, which
// keeps the memory of a check close to the page's own size.
#include <cstddef>
#include <string>
#include <string_view>

#include "validator/core/byteset.h"

namespace validator {

struct PageLine {
    std::size_t begin = 0;    // first byte of the line
    std::size_t textEnd = 0;  // end of its text: its break or its first NUL
    std::size_t next = 0;     // first byte after its break
    std::string_view text(const char* data) const { return {data + begin, textEnd - begin}; }
};

// The bytes of a page in memory of their own, followed by kPadding zero bytes, so that the scan
// may read whole blocks of bytes without minding the page's end.
class PageBytes {
public:
    static constexpr std::size_t kPadding = kBlockBytes;

    PageBytes() = default;
    // Room for size bytes, not yet written; throws std::bad_alloc.
    explicit PageBytes(std::size_t size);
    // The first size bytes of the open file fd, mapped read-only where they lie in the system's
    // file cache; empty when the system refuses. See readPage.
    static PageBytes mapped(int fd, std::size_t size);
    PageBytes(PageBytes&& other) noexcept { *this = std::move(other); }
    PageBytes& operator=(PageBytes&& other) noexcept;
    ~PageBytes();

    char* data() { return data_; }
    const char* data() const { return data_ ? data_ : kNoBytes; }
    std::size_t size() const { return size_; }

private:
    void release();
    static constexpr char kNoBytes[kPadding] = {};

    enum class Room { Heap, System, File };
    char* data_ = nullptr;
    std::size_t size_ = 0;
    // A small page's room comes from the heap, a large page's straight from the system, a page
    // read in place is the file's own bytes.
    Room room_ = Room::Heap;
    std::size_t roomSize_ = 0;  // of a room from the system or the file
};

class PageText {
public:
    PageText() = default;
    explicit PageText(std::string_view bytes);
    explicit PageText(PageBytes bytes);

    const char* data() const { return bytes_.data(); }
    std::size_t size() const { return bytes_.size(); }
    int lineCount() const { return lineCount_; }

    // The line that begins at offset start; false when start is at or past the end of the page.
    bool lineAt(std::size_t start, PageLine* line) const;

private:
    PageBytes bytes_;
    int lineCount_ = 0;
};

// Visits the lines in order, by number, for the passes that come after the scan (high bytes, page
// lines printed in the log). Asking for a line before the last one asked starts again from the top.
class LineWalker {
public:
    explicit LineWalker(const PageText& page) : page_(page) {}
    // The text of line number n (from 1); empty when the page has no such line.
    std::string_view text(int n);

private:
    const PageText& page_;
    PageLine line_;
    int number_ = 0;  // number of line_, 0 before the first
};

// Why a page could not be read: it could not be opened, or not read whole (the numbers of the
// serious-error box).
enum class ReadFailure : int {
    None = 0,
    NotOpened = -1,           // no such file, no right to read it, or a folder
    ShortRead = 22,           // fewer bytes than the file's size could be read
    SizeOrMemory = 98013002,  // the size cannot be determined, or no memory for the page
};

// How a large page is read: copied into memory of its own, or used in place.
enum class PageReading { Copied, InPlaceWhenLarge };

// Reads a whole file (path in the file system's own bytes). The page stays empty on failure.
//
// InPlaceWhenLarge maps a page of a megabyte or more instead of copying it: on so large a page,
// copying its bytes and clearing the memory for them costs a sixth of its check. The mapping is
// watched (platform/mapguard.h): a caller that reads in place must ask
// platform::mappedFileWasCut() before trusting what it made of the page, and read it again copied
// when the file was cut short meanwhile. Bytes rewritten in place during a check are seen as they
// come, as any program reading a file being written would see them; the size and the zero padding
// never change.
ReadFailure readPage(const std::string& path, PageText* page, PageReading reading = PageReading::Copied);

}  // namespace validator
