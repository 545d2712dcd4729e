#pragma once
// The HTML Configuration in memory: six tables of entries (tag names, attributes, attribute
// values, categories, entities and a reserved table that stays empty), each kept sorted by name,
// with an id map per table, the active categories, five notes and the state flags that decide
// whether the configuration editor asks to save.
//
// Every primitive names a table (0..5) and an entry, by id or by position in the sorted sequence.
// A table, id or position that does not exist makes the primitive fail: it returns -1, kUnset,
// an empty text or false, and changes nothing.
//
// What the lists and options of an entry mean, by table:
//   tags        list 0 valid range (tag ids), list 1 invalid range (tag ids), list 2 attributes;
//               option 0 closing tag (0 required, 1 optional, 2 none), 1 ignore to closing tag,
//               2 display message when used, 3 warn if no attributes; message 0
//   attributes  list 0 allowed values; option 0 required (3 required, 4 not), 1 warn if missing,
//               2 display message when used, 3 display message when it doesn't validate;
//               messages 0 and 1
//   values      option 0 quotation rule (0, 1, 2, 7, 8, 9), option 1 case (5 sensitive, 6 not);
//               built-in codes 1..20 are the value types the checks know
//   categories  built-in codes 1 "(all)", 2 "(undefined)"; their category is -1
//   entities    built-in codes 1 numeric, 2 HTML 2.0, 3 math/Greek/symbols, 4 special
#include <QByteArray>
#include <QCollator>
#include <QFileDevice>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "validator/core/cfgcontents.h"

namespace validator {

// The configuration keeps its bytes in standard strings; the store's editing interface speaks
// QByteArray, as its callers (the editor dialogs, the text form) do.
inline std::string_view viewOf(const QByteArray& bytes) { return {bytes.constData(), std::size_t(bytes.size())}; }
inline QByteArray toQBytes(std::string_view bytes) { return QByteArray(bytes.data(), qsizetype(bytes.size())); }

// Reads an open file to its end in pieces, giving up past limit bytes, so that a device or a huge
// file named by mistake cannot exhaust the memory. False with a reason when too large or unreadable.
bool readLimited(QFileDevice& file, qint64 limit, QByteArray* bytes, QString* reason);

// The order of names: the user's locale, without regard to case, on the names decoded from
// Windows-1252 (the 8-bit text the configuration is written in).
class NameOrder {
public:
    NameOrder();
    int compare(std::string_view a, std::string_view b) const;
    // Equality under a plain ASCII case-insensitive comparison of the bytes.
    static bool asciiEqualNoCase(std::string_view a, std::string_view b);

private:
    QCollator collator_;
};

// What a new entry starts from.
struct EntryTemplate {
    QByteArray name;                                          // at most kMaxTemplateNameLength bytes
    std::int32_t category = kCategoryAll;                     // -1 for a category
    std::int32_t id = -1;                                     // -1: the lowest free id
    std::array<std::int32_t, 5> options{-1, -1, -1, -1, -1};  // negative: left unset
    std::int32_t builtinCode = 0;
};

// How many entries Clean deleted, per table.
struct CleanReport {
    int tags = 0;
    int attributes = 0;
    int values = 0;
    int entities = 0;
    bool failed = false;  // a deletion failed; the counts are then not reported
};

enum class CfgLoadStatus { Loaded, CannotOpen, Corrupt };

struct CfgSaveOptions {
    bool upgrade = false;  // write format 2 and every entry as version 2
    // The two header integers to write; by default the loaded and unchanged flags at the moment of
    // saving. A tool that copies a file passes the words it read so the copy is exact.
    std::optional<std::array<std::int32_t, 2>> headerWords;

    static CfgSaveOptions upgrading() {
        CfgSaveOptions o;
        o.upgrade = true;
        return o;
    }
    static CfgSaveOptions keepingHeader(std::array<std::int32_t, 2> words) {
        CfgSaveOptions o;
        o.headerWords = words;
        return o;
    }
};

class CfgStore {
public:
    CfgStore();
    ~CfgStore();
    CfgStore(const CfgStore&) = delete;
    CfgStore& operator=(const CfgStore&) = delete;

    // ----- whole store -----

    // Empties every table, the active list and the notes, with no built-in entries (the state at
    // program start and after a failed load).
    void clear();
    // Empties the store and creates the built-in entries (see builtins in cfgstore.cpp).
    void resetToBuiltins();

    // Reads a configuration file. On failure the store is left empty (callers that go on checking
    // reset it to the built-ins) and reason, when given, says what was wrong.
    CfgLoadStatus loadFile(const QString& path, QString* reason = nullptr);
    bool loadBytes(const QByteArray& bytes, const QString& path, QString* reason = nullptr);
    // The two header integers of the file last loaded.
    std::array<std::int32_t, 2> loadedHeaderWords() const { return contents_.headerWords; }

    // Writes the configuration atomically: a failed save leaves any old file whole.
    bool saveFile(const QString& path, const CfgSaveOptions& options = {}, QString* reason = nullptr);
    // The bytes a save would write, without changing the store.
    QByteArray toBytes(const CfgSaveOptions& options = {}) const;

    // The file path last loaded or saved, or "(no configuration file loaded)".
    QString pathText() const;
    int formatVersion() const { return contents_.formatVersion; }
    bool isLoaded() const { return loaded_; }
    bool isUnchanged() const { return unchanged_; }

    const CfgContents& contents() const { return contents_; }
    const NameOrder& nameOrder() const { return order_; }

    // ----- tables -----

    static bool isTable(int table) { return table >= 0 && table < kTableCount; }
    int count(int table) const;
    bool isFull(int table) const { return count(table) >= kMaxEntries; }
    int idAt(int table, int position) const;  // -1 when out of range
    int positionOf(int table, int id) const;  // -1 when the id is free
    bool hasId(int table, int id) const { return positionOf(table, id) >= 0; }
    const TagStore* entry(int table, int id) const;  // nullptr when the id is free
    const TagStore* entryAt(int table, int position) const;

    // The id (or position) of the first entry, in sorted order, whose name equals name without
    // regard to case; -1 when none. Every entry of that name follows it: walk forward while
    // NameOrder::asciiEqualNoCase holds.
    int findByName(int table, const QByteArray& name) const;
    int findPositionByName(int table, const QByteArray& name) const;

    // ----- one entry, by id -----

    QByteArray name(int table, int id) const;
    // Renames the entry and moves it to its place in the sorted order. Refused for an empty name
    // or one longer than kMaxTemplateNameLength.
    bool setName(int table, int id, const QByteArray& name);

    QByteArray message(int table, int id, int which) const;  // which: 0 or 1
    bool setMessage(int table, int id, int which, const QByteArray& text);

    // Option n (0..49). Reading an option the entry does not hold yet extends its list with -1
    // up to n; out of range gives kUnset. Use entry()->peekOption(n) to read without extending.
    std::int32_t option(int table, int id, int n);
    bool setOption(int table, int id, int n, std::int32_t value);

    std::int32_t builtinCode(int table, int id) const;  // -1 when the id is free
    bool setBuiltinCode(int table, int id, std::int32_t code);
    std::int32_t category(int table, int id) const;  // -1 when the id is free (and for categories)
    bool setCategory(int table, int id, std::int32_t category);
    std::int32_t recordVersion(int table, int id) const;  // -1 when the id is free

    // Lists 0..4.
    int listCount(int table, int id, int list) const;  // -1 when the entry or list does not exist
    std::int32_t listItem(int table, int id, int list, int k) const;  // kUnset when out of range
    bool listAppend(int table, int id, int list, std::int32_t value);
    bool listInsertInOrder(int table, int id, int list, std::int32_t value);
    bool listRemove(int table, int id, int list, std::int32_t value);  // first occurrence
    bool listContains(int table, int id, int list, std::int32_t value) const;

    // Adds an entry; returns its id, or -1 when a field is refused or the table is full (nothing
    // is then added). An explicit id must be free and below kMaxEntries.
    int addEntry(int table, const EntryTemplate& from);
    // Deletes an entry, frees its id for reuse and removes the references to it (cfgstore.cpp).
    bool deleteEntry(int table, int id);
    bool deleteEntryAt(int table, int position);

    // ----- active categories -----

    bool addActiveCategory(int categoryId);  // false when not a category or already active
    bool removeActiveCategory(int categoryId);
    bool isCategoryActive(int categoryId) const;
    int activeCategoryCount() const;
    int activeCategoryAt(int k) const;  // -1 when out of range

    // ----- clean, notes -----

    // Deletes the user entries of undefined categories, then the attributes no tag uses and the
    // values no attribute uses. The question and the report boxes are in cfgboxes.h.
    CleanReport clean();

    QByteArray note(int k) const;  // k: 0..4
    bool setNote(int k, const QByteArray& text);

private:
    TagStore* find(int table, int id);
    const TagStore* find(int table, int id) const;
    void installContents(CfgContents&& contents);
    void markChanged() { unchanged_ = false; }
    int insertionPlace(int table, const QByteArray& name, std::int32_t id) const;
    void placeEntry(int table, std::unique_ptr<TagStore> entry);
    std::unique_ptr<TagStore> takeEntryAt(int table, int position);
    void removeReferencesTo(int table, int id);
    bool isSortedForThisLocale(int table) const;
    int binarySearch(int table, const QByteArray& name) const;
    int deleteWhere(int table, const std::vector<int>& ids);

    CfgContents contents_;
    NameOrder order_;
    QString path_;
    bool loaded_ = false;
    bool unchanged_ = true;
    int findInLocaleIndex(int table, const QByteArray& name) const;

    // Whether each table's sequence is in this locale's order. A file written under another
    // locale's order (Czech puts "ch" after "h", for one) is kept as it is, so that it saves as it
    // was; finding by name then searches an index of its positions in this locale's order, built
    // when first needed after a change.
    std::array<bool, kTableCount> sorted_{true, true, true, true, true, true};
    mutable std::array<std::vector<int>, kTableCount> localeIndex_;
    mutable std::array<bool, kTableCount> localeIndexValid_{};
};

}  // namespace validator
