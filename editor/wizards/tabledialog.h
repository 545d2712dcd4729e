#pragma once
// The table dialog TForm12 ("Création d'un tableau"): the grid of cell texts and its size, the
// table's width, cell padding, alignment, caption, background colour and picture, and border.
// The table itself is made by tablemarkup.h.
#include <QAbstractTableModel>
#include <QColor>
#include <functional>

#include "shell/wizardrun.h"
#include "tablemarkup.h"

class QButtonGroup;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTableView;
class QToolButton;

namespace wizards {

class SwatchButton;

// The grid's cells, for a view: only the cells written are stored, so a grid of any size opens at
// once.
class TableGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TableGridModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

    void setSize(int rows, int columns);
    void setCells(const TableCells& cells);
    const TableCells& cells() const { return cells_; }
    void setBackground(const QColor& colour);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    int rows_ = 0;
    int columns_ = 0;
    TableCells cells_;
    QColor background_;
};

class TableDialog : public shell::WizardDialog {
    Q_OBJECT
public:
    // relativeLink turns a chosen background picture into the text of the attribute.
    TableDialog(std::function<QString(const QString&)> relativeLink, QWidget* parent = nullptr);

    // Shows the values the wizard opens with (defaults, a selection in one cell, a table read back).
    void fill(const TableValues& values);
    // The values, once confirmed.
    TableValues values() const { return values_; }

private:
    QWidget* buildContentTab();
    QWidget* buildSizeTab();
    QWidget* buildLookTab();
    void resizeGrid();
    void chooseColour();
    void browseBackground();
    void confirm();

    std::function<QString(const QString&)> relativeLink_;
    TableValues values_;
    TableAlignment alignment_ = TableAlignment::None;
    bool colourChosen_ = false;
    QColor colour_ = Qt::white;

    QSpinBox* rows_;
    QSpinBox* columns_;
    TableGridModel* model_;
    QTableView* grid_;
    QRadioButton* defaultWidth_;
    QRadioButton* pixelWidth_;
    QRadioButton* percentWidth_;
    QSpinBox* pixels_;
    QSpinBox* percent_;
    QRadioButton* specialPadding_;
    QSpinBox* padding_;
    QButtonGroup* alignmentButtons_;
    QLineEdit* caption_;
    QButtonGroup* captionPlace_;
    SwatchButton* swatch_;
    QLineEdit* background_;
    QSpinBox* border_;
    QString otherAttributes_;
    bool loneCellLayout_ = false;
};

}  // namespace wizards
