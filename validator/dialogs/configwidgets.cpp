/*
 * Builds the pieces every configuration page is made from: lists and combo boxes that show store
 * entries by id, a message field that writes itself back to the store, and the ConfigPage base
 * with its shared checks. Widgets keep each entry's id beside its label, so pages always go back
 * to the store by id. Redraws block signals, so pages are not told about the clearing and
 * refilling, only about the restored selection. Page operations follow one pattern: require() or
 * addTypedEntry() refuses bad input with a warning box. The store primitive is then called, and
 * succeeded() turns a false result into the numbered serious-error box.
 */
#include "validator/dialogs/configwidgets.h"

#include <QButtonGroup>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "platform/messagebox.h"
#include "validator/core/cfgboxes.h"
#include "validator/dialogs/dialogsupport.h"
#include "validator/dialogs/entryrules.h"

namespace validator::dialogs {

namespace {
// Used only for the built-in refusal in require(); the refusal for no selection takes its caption
// from the rule.
const QString kCannotPerformCaption = QStringLiteral("Verimot: Cannot Perform Operation");
}

// ----- lists and combo boxes -----

EntryList::EntryList(const QString& objectName, const QString& accessibleName) {
    setObjectName(objectName);
    setAccessibleName(accessibleName);
    // With single selection, selectedId() can read the first selected item as the only one.
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
}

void EntryList::showEntries(const CfgStore& store, int table, const std::vector<int>& ids) {
    // The selected id is read before clear() wipes it, so it can be restored afterwards.
    const int selected = selectedId();
    QSignalBlocker blocker(this);
    clear();
    for (const int id : ids) {
        auto* item = new QListWidgetItem(entryLabel(store, table, id), this);
        item->setData(Qt::UserRole, id);
    }
    // Unblocked before selectId(), so listeners hear only the final selection. For example, with 7
    // selected and 7 still among ids, row 7 is selected again; when 7 is gone, the list ends with
    // no selection.
    blocker.unblock();
    selectId(selected);
}

void EntryList::showTable(const CfgStore& store, int table) {
    showEntries(store, table, tableIds(store, table));
}

int EntryList::selectedId() const {
    const QList<QListWidgetItem*> items = selectedItems();
    return items.isEmpty() ? -1 : items.front()->data(Qt::UserRole).toInt();
}

void EntryList::selectId(int id) {
    for (int row = 0; row < count(); ++row) {
        // A linear search: the first row holding the id wins, and -1 or an id not shown clears the
        // selection.
        if (item(row)->data(Qt::UserRole).toInt() == id) {
            setCurrentRow(row);
            scrollToItem(item(row));
            return;
        }
    }
    clearSelection();
}

EntryCombo::EntryCombo(const QString& objectName, const QString& accessibleName) {
    setObjectName(objectName);
    setAccessibleName(accessibleName);
    // At least 16 characters wide, with up to 20 items visible before the popup scrolls.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(16);
    setMaxVisibleItems(20);
}

void EntryCombo::showTable(const CfgStore& store, int table, int currentId) {
    const QSignalBlocker blocker(this);
    clear();
    int current = -1;
    for (const int id : tableIds(store, table)) {
        // count() before addItem is the index the item is about to get. For ids 4, 9 and 12 with
        // currentId 9, current becomes 1; an id not in the table leaves -1 and a blank combo.
        // Signals stay blocked, so setCurrentIndex emits nothing.
        if (id == currentId)
            current = count();
        addItem(entryLabel(store, table, id), id);
    }
    setCurrentIndex(current);
}

int EntryCombo::currentId() const {
    return currentIndex() < 0 ? -1 : currentData().toInt();
}

MessageField::MessageField(CfgStore& store, int which, const QString& objectName, QWidget* window)
    : store_(store), which_(which), window_(window) {
    setObjectName(objectName);
    setTabChangesFocus(true);
    // Every edit, keystroke by keystroke, goes straight to the store; there is no separate save
    // step.
    connect(this, &QPlainTextEdit::textChanged, this, &MessageField::store);
}

void MessageField::showEntry(int table, int id, bool editable) {
    // Blocked so that setPlainText does not fire textChanged and write the shown message back.
    const QSignalBlocker blocker(this);
    table_ = editable ? table : -1;
    // A read-only entry still has its message read below, but table_ and id_ are set to -1, so
    // store() ignores any change.
    id_ = editable ? id : -1;
    setPlainText(multiLineFromConfigBytes(store_.message(table, id, which_)));
    setReadOnly(!editable);
}

void MessageField::store() {
    // No entry, or a built-in one, is shown: nothing is written.
    if (id_ < 0)
        return;
    if (!store_.setMessage(table_, id_, which_, multiLineToConfigBytes(toPlainText())))
        seriousError(kFailSetText, window_);
}

std::vector<int> tableIds(const CfgStore& store, int table) {
    std::vector<int> ids;
    // std::max keeps a negative count from turning into a huge size_t reservation.
    ids.reserve(std::size_t(std::max(0, store.count(table))));
    for (int position = 0; position < store.count(table); ++position)
        ids.push_back(store.idAt(table, position));
    return ids;
}

// An exclusive group will not let its checked button be unchecked directly. So for an id with no
// button, exclusivity is dropped, every button is unchecked and exclusivity is restored, leaving
// none checked.
void checkButton(QButtonGroup* group, int id) {
    if (QAbstractButton* button = group->button(id)) {
        button->setChecked(true);
        return;
    }
    group->setExclusive(false);
    for (QAbstractButton* button : group->buttons()) button->setChecked(false);
    group->setExclusive(true);
}

// ----- refusals -----

SelectionRule tagToConfigureRule() {
    return {
        QStringLiteral("Verimot: Select Tag Name to be Configured"),
        QStringLiteral("You must first select a tag name to be configured."),
        QStringLiteral("You cannot perform this operation with a built-in tag name. You must change the tag "
                       "name being configured to a user defined tag name.")};
}

SelectionRule attributeRule() {
    return {QStringLiteral("Verimot: Select Attribute"),
            QStringLiteral("You must first select an attribute (this is not an attribute value)."),
            QStringLiteral("You cannot perform this operation with a built-in attribute.")};
}

SelectionRule valueRule() {
    return {QStringLiteral("Verimot: Select Attribute Value"),
            QStringLiteral("You must first select an attribute value."),
            QStringLiteral("You cannot perform this operation with a built-in attribute value.")};
}

SelectionRule entityRule() {
    return {QStringLiteral("Verimot: Select Character Entity"),
            QStringLiteral("You must first select a character entity."),
            QStringLiteral("You cannot perform this operation with a built-in character entity.")};
}

SelectionRule listRule(const QString& listName) {
    return {QStringLiteral("Verimot: Must Select Entry"),
            QStringLiteral("You must first select an entry from the %1 List Box.").arg(listName),
            QStringLiteral("You cannot perform this operation with a built-in entry.")};
}

// ----- the page base -----

ConfigPage::ConfigPage(EditorContext& context, const char* objectName, const char* helpKeyword)
    : context_(context), helpKeyword_(QString::fromLatin1(helpKeyword)) {
    setObjectName(QString::fromLatin1(objectName));
}

// Checks run in order: an id of -1 or one the store no longer has gets the rule's none box first;
// only a real entry can get the built-in refusal.
bool ConfigPage::require(int table, int id, const SelectionRule& rule, bool allowBuiltin) {
    if (id < 0 || !store().hasId(table, id)) {
        refuse(rule.noneCaption, rule.noneText, context_.window);
        return false;
    }
    if (!allowBuiltin && isBuiltin(store(), table, id)) {
        refuse(kCannotPerformCaption, rule.builtinText, context_.window);
        return false;
    }
    return true;
}

QLineEdit* ConfigPage::nameField(const QString& objectName) {
    auto* field = new QLineEdit;
    field->setObjectName(objectName);
    // The validator rejects any edit that would leave text not encodable in Windows-1252, so a
    // name can always be written to the configuration as bytes.
    field->setMaxLength(kMaxTypedNameLength);
    field->setValidator(new Windows1252Validator(field));
    return field;
}

QPushButton* ConfigPage::button(const QString& text, const QString& objectName,
                                std::function<void()> action) {
    auto* b = new QPushButton(text);
    b->setObjectName(objectName);
    // Return in a name field must not press a button of the dialog.
    b->setAutoDefault(false);
    // The action is moved into the lambda, and the clicked signal's checked argument is dropped.
    connect(b, &QPushButton::clicked, this, [action = std::move(action)] { action(); });
    return b;
}

int ConfigPage::addTypedEntry(int table, QLineEdit* field, Failure failure) {
    const NameCheck check = checkNewName(table, field->text());
    // Refusals come before any store change, and the field is cleared only after a successful add,
    // so a refused name stays there to be corrected.
    if (!check.accepted) {
        refuse(check.caption, check.text, context_.window);
        return -1;
    }
    if (store().isFull(table)) {
        const BoxText limit = limitReachedBox();
        refuse(limit.caption, limit.text, context_.window);
        return -1;
    }
    // The entry is added under check.name, the name the check returned, not the raw field text.
    const int id = store().addEntry(table, newEntryTemplate(store(), table, check.name));
    if (!succeeded(id >= 0, failure))
        return -1;
    field->clear();
    return id;
}

bool ConfigPage::deleteAfterQuestion(int table, int id, Failure failure) {
    // The name is looked up before deletion so the question can show it; answering No returns
    // false with the store untouched.
    const DeleteQuestion question = deleteQuestion(table, entryName(store(), table, id));
    if (!askYesNo(question.caption, question.text, context_.window))
        return false;
    return succeeded(store().deleteEntry(table, id), failure);
}

bool ConfigPage::succeeded(bool ok, Failure failure) {
    // ok is returned unchanged, so callers can test the result directly after the box.
    if (!ok)
        seriousError(failure, context_.window);
    return ok;
}

void ConfigPage::setOption(int table, int id, int option, int value) {
    const TagStore* e = store().entry(table, id);
    // An unknown entry does nothing and shows no box. An option already 1 set again to 1 makes no
    // store call, so the configuration stays unchanged.
    if (e && e->peekOption(option) != value)
        succeeded(store().setOption(table, id, option, value), kFailSetOption);
}

void ConfigPage::showAnalyses(const std::vector<Analysis>& analyses) {
    // Each analysis is its own box, in vector order; listBox returns only when its box is closed,
    // so the boxes come one after another.
    for (const Analysis& a : analyses)
        listBox(a.caption, analysisText(store(), a.table, a.ids, a.noneSentence), context_.window);
}

}  // namespace validator::dialogs
