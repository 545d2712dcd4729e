// The HTML Configuration editor driven through its real widgets, on configuration files written
// to a temporary folder and read back from disk.
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QtTest>
#include <memory>

#include "dialogs_testing.h"
#include "platform/registry.h"
#include "validator/core/cfgfile.h"
#include "validator/core/cfgtext.h"
#include "validator/dialogs/configeditor.h"
#include "validator/dialogs/dialogs.h"
#include "validator/dialogs/dialogsupport.h"

using namespace dialogtest;
using namespace validator;
using platform::BoxAnswer;
using validator::dialogs::ConfigurationEditor;

namespace {

// The ids the fixture's entries get (after the built-in entries of each table).
constexpr int kHtml32 = 2, kExtensions = 3;        // categories; HTML 3.2 is active
// Tag ids follow the order in which fillFixture adds A, BODY and P after the two built-in tags;
// the tests use id 0 as "(everywhere)" and id 1 as "(first tag)".
constexpr int kTagA = 2, kTagBody = 3, kTagP = 4;  // tags
// HREF and NAME get ids 1 and 2 because fillFixture adds them in that order; id 0 is the built-in
// "(ignore all)", which may still be given to a tag.
constexpr int kHref = 1, kName = 2;                // attributes; 0 is "(ignore all)"
// The tests treat value ids 4 and 6 as built-in; 6 is "(string)", a built-in value type that an
// attribute may allow.
constexpr int kTop = 23;                           // value; 0..22 are built-in
// The euro entity lies in the Extensions category, so deleting that category moves it to
// "(undefined)".
constexpr int kEuro = 4;                           // entity; 0..3 are built-in

// Builds the configuration that init saves to site.cfg. The order of the addEntry calls fixes the
// ids in the constants above, so reordering them would break every test that uses those constants.
// BODY's valid range (list 0) gets P and then A. Only HTML 3.2 is made active.
void fillFixture(CfgStore& store) {
    store.resetToBuiltins();
    addEntry(store, kCategoryTable, "HTML 3.2");
    addEntry(store, kCategoryTable, "Extensions");
    store.addActiveCategory(kHtml32);
    for (const char* tag : {"A", "BODY", "P"}) addEntry(store, kTagTable, tag, kHtml32);
    store.listAppend(kTagTable, kTagBody, 0, kTagP);
    store.listAppend(kTagTable, kTagBody, 0, kTagA);
    for (const char* attribute : {"HREF", "NAME"}) addEntry(store, kAttributeTable, attribute, kHtml32);
    // The five option values given to "top" are the same ones a value made in the editor starts
    // with (see newEntriesStartWithTheirSettings), so caseSensitive later toggles option 1 from 6
    // to 5.
    addEntry(store, kValueTable, "top", kHtml32, {1, 6, -1, -1, 0});
    addEntry(store, kEntityTable, "euro", kExtensions);
}

// A file that cannot be opened reads as an empty array, so checks such as contains("CHANGED") on
// it simply come out false.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reads a saved file into a fresh store, separate from the one the editor works on. A file that
// does not load stops the whole run through qFatal rather than failing one case.
std::unique_ptr<CfgStore> loadedFrom(const QString& path) {
    auto store = std::make_unique<CfgStore>();
    if (store->loadFile(path) != CfgLoadStatus::Loaded)
        qFatal("the saved configuration does not load");
    return store;
}

}  // namespace

// Each private slot is one QtTest case, with init and cleanup run around it. The tests press the
// editor's real buttons, find widgets by object name, and check the results in the store, in the
// message boxes recorded by BoxRecorder, or in the saved file.
class ConfigurationEditorTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void newNamesFollowTheRulesOfTheirTable_data();
    void newNamesFollowTheRulesOfTheirTable();
    void newEntriesStartWithTheirSettings();
    void aFullTableRefusesTheNextEntry();
    void operationsWithoutASelectionOrOnABuiltinAreRefused_data();
    void operationsWithoutASelectionOrOnABuiltinAreRefused();
    void deletingAsksFirstAndRemovesTheReferences();
    void tagRangesTakeEachTagOnce();
    void tagSettingsAreStoredAndBuiltinTagsRefused();
    void attributesAreGivenToTagsAndConfigured();
    void attributeValuesAreAllowedAndConfigured();
    void nextAndPreviousAttributeWrapAndSkipBuiltins();
    void anActivatedCategoryIsActiveWhenTheSavedFileIsLoaded();
    void cleanReportsItsCounts();
    void analyzeListsTheLooseEntries();
    void entitiesPageShowsTheBuiltinLists();
    void notesAreStoredWhenThePageIsLeft();
    void loadSaveAndSaveAs();
    void savingAFormatOneFileAsksAboutTheNewFormat();
    void theEditorRunsOnTheDefaultConfigurationAndSavesItAfterClosing();
    void closingWithAutosaveSavesAndUnsavedWorkIsNotLostSilently();
    void helpOpensThePageOfTheShownTab();
    void aLongListScrollsInABoxThatFitsTheScreen();

private:
    void openEditor();
    QWidget* page(int index);
    template <typename T>
    T* in(QWidget* parent, const char* name) {
        T* w = parent->findChild<T*>(QString::fromLatin1(name));
        if (!w)
            qFatal("no widget %s", name);
        return w;
    }
    static void select(QListWidget* list, int id);
    static void choose(QComboBox* combo, int id);
    // Clicks the named push button through in, so a wrong name also ends the run.
    void click(QWidget* parent, const char* button) { in<QPushButton>(parent, button)->click(); }

    std::unique_ptr<TestFolders> folders_;
    std::unique_ptr<BoxRecorder> boxes_;
    // The store the editor edits; init loads it from path_, so at the start it holds a path and
    // reports itself unchanged.
    std::unique_ptr<CfgStore> store_;
    std::unique_ptr<Options> options_;
    std::unique_ptr<ConfigurationEditor> editor_;
    QString path_;
};

// Gives each case a fresh temporary folder, box recorder, store and options. It saves the fixture
// to site.cfg and loads that file back, so store_ starts unchanged and tied to a file that Save
// writes to.
void ConfigurationEditorTest::init() {
    folders_ = std::make_unique<TestFolders>();
    boxes_ = std::make_unique<BoxRecorder>();
    store_ = std::make_unique<CfgStore>();
    options_ = std::make_unique<Options>();
    path_ = folders_->file("site.cfg");
    // Points the default configuration at the same site.cfg, so runConfigurationEditor loads it
    // and Save As can check that the default changes.
    options_->DefaultConfigurationFilenameV25 = QString(path_).toStdString();
    CfgStore fixture;
    fillFixture(fixture);
    // The fixture is written through a separate store, so store_ gets its contents only through
    // loadFile, as the editor would.
    QVERIFY(fixture.saveFile(path_));
    QCOMPARE(store_->loadFile(path_), CfgLoadStatus::Loaded);
}

// The editor is destroyed first, before the store and options it was built on. The folders go
// last, which removes the files the case wrote.
void ConfigurationEditorTest::cleanup() {
    editor_.reset();
    store_.reset();
    boxes_.reset();
    folders_.reset();
}

// The editor is shown because the close tests check isVisible; the store and options it gets are
// the ones the fixture owns.
void ConfigurationEditorTest::openEditor() {
    editor_ = std::make_unique<ConfigurationEditor>(*store_, *options_, QString());
    editor_->show();
}

// Switching the tab is part of the call: the notes test depends on leaving a page to store its
// text. Tab 0 holds tags, 1 attributes, 2 values, 3 categories, 4 entities and 5 notes.
QWidget* ConfigurationEditorTest::page(int index) {
    auto* tabs = in<QTabWidget>(editor_.get(), "tabs");
    tabs->setCurrentIndex(index);
    return tabs->widget(index);
}

// Matches on the entry id kept in Qt::UserRole, not on the row, so the tests do not depend on how
// the list is sorted. An id that is not in the list ends the run.
void ConfigurationEditorTest::select(QListWidget* list, int id) {
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->data(Qt::UserRole).toInt() == id) {
            list->setCurrentRow(row);
            return;
        }
    qFatal("no entry %d in the list", id);
}

// As a user's choice: the index changes and the combo box reports it activated.
void ConfigurationEditorTest::choose(QComboBox* combo, int id) {
    // findData searches Qt::UserRole by default, which is where the editor's combo boxes keep
    // entry ids.
    const int index = combo->findData(id);
    if (index < 0)
        qFatal("no entry %d in the combo box", id);
    combo->setCurrentIndex(index);
    // setCurrentIndex by itself does not emit activated, and the editor reacts to that signal, so
    // it is emitted by hand to make the change look like the user's.
    emit combo->activated(index);
}

// ----- new entries -----

void ConfigurationEditorTest::newNamesFollowTheRulesOfTheirTable_data() {
    QTest::addColumn<int>("table");
    QTest::addColumn<QString>("typed");
    // An empty stored value marks a row where the name must be refused, and refusal then holds the
    // text of the only box expected.
    QTest::addColumn<QByteArray>("stored");  // empty: refused
    QTest::addColumn<QString>("refusal");
    const QString spaces = "You may not use spaces for this entry.";
    const QString empty = "You must specify a string.";
    // Tag names in lower case are stored in upper case, while the next row shows that mixed case
    // is kept as typed.
    QTest::newRow("tag in lower case") << int(kTagTable) << "td" << QByteArray("TD") << "";
    QTest::newRow("tag in mixed case") << int(kTagTable) << "Td" << QByteArray("Td") << "";
    QTest::newRow("tag with a digit") << int(kTagTable) << "h1" << QByteArray("H1") << "";
    // The accented lower-case letter comes back as the upper-case letter's single Latin-1 byte,
    // the same encoding fromConfigBytes turns back into text for the list.
    QTest::newRow("tag with an accent") << int(kTagTable) << "é" << QByteArray("\xC9") << "";
    QTest::newRow("tag with a space") << int(kTagTable) << "a b" << QByteArray() << spaces;
    // A tab is refused with the same message as a space.
    QTest::newRow("tag with a tab") << int(kTagTable) << "a\tb" << QByteArray() << spaces;
    QTest::newRow("empty tag") << int(kTagTable) << "" << QByteArray() << empty;
    QTest::newRow("attribute in lower case")
        << int(kAttributeTable) << "bgcolor" << QByteArray("BGCOLOR") << "";
    // Values and entities keep the case they were typed in, unlike tags and attributes.
    QTest::newRow("value kept as typed") << int(kValueTable) << "center" << QByteArray("center") << "";
    QTest::newRow("value with a space") << int(kValueTable) << "left top" << QByteArray() << spaces;
    QTest::newRow("entity kept as typed") << int(kEntityTable) << "eacute" << QByteArray("eacute") << "";
    QTest::newRow("empty entity") << int(kEntityTable) << "" << QByteArray() << empty;
    // Category names are the only ones here that may contain a space.
    QTest::newRow("category with a space") << int(kCategoryTable) << "my own" << QByteArray("my own") << "";
    QTest::newRow("empty category") << int(kCategoryTable) << "" << QByteArray() << empty;
}

void ConfigurationEditorTest::newNamesFollowTheRulesOfTheirTable() {
    QFETCH(int, table);
    QFETCH(QString, typed);
    QFETCH(QByteArray, stored);
    QFETCH(QString, refusal);
    struct Controls {
        int page;
        const char* field;
        const char* button;
        const char* list;
    };
    // Each table's page index and widget names; the pages follow the same tab order that page()
    // uses.
    const std::map<int, Controls> controls = {
        {kTagTable, {0, "newTagName", "newTag", "tagList"}},
        {kAttributeTable, {1, "newAttributeName", "newAttribute", "attributeList"}},
        {kValueTable, {2, "newValueName", "newValue", "valueList"}},
        {kCategoryTable, {3, "newCategoryName", "newCategory", "categoryList"}},
        {kEntityTable, {4, "newEntityName", "newEntity", "entityList"}}};
    const Controls& c = controls.at(table);
    openEditor();
    QWidget* p = page(c.page);
    // The count before the click lets both branches check that exactly zero or exactly one entry
    // was added.
    const int before = store_->count(table);
    in<QLineEdit>(p, c.field)->setText(typed);
    click(p, c.button);

    // A refused name must leave the store untouched and marked unchanged, and must produce exactly
    // one box with the refusal text.
    if (stored.isEmpty()) {
        QCOMPARE(store_->count(table), before);
        QCOMPARE(boxes_->boxes.size(), std::size_t(1));
        QCOMPARE(boxes_->last()->text, refusal);
        QVERIFY(store_->isUnchanged());
        return;
    }
    // On success no box may appear; if one does, its caption is printed to help find it.
    QVERIFY2(boxes_->boxes.empty(), qPrintable(boxes_->captions().join(", ")));
    QCOMPARE(store_->count(table), before + 1);
    // Looks the entry up by its stored form, for example "TD" for the typed "td", which checks the
    // case rule as well.
    const int id = store_->findByName(table, stored);
    QVERIFY(id >= 0);
    QCOMPARE(store_->name(table, id), stored);
    QVERIFY(!store_->isUnchanged());
    // The new entry is shown, selected, in the list's form.
    auto* list = in<QListWidget>(p, c.list);
    // The list shows a name followed by its id padded to three digits, for example "TD (005)" for
    // id 5.
    QCOMPARE(list->currentItem()->text(), QStringLiteral("%1 (%2)")
                                              .arg(typed.isEmpty() ? "" : dialogs::fromConfigBytes(stored))
                                              .arg(id, 3, 10, QChar('0')));
    // The name field is cleared after a successful add.
    QVERIFY(in<QLineEdit>(p, c.field)->text().isEmpty());
}

// Makes one entry called "fresh" in each table through the UI and checks the five option values
// and the category each new entry starts with.
void ConfigurationEditorTest::newEntriesStartWithTheirSettings() {
    openEditor();
    const struct {
        int page;
        const char* field;
        const char* button;
        int table;
    } steps[] = {{0, "newTagName", "newTag", kTagTable},
                 {1, "newAttributeName", "newAttribute", kAttributeTable},
                 {2, "newValueName", "newValue", kValueTable},
                 {3, "newCategoryName", "newCategory", kCategoryTable},
                 {4, "newEntityName", "newEntity", kEntityTable}};
    for (const auto& s : steps) {
        QWidget* p = page(s.page);
        in<QLineEdit>(p, s.field)->setText("fresh");
        click(p, s.button);
    }
    QVERIFY(boxes_->boxes.empty());
    const auto optionsOf = [&](int table) {
        // Values and entities keep "fresh" in lower case, yet the lookup by "FRESH" finds them, so
        // this test relies on findPositionByName matching without regard to case.
        const TagStore* e = store_->entryAt(table, store_->findPositionByName(table, "FRESH"));
        std::vector<int> o;
        for (int n = 0; n < 5; ++n) o.push_back(e->peekOption(n));
        return std::make_pair(e, o);
    };
    const auto [tag, tagOptions] = optionsOf(kTagTable);
    QCOMPARE(tagOptions, (std::vector<int>{0, 0, 0, 0, 0}));
    QCOMPARE(tag->category, kCategoryUndefined);
    QCOMPARE(tag->builtinCode, 0);
    const auto [attribute, attributeOptions] = optionsOf(kAttributeTable);
    // A new attribute starts with option 0 at 4; attributesAreGivenToTagsAndConfigured toggles
    // that between 3 and 4.
    QCOMPARE(attributeOptions, (std::vector<int>{4, -1, -1, -1, 0}));
    QCOMPARE(attribute->category, kCategoryUndefined);
    const auto [value, valueOptions] = optionsOf(kValueTable);
    QCOMPARE(valueOptions, (std::vector<int>{1, 6, -1, -1, 0}));
    QCOMPARE(value->name.bytes(), std::string("fresh"));
    const auto [entity, entityOptions] = optionsOf(kEntityTable);
    QCOMPARE(entityOptions, (std::vector<int>{-1, -1, -1, -1, 0}));
    QCOMPARE(entity->category, kCategoryUndefined);
    const auto [category, categoryOptions] = optionsOf(kCategoryTable);
    // A new category gets category -1, the same as the built-in "(all)" in the format-one sample,
    // and all five of its options at -1.
    QCOMPARE(category->category, -1);
    QCOMPARE(categoryOptions, (std::vector<int>{-1, -1, -1, -1, -1}));
}

// Fills the tag table by direct store calls until it is full, naming each entry after the current
// count ("T5", "T6", ...) so that every name is unique.
void ConfigurationEditorTest::aFullTableRefusesTheNextEntry() {
    while (!store_->isFull(kTagTable))
        addEntry(*store_, kTagTable, QByteArray("T") + QByteArray::number(store_->count(kTagTable)));
    openEditor();
    QWidget* p = page(0);
    // A name with a space is refused for the space even when the table is full, so the name check
    // comes before the limit check.
    in<QLineEdit>(p, "newTagName")->setText("one more");
    click(p, "newTag");
    QCOMPARE(boxes_->last()->text, QString("You may not use spaces for this entry."));
    in<QLineEdit>(p, "newTagName")->setText("more");
    click(p, "newTag");
    QCOMPARE(boxes_->last()->caption, QString("Verimot: Limit Reached"));
    // The limit is 999 entries; the refused add leaves both the store and the list at that count.
    QCOMPARE(boxes_->last()->text, QString("There is a limit of 999 entries."));
    QCOMPARE(store_->count(kTagTable), 999);
    QCOMPARE(in<QListWidget>(p, "tagList")->count(), 999);
}

// ----- refusals -----

void ConfigurationEditorTest::operationsWithoutASelectionOrOnABuiltinAreRefused_data() {
    QTest::addColumn<int>("pageIndex");
    // When this is empty, nothing is selected before the button is pressed.
    QTest::addColumn<QString>("list");  // the list to select in first, or empty
    // The entry id to select, found through Qt::UserRole; -1 is unused because no list is named.
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("text");
    const QString mustSelect = "Verimot: Must Select Entry";
    const QString cannot = "Verimot: Cannot Perform Operation";
    QTest::newRow("delete tag, none") << 0 << "" << -1 << "deleteTag" << mustSelect
                                      << "You must first select an entry from the Tag Names List Box.";
    QTest::newRow("delete tag, built-in") << 0 << "tagList" << 0 << "deleteTag" << cannot
                                          << "You cannot perform this operation with a built-in entry.";
    QTest::newRow("range add, no tag chosen")
        << 0 << "" << -1 << "addToRange" << mustSelect
        << "You must first select an entry from the Tag Names List Box.";
    QTest::newRow("range remove, none") << 0 << "" << -1 << "removeFromRange" << mustSelect
                                        << "You must first select an entry from the Tag Range List Box.";
    QTest::newRow("delete attribute, none")
        << 1 << "" << -1 << "deleteAttribute"
        << "Verimot: Select Attribute"
        << "You must first select an attribute (this is not an attribute value).";
    QTest::newRow("delete attribute, built-in")
        << 1 << "attributeList" << 0 << "deleteAttribute" << cannot
        << "You cannot perform this operation with a built-in attribute.";
    // Giving and editing an attribute with nothing chosen use the "Select Attribute" caption, not
    // the general "Must Select Entry" one.
    QTest::newRow("give attribute, none")
        << 1 << "" << -1 << "addToTag"
        << "Verimot: Select Attribute"
        << "You must first select an attribute (this is not an attribute value).";
    QTest::newRow("take attribute, none")
        << 1 << "" << -1 << "removeFromTag" << mustSelect
        << "You must first select an entry from the Tag Attributes List Box.";
    QTest::newRow("edit values, none")
        << 1 << "" << -1 << "editAttributeValues"
        << "Verimot: Select Attribute"
        << "You must first select an attribute (this is not an attribute value).";
    QTest::newRow("edit values, built-in") << 1 << "attributeList" << 0 << "editAttributeValues" << cannot
                                           << "You cannot perform this operation with a built-in attribute.";
    QTest::newRow("delete value, none") << 2 << "" << -1 << "deleteValue"
                                        << "Verimot: Select Attribute Value"
                                        << "You must first select an attribute value.";
    // Value id 4 lies in the built-in range 0..22.
    QTest::newRow("delete value, built-in")
        << 2 << "valueList" << 4 << "deleteValue" << cannot
        << "You cannot perform this operation with a built-in attribute value.";
    QTest::newRow("allow value, none") << 2 << "" << -1 << "addToAttribute"
                                       << "Verimot: Select Attribute Value"
                                       << "You must first select an attribute value.";
    QTest::newRow("disallow value, none")
        << 2 << "" << -1 << "removeFromAttribute" << mustSelect
        << "You must first select an entry from the Attribute's Attribute Values List Box.";
    QTest::newRow("delete category, none") << 3 << "" << -1 << "deleteCategory" << mustSelect
                                           << "You must first select an entry from the Categories List Box.";
    // Category id 1 is built-in, since user categories start at id 2 (HTML 3.2).
    QTest::newRow("delete category, built-in") << 3 << "categoryList" << 1 << "deleteCategory" << cannot
                                               << "You cannot perform this operation with a built-in entry.";
    QTest::newRow("activate, none") << 3 << "" << -1 << "activate" << mustSelect
                                    << "You must first select an entry from the Categories List Box.";
    QTest::newRow("deactivate, none")
        << 3 << "" << -1 << "deactivate" << mustSelect
        << "You must first select an entry from the Active Categories List Box.";
    QTest::newRow("delete entity, none") << 4 << "" << -1 << "deleteEntity"
                                         << "Verimot: Select Character Entity"
                                         << "You must first select a character entity.";
    QTest::newRow("delete entity, built-in")
        << 4 << "entityList" << 2 << "deleteEntity" << cannot
        << "You cannot perform this operation with a built-in character entity.";
}

// Presses one button, with or without a selection, and requires exactly one box with the given
// caption and text, and a store whose bytes and unchanged flag are the same as before.
void ConfigurationEditorTest::operationsWithoutASelectionOrOnABuiltinAreRefused() {
    QFETCH(int, pageIndex);
    QFETCH(QString, list);
    QFETCH(int, selected);
    QFETCH(QString, button);
    QFETCH(QString, caption);
    QFETCH(QString, text);
    openEditor();
    QWidget* p = page(pageIndex);
    if (!list.isEmpty())
        select(in<QListWidget>(p, qPrintable(list)), selected);
    // Comparing the serialized bytes catches any change, even one that leaves the unchanged flag
    // set.
    const QByteArray before = store_->toBytes();
    in<QPushButton>(p, qPrintable(button))->click();
    QCOMPARE(boxes_->captions(), QStringList{caption});
    QCOMPARE(boxes_->last()->text, text);
    QCOMPARE(store_->toBytes(), before);
    QVERIFY(store_->isUnchanged());
}

// Deletion asks first: the queued No keeps A and leaves the store unchanged, and Yes removes A
// together with its place in BODY's valid range.
void ConfigurationEditorTest::deletingAsksFirstAndRemovesTheReferences() {
    openEditor();
    QWidget* p = page(0);
    select(in<QListWidget>(p, "tagList"), kTagA);
    // Answers are queued before the click because the box is modal and the recorder answers it
    // when it opens.
    boxes_->answer(BoxAnswer::No);
    click(p, "deleteTag");
    QCOMPARE(boxes_->last()->caption, QString("Verimot: Delete Tag Name?"));
    QCOMPARE(boxes_->last()->text,
             QString("Are you sure you want to delete the tag name \"A\"? The tag name and all "
                     "its settings will no longer exist if deleted."));
    QVERIFY(store_->hasId(kTagTable, kTagA));
    QVERIFY(store_->isUnchanged());

    boxes_->answer(BoxAnswer::Yes);
    click(p, "deleteTag");
    QVERIFY(!store_->hasId(kTagTable, kTagA));
    QVERIFY(!store_->listContains(kTagTable, kTagBody, 0, kTagA));
    // "A (002)" is the text the list showed for A, id padded to three digits; it must be gone.
    QCOMPARE(in<QListWidget>(p, "tagList")->findItems("A (002)", Qt::MatchExactly).size(), 0);

    // A deleted category takes its entries to "(undefined)".
    QWidget* categories = page(3);
    // Extensions is the category that holds the euro entity in the fixture.
    select(in<QListWidget>(categories, "categoryList"), kExtensions);
    boxes_->answer(BoxAnswer::Yes);
    click(categories, "deleteCategory");
    QCOMPARE(boxes_->last()->caption, QString("Verimot: Delete Tag Category?"));
    QCOMPARE(store_->category(kEntityTable, kEuro), kCategoryUndefined);
}

// ----- tag names -----

void ConfigurationEditorTest::tagRangesTakeEachTagOnce() {
    openEditor();
    QWidget* p = page(0);
    auto* tags = in<QListWidget>(p, "tagList");
    auto* range = in<QListWidget>(p, "tagRange");
    choose(in<QComboBox>(p, "configuredTag"), kTagP);
    // P starts with no valid range; only BODY has one in the fixture.
    QCOMPARE(range->count(), 0);

    select(tags, kTagA);
    click(p, "addToRange");
    QVERIFY(store_->listContains(kTagTable, kTagP, 0, kTagA));
    QCOMPARE(range->item(0)->text(), QString("A (002)"));

    // A is still selected, so the same tag is added twice and the second add is refused.
    click(p, "addToRange");
    QCOMPARE(boxes_->last()->caption, QString("Verimot: Tag Name Already Specifies Valid Range"));
    in<QRadioButton>(p, "rangeInvalid")->click();
    QCOMPARE(range->count(), 0);
    // A is already in P's valid range, so adding it to the invalid one is refused with the same
    // caption, and list 1 stays empty.
    click(p, "addToRange");
    QCOMPARE(boxes_->last()->caption, QString("Verimot: Tag Name Already Specifies Valid Range"));
    QCOMPARE(store_->listCount(kTagTable, kTagP, 1), 0);

    // A built-in tag may stand in a range; the invalid range refuses what is already there.
    select(tags, 1);  // "(first tag)"
    click(p, "addToRange");
    QCOMPARE(store_->listCount(kTagTable, kTagP, 1), 1);
    in<QRadioButton>(p, "rangeValid")->click();
    click(p, "addToRange");
    QCOMPARE(boxes_->last()->caption, QString("Verimot: Tag Name Already Specifies Invalid Range"));
    QCOMPARE(
        boxes_->last()->text,
        QString("That tag name is already spacified for the invalid range of the tag being configured."));
    // One box each for the duplicate, the A-in-invalid and the first-tag-in-valid refusals, and
    // nothing else.
    QCOMPARE(boxes_->boxes.size(), std::size_t(3));

    // The range box shows the valid range again after rangeValid was clicked, so this removes A
    // from list 0.
    select(range, kTagA);
    click(p, "removeFromRange");
    QVERIFY(!store_->listContains(kTagTable, kTagP, 0, kTagA));
    QCOMPARE(range->count(), 0);

    // A built-in tag being configured is refused.
    choose(in<QComboBox>(p, "configuredTag"), 0);
    select(tags, kTagA);
    click(p, "addToRange");
    QCOMPARE(boxes_->last()->caption, QString("Verimot: Cannot Perform Operation"));
    QCOMPARE(store_->listCount(kTagTable, 0, 0), 0);
}

// Each control of the tag page writes to the configured tag's entry at once: closingOptional sets
// option 0 to 1, the two checkboxes set options 2 and 3 to 1, and option 1 stays kUnset. For a
// built-in tag, each refused click puts the control back and shows one box.
void ConfigurationEditorTest::tagSettingsAreStoredAndBuiltinTagsRefused() {
    openEditor();
    QWidget* p = page(0);
    choose(in<QComboBox>(p, "configuredTag"), kTagBody);
    in<QRadioButton>(p, "closingOptional")->click();
    in<QCheckBox>(p, "tagOption3")->click();
    in<QCheckBox>(p, "tagOption2")->click();
    // Line breaks typed in the message box are stored as CR LF, as the next checks show.
    in<QPlainTextEdit>(p, "tagMessage")->setPlainText("Line one\nLine two");
    choose(in<QComboBox>(p, "tagCategory"), kExtensions);
    QVERIFY(boxes_->boxes.empty());
    QCOMPARE(store_->entry(kTagTable, kTagBody)->peekOption(0), 1);
    QCOMPARE(store_->entry(kTagTable, kTagBody)->peekOption(1), kUnset);
    QCOMPARE(store_->entry(kTagTable, kTagBody)->peekOption(2), 1);
    QCOMPARE(store_->entry(kTagTable, kTagBody)->peekOption(3), 1);
    QCOMPARE(store_->message(kTagTable, kTagBody, 0), QByteArray("Line one\r\nLine two"));
    QCOMPARE(store_->category(kTagTable, kTagBody), kExtensions);

    // The settings shown follow the tag being configured.
    choose(in<QComboBox>(p, "configuredTag"), kTagA);
    QVERIFY(!in<QRadioButton>(p, "closingOptional")->isChecked());
    QVERIFY(in<QPlainTextEdit>(p, "tagMessage")->toPlainText().isEmpty());

    choose(in<QComboBox>(p, "configuredTag"), 0);  // "(everywhere)"
    in<QRadioButton>(p, "closingNone")->click();
    QCOMPARE(boxes_->last()->text,
             QString("You cannot perform this operation with a built-in tag name. You must "
                     "change the tag name being configured to a user defined tag name."));
    QVERIFY(!in<QRadioButton>(p, "closingNone")->isChecked());
    // The checkbox is also refused and unchecked again; it accounts for the second of the two
    // boxes counted below.
    in<QCheckBox>(p, "tagOption1")->click();
    QVERIFY(!in<QCheckBox>(p, "tagOption1")->isChecked());
    QCOMPARE(store_->entry(kTagTable, 0)->peekOption(0), kUnset);
    QCOMPARE(store_->entry(kTagTable, 0)->peekOption(1), kUnset);
    QVERIFY(in<QPlainTextEdit>(p, "tagMessage")->isReadOnly());
    QCOMPARE(boxes_->boxes.size(), std::size_t(2));
}

// ----- attributes and values -----

void ConfigurationEditorTest::attributesAreGivenToTagsAndConfigured() {
    openEditor();
    QWidget* p = page(1);
    choose(in<QComboBox>(p, "configuredTag"), kTagA);
    auto* attributes = in<QListWidget>(p, "attributeList");
    select(attributes, kHref);
    click(p, "addToTag");
    select(attributes, 0);  // "(ignore all)" may be given to a tag
    click(p, "addToTag");
    QCOMPARE(store_->listCount(kTagTable, kTagA, 2), 2);
    // "(ignore all)" is still selected, so this repeat is the only refused click and produces the
    // only box.
    click(p, "addToTag");
    QCOMPARE(boxes_->captions(), QStringList{"Verimot: Attribute Already In Tag Attributes List"});
    QCOMPARE(boxes_->last()->text, QString("That attribute has already been added."));

    select(attributes, kHref);
    auto* required = in<QCheckBox>(p, "attributeOption0");
    // The "required" checkbox toggles option 0 between 3 and 4, 4 being the value a new attribute
    // starts with.
    required->click();
    QCOMPARE(store_->entry(kAttributeTable, kHref)->peekOption(0), 3);
    required->click();
    QCOMPARE(store_->entry(kAttributeTable, kHref)->peekOption(0), 4);
    in<QCheckBox>(p, "attributeOption3")->click();
    QCOMPARE(store_->entry(kAttributeTable, kHref)->peekOption(3), 1);
    // The message shown when a value is invalid goes to message slot 1, and slot 0 stays empty.
    in<QPlainTextEdit>(p, "attributeMessageWhenInvalid")->setPlainText("Use a full address.");
    QCOMPARE(store_->message(kAttributeTable, kHref, 1), QByteArray("Use a full address."));
    QCOMPARE(store_->message(kAttributeTable, kHref, 0), QByteArray());

    auto* tagAttributes = in<QListWidget>(p, "tagAttributes");
    select(tagAttributes, kHref);
    click(p, "removeFromTag");
    QVERIFY(!store_->listContains(kTagTable, kTagA, 2, kHref));
    // Only "(ignore all)" is left in A's attribute list.
    QCOMPARE(tagAttributes->count(), 1);

    select(attributes, kName);
    // Editing values moves to tab 2 with the selected attribute configured, shown as "NAME (002)".
    click(p, "editAttributeValues");
    QCOMPARE(in<QTabWidget>(editor_.get(), "tabs")->currentIndex(), 2);
    QCOMPARE(in<QComboBox>(page(2), "configuredAttribute")->currentText(), QString("NAME (002)"));
}

// Lets HREF allow "top" and the built-in "(string)" (list 0 of the attribute), then sets top's
// quotation option, case sensitivity and category. A built-in value, or a built-in attribute being
// configured, is refused.
void ConfigurationEditorTest::attributeValuesAreAllowedAndConfigured() {
    openEditor();
    QWidget* p = page(2);
    choose(in<QComboBox>(p, "configuredAttribute"), kHref);
    auto* values = in<QListWidget>(p, "valueList");
    select(values, kTop);
    click(p, "addToAttribute");
    select(values, 6);  // "(string)", a built-in value type
    click(p, "addToAttribute");
    QCOMPARE(store_->listCount(kAttributeTable, kHref, 0), 2);
    click(p, "addToAttribute");
    QCOMPARE(boxes_->captions(), QStringList{"Verimot: Attribute Value Already In Value List"});

    select(values, kTop);
    // The quotation radio buttons store their number in option 0, here 8.
    in<QRadioButton>(p, "quotation8")->click();
    QCOMPARE(store_->entry(kValueTable, kTop)->peekOption(0), 8);
    in<QCheckBox>(p, "caseSensitive")->click();
    // Clicking caseSensitive turns option 1 from the fixture's 6 into 5.
    QCOMPARE(store_->entry(kValueTable, kTop)->peekOption(1), 5);
    choose(in<QComboBox>(p, "valueCategory"), kExtensions);
    QCOMPARE(store_->category(kValueTable, kTop), kExtensions);

    // The built-in "(string)" shows quotation 0; trying to change it is refused, and both the
    // store and the radio button keep 0.
    select(values, 6);
    QVERIFY(in<QRadioButton>(p, "quotation0")->isChecked());
    in<QRadioButton>(p, "quotation2")->click();
    QCOMPARE(boxes_->last()->text,
             QString("You cannot perform this operation with a built-in attribute value."));
    QCOMPARE(store_->entry(kValueTable, 6)->peekOption(0), 0);
    QVERIFY(in<QRadioButton>(p, "quotation0")->isChecked());

    auto* allowed = in<QListWidget>(p, "attributeValues");
    select(allowed, kTop);
    click(p, "removeFromAttribute");
    QCOMPARE(store_->listCount(kAttributeTable, kHref, 0), 1);

    // The attribute being configured must be one of the user's.
    choose(in<QComboBox>(p, "configuredAttribute"), 0);
    // top was just removed from HREF, so the add reaches the check on the configured attribute,
    // which is the built-in id 0.
    select(values, kTop);
    click(p, "addToAttribute");
    QCOMPARE(boxes_->last()->text, QString("You cannot perform this operation with a built-in attribute."));
}

// Collects the user attributes in store order, skipping every entry with a builtinCode, and
// expects four: HREF, NAME, ALIGN and WIDTH. Starting at the last one, five Next clicks must visit
// the four in order and wrap to the first; Previous then wraps back to the last.
void ConfigurationEditorTest::nextAndPreviousAttributeWrapAndSkipBuiltins() {
    // The built-in "(ignore all)" sorts among the user's attributes: the walk must step over it.
    addEntry(*store_, kAttributeTable, "ALIGN", kHtml32);
    addEntry(*store_, kAttributeTable, "WIDTH", kHtml32);
    openEditor();
    QWidget* p = page(2);
    auto* configured = in<QComboBox>(p, "configuredAttribute");
    QStringList order;
    for (int position = 0; position < store_->count(kAttributeTable); ++position)
        if (store_->entryAt(kAttributeTable, position)->builtinCode == 0)
            order << dialogs::fromConfigBytes(toQBytes(store_->entryAt(kAttributeTable, position)->name.view()));
    QCOMPARE(order.size(), 4);

    // Starts at the last user attribute so that the first Next click already has to wrap.
    choose(configured, store_->findByName(kAttributeTable, order.last().toLatin1()));
    QStringList walked;
    for (int step = 0; step < 5; ++step) {
        click(p, "nextAttribute");
        // The combo box text is "NAME (id)"; only the part before the first space is compared.
        walked << configured->currentText().section(' ', 0, 0);
    }
    QCOMPARE(walked, (QStringList{order[0], order[1], order[2], order[3], order[0]}));
    click(p, "previousAttribute");
    QCOMPARE(configured->currentText().section(' ', 0, 0), order[3]);
    // The id behind the shown text must be the entry's own id, not just a matching name.
    QCOMPARE(configured->currentData().toInt(), store_->findByName(kAttributeTable, order[3].toLatin1()));
}

// ----- categories, clean, analyze -----

void ConfigurationEditorTest::anActivatedCategoryIsActiveWhenTheSavedFileIsLoaded() {
    openEditor();
    QWidget* p = page(3);
    auto* active = in<QListWidget>(p, "activeCategories");
    QCOMPARE(active->count(), 1);
    select(in<QListWidget>(p, "categoryList"), kExtensions);
    click(p, "activate");
    QCOMPARE(active->count(), 2);
    click(p, "activate");
    QCOMPARE(boxes_->captions(), QStringList{"Verimot: Category is Already Active"});
    QCOMPARE(boxes_->last()->text,
             QString("The category Extensions is already in the Active Categories Listbox."));

    // Save writes to path_, the file store_ was loaded from, so loadedFrom(path_) sees the
    // activation.
    click(editor_.get(), "saveButton");
    QCOMPARE(boxes_->last()->text, QString("The HTML Configuration has been successfully saved."));
    QVERIFY(loadedFrom(path_)->isCategoryActive(kExtensions));

    select(active, kHtml32);
    click(p, "deactivate");
    // This change is not saved; only the store and the list are checked.
    QVERIFY(!store_->isCategoryActive(kHtml32));
    QCOMPARE(active->count(), 1);
}

// Clean deletes user tags and entities in "(undefined)", attributes that no tag lists and values
// that no attribute lists, and reports each count. Tag count 7 is 2 built-ins, A, BODY, P, OLD1
// and OLD2.
void ConfigurationEditorTest::cleanReportsItsCounts() {
    // Two user tags and an entity in "(undefined)", an attribute no tag lists and a value no
    // attribute lists; HREF is used by A and "top" by HREF, so they stay.
    addEntry(*store_, kTagTable, "OLD1", kCategoryUndefined);
    addEntry(*store_, kTagTable, "OLD2", kCategoryUndefined);
    addEntry(*store_, kEntityTable, "gone", kCategoryUndefined);
    store_->listAppend(kTagTable, kTagA, 2, kHref);
    store_->listAppend(kAttributeTable, kHref, 0, kTop);
    addEntry(*store_, kValueTable, "stray", kHtml32);
    openEditor();
    QWidget* p = page(3);

    // Declining the question leaves all seven tags.
    boxes_->answer(BoxAnswer::No);
    click(p, "clean");
    QCOMPARE(boxes_->captions(), QStringList{"Verimot: Clean Configuration?"});
    QCOMPARE(store_->count(kTagTable), 7);

    boxes_->answer(BoxAnswer::Yes);
    click(p, "clean");
    QCOMPARE(boxes_->last()->caption, QString("Verimot: Cleaning Results"));
    // NAME is listed by no tag: it goes with the unused value.
    QCOMPARE(boxes_->last()->text, QString("2 tag names deleted, 1 attributes deleted, 1 attribute values "
                                           "deleted, and 1 entities deleted."));
    // 7 - 2 = 5: A, BODY and P stay because their category is HTML 3.2.
    QCOMPARE(store_->count(kTagTable), 5);
    QVERIFY(store_->hasId(kAttributeTable, kHref));
    QVERIFY(store_->hasId(kValueTable, kTop));
}

// Each page's Analyze shows one scrolling box per check; a box lists the user entries that fail
// the check, or a sentence saying all of them pass. Built-in entries are never listed.
void ConfigurationEditorTest::analyzeListsTheLooseEntries() {
    // The id of OLD is kept because the list text pads it to three digits.
    const int old = addEntry(*store_, kTagTable, "OLD", kCategoryUndefined);
    store_->listAppend(kTagTable, kTagA, 2, kHref);
    store_->listAppend(kTagTable, kTagBody, 2, kName);
    store_->listAppend(kTagTable, kTagP, 0, kTagBody);
    store_->listAppend(kTagTable, kTagP, 2, kName);
    openEditor();
    click(page(0), "analyze");
    QCOMPARE(boxes_->captions(),
             (QStringList{"Tag Names With Undefined Categories", "Tag Names With No Specified Valid Range",
                          "Tag Names With No Attributes"}));
    QCOMPARE(boxes_->boxes[0].text, QString("OLD (%1)").arg(old, 3, 10, QChar('0')));
    // BODY has P and A in its valid range and P now has BODY, so only A and OLD have no valid
    // range.
    QCOMPARE(boxes_->boxes[1].text, QString("A (002)\nOLD (%1)").arg(old, 3, 10, QChar('0')));
    // A has HREF and BODY and P have NAME, so only OLD has no attribute.
    QCOMPARE(boxes_->boxes[2].text, QString("OLD (%1)").arg(old, 3, 10, QChar('0')));

    boxes_->boxes.clear();
    click(page(1), "analyze");
    QCOMPARE(boxes_->captions(), (QStringList{"Attributes Not Assigned to Any Tag Name",
                                              "Attributes With Undefined Categories"}));
    QCOMPARE(boxes_->boxes[0].text, QString("All attributes have been assigned to at least one tag name."));
    QCOMPARE(boxes_->boxes[1].text, QString("All attributes have been assigned to a category."));

    boxes_->boxes.clear();
    click(page(2), "analyze");
    QCOMPARE(boxes_->boxes[0].caption, QString("Attribute Values Not Assigned to Any Attribute"));
    // Here no attribute lists top, unlike in cleanReportsItsCounts.
    QCOMPARE(boxes_->boxes[0].text, QString("top (023)"));
    QCOMPARE(boxes_->boxes[1].text, QString("All attribute values have been assigned to a category."));
    QVERIFY(store_->isUnchanged() == false);  // the fixture lists above were added after loading
}

// ----- entities and notes -----

void ConfigurationEditorTest::entitiesPageShowsTheBuiltinLists() {
    openEditor();
    QWidget* p = page(4);
    QCOMPARE(in<QListWidget>(p, "html20Entities")->count(), 100);
    QCOMPARE(in<QListWidget>(p, "mathGreekEntities")->count(), 123);
    QCOMPARE(in<QListWidget>(p, "specialEntities")->count(), 31);
    QCOMPARE(in<QListWidget>(p, "specialEntities")->item(30)->text(), QString("zwnj"));
    select(in<QListWidget>(p, "entityList"), kEuro);
    QCOMPARE(in<QComboBox>(p, "entityCategory")->currentData().toInt(), kExtensions);
    choose(in<QComboBox>(p, "entityCategory"), kHtml32);
    QCOMPARE(store_->category(kEntityTable, kEuro), kHtml32);
    select(in<QListWidget>(p, "entityList"), 0);
    choose(in<QComboBox>(p, "entityCategory"), kHtml32);
    QCOMPARE(boxes_->last()->text,
             QString("You cannot perform this operation with a built-in character entity."));
    QCOMPARE(store_->category(kEntityTable, 0), kCategoryAll);
}

// The notes text reaches the store only when another tab is shown, with line breaks turned into CR
// LF, and a save then writes it to the file.
void ConfigurationEditorTest::notesAreStoredWhenThePageIsLeft() {
    openEditor();
    QWidget* p = page(5);
    in<QPlainTextEdit>(p, "notes")->setPlainText("Pages of the club\nrevised in May");
    QVERIFY(store_->note(0).isEmpty());
    // Leaving the notes page is what stores the text.
    page(0);
    QCOMPARE(store_->note(0), QByteArray("Pages of the club\r\nrevised in May"));
    QVERIFY(!store_->isUnchanged());
    click(editor_.get(), "saveButton");
    QCOMPARE(loadedFrom(path_)->note(0), QByteArray("Pages of the club\r\nrevised in May"));
}

// ----- the whole configuration -----

void ConfigurationEditorTest::loadSaveAndSaveAs() {
    CfgStore other;
    other.resetToBuiltins();
    addEntry(other, kTagTable, "OTHER");
    const QString otherPath = folders_->file("other.cfg");
    QVERIFY(other.saveFile(otherPath));

    openEditor();
    QWidget* tags = page(0);
    in<QLineEdit>(tags, "newTagName")->setText("changed");
    click(tags, "newTag");
    // Leaves the tags page, so the check below shows that a load goes back to tab 0.
    page(2);

    // Declining the question keeps the unsaved configuration.
    boxes_->answer(BoxAnswer::No);
    // No opens no file dialog, so the unsaved "CHANGED" stays in the store.
    click(editor_.get(), "loadButton");
    QCOMPARE(boxes_->captions(), QStringList{"Verimot: Load HTML Configuration?"});
    QVERIFY(store_->findByName(kTagTable, "CHANGED") >= 0);

    boxes_->answer(BoxAnswer::Yes);
    SeenFileDialog seen;
    answerFileDialog(otherPath, &seen);
    click(editor_.get(), "loadButton");
    QCOMPARE(seen.title, QString("Specify HTML Configuration File and Click Open"));
    QCOMPARE(seen.filters, QStringList{"Verimot Config Files (*.cfg)"});
    QCOMPARE(store_->pathText(), otherPath);
    QCOMPARE(boxes_->last()->text, QString("The HTML Configuration has been successfully loaded."));
    QCOMPARE(in<QTabWidget>(editor_.get(), "tabs")->currentIndex(), 0);
    QVERIFY(!in<QListWidget>(tags, "tagList")->findItems("OTHER", Qt::MatchStartsWith).isEmpty());
    QVERIFY(store_->findByName(kTagTable, "CHANGED") < 0);
    // The change was dropped and never written to site.cfg.
    QVERIFY(!fileBytes(path_).contains("CHANGED"));

    // Save As: ".cfg" is added, and the file may become the default one.
    boxes_->boxes.clear();
    // Answers are used in order: Ok for the success box, then Yes for the question about the
    // default file.
    boxes_->answer(BoxAnswer::Ok);   // saved
    boxes_->answer(BoxAnswer::Yes);  // make it the default
    answerFileDialog(folders_->file("copy"), &seen);
    click(editor_.get(), "saveAsButton");
    const QString copy = folders_->file("copy.cfg");
    QCOMPARE(seen.title, QString("Specify HTML Configuration File and Click Save"));
    QCOMPARE(seen.mode, QFileDialog::AcceptSave);
    QCOMPARE(boxes_->captions(),
             (QStringList{"Verimot: Success", "Verimot: Change Default HTML Configuration File?"}));
    QVERIFY(loadedFrom(copy)->findByName(kTagTable, "OTHER") >= 0);
    // "copy" was typed without an extension; the default now names the ".cfg" file that was
    // actually written.
    QCOMPARE(QString::fromStdString(options_->DefaultConfigurationFilenameV25), copy);
    QCOMPARE(platform::Registry::read(platform::Hive::CurrentUser, Options::kUserKey,
                                      "DefaultConfigurationFilenameV25"),
             copy);

    // Without a loaded file, Save Config refuses.
    store_->resetToBuiltins();
    boxes_->boxes.clear();
    click(editor_.get(), "saveButton");
    QCOMPARE(boxes_->captions(), QStringList{"Verimot: Cannot Save Configuration"});
    QCOMPARE(boxes_->last()->text,
             QString("You must first load a valid configuration or use the Save Config As Button instead."));
}

// Writes a configuration in the older format 1, compiled from text and encoded with version {1,
// 1}. Saving it asks about the new format; after Yes, the file header and the tag record's version
// both read 2.
void ConfigurationEditorTest::savingAFormatOneFileAsksAboutTheNewFormat() {
    CfgContents contents;
    CompileError error;
    QVERIFY2(
        compileConfiguration("tramellehtml-configuration 1\nformat 1\nactive 0\n"
                             "table 3 categories\nentry 0 \"(all)\"\n version 1\n builtin 1\n category -1\n"
                             "table 0 tags\nentry 0 \"B\"\n version 1\n",
                             &contents, &error),
        qPrintable(error.reason));
    const QString old = folders_->file("old.cfg");
    QFile file(old);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(toQBytes(encodeConfiguration(contents, {1, 1}, false)));
    file.close();
    // The editor's store loads the format-one file, so Save will target old.cfg.
    QCOMPARE(store_->loadFile(old), CfgLoadStatus::Loaded);
    QCOMPARE(store_->formatVersion(), 1);

    openEditor();
    boxes_->answer(BoxAnswer::Yes);
    click(editor_.get(), "saveButton");
    QCOMPARE(boxes_->captions(),
             (QStringList{"Verimot: Update HTML Configuration File Format?", "Verimot: Success"}));
    // The first four bytes of the saved file must now be the ones shown, unlike the format-one
    // file written above.
    QCOMPARE(fileBytes(old).left(4), QByteArray("\x02\x00\x00\x00", 4));
    QCOMPARE(loadedFrom(old)->recordVersion(kTagTable, 0), 2);
}

// runConfigurationEditor starts from an empty store, as at program start, and so has to load the
// default file that init put into the options. The callback acts as a user inside the modal
// editor: it adds a tag and closes. Closing saves with no box, so the store ends unchanged and the
// file holds BLINK.
void ConfigurationEditorTest::theEditorRunsOnTheDefaultConfigurationAndSavesItAfterClosing() {
    CfgStore store;  // empty, as at program start
    QObject scope;
    bool ran = false;
    // The editor is modal, so the steps must run from inside its event loop; scope ends the hook
    // when this case returns.
    whenModalOpens<ConfigurationEditor>(&scope, [&](ConfigurationEditor* editor) {
        ran = true;
        auto* tabs = editor->findChild<QTabWidget*>("tabs");
        QWidget* tags = tabs->widget(0);
        tags->findChild<QLineEdit*>("newTagName")->setText("blink");
        tags->findChild<QPushButton*>("newTag")->click();
        editor->findChild<QPushButton*>("closeButton")->click();
    });
    QVERIFY(dialogs::runConfigurationEditor(store, *options_));
    // Without ran, a modal that never opened would let the checks below pass without testing
    // anything.
    QVERIFY(ran);
    QVERIFY2(boxes_->boxes.empty(), qPrintable(boxes_->captions().join(", ")));
    QVERIFY(store.isUnchanged());
    QVERIFY(loadedFrom(path_)->findByName(kTagTable, "BLINK") >= 0);
}

// With AutoSave on, closing writes the changes to the loaded file without asking. If no file holds
// the configuration, closing asks instead: Cancel keeps the editor open and No closes it without
// saving.
void ConfigurationEditorTest::closingWithAutosaveSavesAndUnsavedWorkIsNotLostSilently() {
    options_->AutoSaveHTMLConfiguration = true;
    openEditor();
    in<QLineEdit>(page(0), "newTagName")->setText("marquee");
    click(page(0), "newTag");
    click(editor_.get(), "closeButton");
    QVERIFY(!editor_->isVisible());
    QVERIFY(store_->isUnchanged());
    QVERIFY(loadedFrom(path_)->findByName(kTagTable, "MARQUEE") >= 0);
    QVERIFY(boxes_->boxes.empty());

    // Changes to a configuration that no file holds: the editor asks before they are dropped.
    store_->resetToBuiltins();
    openEditor();
    in<QLineEdit>(page(0), "newTagName")->setText("marquee");
    click(page(0), "newTag");
    boxes_->answer(BoxAnswer::Cancel);
    click(editor_.get(), "closeButton");
    QCOMPARE(boxes_->captions(), QStringList{"Verimot: Save HTML Configuration?"});
    QVERIFY(editor_->isVisible());
    boxes_->answer(BoxAnswer::No);
    click(editor_.get(), "closeButton");
    QVERIFY(!editor_->isVisible());
}

// The help opener is replaced by one that records each URL and reports success; the previous
// opener is put back at the end. Each tab must open its own English page, and both that page and
// its French counterpart must exist on disk.
void ConfigurationEditorTest::helpOpensThePageOfTheShownTab() {
    QList<QUrl> opened;
    const auto previous = dialogs::setHelpOpener([&](const QUrl& url) {
        opened << url;
        return true;
    });
    openEditor();
    const char* pages[] = {"tag-names-editor",          "attributes-editor",
                           "attribute-values-editor",   "html-categories-editor",
                           "character-entities-editor", "html-configuration-notes-editor"};
    for (int index = 0; index < 6; ++index) {
        page(index);
        click(editor_.get(), "helpButton");
        QCOMPARE(opened.size(), index + 1);
        const QString file = opened.last().toLocalFile();
        // The path must end with the page that belongs to the shown tab, so a tab that opens the
        // wrong page fails.
        QVERIFY2(file.endsWith(QString("/aide/tramellehtml/en/%1.html").arg(pages[index])), qPrintable(file));
        QVERIFY(QFile::exists(file));
        QVERIFY(QFile::exists(QString(file).replace("/en/", "/fr/")));
    }
    dialogs::setHelpOpener(previous);
    QVERIFY(boxes_->boxes.empty());
}

// 300 lines such as "TAG000 (000)" must fit in a read-only box under 600 pixels high whose scroll
// bar has room to move, so a long list scrolls instead of making the box grow; OK closes it as
// accepted.
void ConfigurationEditorTest::aLongListScrollsInABoxThatFitsTheScreen() {
    QStringList lines;
    for (int k = 0; k < 300; ++k) lines << QStringLiteral("TAG%1 (%1)").arg(k, 3, 10, QChar('0'));
    std::unique_ptr<QDialog> box(
        dialogs::makeScrollingListBox("Tag Names With No Attributes", lines.join(u'\n'), nullptr));
    box->show();
    QCOMPARE(box->windowTitle(), QString("Tag Names With No Attributes"));
    auto* list = box->findChild<QPlainTextEdit*>("lines");
    QVERIFY(list->isReadOnly());
    QCOMPARE(list->document()->blockCount(), 300);
    // The height shown on failure helps when the screen size of the test machine differs.
    QVERIFY2(box->height() < 600, qPrintable(QString::number(box->height())));
    QVERIFY(list->verticalScrollBar()->maximum() > 0);
    box->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(box->result(), int(QDialog::Accepted));
}

// Creates the application and runs every private slot, with init and cleanup around each one.
QTEST_MAIN(ConfigurationEditorTest)
#include "dialogs_editor_test.moc"
