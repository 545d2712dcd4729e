// The binary configuration file: what a load reads, what a save writes (byte for byte against
// files built independently from the layout), the upgrade, and files that must not load.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "cfg_testfiles.h"
#include "validator/core/cfgstore.h"

using namespace validator;
using cfgtest::File;

namespace {

// What a refused load leaves: every table empty, no active categories, an empty note 0, the
// placeholder path text and not loaded. Builtins set up before the load must be gone too.
void expectEmpty(const CfgStore& store) {
    for (int t = 0; t < kTableCount; ++t) EXPECT_EQ(store.count(t), 0) << "table " << t;
    EXPECT_EQ(store.activeCategoryCount(), 0);
    EXPECT_EQ(store.note(0), "");
    EXPECT_EQ(store.pathText(), "(no configuration file loaded)");
    EXPECT_FALSE(store.isLoaded());
}

// The same configuration as a file of format 2 whose entries are all version 2, as the upgrade
// writes it.
File upgraded(File f) {
    // Words 0 and 1 of the header are the loaded and unchanged flags a save writes, so an upgraded
    // save sets both to 1.
    f.format = 2;
    f.word0 = 1;
    f.word1 = 1;
    for (auto& table : f.tables)
        for (auto& e : table) e.version = 2;
    return f;
}

}  // namespace

// Ids and positions differ. Tag id 3 sits at position 0, id 0 is free and maps to -1, and
// findByName returns an id (BODY is 4), which is what entry() and message() take.
TEST(CfgFile, LoadReadsEveryField) {
    const File f = cfgtest::format2File();
    CfgStore store;
    ASSERT_TRUE(store.loadBytes(f.bytes(), "/tmp/x.cfg"));
    EXPECT_EQ(store.pathText(), "/tmp/x.cfg");
    EXPECT_TRUE(store.isLoaded());
    EXPECT_TRUE(store.isUnchanged());
    EXPECT_EQ(store.formatVersion(), 2);
    EXPECT_EQ(store.note(0), f.notes[0]);
    EXPECT_EQ(store.note(3), "carried");
    EXPECT_EQ(store.contents().activeCategories.values(), f.active);
    EXPECT_EQ(store.count(kTagTable), 3);
    EXPECT_EQ(store.positionOf(kTagTable, 3), 0);
    EXPECT_EQ(store.positionOf(kTagTable, 0), -1);  // a free id
    EXPECT_EQ(store.findByName(kTagTable, "BODY"), 4);
    const TagStore* a = store.entry(kTagTable, 3);
    ASSERT_NE(a, nullptr);
    // A version-2 entry carries seven options. The next test shows a version-1 entry keeping five.
    EXPECT_EQ(a->options.values(), (std::vector<std::int32_t>{0, -1, 1, 0, -1, -1, 7}));
    EXPECT_EQ(a->lists[2].values(), (std::vector<std::int32_t>{1, 0}));
    EXPECT_EQ(a->lists[4].values(), (std::vector<std::int32_t>{99}));
    EXPECT_EQ(a->category, 2);
    EXPECT_EQ(store.message(kTagTable, 3, 0), "{ENGLISH: old FRENCH: vieux}");
    EXPECT_EQ(store.message(kAttributeTable, 0, 1), "bad \"href\"");
    EXPECT_EQ(store.builtinCode(kValueTable, 0), 4);
    // These are the file's own two header words, kept so that a save with keepingHeader can
    // reproduce the file exactly.
    EXPECT_EQ(store.loadedHeaderWords(), (std::array<std::int32_t, 2>{0, 0}));
}

// A format-1 file carries no notes, so each of the kNoteCount notes reads empty, and its version-1
// entries keep only five options.
TEST(CfgFile, VersionOneEntriesKeepTheirFiveOptions) {
    CfgStore store;
    ASSERT_TRUE(store.loadBytes(cfgtest::format1File().bytes(), "f1.cfg"));
    EXPECT_EQ(store.formatVersion(), 1);
    for (int k = 0; k < kNoteCount; ++k) EXPECT_EQ(store.note(k), "");
    const TagStore* b = store.entry(kTagTable, store.findByName(kTagTable, "b"));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->recordVersion, 1);
    EXPECT_EQ(b->options.values(), (std::vector<std::int32_t>{0, 1, 0, 1, 0}));
    EXPECT_EQ(b->lists[2].values(), (std::vector<std::int32_t>{0}));
}

// Every kind of file, including the empty File{}, makes two round trips. toBytes with the loaded
// header words gives back the exact input, and saveFile gives the same bytes with both flag words
// set to 1, then adopts the new path.
TEST(CfgFile, SavingWritesTheFileBackByteForByte) {
    const std::pair<const char*, File> files[] = {
        {"format 2", cfgtest::format2File()},
        {"format 1", cfgtest::format1File()},
        {"format 1 with version-2 entries", cfgtest::mixedFile()},
        {"format 2 with version-1 entries", cfgtest::format2WithVersion1Entries()},
        {"empty", File{}},
    };
    QTemporaryDir dir;
    for (const auto& [what, file] : files) {
        SCOPED_TRACE(what);
        CfgStore store;
        ASSERT_TRUE(store.loadBytes(file.bytes(), "in.cfg"));
        EXPECT_EQ(store.toBytes(CfgSaveOptions::keepingHeader(store.loadedHeaderWords())), file.bytes());
        // A save of the store writes its own loaded and unchanged flags into the header.
        File flagged = file;
        flagged.word0 = 1;
        flagged.word1 = 1;
        const QString path = dir.filePath("out.cfg");
        ASSERT_TRUE(store.saveFile(path));
        EXPECT_EQ(cfgtest::readFile(path), flagged.bytes());
        EXPECT_EQ(store.pathText(), path);
    }
}

// A store built from builtins and then edited writes 0 for both flags: it was not loaded from a
// file, and it has changed.
TEST(CfgFile, TheHeaderHoldsTheFlagsAtTheMomentOfSaving) {
    CfgStore store;
    store.resetToBuiltins();
    store.setNote(0, "changed");
    const QByteArray bytes = store.toBytes();
    cfgtest::Bytes expectedStart;
    expectedStart.i32(2).i32(0).i32(0);  // format 2, not loaded, changed
    EXPECT_TRUE(bytes.startsWith(expectedStart.bytes()));
}

// Both the pure format-1 file and the mixed one upgrade to the same shape: format 2, flags 1 and
// 1, and version 2 for every entry. The store's in-memory records are upgraded too.
TEST(CfgFile, TheUpgradeWritesFormat2AndEveryEntryAsVersion2) {
    for (const File& f : {cfgtest::format1File(), cfgtest::mixedFile()}) {
        CfgStore store;
        ASSERT_TRUE(store.loadBytes(f.bytes(), "f1.cfg"));
        QTemporaryDir dir;
        ASSERT_TRUE(store.saveFile(dir.filePath("up.cfg"), CfgSaveOptions::upgrading()));
        EXPECT_EQ(cfgtest::readFile(dir.filePath("up.cfg")), upgraded(f).bytes());
        EXPECT_EQ(store.formatVersion(), 2);
        for (int p = 0; p < store.count(kTagTable); ++p)
            EXPECT_EQ(store.entryAt(kTagTable, p)->recordVersion, 2);
    }
}

TEST(CfgFile, WhatVersion1CannotCarryIsWrittenInVersion2) {
    // Without this, a message or a note added to an old configuration would vanish on saving.
    CfgStore store;
    ASSERT_TRUE(store.loadBytes(cfgtest::format1File().bytes(), "f1.cfg"));
    const int i = store.findByName(kTagTable, "i");
    ASSERT_TRUE(store.setMessage(kTagTable, i, 0, "italic"));
    // Option 7 lies beyond a version-1 entry's five options, so only "i" and "b" are written as
    // version 2 while the file stays format 1.
    ASSERT_TRUE(store.setOption(kTagTable, store.findByName(kTagTable, "b"), 7, 1));
    CfgStore reloaded;
    ASSERT_TRUE(reloaded.loadBytes(store.toBytes(), "again.cfg"));
    EXPECT_EQ(reloaded.formatVersion(), 1);
    EXPECT_EQ(reloaded.message(kTagTable, i, 0), "italic");
    EXPECT_EQ(reloaded.recordVersion(kTagTable, i), 2);
    EXPECT_EQ(reloaded.option(kTagTable, reloaded.findByName(kTagTable, "b"), 7), 1);
    EXPECT_EQ(reloaded.recordVersion(kAttributeTable, 0), 1);  // the others keep version 1

    // Format 1 has no notes, so a note forces the whole file up to format 2.
    ASSERT_TRUE(store.setNote(0, "notes"));
    ASSERT_TRUE(reloaded.loadBytes(store.toBytes(), "again.cfg"));
    EXPECT_EQ(reloaded.formatVersion(), 2);
    EXPECT_EQ(reloaded.note(0), "notes");
}

// With a message count of 5, two messages are still read, and the rest of the file stays in step,
// as the entity table after it still reads one entry.
TEST(CfgFile, AMessageCountAboveTwoReadsTwoMessages) {
    File f = cfgtest::format2File();
    f.tables[1][0].messageCount = 5;
    CfgStore store;
    ASSERT_TRUE(store.loadBytes(f.bytes(), "x.cfg"));
    EXPECT_EQ(store.message(kAttributeTable, 0, 1), "bad \"href\"");
    EXPECT_EQ(store.count(kEntityTable), 1);
}

// 100000 bytes is accepted for both a note and a name, while the corrupt cases show that 100001 is
// refused.
TEST(CfgFile, StringsUpTo100000BytesLoad) {
    File f = cfgtest::format2File();
    f.notes[1] = QByteArray(100000, 'n');
    f.tables[4][0].name = QByteArray(100000, 'e');
    CfgStore store;
    ASSERT_TRUE(store.loadBytes(f.bytes(), "long.cfg"));
    EXPECT_EQ(store.note(1).size(), 100000);
}

TEST(CfgFile, CorruptFilesLeaveTheStoreEmpty) {
    auto with = [](auto change) {
        File f = cfgtest::format2File();
        change(f);
        return f.bytes();
    };
    // A header that claims one active category and gives a raw list record after it.
    auto headerThen = [](const QByteArray& tail) {
        cfgtest::Bytes b;
        b.i32(1).i32(1).i32(1);
        for (int t = 0; t < kTableCount; ++t) b.i32(0);
        return b.raw(tail).bytes();
    };
    // Literals holding NUL bytes need their sizes given explicitly to replace. "\x01\0\0\0a" is
    // the length word 1 followed by the name "a". Offset 12 is the first word after the three
    // header words, and 1000 is one past the 999-entry limit.
    const std::pair<const char*, QByteArray> cases[] = {
        {"format 3", with([](File& f) { f.format = 3; })},
        {"format 0", with([](File& f) { f.format = 0; })},
        {"empty file", QByteArray()},
        {"name of 100001 bytes", with([](File& f) { f.tables[0][1].name = QByteArray(100001, 'x'); })},
        {"note of 100001 bytes", with([](File& f) { f.notes[4] = QByteArray(100001, 'x'); })},
        {"negative string length", with([](File& f) { f.tables[0][0].name = "a"; })
                                       .replace("\x01\0\0\0a", 5,
                                                "\xFF\xFF\xFF\xFF"
                                                "a",
                                                5)},
        {"record version 3", with([](File& f) { f.tables[2][0].version = 3; })},
        {"negative message count", with([](File& f) { f.tables[1][1].messageCount = -1; })},
        {"id map points past the table", with([](File& f) { f.idMaps[4].push_back(1); })},
        {"two ids on one position", with([](File& f) {
             // Both ids map to position 0, which the id-map check refuses.
             f.idMaps[4] = {0, 0};
         })},
        {"entry id not in the map", with([](File& f) { f.tables[4][0].id = 3; })},
        {"negative entry id", with([](File& f) { f.tables[4][0].id = -1; })},
        {"more entries than the limit", headerThen(cfgtest::Bytes().i32(1).i32(0).bytes())
                                            .replace(32, 4, cfgtest::Bytes().i32(1000).bytes())},
        {"negative entry count", headerThen(QByteArray()).replace(12, 4, cfgtest::Bytes().i32(-1).bytes())},
        {"negative list count", headerThen(cfgtest::Bytes().i32(1).i32(-1).bytes())},
        {"list longer than the file", headerThen(cfgtest::Bytes().i32(1).i32(0x3FFFFFFF).i32(0).bytes())},
        {"bad record marker", headerThen(cfgtest::Bytes().i32(2).i32(0).bytes())},
    };
    // Each store starts from the builtins, so expectEmpty proves that a refused load clears the
    // store rather than leaving its earlier contents in place.
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        CfgStore store;
        store.resetToBuiltins();
        QString reason;
        EXPECT_FALSE(store.loadBytes(bytes, "bad.cfg", &reason));
        EXPECT_FALSE(reason.isEmpty());
        expectEmpty(store);
    }
}

// Every proper prefix, from 0 bytes up to one byte short of the whole file, must be refused and
// leave no categories behind.
TEST(CfgFile, EveryTruncationOfAFileFailsToLoad) {
    const QByteArray whole = cfgtest::format2File().bytes();
    for (qsizetype n = 0; n < whole.size(); ++n) {
        CfgStore store;
        ASSERT_FALSE(store.loadBytes(whole.left(n), "cut.cfg")) << n;
        ASSERT_EQ(store.count(kCategoryTable), 0) << n;
    }
}

// loadFile reports a missing file as CannotOpen and bad content as Corrupt. /dev/zero is refused
// once it runs past the size limit, and that refusal also wipes the good file loaded just before.
TEST(CfgFile, LoadingAFileTellsMissingFromCorrupt) {
    QTemporaryDir dir;
    CfgStore store;
    EXPECT_EQ(store.loadFile(dir.filePath("missing.cfg")), CfgLoadStatus::CannotOpen);
    ASSERT_TRUE(cfgtest::writeFile(dir.filePath("three.cfg"), cfgtest::Bytes().i32(3).bytes()));
    EXPECT_EQ(store.loadFile(dir.filePath("three.cfg")), CfgLoadStatus::Corrupt);
    ASSERT_TRUE(cfgtest::writeFile(dir.filePath("good.cfg"), cfgtest::format1File().bytes()));
    EXPECT_EQ(store.loadFile(dir.filePath("good.cfg")), CfgLoadStatus::Loaded);
    EXPECT_EQ(store.pathText(), dir.filePath("good.cfg"));
    // A device that never ends is refused once past any configuration's size.
    EXPECT_EQ(store.loadFile("/dev/zero"), CfgLoadStatus::Corrupt);
    EXPECT_EQ(store.count(kCategoryTable), 0);
}

// Both failures, one onto a folder and one into a folder that does not exist, leave the flags and
// the placeholder path as they were, and the folder is still a folder.
TEST(CfgFile, AFailedSaveChangesNeitherTheFileNorTheStore) {
    QTemporaryDir dir;
    CfgStore store;
    store.resetToBuiltins();
    store.setNote(0, "unsaved");
    QString reason;
    EXPECT_FALSE(store.saveFile(dir.path(), {}, &reason));  // a folder cannot be replaced by a file
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_FALSE(store.saveFile(dir.filePath("no/such/folder/x.cfg")));
    EXPECT_FALSE(store.isUnchanged());
    EXPECT_FALSE(store.isLoaded());
    EXPECT_EQ(store.pathText(), "(no configuration file loaded)");
    EXPECT_TRUE(QFileInfo(dir.path()).isDir());
}
