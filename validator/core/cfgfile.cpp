/*
 * Converts between CfgContents and the configuration file image, which is made of 32-bit
 * little-endian words. Every string and list is written as a marker word of 1, then its length or
 * count, then its bytes or words. The image holds the format version, two header words, six table
 * counts, five notes (format 2 only), the active categories and six id maps, followed by each
 * table's entries in turn. Reader remembers its first fault and refuses every later read, so
 * decoding can chain reads and test failed() at a few points. checkIdMaps is a separate step that
 * decodeConfiguration does not run, and encoding mirrors the layout while choosing format and
 * record versions 1 or 2.
 */
#include "validator/core/cfgfile.h"

#include <bit>
#include <cstring>
#include <string>

namespace validator {

namespace {

// Every record of the file starts with this marker word.
constexpr std::int32_t kRecordMarker = 1;

// Bytes go through unsigned char so that a high byte is not sign-extended; the bytes 01 02 00 00
// read as 513.
std::int32_t readLittleEndian(const char* at) {
    const auto* b = reinterpret_cast<const unsigned char*>(at);
    return std::int32_t(std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 |
                        std::uint32_t(b[3]) << 24);
}

// Reads the file image front to back. The first fault stops it and is kept as the reason.
class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    bool failed() const { return !reason_.empty(); }
    const std::string& reason() const { return reason_; }
    // Out of the way of the reading itself, which runs for every record of every start.
    [[gnu::cold, gnu::noinline]] bool fail(const std::string& reason) {
        if (reason_.empty())
            reason_ = reason + " (at byte " + std::to_string(position_) + ")";
        return false;
    }

    // position_ only moves after a bounds check, so this subtraction never underflows.
    std::size_t remaining() const { return bytes_.size() - position_; }

    bool readInt(std::int32_t* value) {
        // Once failed, a read leaves its target untouched and returns false.
        if (failed())
            return false;
        if (remaining() < 4)
            return fail("the file ends too early");
        *value = readLittleEndian(bytes_.data() + position_);
        position_ += 4;
        return true;
    }

    bool readMarker(const char* what) {
        std::int32_t marker = 0;
        if (!readInt(&marker))
            return false;
        if (marker != kRecordMarker) [[unlikely]]
            return fail("bad marker " + std::to_string(marker) + " before " + what);
        return true;
    }

    bool readString(StrStore* out, const char* what) {
        std::int32_t length = 0;
        if (!readMarker(what) || !readInt(&length))
            return false;
        // Lengths outside 0 to kMaxStringLength (100000) are refused before any bytes are taken.
        if (length < 0 || length > kMaxStringLength)
            return fail(std::string(what) + " has a length of " + std::to_string(length));
        if (remaining() < std::size_t(length))
            return fail(std::string("the file ends inside ") + what);
        out->set(bytes_.substr(position_, std::size_t(length)));
        position_ += length;
        return true;
    }

    bool readList(IntStore* out, const char* what) {
        std::int32_t count = 0;
        if (!readMarker(what) || !readInt(&count))
            return false;
        if (count < 0)
            return fail(std::string(what) + " has a count of " + std::to_string(count));
        // Dividing the remaining bytes instead of multiplying the count keeps a huge count from
        // overflowing. With 10 bytes left, a count of 3 fails because 10 / 4 is 2.
        if (remaining() / 4 < std::size_t(count))
            return fail(std::string("the file ends inside ") + what);
        // Lists make up most of a file: they are copied whole, not word by word.
        std::vector<std::int32_t>& values = out->values();
        values.resize(static_cast<std::size_t>(count));
        // On little-endian hosts the file's word order matches memory, so the block is copied
        // directly; elsewhere each word goes through readInt.
        if constexpr (std::endian::native == std::endian::little) {
            if (count > 0)
                std::memcpy(values.data(), bytes_.data() + position_, values.size() * 4);
            position_ += values.size() * 4;
        } else {
            for (std::int32_t& v : values) readInt(&v);
        }
        return true;
    }

private:
    std::string_view bytes_;
    std::size_t position_ = 0;
    std::string reason_;
};

// The layout depends on the record version. Version 1 has five option words before the name and
// nothing after the lists. Version 2 has an option list and a message count, followed by the
// messages, after the lists. Reads after the version are not tested one by one; the final failed()
// catches any fault among them.
bool readEntry(Reader& in, TagStore* e) {
    if (!in.readInt(&e->recordVersion))
        return false;
    if (e->recordVersion != 1 && e->recordVersion != 2)
        return in.fail("an entry has record version " + std::to_string(e->recordVersion));
    in.readInt(&e->id);
    in.readInt(&e->builtinCode);
    in.readInt(&e->category);
    if (e->recordVersion == 1) {
        // The five words become the entry's option list, so both versions end with their options
        // in one IntStore.
        std::vector<std::int32_t> options(5);
        for (std::int32_t& v : options) in.readInt(&v);
        e->options = IntStore(std::move(options));
    }
    in.readString(&e->name, "an entry name");
    for (IntStore& list : e->lists) in.readList(&list, "an entry list");
    if (e->recordVersion == 2) {
        in.readList(&e->options, "an option list");
        std::int32_t messages = 0;
        if (!in.readInt(&messages))
            return false;
        if (messages < 0)
            return in.fail("an entry has " + std::to_string(messages) + " messages");
        // At most kMessageCount message strings are read, however many the count claims.
        for (int k = 0; k < std::min(messages, std::int32_t(kMessageCount)); ++k)
            in.readString(&e->messages[k], "a message");
    }
    return !in.failed();
}

class Writer {
public:
    void writeInt(std::int32_t value) {
        const auto u = std::uint32_t(value);
        // Low byte first, matching readLittleEndian; -1 becomes ff ff ff ff.
        const char le[4] = {char(u & 0xff), char((u >> 8) & 0xff), char((u >> 16) & 0xff), char(u >> 24)};
        bytes_.append(le, 4);
    }
    void writeString(const StrStore& s) {
        writeInt(kRecordMarker);
        writeInt(s.length());
        bytes_.append(s.bytes());
    }
    void writeList(const IntStore& list) {
        writeInt(kRecordMarker);
        writeInt(list.count());
        for (std::int32_t v : list.values()) writeInt(v);
    }
    std::string take() { return std::move(bytes_); }

private:
    std::string bytes_;
};

// Mirrors readEntry for the chosen version. Version 1 writes exactly five options through
// peekOption, and version 2 always writes kMessageCount messages.
void writeEntry(Writer& out, const TagStore& e, int version) {
    out.writeInt(version);
    out.writeInt(e.id);
    out.writeInt(e.builtinCode);
    out.writeInt(e.category);
    if (version == 1)
        for (int n = 0; n < 5; ++n) out.writeInt(e.peekOption(n));
    out.writeString(e.name);
    for (const IntStore& list : e.lists) out.writeList(list);
    if (version == 2) {
        out.writeList(e.options);
        out.writeInt(kMessageCount);
        for (const StrStore& m : e.messages) out.writeString(m);
    }
}

}  // namespace

bool decodeConfiguration(std::string_view bytes, CfgContents* out, std::string* reason) {
    Reader in(bytes);
    // Decoding fills this local copy and moves it into out only after every read has succeeded, so
    // out is left untouched on failure.
    CfgContents c;
    // Copies the Reader's reason out only when the caller gave a place for it.
    auto failWith = [&]() {
        if (reason)
            *reason = in.reason();
        return false;
    };
    if (!in.readInt(&c.formatVersion))
        return failWith();
    if (c.formatVersion != 1 && c.formatVersion != 2) {
        in.fail("format version " + std::to_string(c.formatVersion) + " is not 1 or 2");
        return failWith();
    }
    // These reads are not tested here; any fault is carried forward to the failed() checks below.
    in.readInt(&c.headerWords[0]);
    in.readInt(&c.headerWords[1]);
    std::int32_t counts[kTableCount] = {};
    for (std::int32_t& n : counts) in.readInt(&n);
    // The counts are bounded before any entry is read, so no table can claim a negative count or
    // more than kMaxEntries (999) entries.
    for (int t = 0; t < kTableCount && !in.failed(); ++t)
        if (counts[t] < 0 || counts[t] > kMaxEntries)
            in.fail("table " + std::to_string(t) + " claims " + std::to_string(counts[t]) + " entries");
    if (c.formatVersion == 2)
        for (StrStore& note : c.notes) in.readString(&note, "a note");
    in.readList(&c.activeCategories, "the active categories");
    for (IntStore& map : c.idMaps) in.readList(&map, "an id map");
    // Both loops stop at the first fault, and an entry whose read failed is never added.
    for (int t = 0; t < kTableCount && !in.failed(); ++t) {
        for (int k = 0; k < counts[t] && !in.failed(); ++k) {
            auto e = std::make_unique<TagStore>();
            if (readEntry(in, e.get()))
                c.entries[t].push_back(std::move(e));
        }
    }
    if (in.failed())
        return failWith();
    *out = std::move(c);
    return true;
}

// Applies three rules to each table. Every map element must be -1 or a position inside the table,
// each entry's id must map to that entry's own position, and the number of mapped elements must
// equal the entry count. For example, ids 0 and 3 with map {0, -1, -1, 1} pass, while {0, 0, -1,
// 1} meets the first two rules but maps three ids for two entries.
bool checkIdMaps(const CfgContents& contents, std::string* reason) {
    for (int t = 0; t < kTableCount; ++t) {
        const auto& entries = contents.entries[t];
        const IntStore& map = contents.idMaps[t];
        const int n = int(entries.size());
        int mapped = 0;
        for (std::int32_t p : map.values()) {
            if (p < -1 || p >= n) {
                if (reason)
                    *reason = "table " + std::to_string(t) + "'s id map points at position " + std::to_string(p);
                return false;
            }
            if (p >= 0)
                ++mapped;
        }
        for (int p = 0; p < n; ++p) {
            const std::int32_t id = entries[std::size_t(p)]->id;
            if (map.at(id) != p || id < 0) {
                if (reason)
                    *reason = "table " + std::to_string(t) + "'s id map does not place id " + std::to_string(id) +
                              " at " + std::to_string(p);
                return false;
            }
        }
        // Each position is mapped from its own entry's id; any further element would map a second id.
        if (mapped != n) {
            if (reason)
                *reason = "table " + std::to_string(t) + "'s id map maps " + std::to_string(mapped) + " ids for " +
                          std::to_string(n) + " entries";
            return false;
        }
    }
    return true;
}

// Format 1 is kept only when not upgrading, when the contents came in as format 1 and when every
// note is empty, since format 1 has no room for notes.
int writtenFormatVersion(const CfgContents& contents, bool upgrade) {
    if (upgrade || contents.formatVersion != 1)
        return 2;
    for (const StrStore& note : contents.notes)
        if (!note.isEmpty())
            return 2;
    return 1;
}

// In the same way, an entry keeps record version 1 only when not upgrading, when it was read as
// version 1 and when needsVersion2() is false.
int writtenRecordVersion(const TagStore& entry, bool upgrade) {
    if (upgrade || entry.recordVersion != 1 || entry.needsVersion2())
        return 2;
    return 1;
}

// The header words come from the caller, not from contents.headerWords. The table counts are the
// actual entry counts, and everything after them follows decodeConfiguration's order.
std::string encodeConfiguration(const CfgContents& contents, std::array<std::int32_t, 2> headerWords,
                               bool upgrade) {
    Writer out;
    const int format = writtenFormatVersion(contents, upgrade);
    out.writeInt(format);
    out.writeInt(headerWords[0]);
    out.writeInt(headerWords[1]);
    for (const auto& entries : contents.entries) out.writeInt(std::int32_t(entries.size()));
    if (format == 2)
        for (const StrStore& note : contents.notes) out.writeString(note);
    out.writeList(contents.activeCategories);
    for (const IntStore& map : contents.idMaps) out.writeList(map);
    for (const auto& entries : contents.entries)
        for (const auto& e : entries) writeEntry(out, *e, writtenRecordVersion(*e, upgrade));
    return out.take();
}

}  // namespace validator
