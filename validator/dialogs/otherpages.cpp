// The Attribute Values, Categories, Entities and Notes pages of the HTML Configuration editor.
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "validator/core/cfgboxes.h"
#include "validator/dialogs/configpages.h"
#include "validator/dialogs/dialogsupport.h"
#include "validator/dialogs/entryrules.h"
#include "validator/dialogs/pagelayout.h"

namespace validator::dialogs {

namespace {
// Index of the list inside an attribute entry that holds the ids of its allowed values; every list
// call on the attribute table below, and the unassigned-values analysis, passes this same index.
constexpr int kAllowedValues = 0;  // list 0 of an attribute
}

// ----- Attribute Values -----

AttributeValuesPage::AttributeValuesPage(EditorContext& context)
    : ConfigPage(context, "DIALOGBOX3", "attribute values editor") {
    values_ = new EntryList(QStringLiteral("valueList"), QStringLiteral("Attribute values"));
    // Any change of selection in the full value list reloads the category, quotation and case
    // controls from the newly selected value.
    connect(values_, &QListWidget::itemSelectionChanged, this, [this] { showSelectedValue(); });
    newName_ = nameField(QStringLiteral("newValueName"));
    QPushButton* newButton =
        button(QStringLiteral("Ne&w Value"), QStringLiteral("newValue"), [this] { newValue(); });
    QPushButton* deleteButton =
        button(QStringLiteral("De&lete Value"), QStringLiteral("deleteValue"), [this] { deleteValue(); });
    // Pressing Return in the name field does the same as the New Value button.
    connect(newName_, &QLineEdit::returnPressed, this, [this] { newValue(); });

    QPushButton* add =
        button(QStringLiteral("->"), QStringLiteral("addToAttribute"), [this] { addToAttribute(); });
    QPushButton* remove = button(QStringLiteral("<-"), QStringLiteral("removeFromAttribute"),
                                 [this] { removeFromAttribute(); });
    add->setAccessibleName(QStringLiteral("Add to the attribute's values"));
    remove->setAccessibleName(QStringLiteral("Remove from the attribute's values"));

    configured_ =
        new EntryCombo(QStringLiteral("configuredAttribute"), QStringLiteral("Attribute Being Configured"));
    // The chosen attribute is kept in context_ rather than in a member of the page, and refresh
    // reads it from there; only the combo and the right-hand list are redrawn, not the full value
    // list.
    connect(configured_, &QComboBox::activated, this, [this] {
        context_.configuredAttribute = configured_->currentId();
        showAttributeValues();
    });
    QPushButton* next = button(QStringLiteral("Next Attribute"), QStringLiteral("nextAttribute"),
                               [this] { moveConfiguredAttribute(1); });
    QPushButton* previous = button(QStringLiteral("Prev. Attribute"), QStringLiteral("previousAttribute"),
                                   [this] { moveConfiguredAttribute(-1); });
    attributeValues_ =
        new EntryList(QStringLiteral("attributeValues"), QStringLiteral("Attribute's attribute values"));

    category_ = new EntryCombo(QStringLiteral("valueCategory"), QStringLiteral("Attribute value category"));
    // The category goes to the value selected in the left list, not the attribute's list.
    // showSelectedValue runs even when require refuses or the store fails, so the combo returns to
    // what the store holds.
    connect(category_, &QComboBox::activated, this, [this] {
        const int value = values_->selectedId();
        if (require(kValueTable, value, valueRule()))
            succeeded(store().setCategory(kValueTable, value, category_->currentId()), kFailSetCategory);
        showSelectedValue();
    });

    auto* quotationGroup = new QGroupBox(QStringLiteral("Allowable Quotation"));
    quotation_ = new QButtonGroup(this);
    auto* quotationLayout = new QVBoxLayout(quotationGroup);
    // Each radio button's id is the code written to option 0 of the value and read back by
    // showSelectedValue. The codes are not consecutive and their order here differs from their
    // numeric order, so a new rule needs its own row here rather than a computed id.
    const struct {
        const char* text;
        int rule;
    } rules[] = {{"&Must be double quoted", 0},
                 {"M&ay be double quoted", 1},
                 {"Ca&nnot be quoted", 2},
                 {"M&ust be single quoted", 8},
                 {"Mus&t be single or double quoted", 9},
                 {"Ma&y be single or double quoted", 7}};
    // Object names carry the code; for example the button for rule 8 is named "quotation8".
    for (const auto& r : rules)
        quotationLayout->addWidget(radioButton(
            QString::fromLatin1(r.text), QStringLiteral("quotation%1").arg(r.rule), quotation_, r.rule));
    // idClicked hands over the clicked button's id, which is the rule code itself, so it is stored
    // unchanged as option 0.
    connect(quotation_, &QButtonGroup::idClicked, this, [this](int rule) {
        const int value = values_->selectedId();
        if (require(kValueTable, value, valueRule()))
            setOption(kValueTable, value, 0, rule);
        showSelectedValue();
    });
    caseSensitive_ = new QCheckBox(QStringLiteral("Case sensitive"));
    caseSensitive_->setObjectName(QStringLiteral("caseSensitive"));
    // Case sensitivity is stored in option 1 as 5 for on and 6 for off; showSelectedValue treats
    // only 5 as checked, so any other stored value shows as unchecked.
    connect(caseSensitive_, &QCheckBox::clicked, this, [this](bool on) {
        const int value = values_->selectedId();
        if (require(kValueTable, value, valueRule()))
            setOption(kValueTable, value, 1, on ? 5 : 6);
        showSelectedValue();
    });
    QPushButton* analyzeButton =
        button(QStringLiteral("Analyze"), QStringLiteral("analyze"), [this] { analyze(); });

    auto* walk = new QHBoxLayout;
    walk->addWidget(previous);
    walk->addWidget(next);
    auto* attributeColumn = new QVBoxLayout;
    attributeColumn->addWidget(labelFor(QStringLiteral("Attribute Being Configured"), configured_));
    attributeColumn->addWidget(configured_);
    attributeColumn->addLayout(walk);
    attributeColumn->addWidget(labelFor(QStringLiteral("Attribute's attribute values:"), attributeValues_));
    attributeColumn->addWidget(attributeValues_, 1);

    auto* settings = new QVBoxLayout;
    settings->addWidget(labelFor(QStringLiteral("Attribute value category:"), category_));
    settings->addWidget(category_);
    settings->addWidget(quotationGroup);
    settings->addWidget(caseSensitive_);
    settings->addStretch();
    settings->addWidget(analyzeButton, 0, Qt::AlignLeft);

    // The three main columns share the width equally with stretch 3 each, while the arrow column
    // gets no stretch and keeps the narrow width arrowColumn gives its buttons.
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(
        listColumn(QStringLiteral("Attribute values:"), values_, newName_, newButton, deleteButton), 3);
    layout->addLayout(arrowColumn(add, remove));
    layout->addLayout(attributeColumn, 3);
    layout->addLayout(settings, 3);
}

void AttributeValuesPage::refresh() {
    // An attribute id that is no longer in the attribute table is replaced before anything that
    // depends on it is drawn.
    if (!store().hasId(kAttributeTable, context_.configuredAttribute))
        context_.configuredAttribute = firstEntryPreferringUser(store(), kAttributeTable);
    // The value list is filled before showSelectedValue, which reads its selection.
    values_->showTable(store(), kValueTable);
    // The combo is only refilled here; which category it shows is set afterwards by
    // showSelectedValue from the selected value.
    category_->showTable(store(), kCategoryTable, -1);
    showAttributeValues();
    showSelectedValue();
}

void AttributeValuesPage::showAttributeValues() {
    configured_->showTable(store(), kAttributeTable, context_.configuredAttribute);
    // The right-hand list shows the ids from list kAllowedValues of the configured attribute,
    // looked up in the value table.
    attributeValues_->showEntries(store(), kValueTable,
                                  listInTableOrder(store(), kAttributeTable, context_.configuredAttribute,
                                                   kAllowedValues, kValueTable));
}

void AttributeValuesPage::showSelectedValue() {
    // When entry yields null, as with no selection, each control falls back: the category is
    // looked up with data -1, the quotation with id -1, and the case box is unchecked.
    const TagStore* e = store().entry(kValueTable, values_->selectedId());
    category_->setCurrentIndex(category_->findData(e ? e->category : -1));
    checkButton(quotation_, e ? e->peekOption(0) : -1);
    caseSensitive_->setChecked(e && e->peekOption(1) == 5);
}

void AttributeValuesPage::moveConfiguredAttribute(int step) {
    // A negative result leaves the configured attribute and the display unchanged.
    const int next = nextUserEntry(store(), kAttributeTable, context_.configuredAttribute, step);
    if (next < 0)
        return;
    context_.configuredAttribute = next;
    showAttributeValues();
}

void AttributeValuesPage::newValue() {
    // A negative id means no entry was added; a new one is selected only after refresh has
    // refilled the list with it.
    const int id = addTypedEntry(kValueTable, newName_, kFailAddValue);
    if (id < 0)
        return;
    refresh();
    values_->selectId(id);
}

void AttributeValuesPage::deleteValue() {
    const int id = values_->selectedId();
    if (!require(kValueTable, id, valueRule()))
        return;
    // The lists are redrawn only when deleteAfterQuestion returns true; otherwise they stay as
    // they are.
    if (deleteAfterQuestion(kValueTable, id, kFailDeleteValue))
        refresh();
}

void AttributeValuesPage::addToAttribute() {
    // Both the configured attribute and the value selected in the left list must pass require
    // before the store is touched.
    const int attribute = context_.configuredAttribute;
    if (!require(kAttributeTable, attribute, attributeRule()))
        return;
    const int value = values_->selectedId();
    if (!require(kValueTable, value, valueRule(), true))
        return;
    // A value already in the attribute's list is refused up front, so this path never adds the
    // same value id twice.
    if (store().listContains(kAttributeTable, attribute, kAllowedValues, value)) {
        refuse(QStringLiteral("Verimot: Attribute Value Already In Value List"),
               QStringLiteral("That attribute value has already been added."), context_.window);
        return;
    }
    // Whatever succeeded reports, the right-hand list is redrawn and the value selected there.
    succeeded(store().listInsertInOrder(kAttributeTable, attribute, kAllowedValues, value),
              kFailAddAttributeValue);
    showAttributeValues();
    attributeValues_->selectId(value);
}

void AttributeValuesPage::removeFromAttribute() {
    const int attribute = context_.configuredAttribute;
    if (!require(kAttributeTable, attribute, attributeRule()))
        return;
    // Removal works on the selection in the attribute's own list, not the full value list; a
    // negative id means nothing is selected there, reported with listRule's wording for that list.
    const int value = attributeValues_->selectedId();
    if (value < 0) {
        const SelectionRule rule = listRule(QStringLiteral("Attribute's Attribute Values"));
        refuse(rule.noneCaption, rule.noneText, context_.window);
        return;
    }
    succeeded(store().listRemove(kAttributeTable, attribute, kAllowedValues, value),
              kFailRemoveAttributeValue);
    showAttributeValues();
}

void AttributeValuesPage::analyze() {
    // Two reports: values that no attribute's allowed-values list references, and values with an
    // undefined category; each carries the text shown when its list is empty.
    showAnalyses({
        {QStringLiteral("Attribute Values Not Assigned to Any Attribute"), kValueTable,
         entriesNotReferenced(store(), kValueTable, kAttributeTable, kAllowedValues),
         QStringLiteral("All attribute values have been assigned to at least one tag attribute.")},
        {QStringLiteral("Attribute Values With Undefined Categories"), kValueTable,
         entriesWithUndefinedCategory(store(), kValueTable),
         QStringLiteral("All attribute values have been assigned to a category.")},
    });
}

// ----- Categories -----

CategoriesPage::CategoriesPage(EditorContext& context)
    : ConfigPage(context, "DIALOGBOX4", "html categories editor") {
    categories_ = new EntryList(QStringLiteral("categoryList"), QStringLiteral("Categories"));
    newName_ = nameField(QStringLiteral("newCategoryName"));
    QPushButton* newButton =
        button(QStringLiteral("Ne&w Category"), QStringLiteral("newCategory"), [this] { newCategory(); });
    QPushButton* deleteButton = button(QStringLiteral("De&lete Category"), QStringLiteral("deleteCategory"),
                                       [this] { deleteCategory(); });
    connect(newName_, &QLineEdit::returnPressed, this, [this] { newCategory(); });

    QPushButton* add = button(QStringLiteral("->"), QStringLiteral("activate"), [this] { activate(); });
    QPushButton* remove =
        button(QStringLiteral("<-"), QStringLiteral("deactivate"), [this] { deactivate(); });
    add->setAccessibleName(QStringLiteral("Make the category active"));
    remove->setAccessibleName(QStringLiteral("Make the category inactive"));
    active_ = new EntryList(QStringLiteral("activeCategories"), QStringLiteral("Active categories"));
    QPushButton* cleanButton =
        button(QStringLiteral("Clean HTML Configuration"), QStringLiteral("clean"), [this] { clean(); });

    auto* activeColumn = new QVBoxLayout;
    activeColumn->addWidget(labelFor(QStringLiteral("Active categories:"), active_));
    activeColumn->addWidget(active_, 1);

    auto* lists = new QHBoxLayout;
    lists->addLayout(
        listColumn(QStringLiteral("Categories:"), categories_, newName_, newButton, deleteButton), 1);
    lists->addLayout(arrowColumn(add, remove));
    lists->addLayout(activeColumn, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lists, 1);
    layout->addWidget(cleanButton, 0, Qt::AlignLeft);
}

void CategoriesPage::refresh() {
    categories_->showTable(store(), kCategoryTable);
    showActive();
}

void CategoriesPage::showActive() {
    std::vector<int> ids;
    // Active ids are read in the store's active order and then sorted by their position in the
    // category table; stable_sort keeps the store order for equal positions. For example, ids
    // activated as 7 then 3, with 3 at position 0 and 7 at position 1, are shown as 3, 7.
    for (int k = 0; k < store().activeCategoryCount(); ++k) ids.push_back(store().activeCategoryAt(k));
    std::stable_sort(ids.begin(), ids.end(), [this](int a, int b) {
        return store().positionOf(kCategoryTable, a) < store().positionOf(kCategoryTable, b);
    });
    active_->showEntries(store(), kCategoryTable, ids);
}

void CategoriesPage::newCategory() {
    const int id = addTypedEntry(kCategoryTable, newName_, kFailAddCategory);
    if (id < 0)
        return;
    refresh();
    categories_->selectId(id);
}

void CategoriesPage::deleteCategory() {
    const int id = categories_->selectedId();
    if (!require(kCategoryTable, id, listRule(QStringLiteral("Categories"))))
        return;
    if (deleteAfterQuestion(kCategoryTable, id, kFailDeleteCategory))
        refresh();
}

void CategoriesPage::activate() {
    const int id = categories_->selectedId();
    if (!require(kCategoryTable, id, listRule(QStringLiteral("Categories")), true))
        return;
    // Activating a category twice is refused, and the message names the category.
    if (store().isCategoryActive(id)) {
        refuse(QStringLiteral("Verimot: Category is Already Active"),
               QStringLiteral("The category %1 is already in the Active Categories Listbox.")
                   .arg(entryName(store(), kCategoryTable, id)),
               context_.window);
        return;
    }
    succeeded(store().addActiveCategory(id), kFailActivateCategory);
    showActive();
    // The list is rebuilt by showActive first, so the new id can be selected in it.
    active_->selectId(id);
}

void CategoriesPage::deactivate() {
    // Deactivation takes its id from the active list, so a category must be selected there; the
    // left list's selection plays no part.
    const int id = active_->selectedId();
    if (id < 0) {
        const SelectionRule rule = listRule(QStringLiteral("Active Categories"));
        refuse(rule.noneCaption, rule.noneText, context_.window);
        return;
    }
    succeeded(store().removeActiveCategory(id), kFailDeactivateCategory);
    showActive();
}

void CategoriesPage::clean() {
    // The lists are rebuilt only when cleanConfigurationWithBoxes returns true.
    if (cleanConfigurationWithBoxes(store()))
        refresh();
}

// ----- Entities -----

EntitiesPage::EntitiesPage(EditorContext& context)
    : ConfigPage(context, "DIALOGBOX5", "character entities editor") {
    entities_ = new EntryList(QStringLiteral("entityList"), QStringLiteral("Character entities"));
    connect(entities_, &QListWidget::itemSelectionChanged, this, [this] { showSelectedEntity(); });
    newName_ = nameField(QStringLiteral("newEntityName"));
    QPushButton* newButton =
        button(QStringLiteral("Ne&w Entity"), QStringLiteral("newEntity"), [this] { newEntity(); });
    QPushButton* deleteButton =
        button(QStringLiteral("De&lete Entity"), QStringLiteral("deleteEntity"), [this] { deleteEntity(); });
    connect(newName_, &QLineEdit::returnPressed, this, [this] { newEntity(); });

    category_ = new EntryCombo(QStringLiteral("entityCategory"), QStringLiteral("Entity category"));
    // As on the values page, the combo is reset from the store afterwards, even when require
    // refuses or setting the category fails.
    connect(category_, &QComboBox::activated, this, [this] {
        const int entity = entities_->selectedId();
        if (require(kEntityTable, entity, entityRule()))
            succeeded(store().setCategory(kEntityTable, entity, category_->currentId()), kFailSetCategory);
        showSelectedEntity();
    });

    auto* left = listColumn(QStringLiteral("Entities:"), entities_, newName_, newButton, deleteButton);
    left->addWidget(labelFor(QStringLiteral("Entity category:"), category_));
    left->addWidget(category_);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 3);
    const struct {
        const char* title;
        const char* objectName;
        BuiltinEntityList list;
    } builtins[] = {{"HTML 2.0 Entities", "html20Entities", BuiltinEntityList::Html20},
                    {"Math, Greek, Symbols", "mathGreekEntities", BuiltinEntityList::MathGreekSymbols},
                    {"Special Entities", "specialEntities", BuiltinEntityList::Special}};
    // Each built-in entity set is a read-only list: it allows no selection and takes focus only by
    // Tab, so it can still be reached from the keyboard. Each column gets stretch 2 against 3 for
    // the entity column.
    for (const auto& b : builtins) {
        auto* list = new QListWidget;
        list->setObjectName(QString::fromLatin1(b.objectName));
        list->addItems(builtinEntityNames(b.list));
        list->setSelectionMode(QAbstractItemView::NoSelection);
        list->setFocusPolicy(Qt::TabFocus);
        auto* column = new QVBoxLayout;
        column->addWidget(labelFor(QString::fromLatin1(b.title), list));
        column->addWidget(list, 1);
        layout->addLayout(column, 2);
    }
}

void EntitiesPage::refresh() {
    entities_->showTable(store(), kEntityTable);
    category_->showTable(store(), kCategoryTable, -1);
    showSelectedEntity();
}

void EntitiesPage::showSelectedEntity() {
    const TagStore* e = store().entry(kEntityTable, entities_->selectedId());
    category_->setCurrentIndex(category_->findData(e ? e->category : -1));
}

void EntitiesPage::newEntity() {
    const int id = addTypedEntry(kEntityTable, newName_, kFailAddEntity);
    if (id < 0)
        return;
    refresh();
    entities_->selectId(id);
}

void EntitiesPage::deleteEntity() {
    const int id = entities_->selectedId();
    if (!require(kEntityTable, id, entityRule()))
        return;
    if (deleteAfterQuestion(kEntityTable, id, kFailDeleteEntity))
        refresh();
}

// ----- Notes -----

NotesPage::NotesPage(EditorContext& context)
    : ConfigPage(context, "DBCONFIGNOTES", "html configuration notes editor") {
    notes_ = new QPlainTextEdit;
    notes_->setObjectName(QStringLiteral("notes"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(labelFor(QStringLiteral("HTML Configuration &Notes"), notes_));
    layout->addWidget(notes_, 1);
}

void NotesPage::refresh() {
    // The text shown is also kept in shown_, which leave compares against to tell whether the note
    // was edited.
    shown_ = multiLineFromConfigBytes(store().note(kFirstNoteEdited));
    notes_->setPlainText(shown_);
}

void NotesPage::leave() {
    // Only an edited note is stored: the line breaks of an untouched one stay as they were.
    if (notes_->toPlainText() == shown_)
        return;
    // shown_ follows the new text, so leaving again without further edits stores nothing.
    shown_ = notes_->toPlainText();
    if (!store().setNote(kFirstNoteEdited, multiLineToConfigBytes(notes_->toPlainText())))
        seriousError(kFailSetText, context_.window);
}

}  // namespace validator::dialogs
