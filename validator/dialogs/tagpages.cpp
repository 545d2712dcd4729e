// The Tag Names and Attributes pages of the HTML Configuration editor.
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "validator/dialogs/configpages.h"
#include "validator/dialogs/dialogsupport.h"
#include "validator/dialogs/entryrules.h"
#include "validator/dialogs/pagelayout.h"

namespace validator::dialogs {

// ----- Tag Names -----

namespace {
// Builds two configuration pages, one for tag names and one for attributes, that edit entries in
// the editor's store through a shared EditorContext. Each constructor creates its widgets and
// wires every control to a handler that checks a selection with require, writes to store(),
// reports failures through succeeded, and then redraws from the store. Both pages read and write
// context_.configuredTag, so a tag chosen on one page stays chosen on the other, and each refresh
// replaces it when it no longer exists. A tag entry keeps three ID lists, indexed by the constants
// below: valid range, invalid range and the tag's attributes.
constexpr int kValidRange = 0;
constexpr int kInvalidRange = 1;
// List 2 holds IDs from kAttributeTable, while lists 0 and 1 hold IDs from kTagTable; both pages
// use this index for a tag's attribute list.
constexpr int kTagAttributes = 2;
}  // namespace

TagNamesPage::TagNamesPage(EditorContext& context) : ConfigPage(context, "DIALOGBOX2", "tag names editor") {
    tags_ = new EntryList(QStringLiteral("tagList"), QStringLiteral("Tag names"));
    newName_ = nameField(QStringLiteral("newTagName"));
    QPushButton* newButton =
        button(QStringLiteral("Ne&w Tag"), QStringLiteral("newTag"), [this] { newTag(); });
    QPushButton* deleteButton =
        button(QStringLiteral("De&lete Tag"), QStringLiteral("deleteTag"), [this] { deleteTag(); });
    // Pressing Enter in the name field runs the same handler as the New Tag button.
    connect(newName_, &QLineEdit::returnPressed, this, [this] { newTag(); });

    QPushButton* add = button(QStringLiteral("->"), QStringLiteral("addToRange"), [this] { addToRange(); });
    QPushButton* remove =
        button(QStringLiteral("<-"), QStringLiteral("removeFromRange"), [this] { removeFromRange(); });
    add->setAccessibleName(QStringLiteral("Add to the tag range"));
    remove->setAccessibleName(QStringLiteral("Remove from the tag range"));

    configured_ =
        new EntryCombo(QStringLiteral("configuredTag"), QStringLiteral("Tag Name Being Configured"));
    // QComboBox::activated fires only on a user choice, so the programmatic selection made in
    // refresh does not re-enter this handler.
    connect(configured_, &QComboBox::activated, this, [this] {
        context_.configuredTag = configured_->currentId();
        showConfiguredTag();
    });

    auto* rangeGroup = new QGroupBox(QStringLiteral("Range View"));
    rangeView_ = new QButtonGroup(this);
    auto* rangeLayout = new QHBoxLayout(rangeGroup);
    rangeLayout->addWidget(
        radioButton(QStringLiteral("Vali&d"), QStringLiteral("rangeValid"), rangeView_, kValidRange));
    rangeLayout->addWidget(
        radioButton(QStringLiteral("Inv&alid"), QStringLiteral("rangeInvalid"), rangeView_, kInvalidRange));
    // The view starts on Valid; rangeList also maps the no-button-checked case (-1) to the valid
    // list.
    rangeView_->button(kValidRange)->setChecked(true);
    // Switching the view only redraws; add and remove read the current view through rangeList when
    // they run.
    connect(rangeView_, &QButtonGroup::idClicked, this, [this] { showConfiguredTag(); });
    range_ = new EntryList(QStringLiteral("tagRange"), QStringLiteral("Tag range"));

    category_ = new EntryCombo(QStringLiteral("tagCategory"), QStringLiteral("Tag Name Category"));
    // The store is written only when a configured tag exists, but the redraw always runs, so a
    // refused choice snaps the combo back to the stored category.
    connect(category_, &QComboBox::activated, this, [this] {
        if (requireConfiguredTag())
            succeeded(store().setCategory(kTagTable, context_.configuredTag, category_->currentId()),
                      kFailSetCategory);
        showConfiguredTag();
    });

    auto* closingGroup = new QGroupBox(QStringLiteral("Closing Tag"));
    closing_ = new QButtonGroup(this);
    auto* closingLayout = new QVBoxLayout(closingGroup);
    closingLayout->addWidget(
        radioButton(QStringLiteral("&Required closing tag"), QStringLiteral("closingRequired"), closing_, 0));
    closingLayout->addWidget(
        radioButton(QStringLiteral("&Optional"), QStringLiteral("closingOptional"), closing_, 1));
    closingLayout->addWidget(
        radioButton(QStringLiteral("&No closing tag"), QStringLiteral("closingNone"), closing_, 2));
    // The button id is the value stored as option 0 (0 required, 1 optional, 2 none), and
    // showConfiguredTag reads it back through checkButton.
    connect(closing_, &QButtonGroup::idClicked, this, [this](int kind) {
        if (requireConfiguredTag())
            setOption(kTagTable, context_.configuredTag, 0, kind);
        showConfiguredTag();
    });

    ignoreToClosing_ = new QCheckBox(QStringLiteral("I&gnore to closing tag"));
    warnNoAttributes_ = new QCheckBox(QStringLiteral("Warn if &tag has no attributes"));
    displayMessage_ = new QCheckBox(QStringLiteral("Dis&play message when used"));
    // Option numbers do not follow widget order: ignore is 1, display message is 2 and warn is 3,
    // so warnNoAttributes_ gets the object name "tagOption3".
    const std::pair<QCheckBox*, int> switches[] = {
        {ignoreToClosing_, 1}, {warnNoAttributes_, 3}, {displayMessage_, 2}};
    for (const auto& [box, option] : switches) {
        box->setObjectName(QStringLiteral("tagOption%1").arg(option));
        // A click writes 1 or 0, then redraws from the store, so a click refused by
        // requireConfiguredTag is undone on screen.
        connect(box, &QCheckBox::clicked, this, [this, option](bool on) {
            if (requireConfiguredTag())
                setOption(kTagTable, context_.configuredTag, option, on ? 1 : 0);
            showConfiguredTag();
        });
    }
    message_ = new MessageField(store(), 0, QStringLiteral("tagMessage"), context_.window);

    QPushButton* analyzeButton =
        button(QStringLiteral("Analyze"), QStringLiteral("analyze"), [this] { analyze(); });

    auto* settings = new QVBoxLayout;
    settings->addWidget(labelFor(QStringLiteral("Tag Name Category"), category_));
    settings->addWidget(category_);
    settings->addWidget(closingGroup);
    settings->addWidget(ignoreToClosing_);
    settings->addWidget(warnNoAttributes_);
    settings->addWidget(displayMessage_);
    settings->addWidget(labelFor(QStringLiteral("&Message When Used"), message_));
    settings->addWidget(message_, 1);
    settings->addWidget(analyzeButton, 0, Qt::AlignLeft);

    auto* configuredColumn = new QVBoxLayout;
    configuredColumn->addWidget(labelFor(QStringLiteral("Tag Name Being Configured"), configured_));
    configuredColumn->addWidget(configured_);
    configuredColumn->addWidget(rangeGroup);
    configuredColumn->addWidget(labelFor(QStringLiteral("Tag range:"), range_));
    configuredColumn->addWidget(range_, 1);

    // Four columns: the name list with its create and delete controls, the arrow buttons with no
    // stretch, the configured tag with its range, and the settings, each of the three wide columns
    // taking stretch 3.
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(listColumn(QStringLiteral("Tag names:"), tags_, newName_, newButton, deleteButton), 3);
    layout->addLayout(arrowColumn(add, remove));
    layout->addLayout(configuredColumn, 3);
    layout->addLayout(settings, 3);
}

// A configured tag that was deleted or never set is replaced via firstEntryPreferringUser before
// any widget is rebuilt. The category combo is filled with -1 as its selection, and
// showConfiguredTag then picks the stored category.
void TagNamesPage::refresh() {
    if (!store().hasId(kTagTable, context_.configuredTag))
        context_.configuredTag = firstEntryPreferringUser(store(), kTagTable);
    tags_->showTable(store(), kTagTable);
    configured_->showTable(store(), kTagTable, context_.configuredTag);
    category_->showTable(store(), kCategoryTable, -1);
    showConfiguredTag();
}

// Any id other than kInvalidRange, including -1, gives list 0, the valid range.
int TagNamesPage::rangeList() const {
    return rangeView_->checkedId() == kInvalidRange ? kInvalidRange : kValidRange;
}

// The entry pointer is null when no tag is configured; the category combo then gets findData(-1),
// closing buttons get -1 through checkButton, and every check box is cleared. The message is
// editable only for entries whose builtinCode is 0.
void TagNamesPage::showConfiguredTag() {
    const int tag = context_.configuredTag;
    const TagStore* e = store().entry(kTagTable, tag);
    // Only the list for the current Range View is shown, built by listInTableOrder from the
    // configured tag's entry.
    range_->showEntries(store(), kTagTable,
                        listInTableOrder(store(), kTagTable, tag, rangeList(), kTagTable));
    category_->setCurrentIndex(category_->findData(e ? e->category : -1));
    checkButton(closing_, e ? e->peekOption(0) : -1);
    ignoreToClosing_->setChecked(e && e->peekOption(1) == 1);
    displayMessage_->setChecked(e && e->peekOption(2) == 1);
    warnNoAttributes_->setChecked(e && e->peekOption(3) == 1);
    message_->showEntry(kTagTable, tag, e && e->builtinCode == 0);
}

// Guard run before every write keyed on the configured tag; it returns false when that tag is not
// in kTagTable.
bool TagNamesPage::requireConfiguredTag() {
    return require(kTagTable, context_.configuredTag, tagToConfigureRule());
}

// addTypedEntry returns a negative id when the tag is not added. refresh runs before selectId
// because it rebuilds tags_ and the new id is not in the list until then.
void TagNamesPage::newTag() {
    const int id = addTypedEntry(kTagTable, newName_, kFailAddTag);
    if (id < 0)
        return;
    refresh();
    tags_->selectId(id);
}

// Deletion targets the tag selected in the left list, not the configured tag; refresh afterwards
// also replaces the configured tag if it was the one deleted.
void TagNamesPage::deleteTag() {
    const int id = tags_->selectedId();
    if (!require(kTagTable, id, listRule(QStringLiteral("Tag Names"))))
        return;
    if (deleteAfterQuestion(kTagTable, id, kFailDeleteTag))
        refresh();
}

// The item comes from the left tag list and is added to the configured tag's range.
void TagNamesPage::addToRange() {
    if (!requireConfiguredTag())
        return;
    const int tag = context_.configuredTag;
    const int item = tags_->selectedId();
    if (!require(kTagTable, item, listRule(QStringLiteral("Tag Names")), true))
        return;
    // Both ranges are checked whatever the view is, so a tag cannot sit in both: if B is already
    // in A's valid range, adding B while viewing Invalid is refused here.
    if (store().listContains(kTagTable, tag, kValidRange, item)) {
        refuse(QStringLiteral("Verimot: Tag Name Already Specifies Valid Range"),
               QStringLiteral(
                   "That tag name is already specified for the valid range of the tag being configured."),
               context_.window);
        return;
    }
    if (store().listContains(kTagTable, tag, kInvalidRange, item)) {
        refuse(QStringLiteral("Verimot: Tag Name Already Specifies Invalid Range"),
               QStringLiteral(
                   "That tag name is already spacified for the invalid range of the tag being configured."),
               context_.window);
        return;
    }
    // The item goes into the list for the current view in order; the redraw then shows that list,
    // and the new item is selected in it.
    succeeded(store().listInsertInOrder(kTagTable, tag, rangeList(), item), kFailAddToRange);
    showConfiguredTag();
    range_->selectId(item);
}

// Removal takes its item from range_, not from the left tag list.
void TagNamesPage::removeFromRange() {
    if (!requireConfiguredTag())
        return;
    const int item = range_->selectedId();
    // A negative id means nothing is selected in the range list; the refusal reuses listRule's
    // "none" caption and text without calling require.
    if (item < 0) {
        const SelectionRule rule = listRule(QStringLiteral("Tag Range"));
        refuse(rule.noneCaption, rule.noneText, context_.window);
        return;
    }
    // Removes from whichever list the Range View currently shows.
    succeeded(store().listRemove(kTagTable, context_.configuredTag, rangeList(), item), kFailRemoveFromRange);
    showConfiguredTag();
}

// Each report gives a title, the table to name IDs from, the offending IDs, and the text shown
// when the list is empty.
void TagNamesPage::analyze() {
    showAnalyses({
        {QStringLiteral("Tag Names With Undefined Categories"), kTagTable,
         entriesWithUndefinedCategory(store(), kTagTable),
         QStringLiteral("All tag names have been assigned to a category.")},
        {QStringLiteral("Tag Names With No Specified Valid Range"), kTagTable,
         entriesWithEmptyList(store(), kTagTable, kValidRange),
         QStringLiteral("All tag names have a specified valid range.")},
        {QStringLiteral("Tag Names With No Attributes"), kTagTable,
         entriesWithEmptyList(store(), kTagTable, kTagAttributes),
         QStringLiteral("All tag names have at least one attribute.")},
    });
}

// ----- Attributes -----

AttributesPage::AttributesPage(EditorContext& context)
    : ConfigPage(context, "DBATTRIBUTES", "attributes editor") {
    // On this page the settings follow the selection in the attribute list, while the centre
    // column follows the configured tag.
    attributes_ = new EntryList(QStringLiteral("attributeList"), QStringLiteral("Attributes"));
    connect(attributes_, &QListWidget::itemSelectionChanged, this, [this] { showSelectedAttribute(); });
    newName_ = nameField(QStringLiteral("newAttributeName"));
    QPushButton* newButton =
        button(QStringLiteral("New A&ttribute"), QStringLiteral("newAttribute"), [this] { newAttribute(); });
    QPushButton* deleteButton = button(QStringLiteral("Delete Attri&bute"), QStringLiteral("deleteAttribute"),
                                       [this] { deleteAttribute(); });
    connect(newName_, &QLineEdit::returnPressed, this, [this] { newAttribute(); });

    QPushButton* add = button(QStringLiteral("->"), QStringLiteral("addToTag"), [this] { addToTag(); });
    QPushButton* remove =
        button(QStringLiteral("<-"), QStringLiteral("removeFromTag"), [this] { removeFromTag(); });
    add->setAccessibleName(QStringLiteral("Add to the tag's attributes"));
    remove->setAccessibleName(QStringLiteral("Remove from the tag's attributes"));

    configuredTag_ =
        new EntryCombo(QStringLiteral("configuredTag"), QStringLiteral("Tag Name Being Configured"));
    // Writes the same context_.configuredTag the Tag Names page uses, then redraws only the tag's
    // attribute list.
    connect(configuredTag_, &QComboBox::activated, this, [this] {
        context_.configuredTag = configuredTag_->currentId();
        showTagAttributes();
    });
    tagAttributes_ = new EntryList(QStringLiteral("tagAttributes"), QStringLiteral("Tag attributes"));

    category_ = new EntryCombo(QStringLiteral("attributeCategory"), QStringLiteral("Attribute category"));
    // Category, options and messages act on the attribute selected in the left list, not on the
    // one selected in the tag's attribute list.
    connect(category_, &QComboBox::activated, this, [this] {
        const int attribute = selectedAttribute();
        if (require(kAttributeTable, attribute, attributeRule()))
            succeeded(store().setCategory(kAttributeTable, attribute, category_->currentId()),
                      kFailSetCategory);
        showSelectedAttribute();
    });

    auto* options = new QGroupBox(QStringLiteral("Other Options"));
    auto* optionsLayout = new QVBoxLayout(options);
    required_ = new QCheckBox(QStringLiteral("Re&quired attribute"));
    warnIfMissing_ = new QCheckBox(QStringLiteral("&Warn if missing"));
    displayWhenUsed_ = new QCheckBox(QStringLiteral("&Display message when used"));
    displayWhenInvalid_ = new QCheckBox(QStringLiteral("Dis&p. msg when doesn't validate"));
    // Option 0 is 3 for a required attribute and 4 for one that is not; the others are 1 or 0.
    const struct {
        QCheckBox* box;
        int option;
        int on;
        int off;
    } switches[] = {{required_, 0, 3, 4},
                    {warnIfMissing_, 1, 1, 0},
                    {displayWhenUsed_, 2, 1, 0},
                    {displayWhenInvalid_, 3, 1, 0}};
    for (const auto& s : switches) {
        s.box->setObjectName(QStringLiteral("attributeOption%1").arg(s.option));
        optionsLayout->addWidget(s.box);
        // s is captured by value so each handler keeps its own option number and values after the
        // loop; unchecking Required writes 4 to option 0, and showSelectedAttribute shows it
        // checked only when the value is 3.
        connect(s.box, &QCheckBox::clicked, this, [this, s](bool checked) {
            const int attribute = selectedAttribute();
            if (require(kAttributeTable, attribute, attributeRule()))
                setOption(kAttributeTable, attribute, s.option, checked ? s.on : s.off);
            showSelectedAttribute();
        });
    }
    messageWhenUsed_ =
        new MessageField(store(), 0, QStringLiteral("attributeMessageWhenUsed"), context_.window);
    messageWhenInvalid_ =
        new MessageField(store(), 1, QStringLiteral("attributeMessageWhenInvalid"), context_.window);

    QPushButton* editValuesButton = button(QStringLiteral("Ed&it Attribute Values"),
                                           QStringLiteral("editAttributeValues"), [this] { editValues(); });
    QPushButton* analyzeButton =
        button(QStringLiteral("Analyze"), QStringLiteral("analyze"), [this] { analyze(); });

    auto* tagColumn = new QVBoxLayout;
    tagColumn->addWidget(labelFor(QStringLiteral("Tag Name Being Configured"), configuredTag_));
    tagColumn->addWidget(configuredTag_);
    tagColumn->addWidget(labelFor(QStringLiteral("Tag attributes:"), tagAttributes_));
    tagColumn->addWidget(tagAttributes_, 1);

    auto* settings = new QVBoxLayout;
    settings->addWidget(labelFor(QStringLiteral("Attribute category:"), category_));
    settings->addWidget(category_);
    settings->addWidget(options);
    settings->addWidget(labelFor(QStringLiteral("M&essage When Used"), messageWhenUsed_));
    settings->addWidget(messageWhenUsed_, 1);
    settings->addWidget(labelFor(QStringLiteral("Message When Doesn't Validate"), messageWhenInvalid_));
    settings->addWidget(messageWhenInvalid_, 1);
    auto* actions = new QHBoxLayout;
    actions->addWidget(editValuesButton);
    actions->addWidget(analyzeButton);
    actions->addStretch();
    settings->addLayout(actions);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(
        listColumn(QStringLiteral("Attributes:"), attributes_, newName_, newButton, deleteButton), 3);
    layout->addLayout(arrowColumn(add, remove));
    layout->addLayout(tagColumn, 3);
    layout->addLayout(settings, 3);
}

// The configured tag is repaired first because showTagAttributes reads its attribute list.
void AttributesPage::refresh() {
    if (!store().hasId(kTagTable, context_.configuredTag))
        context_.configuredTag = firstEntryPreferringUser(store(), kTagTable);
    attributes_->showTable(store(), kAttributeTable);
    configuredTag_->showTable(store(), kTagTable, context_.configuredTag);
    category_->showTable(store(), kCategoryTable, -1);
    showTagAttributes();
    showSelectedAttribute();
}

int AttributesPage::selectedAttribute() const {
    return attributes_->selectedId();
}

// The list holds IDs taken from list 2 of the configured tag and is shown as entries from
// kAttributeTable.
void AttributesPage::showTagAttributes() {
    tagAttributes_->showEntries(
        store(), kAttributeTable,
        listInTableOrder(store(), kTagTable, context_.configuredTag, kTagAttributes, kAttributeTable));
}

// With no attribute selected the entry pointer is null, so the category combo gets findData(-1),
// every box is cleared and both messages are read-only.
void AttributesPage::showSelectedAttribute() {
    const int attribute = selectedAttribute();
    const TagStore* e = store().entry(kAttributeTable, attribute);
    category_->setCurrentIndex(category_->findData(e ? e->category : -1));
    // Only the value 3 counts as required; 4 or any other value shows the box unchecked.
    required_->setChecked(e && e->peekOption(0) == 3);
    warnIfMissing_->setChecked(e && e->peekOption(1) == 1);
    displayWhenUsed_->setChecked(e && e->peekOption(2) == 1);
    displayWhenInvalid_->setChecked(e && e->peekOption(3) == 1);
    const bool editable = e && e->builtinCode == 0;
    messageWhenUsed_->showEntry(kAttributeTable, attribute, editable);
    messageWhenInvalid_->showEntry(kAttributeTable, attribute, editable);
}

// Same order as newTag: refresh rebuilds the list before the new id is selected in it.
void AttributesPage::newAttribute() {
    const int id = addTypedEntry(kAttributeTable, newName_, kFailAddAttribute);
    if (id < 0)
        return;
    refresh();
    attributes_->selectId(id);
}

void AttributesPage::deleteAttribute() {
    const int id = selectedAttribute();
    if (!require(kAttributeTable, id, attributeRule()))
        return;
    if (deleteAfterQuestion(kAttributeTable, id, kFailDeleteAttribute))
        refresh();
}

// Both the configured tag and the selected attribute must exist; an attribute already in the tag's
// list is refused instead of being added twice.
void AttributesPage::addToTag() {
    if (!require(kTagTable, context_.configuredTag, tagToConfigureRule()))
        return;
    const int attribute = selectedAttribute();
    if (!require(kAttributeTable, attribute, attributeRule(), true))
        return;
    if (store().listContains(kTagTable, context_.configuredTag, kTagAttributes, attribute)) {
        refuse(QStringLiteral("Verimot: Attribute Already In Tag Attributes List"),
               QStringLiteral("That attribute has already been added."), context_.window);
        return;
    }
    // Inserts the attribute in order into list 2 of the configured tag, then selects it in the
    // redrawn centre list.
    succeeded(store().listInsertInOrder(kTagTable, context_.configuredTag, kTagAttributes, attribute),
              kFailAddTagAttribute);
    showTagAttributes();
    tagAttributes_->selectId(attribute);
}

void AttributesPage::removeFromTag() {
    if (!require(kTagTable, context_.configuredTag, tagToConfigureRule()))
        return;
    // The item comes from the tag's attribute list, and a negative id means nothing is selected
    // there.
    const int attribute = tagAttributes_->selectedId();
    if (attribute < 0) {
        const SelectionRule rule = listRule(QStringLiteral("Tag Attributes"));
        refuse(rule.noneCaption, rule.noneText, context_.window);
        return;
    }
    succeeded(store().listRemove(kTagTable, context_.configuredTag, kTagAttributes, attribute),
              kFailRemoveTagAttribute);
    showTagAttributes();
}

// Records the selected attribute in the shared context, then asks the context to show page 2.
void AttributesPage::editValues() {
    const int attribute = selectedAttribute();
    if (!require(kAttributeTable, attribute, attributeRule()))
        return;
    context_.configuredAttribute = attribute;
    context_.showPage(2);
}

// entriesNotReferenced lists attributes that appear in no tag's list 2; the second report lists
// attributes whose category is undefined.
void AttributesPage::analyze() {
    showAnalyses({
        {QStringLiteral("Attributes Not Assigned to Any Tag Name"), kAttributeTable,
         entriesNotReferenced(store(), kAttributeTable, kTagTable, kTagAttributes),
         QStringLiteral("All attributes have been assigned to at least one tag name.")},
        {QStringLiteral("Attributes With Undefined Categories"), kAttributeTable,
         entriesWithUndefinedCategory(store(), kAttributeTable),
         QStringLiteral("All attributes have been assigned to a category.")},
    });
}

}  // namespace validator::dialogs
