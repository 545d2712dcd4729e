/*
 * Turns what the configuration store holds into what the HTML Configuration editor shows and
 * checks, without touching any widget. Names leave the store as Windows-1252 bytes through
 * fromConfigBytes and come back through toConfigBytes, so a checked name is already in its stored
 * form. The analyses and the walks read entries by position, so their results follow table order,
 * and the analyses and nextUserEntry pass over every entry whose built-in code is nonzero. Nothing
 * here writes to the store; callers apply what these functions return.
 */
#include "validator/dialogs/entryrules.h"

#include <algorithm>

#include "platform/textcodec.h"
#include "validator/dialogs/dialogsupport.h"

namespace validator::dialogs {

QString entryName(const CfgStore& store, int table, int id) {
    return fromConfigBytes(store.name(table, id));
}

QString entryLabel(const CfgStore& store, int table, int id) {
    // The id is padded with zeros to three digits: name "BODY" with id 7 gives "BODY (007)", while
    // an id of four or more digits shows in full.
    return QStringLiteral("%1 (%2)").arg(entryName(store, table, id)).arg(id, 3, 10, QLatin1Char('0'));
}

// Any nonzero built-in code counts as built-in; the analyses and walks below treat code 0 as a
// user entry.
bool isBuiltin(const CfgStore& store, int table, int id) {
    return store.builtinCode(table, id) != 0;
}

namespace {

// True only when at least one upper-case and one lower-case letter appear; digits and punctuation
// count as neither, so "H1" does not mix and is upper-cased.
bool mixesCase(const QString& name) {
    bool upper = false;
    bool lower = false;
    for (const QChar c : name) {
        upper = upper || c.isUpper();
        lower = lower || c.isLower();
    }
    return upper && lower;
}

// Upper case, unless some letter has no upper-case form in Windows-1252 or the name would grow
// past what the field takes; the name is then kept as typed.
QString upperCased(const QString& name) {
    // The length limit and the Windows-1252 encoding are tested on the upper-cased text, because
    // upper-casing can change it; failing either keeps the name as typed rather than refusing it.
    const QString upper = name.toUpper();
    QByteArray bytes;
    if (upper.size() > kMaxTypedNameLength || !platform::encodeWindows1252(upper, &bytes))
        return name;
    return upper;
}

// A refusal carries no name, only the Latin-1 caption and text of the box the caller shows.
NameCheck refused(const char* caption, const char* text) {
    return {false, QByteArray(), QString::fromLatin1(caption), QString::fromLatin1(text)};
}

}  // namespace

// The checks run in order: an empty name is refused for every table, categories then accept
// anything, spaces included, and the other tables refuse a space or tab. For tags and attributes,
// "href" becomes "HREF" while "onClick" stays as typed; values and entities always keep their
// case.
NameCheck checkNewName(int table, const QString& typed) {
    if (typed.isEmpty())
        return refused("Verimot: Specify a String", "You must specify a string.");
    if (table == kCategoryTable)
        return {true, toConfigBytes(typed), {}, {}};
    if (typed.contains(u' ') || typed.contains(u'\t'))
        return refused("Verimot: Invalid String", "You may not use spaces for this entry.");
    const bool uppercaseUnlessMixed = table == kTagTable || table == kAttributeTable;
    const QString name = uppercaseUnlessMixed && !mixesCase(typed) ? upperCased(typed) : typed;
    return {true, toConfigBytes(name), {}, {}};
}

// The category is found by its built-in code rather than by a fixed id; kCategoryUndefined is the
// answer when no entry carries that code.
int undefinedCategoryId(const CfgStore& store) {
    for (int position = 0; position < store.count(kCategoryTable); ++position) {
        const TagStore* category = store.entryAt(kCategoryTable, position);
        if (category->builtinCode == kBuiltinCodeUndefinedCategory)
            return category->id;
    }
    return kCategoryUndefined;
}

EntryTemplate newEntryTemplate(const CfgStore& store, int table, const QByteArray& name) {
    EntryTemplate entry;
    entry.name = name;
    // A category is not itself in a category, so it gets -1; every other table points at the
    // undefined category.
    entry.category = table == kCategoryTable ? -1 : undefinedCategoryId(store);
    switch (table) {
        case kTagTable:
            entry.options = {0, 0, 0, 0, 0};  // closing tag required; nothing ignored, shown or warned
            break;
        case kAttributeTable:
            entry.options = {4, -1, -1, -1, 0};  // not required
            break;
        case kValueTable:
            entry.options = {1, 6, -1, -1, 0};  // may be double quoted, not case sensitive
            break;
        case kEntityTable:
            entry.options = {-1, -1, -1, -1, 0};
            break;
        // Tables not listed keep the options an EntryTemplate starts with.
        default:
            break;
    }
    return entry;
}

DeleteQuestion deleteQuestion(int table, const QString& name) {
    switch (table) {
        case kTagTable:
            return {
                QStringLiteral("Verimot: Delete Tag Name?"),
                QStringLiteral("Are you sure you want to delete the tag name \"%1\"? The tag name and all "
                               "its settings will no longer exist if deleted.")
                    .arg(name)};
        case kAttributeTable:
            return {QStringLiteral("Verimot: Delete Attribute?"),
                    QStringLiteral("Are you sure you want to delete the attribute \"%1\"? All references to "
                                   "this attribute will no longer exist if deleted.")
                        .arg(name)};
        case kValueTable:
            return {
                QStringLiteral("Verimot: Delete Attribute Value?"),
                QStringLiteral("Are you sure you want to delete the attribute value\"%1\"? All references "
                               "to this attribute will no longer exist if deleted.")
                    .arg(name)};
        case kEntityTable:
            return {QStringLiteral("Verimot: Delete Character Entity?"),
                    QStringLiteral("Are you sure you want to delete the character entity \"%1\"?").arg(name)};
        default:
            return {QStringLiteral("Verimot: Delete Tag Category?"),
                    QStringLiteral("Are you sure you want to delete the tag category named \"%1\"? All "
                                   "references to this category will no longer exist if deleted.")
                        .arg(name)};
    }
}

// A category id that no longer names an entry, where store.entry gives null, counts the same as
// the undefined category, so entries left behind by a deleted category are listed too.
std::vector<int> entriesWithUndefinedCategory(const CfgStore& store, int table) {
    std::vector<int> ids;
    for (int position = 0; position < store.count(table); ++position) {
        const TagStore* e = store.entryAt(table, position);
        if (e->builtinCode != 0)
            continue;
        const TagStore* category = store.entry(kCategoryTable, e->category);
        if (!category || category->builtinCode == kBuiltinCodeUndefinedCategory)
            ids.push_back(e->id);
    }
    return ids;
}

std::vector<int> entriesWithEmptyList(const CfgStore& store, int table, int list) {
    std::vector<int> ids;
    for (int position = 0; position < store.count(table); ++position) {
        const TagStore* e = store.entryAt(table, position);
        // list indexes the entry's lists array, so the caller must pass an index that exists
        // there.
        if (e->builtinCode == 0 && e->lists[list].isEmpty())
            ids.push_back(e->id);
    }
    return ids;
}

std::vector<int> entriesNotReferenced(const CfgStore& store, int table, int byTable, int byList) {
    // One pass over the referring lists marks every id in use, so the whole analysis is linear.
    std::vector<bool> referenced(std::size_t(kMaxEntries), false);
    for (int position = 0; position < store.count(byTable); ++position)
        for (const std::int32_t id : store.entryAt(byTable, position)->lists[byList].values())
            if (id >= 0 && id < kMaxEntries)
                referenced[std::size_t(id)] = true;
    std::vector<int> ids;
    for (int position = 0; position < store.count(table); ++position) {
        const TagStore* e = store.entryAt(table, position);
        // An entry whose own id is at or above kMaxEntries can never be marked, so it is always
        // listed as not referenced.
        if (e->builtinCode == 0 && !(e->id < kMaxEntries && referenced[std::size_t(e->id)]))
            ids.push_back(e->id);
    }
    return ids;
}

// Ids {3, 12} give two labels such as "HREF (003)" and "SRC (012)" joined by a newline, with no
// newline after the last.
QString analysisText(const CfgStore& store, int table, const std::vector<int>& ids,
                     const QString& noneSentence) {
    if (ids.empty())
        return noneSentence;
    QStringList lines;
    lines.reserve(qsizetype(ids.size()));
    for (const int id : ids) lines.append(entryLabel(store, table, id));
    return lines.join(u'\n');
}

int nextUserEntry(const CfgStore& store, int table, int fromId, int step) {
    const int count = store.count(table);
    if (count <= 0)
        return -1;
    // An unknown fromId, -1 included, starts just outside the table, so the first step lands on
    // position 0 going forward or on count-1 going back.
    int position = store.positionOf(table, fromId);
    if (position < 0)
        position = step > 0 ? -1 : count;
    for (int walked = 0; walked < count; ++walked) {
        // The double modulo keeps a backward step in range: from position 0 with count 5,
        // ((0-1)%5+5)%5 gives 4.
        position = ((position + step) % count + count) % count;
        const TagStore* e = store.entryAt(table, position);
        // After count steps every position has been seen once, so a table of built-ins only gives
        // -1; when fromId is the only user entry, the walk comes back to fromId itself.
        if (e->builtinCode == 0)
            return e->id;
    }
    return -1;
}

int firstEntryPreferringUser(const CfgStore& store, int table) {
    for (int position = 0; position < store.count(table); ++position)
        if (store.entryAt(table, position)->builtinCode == 0)
            return store.idAt(table, position);
    // This is reached when every entry is built-in, and then gives the id at position 0.
    return store.idAt(table, 0);
}

std::vector<int> listInTableOrder(const CfgStore& store, int table, int id, int list, int itemTable) {
    const TagStore* e = store.entry(table, id);
    if (!e)
        return {};
    std::vector<int> ids(e->lists[list].values().begin(), e->lists[list].values().end());
    // Ids that name no entry (a hand-made file) go last, so that they can still be removed.
    const auto place = [&](int item) {
        // An unknown id is placed at kMaxEntries plus the id, which puts it after every known
        // position and orders such ids among themselves by id.
        const int position = store.positionOf(itemTable, item);
        return position < 0 ? kMaxEntries + item : position;
    };
    // The sort is stable, so ids with equal places, such as duplicates, keep their order in the
    // list.
    std::stable_sort(ids.begin(), ids.end(), [&](int a, int b) { return place(a) < place(b); });
    return ids;
}

}  // namespace validator::dialogs
