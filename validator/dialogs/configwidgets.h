#pragma once
// The pieces the HTML Configuration editor's pages are built from: lists and combo boxes of
// entries, the state the pages share, and the base of every page with the refusals, additions,
// deletions and analyses they have in common.
#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QString>
#include <functional>
#include <vector>

#include "validator/core/cfgstore.h"
#include "validator/core/options.h"

class QButtonGroup;
class QLineEdit;
class QPushButton;

namespace validator::dialogs {

// Entries shown as "%s (%03d)", each item holding its entry's id.
class EntryList : public QListWidget {
public:
    EntryList(const QString& objectName, const QString& accessibleName);
    // Shows these entries, keeping the selected one selected when it is still there.
    void showEntries(const CfgStore& store, int table, const std::vector<int>& ids);
    void showTable(const CfgStore& store, int table);
    int selectedId() const;  // -1 without a selection
    void selectId(int id);
};

// A combo box over a whole table.
class EntryCombo : public QComboBox {
public:
    EntryCombo(const QString& objectName, const QString& accessibleName);
    void showTable(const CfgStore& store, int table, int currentId);
    int currentId() const;  // -1 when nothing is chosen
};

// A message of an entry (0 "when used", 1 "when doesn't validate"), stored as it is typed. It is
// read-only while no entry, or a built-in one, is shown.
class MessageField : public QPlainTextEdit {
public:
    MessageField(CfgStore& store, int which, const QString& objectName, QWidget* window);
    void showEntry(int table, int id, bool editable);

private:
    void store();

    CfgStore& store_;
    int which_;
    QWidget* window_;
    int table_ = -1;
    int id_ = -1;
};

// Every id of a table, in table order.
std::vector<int> tableIds(const CfgStore& store, int table);

// Checks one button of a group by its id; with no button of that id (an unset option) none is
// checked.
void checkButton(QButtonGroup* group, int id);

// What the pages of one editor share.
struct EditorContext {
    CfgStore& store;
    Options& options;
    QWidget* window;
    int configuredTag = -1;        // "Tag Name Being Configured"
    int configuredAttribute = -1;  // "Attribute Being Configured"
    std::function<void(int page)> showPage;
};

// The texts of the two refusals of an operation on an entry: none selected, or a built-in one.
struct SelectionRule {
    QString noneCaption;
    QString noneText;
    QString builtinText;
};
SelectionRule tagToConfigureRule();
SelectionRule attributeRule();
SelectionRule valueRule();
SelectionRule entityRule();
// "You must first select an entry from the %s List Box."
SelectionRule listRule(const QString& listName);

// Serious-error numbers naming the operation that failed.
enum Failure {
    kFailAddCategory = 2,
    kFailAddTag = 3,
    kFailAddAttribute = 4,
    kFailAddValue = 5,
    kFailDeleteTag = 6,
    kFailDeleteAttribute = 7,
    kFailDeleteValue = 8,
    kFailAddToRange = 9,
    kFailAddTagAttribute = 10,
    kFailAddAttributeValue = 11,
    kFailRemoveFromRange = 12,
    kFailRemoveTagAttribute = 13,
    kFailRemoveAttributeValue = 14,
    kFailDeleteCategory = 15,
    kFailAddEntity = 16,
    kFailDeleteEntity = 17,
    kFailSetCategory = 18,
    kFailSetOption = 19,
    kFailActivateCategory = 20,
    kFailDeactivateCategory = 21,
    kFailSetText = 23,
};

class ConfigPage : public QWidget {
public:
    ConfigPage(EditorContext& context, const char* objectName, const char* helpKeyword);

    // Shows the store as it is now (the page is about to be shown, or the store changed).
    virtual void refresh() = 0;
    // The page is left: what is being typed is stored.
    virtual void leave() {}
    QString helpKeyword() const { return helpKeyword_; }

protected:
    CfgStore& store() { return context_.store; }

    // Whether id is an entry of table that the operation may use; otherwise the rule's box
    // refuses. Built-in entries pass only when allowBuiltin is set.
    bool require(int table, int id, const SelectionRule& rule, bool allowBuiltin = false);

    // A field under a list for the name of a new entry, with its button.
    QLineEdit* nameField(const QString& objectName);
    QPushButton* button(const QString& text, const QString& objectName, std::function<void()> action);

    // Adds the entry typed into field (refusing a bad name or a full table); returns its id or -1.
    int addTypedEntry(int table, QLineEdit* field, Failure failure);
    // Asks, then deletes; returns whether it was deleted.
    bool deleteAfterQuestion(int table, int id, Failure failure);
    // A store primitive's result: a failure shows the serious-error box.
    bool succeeded(bool ok, Failure failure);
    // Sets an option when it differs, so that a click that changes nothing leaves the
    // configuration unchanged.
    void setOption(int table, int id, int option, int value);

    // The "Analyze" boxes, one after the other.
    struct Analysis {
        QString caption;
        int table;
        std::vector<int> ids;
        QString noneSentence;
    };
    void showAnalyses(const std::vector<Analysis>& analyses);

    EditorContext& context_;

private:
    QString helpKeyword_;
};

}  // namespace validator::dialogs
