#pragma once
// Configuration files built byte by byte from the file layout, independently of the program's own
// writer, so that the tests compare the program against the format rather than against itself.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <cstdint>
#include <vector>

namespace cfgtest {

// Little-endian words, string records and integer-list records.
class Bytes {
public:
    Bytes& i32(std::int32_t v) {
        const auto u = static_cast<std::uint32_t>(v);
        for (int shift = 0; shift < 32; shift += 8) bytes_.append(char((u >> shift) & 0xFF));
        return *this;
    }
    Bytes& str(const QByteArray& s) {
        i32(1).i32(std::int32_t(s.size()));
        bytes_.append(s);
        return *this;
    }
    Bytes& list(const std::vector<std::int32_t>& values) {
        i32(1).i32(std::int32_t(values.size()));
        for (std::int32_t v : values) i32(v);
        return *this;
    }
    Bytes& raw(const QByteArray& b) {
        bytes_.append(b);
        return *this;
    }
    const QByteArray& bytes() const { return bytes_; }

private:
    QByteArray bytes_;
};

struct Entry {
    int version = 2;
    std::int32_t id = 0;
    QByteArray name;
    std::int32_t builtin = 0;
    std::int32_t category = 0;
    std::vector<std::int32_t> options;  // version 1: exactly five
    std::vector<std::int32_t> lists[5];
    QByteArray messages[2];
    std::int32_t messageCount = 2;  // what the record says; two strings follow whatever it says
};

struct File {
    int format = 2;
    std::int32_t word0 = 1, word1 = 1;
    QByteArray notes[5];
    std::vector<std::int32_t> active;
    std::vector<std::int32_t> idMaps[6];
    std::vector<Entry> tables[6];  // in file order

    // Puts an entry into a table, in the order given, and maps its id to its position.
    File& add(int table, Entry e) {
        auto& map = idMaps[table];
        if (map.size() <= std::size_t(e.id))
            map.resize(std::size_t(e.id) + 1, -1);
        map[std::size_t(e.id)] = std::int32_t(tables[table].size());
        tables[table].push_back(std::move(e));
        return *this;
    }

    QByteArray bytes() const {
        Bytes b;
        b.i32(format).i32(word0).i32(word1);
        for (const auto& t : tables) b.i32(std::int32_t(t.size()));
        if (format == 2)
            for (const auto& n : notes) b.str(n);
        b.list(active);
        for (const auto& m : idMaps) b.list(m);
        for (const auto& t : tables)
            for (const Entry& e : t) {
                b.i32(e.version).i32(e.id).i32(e.builtin).i32(e.category);
                if (e.version == 1)
                    for (std::int32_t o : e.options) b.i32(o);
                b.str(e.name);
                for (const auto& l : e.lists) b.list(l);
                if (e.version == 2) {
                    b.list(e.options).i32(e.messageCount).str(e.messages[0]).str(e.messages[1]);
                }
            }
        return b.bytes();
    }
};

inline Entry v1(std::int32_t id, const char* name, std::vector<std::int32_t> options = {-1, -1, -1, -1, -1}) {
    Entry e;
    e.version = 1;
    e.id = id;
    e.name = name;
    e.options = std::move(options);
    return e;
}

inline Entry v2(std::int32_t id, const char* name, std::vector<std::int32_t> options = {}) {
    Entry e;
    e.id = id;
    e.name = name;
    e.options = std::move(options);
    return e;
}

inline Entry category(std::int32_t id, const char* name, std::int32_t builtin = 0) {
    Entry e = v2(id, name);
    e.category = -1;
    e.builtin = builtin;
    return e;
}

// A format-2 file: notes, messages, lists, built-in codes and id maps with free ids.
inline File format2File() {
    File f;
    f.word0 = 0;
    f.word1 = 0;
    f.notes[0] = "Configuration de test\r\nligne 2 \xE9t\xE9";
    f.notes[3] = "carried";
    f.active = {0, 2};
    f.add(3, category(0, "(all)", 1)).add(3, category(1, "(undefined)", 2)).add(3, category(2, "HTML 4.01"));
    // Ids 0 and 2 free in the tag table: positions follow names, not ids.
    Entry a = v2(3, "a", {0, -1, 1, 0, -1, -1, 7});
    a.category = 2;
    a.lists[0] = {4};
    a.lists[1] = {3};
    a.lists[2] = {1, 0};
    a.lists[4] = {99};
    a.messages[0] = "{ENGLISH: old FRENCH: vieux}";
    Entry body = v2(4, "body", {0});
    body.category = 2;
    Entry td = v2(1, "td");
    td.builtin = 0;
    f.add(0, a).add(0, body).add(0, td);
    Entry href = v2(0, "href", {4, 1});
    href.lists[0] = {0};
    href.messages[1] = "bad \"href\"";
    f.add(1, href).add(1, v2(1, "name"));
    Entry str = v2(0, "(string)", {0, 6, -1, -1, 0});
    str.builtin = 4;
    f.add(2, str);
    f.add(4, v2(0, "eacute"));
    return f;
}

// A format-1 file with version-1 entries only, as the older program wrote them.
inline File format1File() {
    File f;
    f.format = 1;
    f.active = {0};
    f.add(3, [] {
        Entry e = v1(0, "(all)");
        e.builtin = 1;
        e.category = -1;
        return e;
    }());
    Entry b = v1(0, "B", {0, 1, 0, 1, 0});
    b.lists[2] = {0};
    f.add(0, b).add(0, v1(1, "i", {1, 0, 0, 0, 0}));
    Entry align = v1(0, "align", {4, 0, 0, 0, 0});
    align.lists[0] = {0};
    f.add(1, align);
    f.add(2, v1(0, "left", {1, 6, -1, -1, 0}));
    return f;
}

// A format-1 file that gained version-2 entries (added, then saved without the upgrade).
inline File mixedFile() {
    File f = format1File();
    Entry u = v2(2, "u", {0, -1, 1});
    u.messages[0] = "underline";
    f.add(0, u);
    return f;
}

// A format-2 file whose entries are all version 1, and whose header words are unusual.
inline File format2WithVersion1Entries() {
    File f = format1File();
    f.format = 2;
    f.word0 = 7;
    f.word1 = -3;
    f.idMaps[5] = {-1, -1};  // a reserved table with free ids only
    return f;
}

inline bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace cfgtest
