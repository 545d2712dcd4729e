#pragma once
// The list dialog TForm21 ("Créer une liste"): an ordered, bullet or definition list, one tab
// each, with a grid row per item. The tab in front when "&OK" is pressed decides the kind.
#include <optional>

#include "listmarkup.h"
#include "shell/wizardrun.h"

class QButtonGroup;
class QSpinBox;
class QTabWidget;
class QTableWidget;

namespace wizards {

class ListDialog : public shell::WizardDialog {
    Q_OBJECT
public:
    // reading: what was read from the page's selection, shown in its tab.
    explicit ListDialog(const std::optional<ListReading>& reading, QWidget* parent = nullptr);

    ListValues values() const;

private:
    QWidget* buildOrderedTab();
    QWidget* buildBulletTab();
    QWidget* buildDefinitionTab();
    // A count field tied to the row count of its grid.
    QSpinBox* countFieldFor(QTableWidget* grid, const char* name);
    void showReading(const ListReading& reading);

    QTabWidget* tabs_;
    QSpinBox* firstIndex_;
    QButtonGroup* styles_;
    QSpinBox* orderedCount_;
    QSpinBox* bulletCount_;
    QTableWidget* orderedGrid_;
    QTableWidget* bulletGrid_;
    QTableWidget* definitionGrid_;
};

}  // namespace wizards
