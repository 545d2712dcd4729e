/*
 * Builds the modal rule dialog: a grid of width, height, colour and 3D options beside a group of
 * three alignment radio buttons, with OK and help buttons below. The swatch and its "..." button
 * both run pickColour, which only changes the swatch; nothing leaves the dialog until values()
 * reads every field at once after it is accepted. The alignment buttons carry the RuleAlignment
 * values as their group ids, so the checked id converts straight back into the enum.
 */
#include "ruledialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "swatchbutton.h"
#include "wizardbuttons.h"

namespace wizards {

namespace {

// The range is set before the value so that the value is not first clamped to the spin box's
// starting range of 0 to 99; a width of 100 set first would have become 99.
QSpinBox* spinBox(const char* name, int minimum, int maximum, int value, int step = 1) {
    auto* box = new QSpinBox;
    box->setObjectName(QString::fromLatin1(name));
    box->setRange(minimum, maximum);
    box->setSingleStep(step);
    box->setValue(value);
    return box;
}

}  // namespace

RuleDialog::RuleDialog(const QColor& colour, QWidget* parent) : shell::WizardDialog(parent) {
    setObjectName(QStringLiteral("TForm5"));
    setWindowTitle(QStringLiteral("Barre de séparation"));
    setModal(true);

    // Width is a percentage from 1 to 100, stepping by 10; height is in pixels from 1 to 9999.
    width_ = spinBox("widthBox", 1, 100, 100, 10);
    height_ = spinBox("heightBox", 1, 9999, 1);
    colour_ = new SwatchButton(QStringLiteral("colourSwatch"), QStringLiteral("Couleur de la barre"), colour);
    auto* colourButton = new QPushButton(QStringLiteral("..."));
    colourButton->setObjectName(QStringLiteral("colourButton"));
    colourButton->setAccessibleName(QStringLiteral("Choisir la couleur"));
    colourButton->setFixedWidth(32);
    // The swatch and the "..." button do the same thing: each opens the colour chooser on the
    // swatch's current colour.
    for (QPushButton* button : {static_cast<QPushButton*>(colour_), colourButton})
        connect(button, &QPushButton::clicked, this, &RuleDialog::pickColour);
    shaded_ = new QCheckBox(QStringLiteral("Effet 3D"));
    shaded_->setObjectName(QStringLiteral("shadedBox"));
    shaded_->setChecked(true);

    auto* options = new QGroupBox(QStringLiteral("Options"));
    auto* grid = new QGridLayout(options);
    // Each label is tied to its field as buddy, so the label and the field it names go together.
    const auto label = [](const QString& text, QWidget* buddy) {
        auto* l = new QLabel(text);
        l->setBuddy(buddy);
        return l;
    };
    grid->addWidget(label(QStringLiteral("Largeur :"), width_), 0, 0);
    grid->addWidget(width_, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("%")), 0, 2);
    grid->addWidget(label(QStringLiteral("Hauteur :"), height_), 1, 0);
    grid->addWidget(height_, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("pixel(s)")), 1, 2);
    grid->addWidget(label(QStringLiteral("Couleur :"), colour_), 2, 0);
    auto* colourRow = new QHBoxLayout;
    colourRow->addWidget(colour_);
    colourRow->addWidget(colourButton);
    colourRow->addStretch();
    grid->addLayout(colourRow, 2, 1, 1, 2);
    grid->addWidget(shaded_, 3, 0, 1, 3);

    auto* alignment = new QGroupBox(QStringLiteral("Alignement horizontal"));
    auto* alignmentLayout = new QVBoxLayout(alignment);
    // Parented to the dialog, because a button group is not a widget and no layout owns it.
    alignments_ = new QButtonGroup(this);
    const std::tuple<RuleAlignment, const char*, const char*> choices[] = {
        {RuleAlignment::Left, "leftButton", "A gauche"},
        {RuleAlignment::Centre, "centreButton", "Au centre"},
        {RuleAlignment::Right, "rightButton", "A droite"}};
    for (const auto& [which, name, text] : choices) {
        auto* button = new QRadioButton(QString::fromUtf8(text));
        button->setObjectName(QString::fromLatin1(name));
        // The group id is the enum value, which values() casts back from checkedId().
        alignments_->addButton(button, int(which));
        alignmentLayout->addWidget(button);
    }
    // Centre starts checked, and an exclusive group keeps one button checked, so checkedId() does
    // not return -1 here.
    alignments_->button(int(RuleAlignment::Centre))->setChecked(true);

    const WizardButtons buttons = makeWizardButtons(this);
    // OK accepts at once with no check: the spin boxes already keep each number in its range.
    connect(buttons.ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(buttons.help, &QPushButton::clicked, this,
            [this] { emit helpRequested(QStringLiteral("barre_de_separation.htm")); });

    auto* groups = new QHBoxLayout;
    groups->addWidget(options);
    groups->addWidget(alignment);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(groups);
    layout->addWidget(buttons.box);
}

// Cancelling the chooser leaves the swatch's colour as it was.
void RuleDialog::pickColour() {
    if (const auto colour = chooseColour(this, colour_->colour()))
        colour_->setColour(*colour);
}

// Reads every field at the time of the call; untouched, this gives width 100, height 1, the colour
// passed in, 3D on and Centre.
RuleValues RuleDialog::values() const {
    return RuleValues{width_->value(), height_->value(), colour_->colour(), shaded_->isChecked(),
                      RuleAlignment(alignments_->checkedId())};
}

}  // namespace wizards
