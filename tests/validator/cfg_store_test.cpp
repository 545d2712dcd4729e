// The configuration store's primitives: built-ins, sorted order and finding by name, ids, deleting
// with its clean-up, Clean, and the flags that decide whether the editor asks to save.
#include <gtest/gtest.h>

#include <QLocale>
#include <QTemporaryDir>
#include <functional>

#include "cfg_testfiles.h"
#include "validator/core/cfgstore.h"

using namespace validator;

namespace {

// Builds an entry template from a name alone. An id of -1 lets addEntry pick the lowest free id,
// as FreedIdsAreReusedLowestFirst shows, while an explicit id is taken as given.
EntryTemplate named(const char* name, std::int32_t category = kCategoryAll, std::int32_t id = -1) {
    EntryTemplate t;
    t.name = name;
    t.category = category;
    t.id = id;
    return t;
}

// Every id map element points at the entry that carries that id, and every entry is mapped.
void expectConsistent(const CfgStore& store) {
    // idAt gives the id stored at a position, and positionOf must map that id back to the same
    // position. An id map left stale by a sort, rename or delete therefore shows up here as a
    // mismatch.
    for (int t = 0; t < kTableCount; ++t)
        for (int p = 0; p < store.count(t); ++p)
            EXPECT_EQ(store.positionOf(t, store.idAt(t, p)), p) << "table " << t;
}

// Lists a table's names in position order, which is the sorted order the store keeps, so a test
// can compare a whole ordering at once.
std::vector<QByteArray> namesInOrder(const CfgStore& store, int table) {
    std::vector<QByteArray> names;
    for (int p = 0; p < store.count(table); ++p) names.push_back(toQBytes(store.entryAt(table, p)->name.view()));
    return names;
}

}  // namespace

TEST(CfgStore, ResetCreatesTheBuiltinEntries) {
    struct Row {
        int table;
        const char* name;
        int id, code, option0, option1;
    };
    // Each row gives a built-in entry's table, its name, the id it must get, its built-in code and
    // its first two options.
    const Row rows[] = {
        {kTagTable, "(everywhere)", 0, 1, -1, -1},
        {kTagTable, "(first tag)", 1, 2, -1, -1},
        {kCategoryTable, "(all)", 0, 1, -1, -1},
        {kCategoryTable, "(undefined)", 1, 2, -1, -1},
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
    CfgStore store;
    // The note is set before the reset so the last check can prove that resetToBuiltins clears
    // notes as well as tables.
    store.setNote(0, "old");
    store.resetToBuiltins();
    // Tables by index: tags, attributes, values, categories, entities, then a last table with no
    // built-ins. That gives 2, 1, 23, 2 and 4 entries, which matches the rows above.
    const int expectedCounts[kTableCount] = {2, 1, 23, 2, 4, 0};
    for (int t = 0; t < kTableCount; ++t) EXPECT_EQ(store.count(t), expectedCounts[t]);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // findByName returns the entry's id, not its position, so it can be compared with the
        // row's id directly.
        EXPECT_EQ(store.findByName(r.table, r.name), r.id);
        const TagStore* e = store.entry(r.table, r.id);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->builtinCode, r.code);
        EXPECT_EQ(e->peekOption(0), r.option0);
        EXPECT_EQ(e->peekOption(1), r.option1);
        // Whatever its first two options are, every built-in reads -1 at option 2 and 0 at option
        // 4.
        EXPECT_EQ(e->peekOption(2), -1);
        EXPECT_EQ(e->peekOption(4), 0);
        // Entries of the category table carry category -1 themselves; every other built-in starts
        // in kCategoryAll.
        EXPECT_EQ(e->category, r.table == kCategoryTable ? -1 : kCategoryAll);
        EXPECT_EQ(e->recordVersion, 2);
    }
    expectConsistent(store);
    // After a reset nothing counts as loaded or changed. The format is 2, no category is active,
    // and the notes are empty.
    EXPECT_EQ(store.pathText(), "(no configuration file loaded)");
    EXPECT_FALSE(store.isLoaded());
    EXPECT_TRUE(store.isUnchanged());
    EXPECT_EQ(store.formatVersion(), 2);
    EXPECT_EQ(store.activeCategoryCount(), 0);
    EXPECT_EQ(store.note(0), "");
}

TEST(CfgStore, EqualNamesSortByIdAndFindingGivesTheFirstOfThem) {
    CfgStore store;
    store.resetToBuiltins();
    // addEntry returns the id the entry got, so an explicit id comes straight back.
    ASSERT_EQ(store.addEntry(kTagTable, named("TD", kCategoryAll, 7)), 7);
    ASSERT_EQ(store.addEntry(kTagTable, named("td", kCategoryAll, 3)), 3);
    ASSERT_EQ(store.addEntry(kTagTable, named("tr", kCategoryAll, 4)), 4);
    // Names compare without regard to case, so "TD" (id 7) and "td" (id 3) are equal. Equal names
    // are ordered by id, which puts 3 first with 7 at the next position, and the search returns
    // the first of them.
    const int first = store.findPositionByName(kTagTable, "Td");
    ASSERT_GE(first, 0);
    EXPECT_EQ(store.idAt(kTagTable, first), 3);
    EXPECT_EQ(store.idAt(kTagTable, first + 1), 7);
    EXPECT_EQ(store.findByName(kTagTable, "Td"), 3);
    EXPECT_EQ(store.findByName(kTagTable, "th"), -1);
    // Table index 9 is out of range, so the lookup gives -1 instead of failing.
    EXPECT_EQ(store.findByName(9, "td"), -1);
    expectConsistent(store);
}

TEST(CfgStore, NamesSortInTheUsersLocale) {
    // In French "\xE9" (é) sorts with "e", not after "z" as its code would put it.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    {
        CfgStore store;
        store.resetToBuiltins();
        // The names are "ez", the accented capital followed by "a", "Eb" and "f", added in an
        // order that is neither sorted nor code order.
        for (const char* name : {"ez",
                                 "\xC9"
                                 "a",
                                 "Eb", "f"})
            ASSERT_GE(store.addEntry(kEntityTable, named(name)), 0);
        const auto names = namesInOrder(store, kEntityTable);
        // The four user names are expected at the end of the table, after the four built-ins.
        const std::vector<QByteArray> user(names.end() - 4, names.end());
        // In the French order the accented "a" name sorts before "Eb" even though its first byte
        // is above 'z'.
        EXPECT_EQ(user, (std::vector<QByteArray>{"\xC9"
                                                 "a",
                                                 "Eb", "ez", "f"}));
        // Case is ignored for accented letters too: a lower-case accent with "A" finds the
        // capitalised entry.
        EXPECT_GE(store.findByName(kEntityTable,
                                   "\xE9"
                                   "A"),
                  0);
    }
    // The default locale is restored so that later tests do not sort in French.
    QLocale::setDefault(QLocale::system());
}

TEST(CfgStore, ATableWrittenInAnotherLocalesOrderIsStillSearched) {
    // Sorted as most locales sort; Czech puts "ch" after "h", so for a Czech user this order is
    // not sorted and a plain binary search would miss "checked".
    cfgtest::File f;
    // The file holds only the "(all)" category plus five attributes whose ids equal their
    // positions, 0 to 4.
    f.add(3, cfgtest::category(0, "(all)", 1));
    for (const char* name : {"checked", "cite", "class", "CLASS", "hidden"})
        f.add(1, cfgtest::v2(std::int32_t(f.tables[1].size()), name));
    // The locale is set before loading, so the store compares names the Czech way while it checks
    // and searches this table.
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    {
        CfgStore store;
        ASSERT_TRUE(store.loadBytes(f.bytes(), "other-order.cfg"));
        EXPECT_EQ(store.findByName(kAttributeTable, "CHECKED"), 0);
        EXPECT_EQ(store.findByName(kAttributeTable, "cite"), 1);
        // "Class" matches both "class" (id 2) and "CLASS" (id 3); the first of the equal names is
        // returned.
        EXPECT_EQ(store.findByName(kAttributeTable, "Class"), 2);
        EXPECT_EQ(store.findByName(kAttributeTable, "hidden"), 4);
        EXPECT_EQ(store.findByName(kAttributeTable, "href"), -1);
        // The file's order is kept, so it saves as it was.
        EXPECT_EQ(store.toBytes(CfgSaveOptions::keepingHeader(store.loadedHeaderWords())), f.bytes());
        // Entries added later are found as well.
        const int chars = store.addEntry(kAttributeTable, named("charset"));
        EXPECT_EQ(store.findByName(kAttributeTable, "charset"), chars);
        EXPECT_EQ(store.findByName(kAttributeTable, "checked"), 0);
        // deleteEntry takes an id; removing id 0 shifts positions, but the other entries keep
        // their ids.
        ASSERT_TRUE(store.deleteEntry(kAttributeTable, 0));
        EXPECT_EQ(store.findByName(kAttributeTable, "checked"), -1);
        // Ids stay fixed when entries move, so "hidden" is still found as id 4 after the deletion.
        EXPECT_EQ(store.findByName(kAttributeTable, "hidden"), 4);
    }
    QLocale::setDefault(QLocale::system());
}

TEST(CfgStore, FreedIdsAreReusedLowestFirst) {
    CfgStore store;
    store.resetToBuiltins();
    // The two built-in tags hold ids 0 and 1, so new tags get ids 2 to 6. All five share the name
    // "t", so duplicate names are allowed.
    for (int expected = 2; expected <= 6; ++expected)
        ASSERT_EQ(store.addEntry(kTagTable, named("t")), expected);
    ASSERT_TRUE(store.deleteEntry(kTagTable, 5));
    ASSERT_TRUE(store.deleteEntry(kTagTable, 3));
    EXPECT_FALSE(store.hasId(kTagTable, 5));
    // The lowest freed id comes back first: 3, then 5. Once none are free, the next id is 7, one
    // past the highest.
    EXPECT_EQ(store.addEntry(kTagTable, named("u")), 3);
    EXPECT_EQ(store.addEntry(kTagTable, named("v")), 5);
    EXPECT_EQ(store.addEntry(kTagTable, named("w")), 7);
    // An explicit id of 20 is accepted even though ids 8 to 19 are unused.
    EXPECT_EQ(store.addEntry(kTagTable, named("x", kCategoryAll, 20)), 20);
    // The next automatic id fills the gap at 8 instead of going past 20.
    EXPECT_EQ(store.addEntry(kTagTable, named("y")), 8);
    expectConsistent(store);
}

TEST(CfgStore, AddRefusesBadTemplatesAndChangesNothing) {
    CfgStore store;
    store.resetToBuiltins();
    EntryTemplate longest = named("");
    // A name of exactly kMaxTemplateNameLength characters is the longest one accepted.
    longest.name = QByteArray(kMaxTemplateNameLength, 'n');
    EXPECT_GE(store.addEntry(kTagTable, longest), 0);
    EntryTemplate tooLong = longest;
    // One character more than the longest accepted name.
    tooLong.name += 'n';
    EntryTemplate negativeCode = named("code");
    negativeCode.builtinCode = -2;
    struct Case {
        const char* what;
        int table;
        EntryTemplate from;
    } cases[] = {
        {"name too long", kTagTable, tooLong},
        {"empty name", kTagTable, named("")},
        {"id in use", kTagTable, named("x", kCategoryAll, 1)},
        {"id beyond the limit", kTagTable, named("x", kCategoryAll, kMaxEntries)},
        {"unknown category", kTagTable, named("x", 42)},
        {"category given to a category", kCategoryTable, named("x", kCategoryAll)},
        {"negative built-in code", kTagTable, negativeCode},
        {"no such table", kTableCount, named("x")},
    };
    // The reset drops the long entry added above, so the count can return to the two built-in tags
    // and the store reads as unchanged.
    store.resetToBuiltins();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(store.addEntry(c.table, c.from), -1);
    }
    // Refused adds leave both the table and the unchanged flag as they were.
    EXPECT_EQ(store.count(kTagTable), 2);
    EXPECT_TRUE(store.isUnchanged());
}

TEST(CfgStore, ATableHoldsAtMost999Entries) {
    CfgStore store;
    store.resetToBuiltins();
    // The table is filled from its 23 built-ins up to kMaxEntries, using numbers as distinct
    // names.
    for (int k = store.count(kValueTable); k < kMaxEntries; ++k)
        ASSERT_GE(store.addEntry(kValueTable, named(QByteArray::number(k).constData())), 0) << k;
    EXPECT_TRUE(store.isFull(kValueTable));
    // Once isFull holds, any further add is refused, and the count stays at kMaxEntries.
    EXPECT_EQ(store.addEntry(kValueTable, named("one more")), -1);
    EXPECT_EQ(store.count(kValueTable), kMaxEntries);
    expectConsistent(store);
}

TEST(CfgStore, DeletingRemovesTheReferencesOfEachTable) {
    CfgStore store;
    store.resetToBuiltins();
    const int table = store.addEntry(kTagTable, named("table"));
    const int td = store.addEntry(kTagTable, named("td"));
    const int align = store.addEntry(kAttributeTable, named("align"));
    const int left = store.addEntry(kValueTable, named("left"));
    const int amp = store.addEntry(kEntityTable, named("amp"));
    // Lists 0 and 1 of "td" hold tag ids: each gets "table" twice plus built-in tag 1. That way a
    // deletion can be checked to remove every occurrence while leaving other ids.
    for (int list : {0, 1}) {
        store.listAppend(kTagTable, td, list, table);
        store.listAppend(kTagTable, td, list, table);  // twice: every occurrence goes
        store.listAppend(kTagTable, td, list, 1);
    }
    // List 2 of a tag holds attribute ids, and list 0 of an attribute holds value ids. Value 6 is
    // the built-in "(string)".
    store.listAppend(kTagTable, td, 2, align);
    store.listAppend(kTagTable, table, 2, align);
    store.listAppend(kAttributeTable, align, 0, left);
    store.listAppend(kAttributeTable, align, 0, 6);

    // Deleting "table" strips both of its occurrences from each list, so only tag 1 is left in
    // lists 0 and 1.
    ASSERT_TRUE(store.deleteEntry(kTagTable, table));
    EXPECT_EQ(store.listCount(kTagTable, td, 0), 1);
    EXPECT_EQ(store.listCount(kTagTable, td, 1), 1);
    EXPECT_FALSE(store.listContains(kTagTable, td, 0, table));
    // Deleting the attribute also clears it from the list 2 of every tag that held it.
    ASSERT_TRUE(store.deleteEntry(kAttributeTable, align));
    EXPECT_EQ(store.listCount(kTagTable, td, 2), 0);
    const int align2 = store.addEntry(kAttributeTable, named("align"));
    store.listAppend(kAttributeTable, align2, 0, left);
    // Deleting a value removes it from the value lists of the attributes.
    ASSERT_TRUE(store.deleteEntry(kValueTable, left));
    EXPECT_EQ(store.listCount(kAttributeTable, align2, 0), 0);
    ASSERT_TRUE(store.deleteEntry(kEntityTable, amp));
    // A second delete of the same id finds nothing and returns false.
    EXPECT_FALSE(store.deleteEntry(kEntityTable, amp));
    // deleteEntryAt takes a position, and a position equal to the count is one past the end.
    EXPECT_FALSE(store.deleteEntryAt(kEntityTable, store.count(kEntityTable)));
    expectConsistent(store);
}

TEST(CfgStore, DeletingACategoryMovesItsEntriesAndDeactivatesIt) {
    CfgStore store;
    store.resetToBuiltins();
    // A category's own category must be -1; AddRefusesBadTemplatesAndChangesNothing shows that
    // kCategoryAll is refused here.
    const int html5 = store.addEntry(kCategoryTable, named("HTML5", -1));
    const int other = store.addEntry(kCategoryTable, named("Other", -1));
    ASSERT_TRUE(store.addActiveCategory(html5));
    ASSERT_TRUE(store.addActiveCategory(other));
    const int video = store.addEntry(kTagTable, named("video", html5));
    const int keep = store.addEntry(kTagTable, named("p", other));
    ASSERT_TRUE(store.setCategory(kValueTable, 6, html5));  // the built-in "(string)"
    // When the category is deleted, the user tag moves to "(undefined)" while the built-in value
    // goes back to kCategoryAll. Entries of other categories stay put, and the deleted category
    // leaves the active list.
    ASSERT_TRUE(store.deleteEntry(kCategoryTable, html5));
    EXPECT_EQ(store.category(kTagTable, video), kCategoryUndefined);
    EXPECT_EQ(store.category(kValueTable, 6), kCategoryAll);
    EXPECT_EQ(store.category(kTagTable, keep), other);
    EXPECT_FALSE(store.isCategoryActive(html5));
    EXPECT_EQ(store.activeCategoryCount(), 1);
    EXPECT_EQ(store.activeCategoryAt(0), other);
}

TEST(CfgStore, ActiveCategoriesTakeOnlyCategoriesOnce) {
    CfgStore store;
    store.resetToBuiltins();
    EXPECT_TRUE(store.addActiveCategory(kCategoryAll));
    // Adding an active category twice is refused. So is an id with no category behind it: after a
    // reset only categories 0 and 1 exist.
    EXPECT_FALSE(store.addActiveCategory(kCategoryAll));
    EXPECT_FALSE(store.addActiveCategory(7));
    EXPECT_TRUE(store.isCategoryActive(kCategoryAll));
    EXPECT_TRUE(store.removeActiveCategory(kCategoryAll));
    EXPECT_FALSE(store.removeActiveCategory(kCategoryAll));
    EXPECT_EQ(store.activeCategoryCount(), 0);
    // A position past the end of the active list reads as -1.
    EXPECT_EQ(store.activeCategoryAt(0), -1);
}

TEST(CfgStore, CleanWithNothingToRemoveReportsZeros) {
    CfgStore store;
    store.resetToBuiltins();
    const int p = store.addEntry(kTagTable, named("p"));
    const int align = store.addEntry(kAttributeTable, named("align"));
    const int left = store.addEntry(kValueTable, named("left"));
    store.listAppend(kTagTable, p, 2, align);
    store.listAppend(kAttributeTable, align, 0, left);
    store.addEntry(kEntityTable, named("amp"));
    // Counts of the first five tables are taken before the clean; the last table holds no entries
    // after a reset.
    const int before[kTableCount] = {store.count(0), store.count(1), store.count(2),
                                     store.count(3), store.count(4), 0};
    const CleanReport r = store.clean();
    EXPECT_FALSE(r.failed);
    // The report counts removals per kind; with every entry referenced or built in, all of the
    // counts are zero.
    EXPECT_EQ(r.tags + r.attributes + r.values + r.entities, 0);
    for (int t = 0; t < kEntityTable; ++t) EXPECT_EQ(store.count(t), before[t]);
}

TEST(CfgStore, CleanRemovesUndefinedEntriesThenUnusedAttributesAndValues) {
    CfgStore store;
    store.resetToBuiltins();
    // Clean first removes user entries in "(undefined)", such as this tag and the "old" attribute
    // and entity.
    const int gone = store.addEntry(kTagTable, named("gone", kCategoryUndefined));
    const int p = store.addEntry(kTagTable, named("p"));
    const int onlyOnGone = store.addEntry(kAttributeTable, named("onlyongone"));
    const int used = store.addEntry(kAttributeTable, named("class"));
    const int undefinedAttr = store.addEntry(kAttributeTable, named("old", kCategoryUndefined));
    const int onlyOnDropped = store.addEntry(kValueTable, named("v1"));
    const int usedValue = store.addEntry(kValueTable, named("v2"));
    store.addEntry(kEntityTable, named("oldentity", kCategoryUndefined));
    store.addEntry(kEntityTable, named("amp"));
    store.listAppend(kTagTable, gone, 2, onlyOnGone);
    store.listAppend(kTagTable, p, 2, used);
    store.listAppend(kTagTable, p, 2, undefinedAttr);
    // "v1" is listed only by an attribute that in turn is listed only by the undefined tag. Its
    // removal depends on clean working in order: tags, then attributes, then values.
    store.listAppend(kAttributeTable, onlyOnGone, 0, onlyOnDropped);
    store.listAppend(kAttributeTable, used, 0, usedValue);
    // A built-in entry in "(undefined)" stays.
    store.setCategory(kTagTable, 1, kCategoryUndefined);

    const CleanReport r = store.clean();
    EXPECT_FALSE(r.failed);
    // Only "gone" goes; the built-in tag 1 is counted out even though it sits in "(undefined)".
    EXPECT_EQ(r.tags, 1);
    EXPECT_EQ(r.attributes, 2);  // "old" (undefined), then "onlyongone" (its tag went)
    EXPECT_EQ(r.values, 1);      // "v1" (its attribute went); the 23 built-ins stay
    EXPECT_EQ(r.entities, 1);
    EXPECT_TRUE(store.hasId(kTagTable, 1));
    EXPECT_TRUE(store.hasId(kAttributeTable, used));
    EXPECT_TRUE(store.hasId(kValueTable, usedValue));
    // 23 built-ins plus "v2": built-in values stay even though no attribute lists them.
    EXPECT_EQ(store.count(kValueTable), 24);
    // The list 2 of "p" loses the removed "old" attribute and keeps "class".
    EXPECT_EQ(store.listCount(kTagTable, p, 2), 1);
    expectConsistent(store);
}

TEST(CfgStore, TheUnchangedFlagFollowsRealChanges) {
    QTemporaryDir dir;
    const QString path = dir.filePath("flags.cfg");
    CfgStore store;
    store.resetToBuiltins();
    const int id = store.addEntry(kAttributeTable, named("align"));
    // A successful save marks the store as loaded and clears the changed state.
    ASSERT_TRUE(store.saveFile(path));
    EXPECT_TRUE(store.isUnchanged());
    EXPECT_TRUE(store.isLoaded());

    // Same texts, failed primitives and reads leave it set.
    EXPECT_TRUE(store.setMessage(kAttributeTable, id, 1, ""));
    EXPECT_TRUE(store.setNote(0, ""));
    // Option index kOptionCount is out of range and id 77 does not exist, so both setters fail
    // without marking a change.
    EXPECT_FALSE(store.setOption(kAttributeTable, id, kOptionCount, 1));
    EXPECT_FALSE(store.setName(kAttributeTable, 77, "x"));
    // Reading option 9 gives -1 and pads the option list to ten items. Even that growth does not
    // count as a change.
    EXPECT_EQ(store.option(kAttributeTable, id, 9), -1);
    EXPECT_EQ(store.entry(kAttributeTable, id)->options.count(), 10);  // reading extended the list
    EXPECT_EQ(store.option(kAttributeTable, id, kOptionCount), -1);
    EXPECT_TRUE(store.isUnchanged());

    // Each call makes one real change. The delete comes last because every earlier call needs the
    // entry's id.
    const std::function<bool()> changes[] = {
        [&] { return store.setMessage(kAttributeTable, id, 1, "bad value"); },
        [&] { return store.setNote(0, "notes"); },
        [&] { return store.setOption(kAttributeTable, id, 0, 3); },
        [&] { return store.setName(kAttributeTable, id, "valign"); },
        [&] { return store.setCategory(kAttributeTable, id, kCategoryUndefined); },
        [&] { return store.setBuiltinCode(kAttributeTable, id, 0); },
        [&] { return store.listAppend(kAttributeTable, id, 0, 4); },
        [&] { return store.addActiveCategory(kCategoryAll); },
        [&] { return store.deleteEntry(kAttributeTable, id); },
    };
    // Saving before each call sets the flag again, so each change is shown to clear it on its own.
    for (std::size_t k = 0; k < std::size(changes); ++k) {
        ASSERT_TRUE(store.saveFile(path));
        ASSERT_TRUE(store.isUnchanged());
        EXPECT_TRUE(changes[k]()) << k;
        EXPECT_FALSE(store.isUnchanged()) << k;
    }
}

TEST(CfgStore, RenamingMovesTheEntryToItsPlace) {
    CfgStore store;
    store.resetToBuiltins();
    const int a = store.addEntry(kEntityTable, named("aacute"));
    store.addEntry(kEntityTable, named("eacute"));
    // Renaming re-sorts the entry: "uacute" now follows "eacute", which puts it at the last
    // position.
    ASSERT_TRUE(store.setName(kEntityTable, a, "uacute"));
    EXPECT_EQ(store.idAt(kEntityTable, store.count(kEntityTable) - 1), a);
    EXPECT_EQ(store.findByName(kEntityTable, "UACUTE"), a);
    EXPECT_EQ(store.findByName(kEntityTable, "aacute"), -1);
    // An empty name is refused, just as it is when adding an entry.
    EXPECT_FALSE(store.setName(kEntityTable, a, ""));
    expectConsistent(store);
}

TEST(CfgStore, ListsAndOptionsOfAnEntry) {
    CfgStore store;
    store.resetToBuiltins();
    const int tr = store.addEntry(kTagTable, named("tr"));
    // Inserting in order keeps the list ascending and keeps duplicates, so 5, 2, 9, 2 becomes 2,
    // 2, 5, 9.
    for (int v : {5, 2, 9, 2}) store.listInsertInOrder(kTagTable, tr, 0, v);
    EXPECT_EQ(store.entry(kTagTable, tr)->lists[0].values(), (std::vector<std::int32_t>{2, 2, 5, 9}));
    // listRemove takes out a single occurrence, which leaves one 2 behind.
    EXPECT_TRUE(store.listRemove(kTagTable, tr, 0, 2));
    EXPECT_EQ(store.entry(kTagTable, tr)->lists[0].values(), (std::vector<std::int32_t>{2, 5, 9}));
    EXPECT_FALSE(store.listRemove(kTagTable, tr, 0, 4));
    // Reading past the end of a list gives kUnset. A list number that is out of range gives a
    // count of -1, and appending to it is refused.
    EXPECT_EQ(store.listItem(kTagTable, tr, 0, 3), kUnset);
    EXPECT_EQ(store.listCount(kTagTable, tr, kListCount), -1);
    EXPECT_FALSE(store.listAppend(kTagTable, tr, -1, 1));

    // Setting option 3 pads options 0 to 2 with -1.
    ASSERT_TRUE(store.setOption(kTagTable, tr, 3, 1));
    EXPECT_EQ(store.entry(kTagTable, tr)->options.values(), (std::vector<std::int32_t>{-1, -1, -1, 1}));
    // Reading option 49 pads the list to 50 items and returns -1.
    EXPECT_EQ(store.option(kTagTable, tr, 49), -1);
    EXPECT_EQ(store.entry(kTagTable, tr)->options.count(), 50);
    EXPECT_FALSE(store.setOption(kTagTable, tr, -1, 1));
    // Message number 2 is refused, so only messages 0 and 1 can be set.
    EXPECT_FALSE(store.setMessage(kTagTable, tr, 2, "x"));
    // kMaxStringLength is the longest message accepted; one character more is refused.
    EXPECT_FALSE(store.setMessage(kTagTable, tr, 0, QByteArray(kMaxStringLength + 1, 'm')));
    EXPECT_TRUE(store.setMessage(kTagTable, tr, 0, QByteArray(kMaxStringLength, 'm')));
}
