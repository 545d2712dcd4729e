#include "validator/core/cfgimage.h"

#include "validator/core/cfgfile.h"

namespace validator {

namespace {

constexpr std::int32_t kRecordMarker = 1;

// Walks the image front to back with the checks of the decoder (cfgfile.cpp), keeping views where
// the decoder keeps copies. The first fault stops it and is kept as the reason. It reads every
// record of the file at every start of the check program, so the common path is kept short and
// the texts of the faults are made apart.
class Walker {
public:
    explicit Walker(std::string_view bytes) : data_(bytes.data()), size_(bytes.size()) {}

    bool failed() const { return failed_; }
    const std::string& reason() const { return reason_; }
    [[gnu::cold, gnu::noinline]] bool fail(const std::string& reason) {
        if (!failed_)
            reason_ = reason + " (at byte " + std::to_string(position_) + ")";
        failed_ = true;
        return false;
    }

    [[gnu::always_inline]] bool readInt(std::int32_t* value) {
        if (failed_ || size_ - position_ < 4)
            return failed_ ? false : fail("the file ends too early");
        *value = wordAt(position_);
        position_ += 4;
        return true;
    }

    [[gnu::always_inline]] bool readString(std::string_view* out, const char* what) {
        std::int32_t length = 0;
        if (!readHeader(what, &length))
            return false;
        if (length < 0 || length > kMaxStringLength) [[unlikely]]
            return fail(std::string(what) + " has a length of " + std::to_string(length));
        if (size_ - position_ < std::size_t(length)) [[unlikely]]
            return fail(std::string("the file ends inside ") + what);
        *out = std::string_view(data_ + position_, std::size_t(length));
        position_ += std::size_t(length);
        return true;
    }

    [[gnu::always_inline]] bool readList(IntList* out, const char* what) {
        std::int32_t count = 0;
        if (!readHeader(what, &count))
            return false;
        if (count < 0) [[unlikely]]
            return fail(std::string(what) + " has a count of " + std::to_string(count));
        if ((size_ - position_) / 4 < std::size_t(count)) [[unlikely]]
            return fail(std::string("the file ends inside ") + what);
        *out = IntList(data_ + position_, count);
        position_ += 4 * std::size_t(count);
        return true;
    }

    // The five options a version-1 record holds in place.
    [[gnu::always_inline]] bool readInlineOptions(IntList* out) {
        if (failed_ || size_ - position_ < 20)
            return failed_ ? false : fail("the file ends too early");
        *out = IntList(data_ + position_, 5);
        position_ += 20;
        return true;
    }

    // The bytes not yet read, and a step over bytes the caller has checked.
    const char* here() const { return data_ + position_; }
    const char* end() const { return data_ + size_; }
    void passTo(const char* p) { position_ = std::size_t(p - data_); }

private:
    std::int32_t wordAt(std::size_t at) const { return IntList(data_ + at, 1)[0]; }

    // The marker and the count (or length) that begin a list (or string) record.
    [[gnu::always_inline]] bool readHeader(const char* what, std::int32_t* count) {
        if (failed_)
            return false;
        if (size_ - position_ < 8) [[unlikely]]
            return readMarker(what) && readInt(count);
        if (wordAt(position_) != kRecordMarker) [[unlikely]]
            return readMarker(what);
        *count = wordAt(position_ + 4);
        position_ += 8;
        return true;
    }

    [[gnu::cold, gnu::noinline]] bool readMarker(const char* what) {
        std::int32_t marker = 0;
        if (!readInt(&marker))
            return false;
        if (marker != kRecordMarker)
            return fail("bad marker " + std::to_string(marker) + " before " + what);
        return true;
    }

    const char* data_;
    std::size_t size_;
    std::size_t position_ = 0;
    bool failed_ = false;
    std::string reason_;
};

}  // namespace

class CfgImageReader {
public:
    static bool readEntry(Walker& in, CfgEntry* e) {
        // Nearly every entry of a sound file is read by the short path; whatever it does not take
        // (a fault included) is read again by the checked one, which says what is wrong.
        if (const char* next = readSoundEntry(in.here(), in.end(), e)) {
            in.passTo(next);
            return true;
        }
        return readCheckedEntry(in, e);
    }

private:
    // The checks of readCheckedEntry, in one pass over the record at p: where the record ends, or
    // nullptr when any field is not sound. Opening the image reads every record of the file, so
    // this keeps to a few instructions a field.
    static const char* readSoundEntry(const char* p, const char* const end, CfgEntry* e) {
        // A field: the marker 1, a count, then count units of unit bytes; its first unit.
        auto field = [&](std::uint64_t unit, std::uint64_t limit, std::int32_t* count) -> const char* {
            if (std::size_t(end - p) < 8)
                return nullptr;
            std::uint64_t head;
            std::memcpy(&head, p, 8);
            const std::uint64_t n = head >> 32;  // a negative count is read as more than any limit
            if (std::uint32_t(head) != std::uint32_t(kRecordMarker) || n > limit ||
                n * unit > std::size_t(end - p) - 8)
                return nullptr;
            const char* payload = p + 8;
            p = payload + n * unit;
            *count = std::int32_t(n);
            return payload;
        };
        auto string = [&](std::string_view* out) {
            std::int32_t length = 0;
            const char* at = field(1, kMaxStringLength, &length);
            *out = std::string_view(at, at ? std::size_t(length) : 0);
            return at != nullptr;
        };
        auto list = [&](IntList* out) {
            std::int32_t count = 0;
            const char* at = field(4, UINT32_MAX / 8, &count);
            *out = IntList(at, at ? count : 0);
            return at != nullptr;
        };
        auto word = [](const char* at) { return IntList(at, 1)[0]; };
        if (std::size_t(end - p) < 16)
            return nullptr;
        const std::int32_t version = word(p);
        if (version != 1 && version != 2)
            return nullptr;
        e->id_ = word(p + 4);
        e->builtinCode_ = word(p + 8);
        e->category_ = word(p + 12);
        p += 16;
        if (version == 1) {  // five options in place, then the name and the lists
            if (std::size_t(end - p) < 20)
                return nullptr;
            e->options_ = IntList(p, 5);
            p += 20;
        }
        if (!string(&e->name_))
            return nullptr;
        for (IntList& l : e->lists_)
            if (!list(&l))
                return nullptr;
        if (version == 1)
            return p;
        if (!list(&e->options_) || std::size_t(end - p) < 4)
            return nullptr;
        const std::int32_t messages = word(p);
        p += 4;
        if (messages < 0)
            return nullptr;
        for (int k = 0; k < std::min(messages, std::int32_t(kMessageCount)); ++k)
            if (!string(&e->messages_[k]))
                return nullptr;
        return p;
    }

    static bool readCheckedEntry(Walker& in, CfgEntry* e) {
        std::int32_t version = 0;
        if (!in.readInt(&version))
            return false;
        if (version != 1 && version != 2)
            return in.fail("an entry has record version " + std::to_string(version));
        in.readInt(&e->id_);
        in.readInt(&e->builtinCode_);
        in.readInt(&e->category_);
        if (version == 1)
            in.readInlineOptions(&e->options_);
        in.readString(&e->name_, "an entry name");
        for (IntList& list : e->lists_) in.readList(&list, "an entry list");
        if (version == 2) {
            in.readList(&e->options_, "an option list");
            std::int32_t messages = 0;
            if (!in.readInt(&messages))
                return false;
            if (messages < 0)
                return in.fail("an entry has " + std::to_string(messages) + " messages");
            for (int k = 0; k < std::min(messages, std::int32_t(kMessageCount)); ++k)
                in.readString(&e->messages_[k], "a message");
        }
        return !in.failed();
    }
};

std::unique_ptr<CfgImage> CfgImage::open(std::string bytes, std::string* reason) {
    std::unique_ptr<CfgImage> image(new CfgImage);
    image->ownBytes_ = std::move(bytes);
    image->bytes_ = image->ownBytes_;
    return read(std::move(image), reason);
}

std::unique_ptr<CfgImage> CfgImage::open(platform::MappedFile file, std::string* reason) {
    std::unique_ptr<CfgImage> image(new CfgImage);
    image->mappedFile_ = std::move(file);
    image->bytes_ = image->mappedFile_.bytes();
    return read(std::move(image), reason);
}

std::unique_ptr<CfgImage> CfgImage::read(std::unique_ptr<CfgImage> image, std::string* reason) {
    Walker in(image->bytes_);
    auto failWith = [&](const std::string& why) -> std::unique_ptr<CfgImage> {
        if (reason)
            *reason = why;
        return nullptr;
    };
    std::int32_t format = 0, headerWord = 0;
    if (!in.readInt(&format))
        return failWith(in.reason());
    if (format != 1 && format != 2) {
        in.fail("format version " + std::to_string(format) + " is not 1 or 2");
        return failWith(in.reason());
    }
    in.readInt(&headerWord);
    in.readInt(&headerWord);
    std::int32_t counts[kTableCount] = {};
    for (std::int32_t& n : counts) in.readInt(&n);
    for (int t = 0; t < kTableCount && !in.failed(); ++t)
        if (counts[t] < 0 || counts[t] > kMaxEntries)
            in.fail("table " + std::to_string(t) + " claims " + std::to_string(counts[t]) + " entries");
    if (format == 2) {
        std::string_view note;
        for (int k = 0; k < kNoteCount; ++k) in.readString(&note, "a note");
    }
    in.readList(&image->activeCategories_, "the active categories");
    for (IntList& map : image->idMaps_) in.readList(&map, "an id map");
    // Every record is read to check it, and only its place kept: one entry takes each record in
    // turn (a read always sets the id and name kept from it).
    const char* const start = image->bytes_.data();
    CfgEntry entry;
    for (int t = 0; t < kTableCount && !in.failed(); ++t) {
        std::vector<Place>& places = image->places_[t];
        places.reserve(std::size_t(counts[t]));
        for (int k = 0; k < counts[t] && !in.failed(); ++k) {
            const std::uint32_t record = std::uint32_t(in.here() - start);
            if (!CfgImageReader::readEntry(in, &entry))
                break;
            places.push_back(Place{record, entry.id(), std::uint32_t(entry.name().data() - start),
                                   std::uint32_t(entry.name().size())});
        }
        image->entries_[t].resize(places.size());
    }
    if (in.failed())
        return failWith(in.reason());

    // The id maps must agree with the entries, as checkIdMaps wants.
    for (int t = 0; t < kTableCount; ++t) {
        const std::vector<Place>& places = image->places_[t];
        const IntList& map = image->idMaps_[t];
        const int n = int(places.size());
        int mapped = 0;
        for (const std::int32_t p : map) {
            if (p < -1 || p >= n)
                return failWith("table " + std::to_string(t) + "'s id map points at position " + std::to_string(p));
            if (p >= 0)
                ++mapped;
        }
        for (int p = 0; p < n; ++p) {
            const std::int32_t id = places[std::size_t(p)].id;
            if (map.at(id) != p || id < 0)
                return failWith("table " + std::to_string(t) + "'s id map does not place id " + std::to_string(id) +
                                " at " + std::to_string(p));
        }
        if (mapped != n)
            return failWith("table " + std::to_string(t) + "'s id map maps " + std::to_string(mapped) + " ids for " +
                            std::to_string(n) + " entries");
    }
    return image;
}

const CfgEntry& CfgImage::readEntryAt(int table, int position) const {
    std::unique_ptr<CfgEntry>& entry = entries_[table][std::size_t(position)];
    entry = std::make_unique<CfgEntry>(decodeEntryAt(table, position));
    return *entry;
}

CfgEntry CfgImage::decodeEntryAt(int table, int position) const {
    CfgEntry entry;
    // The record was read whole when the image was opened: it reads again the same.
    Walker in(bytes_);
    in.passTo(bytes_.data() + places_[table][std::size_t(position)].record);
    CfgImageReader::readEntry(in, &entry);
    return entry;
}

std::unique_ptr<CfgImage> CfgImage::of(const CfgContents& contents) {
    return open(encodeConfiguration(contents, contents.headerWords, false));
}

}  // namespace validator
