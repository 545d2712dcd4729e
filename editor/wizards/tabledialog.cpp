/*
 * Builds the table dialog around a sparse grid model: the rows and columns spin boxes resize the
 * model, the Content tab's view edits cell texts in it, and the Size and Look tabs hold width,
 * padding, alignment, caption, colour and background picture. fill() loads values, whether
 * defaults or a table read from the page, into every widget, and keeps what the dialog cannot show
 * (the other table attributes, the lone-cell layout) in members. confirm() checks the cell count,
 * copies every widget and kept member into values_, and accepts. The content tab is built before
 * the size boxes are connected and the grid resized, because resizeGrid needs the model.
 */
#include "tabledialog.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "fieldhelpers.h"
#include "shell/boxes.h"
#include "shell/filedialogs.h"
#include "swatchbutton.h"
#include "wizardbuttons.h"

namespace wizards {

using namespace fields;

namespace {

// Upper bound for rows and for columns alike; their product is checked against kMaxTableCells only
// on confirm.
constexpr int kMaxCount = 999999;

// A checkable tool button with a themed icon, text beside it, and the hint as both tooltip and
// accessible name; the caller puts it in an exclusive group.
QToolButton* alignmentButton(const char* name, const QString& hint, const char* icon, const QString& text) {
    auto* button = new QToolButton;
    button->setObjectName(QString::fromLatin1(name));
    button->setCheckable(true);
    button->setToolTip(hint);
    button->setAccessibleName(hint);
    button->setText(text);
    button->setIcon(QIcon::fromTheme(QString::fromLatin1(icon)));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    return button;
}

// A field's range grows to hold a value read from a table, so that nothing read is cut down.
void holdValue(QSpinBox* box, int value) {
    // Suppose a table read back is 1500 pixels wide: the pixel box's maximum is raised from 1280
    // to 1500 instead of setValue clamping the width to 1280. The minimum is not lowered, so a 0
    // in a box that starts at 1 still becomes 1.
    if (value > box->maximum())
        box->setMaximum(value);
    box->setValue(value);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The grid

void TableGridModel::setSize(int rows, int columns) {
    // Rows and columns are handled separately, with begin and end calls around each change, so an
    // attached view updates only the range added or removed; going from 8 to 10 rows inserts rows
    // 8 and 9. Cell texts outside the new size stay in cells_ and show again if the grid grows
    // back.
    if (rows > rows_) {
        beginInsertRows(QModelIndex(), rows_, rows - 1);
        rows_ = rows;
        endInsertRows();
    } else if (rows < rows_) {
        beginRemoveRows(QModelIndex(), rows, rows_ - 1);
        rows_ = rows;
        endRemoveRows();
    }
    if (columns > columns_) {
        beginInsertColumns(QModelIndex(), columns_, columns - 1);
        columns_ = columns;
        endInsertColumns();
    } else if (columns < columns_) {
        beginRemoveColumns(QModelIndex(), columns, columns_ - 1);
        columns_ = columns;
        endRemoveColumns();
    }
}

void TableGridModel::setCells(const TableCells& cells) {
    // A full reset, since the new cells may differ anywhere.
    beginResetModel();
    cells_ = cells;
    endResetModel();
}

void TableGridModel::setBackground(const QColor& colour) {
    background_ = colour;
    // An empty grid has no valid corner index, so no signal is sent then.
    if (rows_ > 0 && columns_ > 0)
        emit dataChanged(index(0, 0), index(rows_ - 1, columns_ - 1), {Qt::BackgroundRole});
}

int TableGridModel::rowCount(const QModelIndex& parent) const {
    // A flat table: a valid parent has no children.
    return parent.isValid() ? 0 : rows_;
}

int TableGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columns_;
}

QVariant TableGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return cells_.text(index.row(), index.column());
    // An invalid colour, which is the state until a colour is set, leaves the view's own
    // background.
    if (role == Qt::BackgroundRole && background_.isValid())
        return background_;
    return {};
}

bool TableGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    // Only edits arrive here. TableCells::setText does not store an empty text for a cell never
    // stored, so clearing cells keeps the storage sparse.
    cells_.setText(index.row(), index.column(), value.toString());
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

Qt::ItemFlags TableGridModel::flags(const QModelIndex& index) const {
    // Every cell is editable; with the view's AllEditTriggers, typing starts an edit at once.
    return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}

// ---------------------------------------------------------------------------------------------
// The dialog

TableDialog::TableDialog(std::function<QString(const QString&)> relativeLink, QWidget* parent)
    : shell::WizardDialog(parent), relativeLink_(std::move(relativeLink)) {
    setObjectName(QStringLiteral("TForm12"));
    setWindowTitle(QStringLiteral("Création d'un tableau"));
    setModal(true);

    // Up to 999999 each; because the model stores only written cells, a large size costs little
    // until cells are written.
    rows_ = numberBox("rowsBox", 1, kMaxCount, 8);
    columns_ = numberBox("columnsBox", 1, kMaxCount, 3);
    auto* sizeRow = new QHBoxLayout;
    sizeRow->addWidget(labelFor(QStringLiteral("&Lignes"), rows_));
    sizeRow->addWidget(rows_);
    sizeRow->addSpacing(16);
    sizeRow->addWidget(labelFor(QStringLiteral("&Colonnes"), columns_));
    sizeRow->addWidget(columns_);
    sizeRow->addStretch();

    auto* tabs = new QTabWidget;
    tabs->setObjectName(QStringLiteral("tabs"));
    tabs->addTab(buildContentTab(), QStringLiteral("Contenu"));
    tabs->addTab(buildSizeTab(), QStringLiteral("Taille"));
    tabs->addTab(buildLookTab(), QStringLiteral("Aspect"));
    // A change in either box resizes the model to both current values.
    connect(rows_, &QSpinBox::valueChanged, this, &TableDialog::resizeGrid);
    connect(columns_, &QSpinBox::valueChanged, this, &TableDialog::resizeGrid);
    // Called once by hand to give the model its starting size of 8 by 3, since valueChanged has
    // not fired yet.
    resizeGrid();

    // Created after the tabs because its handler uses grid_; a border of 0 hides the view's grid
    // lines, to match a borderless table.
    border_ = numberBox("borderBox", 0, 8, 1);
    connect(border_, &QSpinBox::valueChanged, this, [this](int border) { grid_->setShowGrid(border > 0); });
    const WizardButtons buttons = makeWizardButtons(this);
    // OK goes through confirm, which can refuse, rather than straight to accept.
    connect(buttons.ok, &QPushButton::clicked, this, &TableDialog::confirm);
    connect(buttons.help, &QPushButton::clicked, this,
            [this] { emit helpRequested(QStringLiteral("tableaux.htm")); });
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(labelFor(QStringLiteral("Taille de la &Bordure :"), border_));
    bottom->addWidget(border_);
    bottom->addStretch();
    bottom->addWidget(buttons.box);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(sizeRow);
    layout->addWidget(tabs, 1);
    layout->addLayout(bottom);
    resize(620, 440);
}

QWidget* TableDialog::buildContentTab() {
    auto* tab = new QWidget;
    tab->setObjectName(QStringLiteral("contentTab"));
    // The model is parented to the dialog, which owns it; the view only shows it.
    model_ = new TableGridModel(this);
    grid_ = new QTableView;
    grid_->setObjectName(QStringLiteral("grid"));
    grid_->setAccessibleName(QStringLiteral("Contenu des cellules du tableau"));
    grid_->setModel(model_);
    grid_->setEditTriggers(QAbstractItemView::AllEditTriggers);
    grid_->horizontalHeader()->setDefaultSectionSize(120);
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(grid_);
    return tab;
}

QWidget* TableDialog::buildSizeTab() {
    auto* tab = new QWidget;
    tab->setObjectName(QStringLiteral("sizeTab"));

    auto* widthGroup = new QGroupBox(QStringLiteral("Largeur du tableau"));
    // Three exclusive width choices; each number box is enabled only while its own radio is
    // checked.
    defaultWidth_ = radio("defaultWidthButton", QStringLiteral("Par &défaut"));
    pixelWidth_ = radio("pixelWidthButton", QStringLiteral("en &Pixels :"));
    percentWidth_ = radio("percentWidthButton", QStringLiteral("en P&ourcentage :"));
    // Pixel width runs from 1 to 1280 in steps of 10, percent from 1 to 100. Both boxes keep their
    // values while disabled, and confirm copies both whichever choice is made.
    pixels_ = numberBox("pixelWidthBox", 1, 1280, 320, 10);
    percent_ = numberBox("percentWidthBox", 1, 100, 60);
    pixels_->setAccessibleName(QStringLiteral("Largeur en pixels"));
    percent_->setAccessibleName(QStringLiteral("Largeur en pourcentage"));
    auto* widthButtons = new QButtonGroup(this);
    for (QRadioButton* button : {defaultWidth_, pixelWidth_, percentWidth_}) widthButtons->addButton(button);
    defaultWidth_->setChecked(true);
    pixels_->setEnabled(false);
    percent_->setEnabled(false);
    // toggled fires on uncheck as well as check, so leaving a choice disables its box again.
    connect(pixelWidth_, &QRadioButton::toggled, pixels_, &QSpinBox::setEnabled);
    connect(percentWidth_, &QRadioButton::toggled, percent_, &QSpinBox::setEnabled);
    auto* widthLayout = new QGridLayout(widthGroup);
    widthLayout->addWidget(defaultWidth_, 0, 0);
    widthLayout->addWidget(pixelWidth_, 1, 0);
    widthLayout->addWidget(pixels_, 1, 1);
    widthLayout->addWidget(percentWidth_, 2, 0);
    widthLayout->addWidget(percent_, 2, 1);
    widthLayout->setColumnStretch(2, 1);

    auto* paddingGroup = new QGroupBox(QStringLiteral("Espace entre le contenu et la bordure des cellules"));
    // The default-padding radio needs no member: specialPadding_ alone says whether a padding is
    // given.
    auto* defaultPadding = radio("defaultPaddingButton", QStringLiteral("Par d&éfaut"));
    specialPadding_ = radio("specialPaddingButton", QStringLiteral("&Spécial :"));
    padding_ = numberBox("paddingBox", 1, 9999, 4);
    padding_->setAccessibleName(QStringLiteral("Espace en pixels"));
    padding_->setEnabled(false);
    auto* paddingButtons = new QButtonGroup(this);
    paddingButtons->addButton(defaultPadding);
    paddingButtons->addButton(specialPadding_);
    defaultPadding->setChecked(true);
    connect(specialPadding_, &QRadioButton::toggled, padding_, &QSpinBox::setEnabled);
    auto* paddingLayout = new QGridLayout(paddingGroup);
    paddingLayout->addWidget(defaultPadding, 0, 0);
    paddingLayout->addWidget(specialPadding_, 1, 0);
    paddingLayout->addWidget(padding_, 1, 1);
    paddingLayout->addWidget(new QLabel(QStringLiteral("pixels")), 1, 2);
    paddingLayout->setColumnStretch(3, 1);

    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(widthGroup);
    layout->addWidget(paddingGroup);
    layout->addStretch();
    return tab;
}

QWidget* TableDialog::buildLookTab() {
    auto* tab = new QWidget;
    tab->setObjectName(QStringLiteral("lookTab"));

    auto* alignmentGroup = new QGroupBox(QStringLiteral("Alignement :"));
    alignmentButtons_ = new QButtonGroup(this);
    QToolButton* left =
        alignmentButton("leftButton", QStringLiteral("A gauche"), "format-justify-left", QStringLiteral("&Gauche"));
    QToolButton* centre = alignmentButton("centreButton", QStringLiteral("Centré"), "format-justify-center",
                                          QStringLiteral("C&entré"));
    QToolButton* right =
        alignmentButton("rightButton", QStringLiteral("A droite"), "format-justify-right", QStringLiteral("&Droite"));
    // The ids are the TableAlignment values, which the idClicked and idToggled handlers cast back
    // into alignment_.
    alignmentButtons_->addButton(left, int(TableAlignment::Left));
    alignmentButtons_->addButton(centre, int(TableAlignment::Centred));
    alignmentButtons_->addButton(right, int(TableAlignment::Right));
    left->setChecked(true);  // shown pressed, though no alignment is chosen until a press
    // A press on the button already down chooses it too; a screen reader's activation only toggles.
    connect(alignmentButtons_, &QButtonGroup::idClicked, this, [this](int id) { alignment_ = TableAlignment(id); });
    connect(alignmentButtons_, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on)
            alignment_ = TableAlignment(id);
    });
    auto* alignmentLayout = new QHBoxLayout(alignmentGroup);
    alignmentLayout->addWidget(left);
    alignmentLayout->addWidget(centre);
    alignmentLayout->addWidget(right);
    alignmentLayout->addStretch();

    auto* captionGroup = new QGroupBox(QStringLiteral("Légende"));
    caption_ = lineEdit("captionEdit");
    // Its ids are the CaptionPlace values, read back through checkedId() in confirm.
    captionPlace_ = new QButtonGroup(this);
    auto* captionLayout = new QGridLayout(captionGroup);
    captionLayout->addWidget(labelFor(QStringLiteral("&Titre :"), caption_), 0, 0);
    captionLayout->addWidget(caption_, 0, 1, 1, 4);
    const struct {
        CaptionPlace place;
        const char* name;
        const char* text;
    } places[] = {{CaptionPlace::Free, "freeCaptionButton", "&Libre"},
                  {CaptionPlace::Top, "topCaptionButton", "En &haut"},
                  {CaptionPlace::Bottom, "bottomCaptionButton", "En &bas"}};
    // The radios fill columns 1 to 3 of the second row, under the title field.
    int column = 1;
    for (const auto& place : places) {
        QRadioButton* button = radio(place.name, QString::fromUtf8(place.text));
        captionPlace_->addButton(button, int(place.place));
        captionLayout->addWidget(button, 1, column++);
    }
    // Free is the starting place, written as a caption with no align attribute.
    captionPlace_->button(int(CaptionPlace::Free))->setChecked(true);

    auto* colourGroup = new QGroupBox(QStringLiteral("Couleur de fond"));
    // The swatch starts from colour_, which stays white until a colour is chosen or read back.
    swatch_ = new SwatchButton(QStringLiteral("colourSwatch"), QStringLiteral("Couleur de fond"), colour_);
    auto* other = new QPushButton(QStringLiteral("&Autre..."));
    other->setObjectName(QStringLiteral("otherColourButton"));
    connect(swatch_, &QPushButton::clicked, this, &TableDialog::chooseColour);
    connect(other, &QPushButton::clicked, this, &TableDialog::chooseColour);
    auto* colourLayout = new QHBoxLayout(colourGroup);
    colourLayout->addWidget(swatch_);
    colourLayout->addWidget(other);
    colourLayout->addStretch();

    auto* backgroundGroup = new QGroupBox(QStringLiteral("Fond graphique"));
    background_ = lineEdit("backgroundEdit");
    background_->setAccessibleName(QStringLiteral("Image de fond"));
    auto* browse = browseButton("browseBackgroundButton", QStringLiteral("Choisir l'image de fond"));
    connect(browse, &QToolButton::clicked, this, &TableDialog::browseBackground);
    auto* backgroundLayout = new QHBoxLayout(backgroundGroup);
    backgroundLayout->addWidget(background_, 1);
    backgroundLayout->addWidget(browse);

    auto* lower = new QHBoxLayout;
    lower->addWidget(colourGroup);
    lower->addWidget(backgroundGroup, 1);
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(alignmentGroup);
    layout->addWidget(captionGroup);
    layout->addLayout(lower);
    layout->addStretch();
    return tab;
}

void TableDialog::fill(const TableValues& values) {
    // Kept as they are, so confirm passes them back for the markup writer.
    otherAttributes_ = values.otherAttributes;
    loneCellLayout_ = values.loneCellLayout;
    model_->setCells(values.cells);
    // Changing the row and column boxes fires resizeGrid, so the model takes the size that was
    // read.
    holdValue(rows_, values.rows);
    holdValue(columns_, values.columns);
    holdValue(pixels_, values.pixelWidth);
    holdValue(percent_, values.percentWidth);
    // Exactly one of the three values is true, and the exclusive group keeps that button checked.
    pixelWidth_->setChecked(values.width == TableWidth::Pixels);
    percentWidth_->setChecked(values.width == TableWidth::Percent);
    defaultWidth_->setChecked(values.width == TableWidth::Default);
    holdValue(padding_, values.padding);
    specialPadding_->setChecked(values.paddingGiven);
    alignment_ = values.alignment;
    // None has no button of its own. Left is shown pressed for it while alignment_ stays None, so
    // a dialog left untouched writes no alignment.
    const TableAlignment shown = values.alignment == TableAlignment::None ? TableAlignment::Left : values.alignment;
    {
        const QSignalBlocker quiet(alignmentButtons_);  // showing a value is no choice
        alignmentButtons_->button(int(shown))->setChecked(true);
    }
    caption_->setText(values.caption);
    captionPlace_->button(int(values.captionPlace))->setChecked(true);
    colourChosen_ = values.colourChosen;
    // When the values have no colour, the dialog keeps its current colour and colourChosen_ stays
    // false, so no bgcolor is written unless the chooser is opened.
    if (colourChosen_) {
        colour_ = values.colour;
        swatch_->setColour(colour_);
        model_->setBackground(colour_);
    }
    background_->setText(values.backgroundPicture);
    // A border read back above 8 raises the box's maximum, so it is kept.
    holdValue(border_, values.border);
}

void TableDialog::resizeGrid() {
    model_->setSize(rows_->value(), columns_->value());
}

// The colour counts as chosen once the chooser was opened, even when it is then cancelled.
void TableDialog::chooseColour() {
    colourChosen_ = true;
    // Qualified to reach the free function, because this member has the same name.
    const std::optional<QColor> chosen = wizards::chooseColour(this, colour_);
    if (!chosen)
        return;
    colour_ = *chosen;
    swatch_->setColour(colour_);
    // The cell backgrounds preview the chosen colour.
    model_->setBackground(colour_);
}

void TableDialog::browseBackground() {
    const QString chosen = shell::askOpenFile(
        this, {QStringLiteral("Sélection de l'image de fond"), QString(),
               QStringLiteral("Images (*.gif;*.jpg;*.png)|*.gif;*.jpg;*.jpeg;*.png|Tous les fichiers (*.*)|*"),
               QString()});
    // Cancelling gives an empty name and leaves the field as it was; a chosen file goes through
    // relativeLink_ before it is shown.
    if (!chosen.isEmpty())
        background_->setText(relativeLink_(chosen));
}

void TableDialog::confirm() {
    // Multiplied in 64 bits: 999999 rows by 999999 columns is about 10^12 cells, far beyond the
    // range of int.
    const qint64 cells = qint64(rows_->value()) * columns_->value();
    // The dialog stays open, so the user can lower the counts and confirm again.
    if (cells > kMaxTableCells) {
        // French digit grouping for both numbers in the message.
        const QLocale french(QLocale::French);
        shell::errorBox(this, QStringLiteral("Ce tableau compterait %1 cellules : l'assistant en écrit au plus %2. "
                                             "Réduisez le nombre de lignes ou de colonnes.")
                                  .arg(french.toString(cells), french.toString(kMaxTableCells)));
        return;
    }
    values_.rows = rows_->value();
    values_.columns = columns_->value();
    values_.cells = model_->cells();
    // Both widths are copied below whichever is chosen; width says which one the markup uses.
    values_.width = pixelWidth_->isChecked()     ? TableWidth::Pixels
                    : percentWidth_->isChecked() ? TableWidth::Percent
                                                 : TableWidth::Default;
    values_.pixelWidth = pixels_->value();
    values_.percentWidth = percent_->value();
    values_.paddingGiven = specialPadding_->isChecked();
    values_.padding = padding_->value();
    // Taken from alignment_ rather than the checked button, so a None that was read back and left
    // untouched stays None.
    values_.alignment = alignment_;
    values_.caption = caption_->text();
    values_.captionPlace = CaptionPlace(captionPlace_->checkedId());
    values_.colourChosen = colourChosen_;
    values_.colour = colour_;
    values_.backgroundPicture = background_->text();
    values_.border = border_->value();
    values_.otherAttributes = otherAttributes_;
    values_.loneCellLayout = loneCellLayout_;
    // values_ is written only here, so values() holds defaults until a confirm.
    accept();
}

}  // namespace wizards
