/*
 * Holds a configuration as editable contents: per table, a vector of entries kept sorted by name
 * (case-insensitive collation for this locale, then by id), and an id map from each id to its
 * position. Loading decodes the bytes with decodeConfiguration and checkIdMaps into a local before
 * installing them; saving encodes with encodeConfiguration, writes through QSaveFile, then records
 * the format and record versions just written. Every move of an entry goes through takeEntryAt and
 * placeEntry, which shift the id map with the positions and invalidate that table's locale index.
 * Edits call markChanged. Lookups by name binary-search a table whose order suits this locale and
 * use a lazily sorted index otherwise.
 */
#include "validator/core/cfgstore.h"

#include <QFile>
#include <QLocale>
#include <QSaveFile>
#include <QVarLengthArray>
#include <algorithm>
#include <new>

#include "platform/ascii.h"
#include "platform/textcodec.h"
#include "validator/core/cfgfile.h"

namespace validator {

namespace {

// One row of the starting table. option0 and option1 become options 0 and 1; a value of -1 is not
// stored, because addEntry skips negative options.
struct BuiltinEntry {
    CfgTable table;
    const char* name;
    std::int32_t id;
    std::int32_t code;
    std::int32_t option0;
    std::int32_t option1;
};

// The entries every configuration starts from. Categories come first so that the others can be
// placed in "(all)".
constexpr BuiltinEntry kBuiltins[] = {
    {kCategoryTable, "(all)", 0, 1, -1, -1},
    {kCategoryTable, "(undefined)", 1, 2, -1, -1},
    {kTagTable, "(everywhere)", 0, 1, -1, -1},
    {kTagTable, "(first tag)", 1, 2, -1, -1},
    {kAttributeTable, "(ignore all)", 0, 1, 4, -1},
    {kValueTable, "(neg integer)", 0, 2, 0, 6},
    {kValueTable, "(percent)", 1, 7, 1, 6},
    {kValueTable, "(zero)", 2, 3, 1, 6},
    {kValueTable, "(integer offset)", 3, 6, 0, 6},
    {kValueTable, "(pos integer)", 4, 1, 1, 6},
    {kValueTable, "(six digit HEX)", 5, 5, 1, 6},
    {kValueTable, "(string)", 6, 4, 0, 6},
    {kValueTable, "(no value)", 7, 8, 1, 6},
    {kValueTable, "(ignore value)", 8, 9, 1, 6},
    {kValueTable, "(string 2)", 9, 4, 1, 6},
    {kValueTable, "(null string)", 10, 10, 0, 6},
    {kValueTable, "(alphanum string)", 11, 11, 1, 6},
    {kValueTable, "(int offset -6 to +6)", 12, 15, 0, 6},
    {kValueTable, "(16 color names)", 13, 12, 1, 6},
    {kValueTable, "(integers 1 to 7)", 14, 14, 1, 6},
    {kValueTable, "(Netscape color names)", 15, 13, 1, 6},
    {kValueTable, "(string 3)", 16, 4, 9, 6},
    {kValueTable, "(string 4)", 17, 4, 7, 6},
    {kValueTable, "(CF six digit HEX)", 18, 16, 0, 6},
    {kValueTable, "(Cold Fusion variable)", 19, 17, 0, 6},
    {kValueTable, "(single character)", 20, 18, 0, 6},
    {kValueTable, "(single alphanum char)", 21, 19, 1, 6},
    {kValueTable, "(relative width)", 22, 20, 0, 6},
    {kEntityTable, "(HTML 2.0 entities)", 0, 2, -1, -1},
    {kEntityTable, "(math, greek entities)", 1, 3, -1, -1},
    {kEntityTable, "(numeric entities)", 2, 1, -1, -1},
    {kEntityTable, "(special entities)", 3, 4, -1, -1},
};

// Guards every list accessor below, so an out-of-range list number gives -1, kUnset or false
// instead of indexing lists.
bool isListNumber(int list) {
    return list >= 0 && list < kListCount;
}

}  // namespace

// ----- name order -----

NameOrder::NameOrder() : collator_(QLocale()) {
    // Names that differ only in case compare equal, so a table may hold several equal names side
    // by side; findPositionByName walks back over them.
    collator_.setCaseSensitivity(Qt::CaseInsensitive);
}

namespace {

// Names are compared often (every step of every search), so they are decoded into a buffer on the
// stack; only the rare bytes above 0x7F go through the code page.
using DecodedName = QVarLengthArray<char16_t, 128>;

// Each byte becomes one UTF-16 unit, so the output has exactly as many units as the input has
// bytes. Bytes above 0x7F are decoded one at a time through Windows-1252.
void decodeName(std::string_view bytes, DecodedName* out) {
    out->resize(qsizetype(bytes.size()));
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        (*out)[qsizetype(i)] =
            c < 0x80 ? char16_t(c) : platform::decodeWindows1252(QByteArray(1, char(c))).at(0).unicode();
    }
}

}  // namespace

// Negative, zero or positive as a sorts before, with or after b under the case-insensitive
// collator.
int NameOrder::compare(std::string_view a, std::string_view b) const {
    DecodedName da, db;
    decodeName(a, &da);
    decodeName(b, &db);
    return collator_.compare(QStringView(da.constData(), da.size()), QStringView(db.constData(), db.size()));
}

bool NameOrder::asciiEqualNoCase(std::string_view a, std::string_view b) {
    return platform::asciiEqualNoCase(a, b);
}

// ----- whole store -----

CfgStore::CfgStore() = default;
CfgStore::~CfgStore() = default;

// Every table is empty afterwards, and an empty table is sorted, so sorted_ is all true; the
// locale indexes are dropped.
void CfgStore::clear() {
    contents_ = CfgContents{};
    path_.clear();
    loaded_ = false;
    unchanged_ = true;
    sorted_.fill(true);
    localeIndexValid_.fill(false);
}

// Category rows come first in kBuiltins, so addEntry's check that the named category exists passes
// for the later rows. Category rows name -1 as their category, which is the only value addEntry
// accepts in that table. Option 4 is stored as 0; the others are stored only when not -1.
void CfgStore::resetToBuiltins() {
    clear();
    for (const BuiltinEntry& b : kBuiltins) {
        EntryTemplate from;
        from.name = b.name;
        from.id = b.id;
        from.builtinCode = b.code;
        from.category = b.table == kCategoryTable ? -1 : kCategoryAll;
        from.options = {b.option0, b.option1, -1, -1, 0};
        addEntry(b.table, from);
    }
    // Each addEntry called markChanged; a fresh set of built-ins counts as unchanged.
    unchanged_ = true;
}

// Reads in 64 KiB pieces and stops before the total would pass limit, so bytes never hold more
// than limit. With a 64 MiB limit, a file one byte longer fails on the final one-byte piece. An
// empty piece ends the loop; the device's error then tells an end from a read failure.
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

CfgLoadStatus CfgStore::loadFile(const QString& path, QString* reason) {
    // Cleared first so that any failure below leaves an empty store rather than the previous
    // contents.
    clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (reason)
            *reason = file.errorString();
        return CfgLoadStatus::CannotOpen;
    }
    QByteArray bytes;
    try {
        if (!readLimited(file, kMaxConfigurationFileSize, &bytes, reason))
            return CfgLoadStatus::Corrupt;
    } catch (const std::bad_alloc&) {
        if (reason)
            *reason = QStringLiteral("out of memory");
        return CfgLoadStatus::Corrupt;
    }
    return loadBytes(bytes, path, reason) ? CfgLoadStatus::Loaded : CfgLoadStatus::Corrupt;
}

// Decodes into a local, so the store stays cleared unless both the decode and the id-map check
// pass.
bool CfgStore::loadBytes(const QByteArray& bytes, const QString& path, QString* reason) {
    clear();
    CfgContents read;
    try {
        std::string why;
        if (!decodeConfiguration(viewOf(bytes), &read, &why) || !checkIdMaps(read, &why)) {
            if (reason)
                *reason = QString::fromStdString(why);
            return false;
        }
    } catch (const std::bad_alloc&) {
        if (reason)
            *reason = QStringLiteral("out of memory");
        return false;
    }
    // path, loaded and unchanged are set only after the contents are installed.
    installContents(std::move(read));
    path_ = path;
    loaded_ = true;
    unchanged_ = true;
    return true;
}

// The file's order may come from another collation, so each table is tested afresh; a table out of
// order for this locale is searched through findInLocaleIndex.
void CfgStore::installContents(CfgContents&& contents) {
    contents_ = std::move(contents);
    for (int t = 0; t < kTableCount; ++t) sorted_[std::size_t(t)] = isSortedForThisLocale(t);
    localeIndexValid_.fill(false);
}

QByteArray CfgStore::toBytes(const CfgSaveOptions& options) const {
    // The two header words default to the loaded and unchanged flags as 1 or 0, unless the options
    // give them.
    const std::array<std::int32_t, 2> words =
        options.headerWords.value_or(std::array<std::int32_t, 2>{loaded_ ? 1 : 0, unchanged_ ? 1 : 0});
    return toQBytes(encodeConfiguration(contents_, words, options.upgrade));
}

bool CfgStore::saveFile(const QString& path, const CfgSaveOptions& options, QString* reason) {
    const QByteArray bytes = toBytes(options);
    QSaveFile file(path);
    // A short write or a failed commit fails the save without touching the store.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        if (reason)
            *reason = file.errorString();
        return false;
    }
    // Only after a successful commit do the stored versions become what was written, so a later
    // save without the upgrade flag keeps them.
    contents_.formatVersion = writtenFormatVersion(contents_, options.upgrade);
    for (auto& table : contents_.entries)
        for (auto& e : table) e->recordVersion = writtenRecordVersion(*e, options.upgrade);
    path_ = path;
    loaded_ = true;
    unchanged_ = true;
    return true;
}

QString CfgStore::pathText() const {
    return path_.isEmpty() ? QString::fromLatin1(kNoConfigurationLoaded) : path_;
}

// ----- tables -----

int CfgStore::count(int table) const {
    // -1 for a number that is not a table.
    return isTable(table) ? int(contents_.entries[table].size()) : -1;
}

int CfgStore::idAt(int table, int position) const {
    const TagStore* e = entryAt(table, position);
    return e ? e->id : -1;
}

int CfgStore::positionOf(int table, int id) const {
    if (!isTable(table))
        return -1;
    // A map value outside 0..count-1 gives -1, as does an id the map holds as unused.
    const std::int32_t position = contents_.idMaps[table].at(id);
    return position >= 0 && position < count(table) ? position : -1;
}

const TagStore* CfgStore::entry(int table, int id) const {
    return find(table, id);
}

const TagStore* CfgStore::entryAt(int table, int position) const {
    if (!isTable(table) || position < 0 || position >= count(table))
        return nullptr;
    return contents_.entries[table][std::size_t(position)].get();
}

TagStore* CfgStore::find(int table, int id) {
    const int position = positionOf(table, id);
    return position < 0 ? nullptr : contents_.entries[table][std::size_t(position)].get();
}

const TagStore* CfgStore::find(int table, int id) const {
    // The const overload reuses the non-const one; find itself changes nothing.
    return const_cast<CfgStore*>(this)->find(table, id);
}

// Only adjacent names are compared; equal neighbours pass whatever their ids.
bool CfgStore::isSortedForThisLocale(int table) const {
    const auto& entries = contents_.entries[table];
    for (std::size_t p = 1; p < entries.size(); ++p)
        if (order_.compare(entries[p - 1]->name.view(), entries[p]->name.view()) > 0)
            return false;
    return true;
}

// Returns some position with an equal name, not necessarily the first; -1 when there is none.
int CfgStore::binarySearch(int table, const QByteArray& name) const {
    const auto& entries = contents_.entries[table];
    int low = 0;
    int high = int(entries.size()) - 1;
    while (low <= high) {
        const int middle = low + (high - low) / 2;
        const int c = order_.compare(entries[std::size_t(middle)]->name.view(), viewOf(name));
        if (c == 0)
            return middle;
        if (c < 0)
            low = middle + 1;
        else
            high = middle - 1;
    }
    return -1;
}

int CfgStore::findPositionByName(int table, const QByteArray& name) const {
    if (!isTable(table))
        return -1;
    const auto& entries = contents_.entries[table];
    if (!sorted_[std::size_t(table)])
        return findInLocaleIndex(table, name);
    int position = binarySearch(table, name);
    if (position < 0)
        return -1;
    // Walks back to the first of the equal names. If "IMG" and "img" sit at positions 3 and 4 and
    // the search lands on 4, the walk returns 3. The walk uses ASCII case folding, not the
    // collator.
    while (position > 0 &&
           NameOrder::asciiEqualNoCase(entries[std::size_t(position - 1)]->name.view(), viewOf(name)))
        --position;
    return position;
}

// The first position, in the sequence, of an entry whose name this locale finds equal.
int CfgStore::findInLocaleIndex(int table, const QByteArray& name) const {
    // The index holds positions ordered by collator and is rebuilt on first use after any
    // placeEntry or takeEntryAt.
    const auto& entries = contents_.entries[table];
    std::vector<int>& index = localeIndex_[std::size_t(table)];
    auto nameAt = [&](int position) -> std::string_view {
        return entries[std::size_t(position)]->name.view();
    };
    if (!localeIndexValid_[std::size_t(table)]) {
        index.resize(entries.size());
        for (std::size_t p = 0; p < entries.size(); ++p) index[p] = int(p);
        std::stable_sort(index.begin(), index.end(),
                         [&](int a, int b) { return order_.compare(nameAt(a), nameAt(b)) < 0; });
        localeIndexValid_[std::size_t(table)] = true;
    }
    // Equal names keep their sequence order in the stable sort, so the first of them is the lowest.
    const auto first = std::lower_bound(
        index.begin(), index.end(), name,
        [&](int position, const QByteArray& n) { return order_.compare(nameAt(position), viewOf(n)) < 0; });
    if (first == index.end() || order_.compare(nameAt(*first), viewOf(name)) != 0)
        return -1;
    return *first;
}

int CfgStore::findByName(int table, const QByteArray& name) const {
    // A missing name gives position -1, for which idAt returns -1.
    return idAt(table, findPositionByName(table, name));
}

// Sorted order: by name, and by id among equal names. Returns the place after every entry that
// sorts before or with (name, id).
int CfgStore::insertionPlace(int table, const QByteArray& name, std::int32_t id) const {
    // An upper bound on (name, id). With ("a",1), ("a",5), ("b",2), placing ("a",3) returns 1, and
    // placing ("a",5) returns 2, after the equal key.
    const auto& entries = contents_.entries[table];
    int low = 0;
    int high = int(entries.size());
    while (low < high) {
        const int middle = low + (high - low) / 2;
        const TagStore& e = *entries[std::size_t(middle)];
        int c = order_.compare(e.name.view(), viewOf(name));
        if (c == 0)
            c = e.id < id ? -1 : (e.id > id ? 1 : 0);
        if (c <= 0)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

// The id's slot must already exist in the map: addEntry extends it, and setName reuses a slot that
// takeEntryAt set to -1, which the shift below leaves alone because it is below place.
void CfgStore::placeEntry(int table, std::unique_ptr<TagStore> entry) {
    localeIndexValid_[std::size_t(table)] = false;
    const std::int32_t id = entry->id;
    const int place = insertionPlace(table, toQBytes(entry->name.view()), id);
    auto& entries = contents_.entries[table];
    entries.insert(entries.begin() + place, std::move(entry));
    IntStore& map = contents_.idMaps[table];
    // Every position at or after place moves up one before the new id is pointed at place.
    for (std::int32_t& position : map.values())
        if (position >= place)
            ++position;
    map.set(id, place);
}

// The position must be valid; callers check it. Positions above it move down one and the id's slot
// becomes -1, while the map keeps its length.
std::unique_ptr<TagStore> CfgStore::takeEntryAt(int table, int position) {
    localeIndexValid_[std::size_t(table)] = false;
    auto& entries = contents_.entries[table];
    std::unique_ptr<TagStore> taken = std::move(entries[std::size_t(position)]);
    entries.erase(entries.begin() + position);
    IntStore& map = contents_.idMaps[table];
    for (std::int32_t& p : map.values())
        if (p > position)
            --p;
    map.set(taken->id, -1);
    return taken;
}

// ----- one entry -----

QByteArray CfgStore::name(int table, int id) const {
    const TagStore* e = find(table, id);
    return e ? toQBytes(e->name.view()) : QByteArray();
}

bool CfgStore::setName(int table, int id, const QByteArray& newName) {
    const int position = positionOf(table, id);
    if (position < 0 || newName.isEmpty() || newName.size() > kMaxTemplateNameLength)
        return false;
    // A new name can change the sorted place, so the entry is taken out and placed again; this
    // counts as a change even when the name is the same.
    std::unique_ptr<TagStore> e = takeEntryAt(table, position);
    e->name.set(viewOf(newName));
    placeEntry(table, std::move(e));
    markChanged();
    return true;
}

QByteArray CfgStore::message(int table, int id, int which) const {
    const TagStore* e = find(table, id);
    if (!e || which < 0 || which >= kMessageCount)
        return QByteArray();
    return toQBytes(e->messages[which].view());
}

// Text equal to the current message returns true without marking a change.
bool CfgStore::setMessage(int table, int id, int which, const QByteArray& text) {
    TagStore* e = find(table, id);
    if (!e || which < 0 || which >= kMessageCount || text.size() > kMaxStringLength)
        return false;
    if (e->messages[which].view() == viewOf(text))
        return true;
    e->messages[which].set(viewOf(text));
    markChanged();
    return true;
}

// Reading an option grows the option storage to n+1 without marking a change.
std::int32_t CfgStore::option(int table, int id, int n) {
    TagStore* e = find(table, id);
    if (!e || n < 0 || n >= kOptionCount)
        return kUnset;
    e->options.extendTo(n + 1);
    return e->options.at(n);
}

bool CfgStore::setOption(int table, int id, int n, std::int32_t value) {
    TagStore* e = find(table, id);
    if (!e || n < 0 || n >= kOptionCount)
        return false;
    e->options.set(n, value);
    markChanged();
    return true;
}

std::int32_t CfgStore::builtinCode(int table, int id) const {
    const TagStore* e = find(table, id);
    return e ? e->builtinCode : -1;
}

bool CfgStore::setBuiltinCode(int table, int id, std::int32_t code) {
    TagStore* e = find(table, id);
    // Negative codes are refused.
    if (!e || code < 0)
        return false;
    e->builtinCode = code;
    markChanged();
    return true;
}

std::int32_t CfgStore::category(int table, int id) const {
    const TagStore* e = find(table, id);
    return e ? e->category : -1;
}

bool CfgStore::setCategory(int table, int id, std::int32_t categoryId) {
    TagStore* e = find(table, id);
    // Category entries have no category of their own, and the new category must exist.
    if (!e || table == kCategoryTable || !hasId(kCategoryTable, categoryId))
        return false;
    e->category = categoryId;
    markChanged();
    return true;
}

std::int32_t CfgStore::recordVersion(int table, int id) const {
    const TagStore* e = find(table, id);
    return e ? e->recordVersion : -1;
}

int CfgStore::listCount(int table, int id, int list) const {
    const TagStore* e = find(table, id);
    return e && isListNumber(list) ? e->lists[list].count() : -1;
}

std::int32_t CfgStore::listItem(int table, int id, int list, int k) const {
    const TagStore* e = find(table, id);
    return e && isListNumber(list) ? e->lists[list].at(k) : kUnset;
}

bool CfgStore::listAppend(int table, int id, int list, std::int32_t value) {
    TagStore* e = find(table, id);
    if (!e || !isListNumber(list))
        return false;
    e->lists[list].append(value);
    markChanged();
    return true;
}

bool CfgStore::listInsertInOrder(int table, int id, int list, std::int32_t value) {
    TagStore* e = find(table, id);
    if (!e || !isListNumber(list))
        return false;
    e->lists[list].insertInOrder(value);
    markChanged();
    return true;
}

bool CfgStore::listRemove(int table, int id, int list, std::int32_t value) {
    TagStore* e = find(table, id);
    // False, with no change marked, when the value is not in the list.
    if (!e || !isListNumber(list) || !e->lists[list].removeFirst(value))
        return false;
    markChanged();
    return true;
}

bool CfgStore::listContains(int table, int id, int list, std::int32_t value) const {
    const TagStore* e = find(table, id);
    return e && isListNumber(list) && e->lists[list].contains(value);
}

// ----- adding and deleting -----

int CfgStore::addEntry(int table, const EntryTemplate& from) {
    // Every check comes before any allocation, so a refused template changes nothing.
    if (!isTable(table) || isFull(table))
        return -1;
    if (from.name.isEmpty() || from.name.size() > kMaxTemplateNameLength || from.builtinCode < 0)
        return -1;
    if (table == kCategoryTable ? from.category != -1 : !hasId(kCategoryTable, from.category))
        return -1;
    if (from.id < -1 || from.id >= kMaxEntries || (from.id >= 0 && hasId(table, from.id)))
        return -1;

    const IntStore& map = contents_.idMaps[table];
    std::int32_t id = from.id;
    // Without an id, the first unused slot of the map is taken, else the next past its end: with a
    // map [0, -1, 1] the id is 1; with [0, 1] it is 2.
    if (id < 0) {
        id = map.indexOf(-1);
        if (id < 0)
            id = map.count();
    }
    try {
        auto e = std::make_unique<TagStore>();
        e->name.set(viewOf(from.name));
        e->id = id;
        e->category = from.category;
        e->builtinCode = from.builtinCode;
        e->recordVersion = 2;
        for (int n = 0; n < int(from.options.size()); ++n)
            if (from.options[std::size_t(n)] >= 0)
                e->options.set(n, from.options[std::size_t(n)]);
        // The vector and the map are grown before placeEntry, so a failed allocation is caught
        // while the store is still unchanged.
        contents_.entries[table].reserve(contents_.entries[table].size() + 1);
        contents_.idMaps[table].extendTo(id + 1);
        placeEntry(table, std::move(e));
    } catch (const std::bad_alloc&) {
        return -1;
    }
    markChanged();
    return id;
}

bool CfgStore::deleteEntry(int table, int id) {
    return deleteEntryAt(table, positionOf(table, id));
}

bool CfgStore::deleteEntryAt(int table, int position) {
    if (!entryAt(table, position))
        return false;
    // References are removed by id after the entry has left its table.
    const std::int32_t id = takeEntryAt(table, position)->id;
    removeReferencesTo(table, id);
    markChanged();
    return true;
}

// Tag lists 0 and 1 hold tag ids, tag list 2 attribute ids, and attribute list 0 value ids. A
// deleted category is dropped from the active list, and entries in it move to the undefined
// category when their built-in code is 0, or to "(all)" otherwise. Other tables leave no
// references to remove.
void CfgStore::removeReferencesTo(int table, int id) {
    auto& tags = contents_.entries[kTagTable];
    switch (table) {
        case kTagTable:
            for (auto& tag : tags) {
                tag->lists[0].removeAll(id);
                tag->lists[1].removeAll(id);
            }
            break;
        case kAttributeTable:
            for (auto& tag : tags) tag->lists[2].removeAll(id);
            break;
        case kValueTable:
            for (auto& attribute : contents_.entries[kAttributeTable]) attribute->lists[0].removeAll(id);
            break;
        case kCategoryTable:
            contents_.activeCategories.removeAll(id);
            for (auto& entries : contents_.entries)
                for (auto& e : entries)
                    if (e->category == id)
                        e->category = e->builtinCode == 0 ? kCategoryUndefined : kCategoryAll;
            break;
        default:
            break;
    }
}

// ----- active categories -----

bool CfgStore::addActiveCategory(int categoryId) {
    // Refuses unknown categories and duplicates, so the active list holds each id at most once.
    if (!hasId(kCategoryTable, categoryId) || isCategoryActive(categoryId))
        return false;
    contents_.activeCategories.append(categoryId);
    markChanged();
    return true;
}

bool CfgStore::removeActiveCategory(int categoryId) {
    if (contents_.activeCategories.removeAll(categoryId) == 0)
        return false;
    markChanged();
    return true;
}

bool CfgStore::isCategoryActive(int categoryId) const {
    return contents_.activeCategories.contains(categoryId);
}

int CfgStore::activeCategoryCount() const {
    return contents_.activeCategories.count();
}

int CfgStore::activeCategoryAt(int k) const {
    return contents_.activeCategories.at(k);
}

// ----- clean -----

// Deletes the given ids of a table; the number deleted, or -1 when one could not be deleted.
int CfgStore::deleteWhere(int table, const std::vector<int>& ids) {
    // Stops at the first failure; entries deleted before it stay deleted.
    int deleted = 0;
    for (int id : ids) {
        if (!deleteEntry(table, id))
            return -1;
        ++deleted;
    }
    return deleted;
}

CleanReport CfgStore::clean() {
    CleanReport report;
    // Tallies by table number; a table with a null slot is deleted from but not counted.
    int* counts[kTableCount] = {&report.tags, &report.attributes, &report.values,
                                nullptr,      &report.entities,   nullptr};
    auto add = [&](int table, int deleted) {
        if (deleted < 0)
            report.failed = true;
        else if (counts[table])
            *counts[table] += deleted;
    };

    // User entries whose category is "(undefined)".
    for (int table = kTagTable; table <= kEntityTable; ++table) {
        std::vector<int> ids;
        for (const auto& e : contents_.entries[table]) {
            const TagStore* category = find(kCategoryTable, e->category);
            if (e->builtinCode == 0 && category && category->builtinCode == kBuiltinCodeUndefinedCategory)
                ids.push_back(e->id);
        }
        add(table, deleteWhere(table, ids));
    }

    // User attributes that no tag lists, then user values that no attribute lists.
    auto unreferenced = [&](int table, int usingTable, int usingList) {
        // Ids outside 0..kMaxEntries-1 in the using lists are ignored.
        std::vector<bool> used(kMaxEntries, false);
        for (const auto& user : contents_.entries[usingTable])
            for (std::int32_t id : user->lists[usingList].values())
                if (id >= 0 && id < kMaxEntries)
                    used[std::size_t(id)] = true;
        std::vector<int> ids;
        for (int id = 0; id < kMaxEntries; ++id) {
            const TagStore* e = find(table, id);
            if (e && e->builtinCode == 0 && !used[std::size_t(id)])
                ids.push_back(id);
        }
        return ids;
    };
    // Attributes are cleaned before values, so a value listed only by an attribute deleted here is
    // deleted as well.
    add(kAttributeTable, deleteWhere(kAttributeTable, unreferenced(kAttributeTable, kTagTable, 2)));
    add(kValueTable, deleteWhere(kValueTable, unreferenced(kValueTable, kAttributeTable, 0)));
    return report;
}

// ----- notes -----

QByteArray CfgStore::note(int k) const {
    return k >= 0 && k < kNoteCount ? toQBytes(contents_.notes[k].view()) : QByteArray();
}

bool CfgStore::setNote(int k, const QByteArray& text) {
    // Unchanged text returns true without marking a change.
    if (k < 0 || k >= kNoteCount || text.size() > kMaxStringLength)
        return false;
    if (contents_.notes[k].view() == viewOf(text))
        return true;
    contents_.notes[k].set(viewOf(text));
    markChanged();
    return true;
}

}  // namespace validator
