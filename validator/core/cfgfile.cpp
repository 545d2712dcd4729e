#include "validator/core/cfgfile.h"

#include <QtEndian>

namespace validator {

namespace {

// Every record of the file starts with this marker word.
constexpr std::int32_t kRecordMarker = 1;

// Reads the file image front to back. The first fault stops it and is kept as the reason.
class Reader {
public:
    explicit Reader(const QByteArray& bytes) : bytes_(bytes) {}

    bool failed() const { return !reason_.isEmpty(); }
    const QString& reason() const { return reason_; }
    bool fail(const QString& reason) {
        if (reason_.isEmpty())
            reason_ = QStringLiteral("%1 (at byte %2)").arg(reason).arg(position_);
        return false;
    }

    qsizetype remaining() const { return bytes_.size() - position_; }

    bool readInt(std::int32_t* value) {
        if (failed())
            return false;
        if (remaining() < 4)
            return fail(QStringLiteral("the file ends too early"));
        *value = qFromLittleEndian<std::int32_t>(bytes_.constData() + position_);
        position_ += 4;
        return true;
    }

    bool readMarker(const char* what) {
        std::int32_t marker = 0;
        if (!readInt(&marker))
            return false;
        if (marker != kRecordMarker)
            return fail(QStringLiteral("bad marker %1 before %2").arg(marker).arg(what));
        return true;
    }

    bool readString(StrStore* out, const char* what) {
        std::int32_t length = 0;
        if (!readMarker(what) || !readInt(&length))
            return false;
        if (length < 0 || length > kMaxStringLength)
            return fail(QStringLiteral("%1 has a length of %2").arg(what).arg(length));
        if (remaining() < length)
            return fail(QStringLiteral("the file ends inside %1").arg(what));
        out->set(bytes_.mid(position_, length));
        position_ += length;
        return true;
    }

    bool readList(IntStore* out, const char* what) {
        std::int32_t count = 0;
        if (!readMarker(what) || !readInt(&count))
            return false;
        if (count < 0)
            return fail(QStringLiteral("%1 has a count of %2").arg(what).arg(count));
        if (remaining() / 4 < count)
            return fail(QStringLiteral("the file ends inside %1").arg(what));
        std::vector<std::int32_t> values(static_cast<std::size_t>(count));
        for (std::int32_t& v : values) readInt(&v);
        *out = IntStore(std::move(values));
        return true;
    }

private:
    const QByteArray& bytes_;
    qsizetype position_ = 0;
    QString reason_;
};

bool readEntry(Reader& in, TagStore* e) {
    if (!in.readInt(&e->recordVersion))
        return false;
    if (e->recordVersion != 1 && e->recordVersion != 2)
        return in.fail(QStringLiteral("an entry has record version %1").arg(e->recordVersion));
    in.readInt(&e->id);
    in.readInt(&e->builtinCode);
    in.readInt(&e->category);
    if (e->recordVersion == 1) {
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
            return in.fail(QStringLiteral("an entry has %1 messages").arg(messages));
        for (int k = 0; k < std::min(messages, std::int32_t(kMessageCount)); ++k)
            in.readString(&e->messages[k], "a message");
    }
    return !in.failed();
}

class Writer {
public:
    void writeInt(std::int32_t value) {
        char le[4];
        qToLittleEndian(value, le);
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
    QByteArray take() { return std::move(bytes_); }

private:
    QByteArray bytes_;
};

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

bool readLimited(QFileDevice& file, qint64 limit, QByteArray* bytes, QString* reason) {
    constexpr qint64 kPiece = 64 * 1024;
    for (;;) {
        const QByteArray piece = file.read(kPiece);
        if (piece.isEmpty())  // the end, or an error told below
            break;
        if (bytes->size() + piece.size() > limit) {
            if (reason)
                *reason = QStringLiteral("the file is too large");
            return false;
        }
        bytes->append(piece);
    }
    if (file.error() != QFileDevice::NoError) {
        if (reason)
            *reason = file.errorString();
        return false;
    }
    return true;
}

bool decodeConfiguration(const QByteArray& bytes, CfgContents* out, QString* reason) {
    Reader in(bytes);
    CfgContents c;
    auto failWith = [&]() {
        if (reason)
            *reason = in.reason();
        return false;
    };
    if (!in.readInt(&c.formatVersion))
        return failWith();
    if (c.formatVersion != 1 && c.formatVersion != 2) {
        in.fail(QStringLiteral("format version %1 is not 1 or 2").arg(c.formatVersion));
        return failWith();
    }
    in.readInt(&c.headerWords[0]);
    in.readInt(&c.headerWords[1]);
    std::int32_t counts[kTableCount] = {};
    for (std::int32_t& n : counts) in.readInt(&n);
    for (int t = 0; t < kTableCount && !in.failed(); ++t)
        if (counts[t] < 0 || counts[t] > kMaxEntries)
            in.fail(QStringLiteral("table %1 claims %2 entries").arg(t).arg(counts[t]));
    if (c.formatVersion == 2)
        for (StrStore& note : c.notes) in.readString(&note, "a note");
    in.readList(&c.activeCategories, "the active categories");
    for (IntStore& map : c.idMaps) in.readList(&map, "an id map");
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

bool checkIdMaps(const CfgContents& contents, QString* reason) {
    for (int t = 0; t < kTableCount; ++t) {
        const auto& entries = contents.entries[t];
        const IntStore& map = contents.idMaps[t];
        const int n = int(entries.size());
        int mapped = 0;
        for (std::int32_t p : map.values()) {
            if (p < -1 || p >= n) {
                if (reason)
                    *reason = QStringLiteral("table %1's id map points at position %2").arg(t).arg(p);
                return false;
            }
            if (p >= 0)
                ++mapped;
        }
        for (int p = 0; p < n; ++p) {
            const std::int32_t id = entries[std::size_t(p)]->id;
            if (map.at(id) != p || id < 0) {
                if (reason)
                    *reason =
                        QStringLiteral("table %1's id map does not place id %2 at %3").arg(t).arg(id).arg(p);
                return false;
            }
        }
        // Each position is mapped from its own entry's id; any further element would map a second id.
        if (mapped != n) {
            if (reason)
                *reason =
                    QStringLiteral("table %1's id map maps %2 ids for %3 entries").arg(t).arg(mapped).arg(n);
            return false;
        }
    }
    return true;
}

int writtenFormatVersion(const CfgContents& contents, bool upgrade) {
    if (upgrade || contents.formatVersion != 1)
        return 2;
    for (const StrStore& note : contents.notes)
        if (!note.isEmpty())
            return 2;
    return 1;
}

int writtenRecordVersion(const TagStore& entry, bool upgrade) {
    if (upgrade || entry.recordVersion != 1 || entry.needsVersion2())
        return 2;
    return 1;
}

QByteArray encodeConfiguration(const CfgContents& contents, std::array<std::int32_t, 2> headerWords,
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
