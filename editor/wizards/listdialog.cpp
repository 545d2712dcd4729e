/*
 * Builds the three-tab list dialog. Each tab pairs a count spin box with a grid whose row count
 * follows that box, and the ordered tab adds a first index and a style group. The constructor can
 * preload a reading into the bullet or ordered tab. values() reads the kind from the front tab,
 * then the style, the first index and the cells of that tab's grid. Tab indexes, button ids and
 * OrderedStyle/ListKind values are converted to one another by plain casts, so their orders must
 * stay aligned.
 */
#include "listdialog.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "wizardbuttons.h"

namespace wizards {

namespace {

// Upper bound of the count fields and of the first index. showReading raises a count field's
// maximum when a reading brings more items than this.
constexpr int kMaximumItems = 9999;

struct StyleText {
    OrderedStyle style;
    const char* name;
    const char* text;
};
// The enum value of each style doubles as its button id in styles_ and as its place in the style
// grid.
const StyleText kStyles[] = {
    {OrderedStyle::Numbers, "numbersButton", "1, 2, 3, ..."},
    {OrderedStyle::LowerLetters, "lowerLettersButton", "a, b, c, ..."},
    {OrderedStyle::UpperLetters, "upperLettersButton", "A, B, C,..."},
    {OrderedStyle::LowerRoman, "lowerRomanButton", "i, ii, iii, ..."},
    {OrderedStyle::UpperRoman, "upperRomanButton", "I, II, III, ..."},
};

// Starts with one row, to match the count field's initial value of 1.
QTableWidget* grid(const char* name, const QStringList& headers, const QString& accessibleName) {
    auto* table = new QTableWidget(1, int(headers.size()));
    table->setObjectName(QString::fromLatin1(name));
    table->setAccessibleName(accessibleName);
    table->setHorizontalHeaderLabels(headers);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->setEditTriggers(QAbstractItemView::AllEditTriggers);
    table->setTabKeyNavigation(false);  // Tab leaves the grid, arrows move in it
    return table;
}

// Rows added through setRowCount have no items until typed into. Such cells give an empty string
// rather than a null dereference.
QString cellText(const QTableWidget* table, int row, int column) {
    const QTableWidgetItem* item = table->item(row, column);
    return item ? item->text() : QString();
}

// Expects the table to already have at least texts.size() rows. showReading sets the count field
// first, which resizes the grid through countFieldFor's connection.
void fillColumn(QTableWidget* table, const QStringList& texts) {
    for (int row = 0; row < texts.size(); ++row) table->setItem(row, 0, new QTableWidgetItem(texts[row]));
}

// Every row gives one entry, an untyped row giving an empty string, so the number of items always
// equals the count field's value.
QStringList columnTexts(const QTableWidget* table) {
    QStringList texts;
    for (int row = 0; row < table->rowCount(); ++row) texts << cellText(table, row, 0);
    return texts;
}

QLabel* description(const QString& text) {
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    return label;
}

}  // namespace

ListDialog::ListDialog(const std::optional<ListReading>& reading, QWidget* parent)
    : shell::WizardDialog(parent) {
    setObjectName(QStringLiteral("TForm21"));
    setWindowTitle(QStringLiteral("Créer une liste"));
    setModal(true);

    tabs_ = new QTabWidget;
    tabs_->setObjectName(QStringLiteral("tabs"));
    // Tabs are added in ListKind order, because showReading and values() convert between tab index
    // and ListKind by casting.
    tabs_->addTab(buildOrderedTab(), QStringLiteral("Liste ordonnée"));
    tabs_->addTab(buildBulletTab(), QStringLiteral("Liste  non ordonnée (puces)"));
    tabs_->addTab(buildDefinitionTab(), QStringLiteral("Liste de définition"));

    const WizardButtons buttons = makeWizardButtons(this);
    connect(buttons.ok, &QPushButton::clicked, this, [this, ok = buttons.ok] {
        // Moving focus to OK makes an open cell editor lose focus and commit its text, so values()
        // sees it.
        ok->setFocus();  // a cell being typed in keeps its text
        accept();
    });
    connect(buttons.help, &QPushButton::clicked, this,
            [this] { emit helpRequested(QStringLiteral("listes.htm")); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addWidget(buttons.box);
    resize(460, 420);

    // Without a reading, every grid has one empty row and the ordered tab is in front.
    if (reading)
        showReading(*reading);
}

// valueChanged drives setRowCount directly. Lowering the count drops the bottom rows with their
// text; raising it appends empty rows. The range starts at 1, so a grid never has zero rows.
QSpinBox* ListDialog::countFieldFor(QTableWidget* table, const char* name) {
    auto* count = new QSpinBox;
    count->setObjectName(QString::fromLatin1(name));
    count->setRange(1, kMaximumItems);
    count->setValue(1);
    connect(count, &QSpinBox::valueChanged, table, &QTableWidget::setRowCount);
    return count;
}

QWidget* ListDialog::buildOrderedTab() {
    auto* tab = new QWidget;
    tab->setObjectName(QStringLiteral("orderedTab"));
    orderedGrid_ = grid("orderedGrid", {QStringLiteral("Contenu")}, QStringLiteral("Éléments de la liste"));
    orderedCount_ = countFieldFor(orderedGrid_, "orderedCountBox");
    // With no setValue, setRange clamps the spin box's initial 0 up to 1. A first index of 1 is
    // the value the markup leaves out of the start attribute.
    firstIndex_ = new QSpinBox;
    firstIndex_->setObjectName(QStringLiteral("firstIndexBox"));
    firstIndex_->setRange(1, kMaximumItems);
    firstIndex_->setToolTip(QStringLiteral("Chiffre (ou lettre) du premier élément de la liste"));

    auto* styleGroup = new QGroupBox(QStringLiteral("Style"));
    auto* styleLayout = new QGridLayout(styleGroup);
    // The group is parented to the dialog because it is not a widget. It is exclusive, so after
    // Numbers is checked, checkedId() always names a style.
    styles_ = new QButtonGroup(this);
    for (const StyleText& s : kStyles) {
        auto* button = new QRadioButton(QString::fromLatin1(s.text));
        button->setObjectName(QString::fromLatin1(s.name));
        styles_->addButton(button, int(s.style));
        const int index = int(s.style);
        // Three rows per column: Numbers, lower letters and upper letters fall in column 0 (rows
        // 0–2), and the two roman styles in column 1 (rows 0–1).
        styleLayout->addWidget(button, index % 3, index / 3);
    }
    styles_->button(int(OrderedStyle::Numbers))->setChecked(true);

    auto* fields = new QFormLayout;
    auto* countLabel = new QLabel(QStringLiteral("Nombre d'éléments :"));
    countLabel->setBuddy(orderedCount_);
    auto* firstLabel = new QLabel(QStringLiteral("Index du premier  :"));
    firstLabel->setBuddy(firstIndex_);
    fields->addRow(countLabel, orderedCount_);
    fields->addRow(firstLabel, firstIndex_);

    auto* top = new QHBoxLayout;
    top->addLayout(fields);
    top->addWidget(styleGroup, 1);
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(description(QStringLiteral("Liste d'éléments suivant un ordre défini.")));
    layout->addLayout(top);
    layout->addWidget(orderedGrid_, 1);
    return tab;
}

QWidget* ListDialog::buildBulletTab() {
    auto* tab = new QWidget;
    tab->setObjectName(QStringLiteral("bulletTab"));
    bulletGrid_ = grid("bulletGrid", {QStringLiteral("Contenu")}, QStringLiteral("Éléments de la liste"));
    bulletCount_ = countFieldFor(bulletGrid_, "bulletCountBox");
    auto* fields = new QFormLayout;
    auto* countLabel = new QLabel(QStringLiteral("Nombre d'éléments :"));
    countLabel->setBuddy(bulletCount_);
    fields->addRow(countLabel, bulletCount_);
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(description(QStringLiteral("Liste dont les éléments sont séparés par des puces.")));
    layout->addLayout(fields);
    layout->addWidget(bulletGrid_, 1);
    return tab;
}

QWidget* ListDialog::buildDefinitionTab() {
    auto* tab = new QWidget;
    tab->setObjectName(QStringLiteral("definitionTab"));
    definitionGrid_ = grid("definitionGrid", {QStringLiteral("Terme"), QStringLiteral("Définition")},
                           QStringLiteral("Termes et définitions"));
    // The definition count field is not kept as a member, since showReading never fills this tab
    // and values() reads the grid's row count instead.
    QSpinBox* count = countFieldFor(definitionGrid_, "definitionCountBox");
    auto* fields = new QFormLayout;
    auto* countLabel = new QLabel(QStringLiteral("Nombre d'éléments :"));
    countLabel->setBuddy(count);
    fields->addRow(countLabel, count);
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(description(QStringLiteral("Liste de termes et de définitions.")));
    layout->addLayout(fields);
    layout->addWidget(definitionGrid_, 1);
    return tab;
}

// Any kind other than Bullet falls to the ordered widgets. The count is set before filling, so the
// grid already has one row per item. For example, 12000 items raise the maximum to 12000, while an
// empty reading gives count 1 and one empty row.
void ListDialog::showReading(const ListReading& reading) {
    const bool bullet = reading.kind == ListKind::Bullet;
    QSpinBox* count = bullet ? bulletCount_ : orderedCount_;
    QTableWidget* table = bullet ? bulletGrid_ : orderedGrid_;
    // A longer list than the field allows keeps every item.
    const int items = int(reading.items.size());
    count->setMaximum(qMax(kMaximumItems, items));
    count->setValue(qMax(1, items));
    fillColumn(table, reading.items);
    tabs_->setCurrentIndex(int(reading.kind));
}

ListValues ListDialog::values() const {
    ListValues list;
    list.kind = ListKind(tabs_->currentIndex());
    // Style and first index are read whatever the kind; only the ordered markup uses them.
    list.style = OrderedStyle(styles_->checkedId());
    list.firstIndex = firstIndex_->value();
    if (list.kind == ListKind::Definition) {
        // Each row becomes one term/definition pair, with empty strings for untouched cells.
        for (int row = 0; row < definitionGrid_->rowCount(); ++row)
            list.definitions.append({cellText(definitionGrid_, row, 0), cellText(definitionGrid_, row, 1)});
    } else {
        list.items = columnTexts(list.kind == ListKind::Bullet ? bulletGrid_ : orderedGrid_);
    }
    return list;
}

}  // namespace wizards
