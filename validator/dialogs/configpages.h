/*
 * Declares the six tab pages of the HTML Configuration editor, each a ConfigPage built on the
 * EditorContext it is given, so every page reads and edits the same store and sees the same tag
 * and attribute being configured. Each page overrides refresh() to redraw itself from the store,
 * and its private slots carry out one button each. The fields are the page's widgets, kept as
 * pointers so the handlers can read selections and redraw lists. Only NotesPage also overrides
 * leave(), the hook the base class keeps for storing text that is still being typed when the page
 * is left.
 */
#pragma once
// The six pages of the HTML Configuration editor. Each shows the one store through its
// primitives and changes it only through them.
#include "validator/dialogs/configwidgets.h"

// Forward declarations are enough because the pages hold only pointers to these widgets; QLineEdit
// and QButtonGroup are declared in configwidgets.h.
class QCheckBox;
class QLabel;
class QPlainTextEdit;

namespace validator::dialogs {

class TagNamesPage : public ConfigPage {
public:
    explicit TagNamesPage(EditorContext& context);
    void refresh() override;

private:
    void showConfiguredTag();
    int rangeList() const;  // 0 valid range, 1 invalid range
    bool requireConfiguredTag();
    void newTag();
    void deleteTag();
    void addToRange();
    void removeFromRange();
    void analyze();

    // Each EntryList item carries its entry's id, so handlers act on selectedId() rather than on
    // row numbers or labels.
    EntryList* tags_;
    QLineEdit* newName_;
    EntryCombo* configured_;
    QButtonGroup* rangeView_;
    EntryList* range_;
    // A combo over a whole table; currentId() is -1 while nothing is chosen.
    EntryCombo* category_;
    QButtonGroup* closing_;
    QCheckBox* ignoreToClosing_;
    QCheckBox* warnNoAttributes_;
    QCheckBox* displayMessage_;
    // Through MessageField, text typed here is written to the store as it is typed and is
    // read-only while no entry, or a built-in one, is shown.
    MessageField* message_;
};

class AttributesPage : public ConfigPage {
public:
    explicit AttributesPage(EditorContext& context);
    void refresh() override;

private:
    void showTagAttributes();
    void showSelectedAttribute();
    int selectedAttribute() const;
    void newAttribute();
    void deleteAttribute();
    void addToTag();
    void removeFromTag();
    void editValues();
    void analyze();

    EntryList* attributes_;
    QLineEdit* newName_;
    EntryCombo* configuredTag_;
    EntryList* tagAttributes_;
    EntryCombo* category_;
    QCheckBox* required_;
    QCheckBox* warnIfMissing_;
    QCheckBox* displayWhenUsed_;
    QCheckBox* displayWhenInvalid_;
    MessageField* messageWhenUsed_;
    MessageField* messageWhenInvalid_;
};

class AttributeValuesPage : public ConfigPage {
public:
    explicit AttributeValuesPage(EditorContext& context);
    void refresh() override;

private:
    void showAttributeValues();
    void showSelectedValue();
    void moveConfiguredAttribute(int step);
    void newValue();
    void deleteValue();
    void addToAttribute();
    void removeFromAttribute();
    void analyze();

    EntryList* values_;
    QLineEdit* newName_;
    EntryCombo* configured_;
    EntryList* attributeValues_;
    EntryCombo* category_;
    QButtonGroup* quotation_;
    QCheckBox* caseSensitive_;
};

class CategoriesPage : public ConfigPage {
public:
    explicit CategoriesPage(EditorContext& context);
    void refresh() override;

private:
    void showActive();
    void newCategory();
    void deleteCategory();
    void activate();
    void deactivate();
    void clean();

    EntryList* categories_;
    QLineEdit* newName_;
    EntryList* active_;
};

class EntitiesPage : public ConfigPage {
public:
    explicit EntitiesPage(EditorContext& context);
    void refresh() override;

private:
    void showSelectedEntity();
    void newEntity();
    void deleteEntity();

    EntryList* entities_;
    QLineEdit* newName_;
    EntryCombo* category_;
};

class NotesPage : public ConfigPage {
public:
    explicit NotesPage(EditorContext& context);
    void refresh() override;
    // Of the six pages, only this one stores anything when it is left.
    void leave() override;

private:
    QPlainTextEdit* notes_;
    QString shown_;
};

// The built-in entity names the checks know, by list.
enum class BuiltinEntityList { Html20, MathGreekSymbols, Special };
// One list per call, so a caller needing several names lists asks once for each.
QStringList builtinEntityNames(BuiltinEntityList list);

}  // namespace validator::dialogs
