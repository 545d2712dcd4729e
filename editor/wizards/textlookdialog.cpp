/*
 * A modal dialog with two tabs, "Général" and "Police", in which the user sets the look of text:
 * style, colour, alignment, running text or heading, size, aspect and font. values() reads the
 * widgets into a TextLook. The constructor builds both tabs with their start values first and only
 * then calls connectRules, so setting those values does not count as a change. touched_, set up
 * from the bool the caller passes, is set when the user changes the size, position, colour or
 * font, and cleared again when "Normale" is chosen. The font list is filled only the first time
 * the Police tab is shown.
 */
#include "textlookdialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCollator>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "shell/boxes.h"
#include "swatchbutton.h"
#include "wizardbuttons.h"

namespace wizards {

namespace {

// The sample's font when the browser's own font is kept.
const QString kDefaultSampleFamily = QStringLiteral("Ms Sans Serif");
// The sample's point size for the default font; a font picked from the list is shown at twice
// this, 20 points.
constexpr int kDefaultSamplePoints = 10;
// The size the spin box returns to for running text; kHeadingSize is the one it returns to for a
// heading.
constexpr int kRunningTextSize = 3;
constexpr int kHeadingSize = 1;

// Sets the object name and hands back the same pointer with its own type, so a widget can be made,
// named and stored in one expression. The Police tab is recognised by such a name.
template <typename W>
W* named(W* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// The group box owns the layout, and the layout places the widgets top to bottom inside it.
QGroupBox* group(const QString& title, const QList<QWidget*>& widgets) {
    auto* box = new QGroupBox(title);
    auto* layout = new QVBoxLayout(box);
    for (QWidget* w : widgets) layout->addWidget(w);
    return box;
}

}  // namespace

TextLookDialog::TextLookDialog(bool& fontSettingsTouched, QWidget* parent)
    : shell::WizardDialog(parent), touched_(fontSettingsTouched) {
    // The title, the tab names and the button texts are French, as are the rest of the wizard's
    // texts.
    setObjectName(QStringLiteral("TForm11"));
    setWindowTitle(QStringLiteral("Apparence du Texte"));
    setModal(true);

    tabs_ = named(new QTabWidget, "tabs");
    tabs_->addTab(buildGeneralTab(), QStringLiteral("Général"));
    tabs_->addTab(buildFontTab(), QStringLiteral("Police"));

    const WizardButtons buttons = makeWizardButtons(this);
    connect(buttons.ok, &QPushButton::clicked, this, &QDialog::accept);
    // Help only emits the page name; showing that page is left to whoever listens to
    // helpRequested.
    connect(buttons.help, &QPushButton::clicked, this,
            [this] { emit helpRequested(QStringLiteral("apparences_du_texte.htm")); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addWidget(buttons.box);

    // The start values are in place: from here on, what the user changes counts.
    connectRules();
}

QWidget* TextLookDialog::buildGeneralTab() {
    auto* tab = named(new QWidget, "generalTab");
    italic_ = named(new QCheckBox(QStringLiteral("Italique")), "italicBox");
    bold_ = named(new QCheckBox(QStringLiteral("Gras")), "boldBox");
    underline_ = named(new QCheckBox(QStringLiteral("Souligné")), "underlineBox");
    strike_ = named(new QCheckBox(QStringLiteral("Barré")), "strikeBox");
    QGroupBox* style = group(QStringLiteral("Style"), {italic_, bold_, underline_, strike_});

    swatch_ = new SwatchButton(QStringLiteral("colourSwatch"), QStringLiteral("Couleur du texte"), Qt::black);
    colourButton_ = named(new QPushButton(QStringLiteral("...")), "colourButton");
    colourButton_->setAccessibleName(QStringLiteral("Choisir la couleur du texte"));
    static_cast<QPushButton*>(colourButton_)->setFixedWidth(32);
    otherColour_ = named(new QLabel(QStringLiteral("(autre)")), "otherColourLabel");
    otherColour_->hide();
    auto* colour = new QGroupBox(QStringLiteral("Couleur"));
    auto* colourLayout = new QHBoxLayout(colour);
    colourLayout->addWidget(swatch_);
    colourLayout->addWidget(colourButton_);
    colourLayout->addWidget(otherColour_);
    colourLayout->addStretch();

    position_ = named(new QCheckBox(QStringLiteral("Position :")), "positionBox");
    // Each alignment button is added with its TextAlignment value as its id, so values() casts
    // checkedId straight back. The group is exclusive by Qt's default, so once Left is checked,
    // one button stays checked.
    alignments_ = new QButtonGroup(this);
    const std::tuple<TextAlignment, const char*, const char*> buttons[] = {
        {TextAlignment::Left, "leftButton", "aligné à gauche"},
        {TextAlignment::Centre, "centreButton", "Centré"},
        {TextAlignment::Right, "rightButton", "aligné à droite"},
        {TextAlignment::Justify, "justifyButton", "Justifié"}};
    auto* alignment = new QGroupBox(QStringLiteral("Alignement "));
    auto* alignmentLayout = new QHBoxLayout(alignment);
    alignmentLayout->addWidget(position_);
    for (const auto& [which, name, text] : buttons) {
        auto* button = named(new QToolButton, name);
        button->setText(QString::fromUtf8(text));
        button->setToolTip(QString::fromUtf8(text));
        button->setCheckable(true);
        button->setFocusPolicy(Qt::StrongFocus);
        alignments_->addButton(button, int(which));
        alignmentLayout->addWidget(button);
    }
    alignments_->button(int(TextAlignment::Left))->setChecked(true);
    alignmentLayout->addStretch();

    runningText_ = named(new QRadioButton(QStringLiteral("Texte courant")), "runningTextButton");
    heading_ = named(new QRadioButton(QStringLiteral("Titre")), "headingButton");
    runningText_->setChecked(true);
    QGroupBox* type = group(QStringLiteral("Type"), {runningText_, heading_});

    normalSize_ = named(new QRadioButton(QStringLiteral("Normale")), "normalSizeButton");
    specificSize_ = named(new QRadioButton(QStringLiteral("Spécifique")), "specificSizeButton");
    normalSize_->setChecked(true);
    size_ = named(new QSpinBox, "sizeBox");
    // The range is 1 to 7 for running text; chooseHeading lowers the maximum to 6, and
    // chooseRunningText raises it back.
    size_->setRange(1, 7);
    size_->setValue(kRunningTextSize);
    size_->setAccessibleName(QStringLiteral("Taille spécifique"));
    auto* size = new QGroupBox(QStringLiteral("Taille"));
    auto* sizeLayout = new QGridLayout(size);
    sizeLayout->addWidget(normalSize_, 0, 0, 1, 2);
    sizeLayout->addWidget(specificSize_, 1, 0);
    sizeLayout->addWidget(size_, 1, 1);

    aspects_ = new QButtonGroup(this);
    QList<QWidget*> aspectButtons;
    const std::tuple<TextAspect, const char*, const char*> aspects[] = {
        {TextAspect::Normal, "normalAspectButton", "Normal"},
        {TextAspect::Superscript, "superscriptButton", "Exposant"},
        {TextAspect::Subscript, "subscriptButton", "Indice"}};
    for (const auto& [which, name, text] : aspects) {
        auto* button = named(new QRadioButton(QString::fromUtf8(text)), name);
        aspects_->addButton(button, int(which));
        aspectButtons << button;
    }
    // Normal starts checked, so the aspect group's checkedId is a valid TextAspect from the start.
    aspects_->button(int(TextAspect::Normal))->setChecked(true);
    QGroupBox* aspect = group(QStringLiteral("Aspect"), aspectButtons);

    auto* layout = new QGridLayout(tab);
    // Style spans two rows in column 0. Colour spans columns 1 and 2, with Type and Taille under
    // it. Alignment fills row 2, Aspect row 3, and row 4 takes the spare height.
    layout->addWidget(style, 0, 0, 2, 1);
    layout->addWidget(colour, 0, 1, 1, 2);
    layout->addWidget(type, 1, 1);
    layout->addWidget(size, 1, 2);
    layout->addWidget(alignment, 2, 0, 1, 3);
    layout->addWidget(aspect, 3, 0);
    layout->setRowStretch(4, 1);
    return tab;
}

QWidget* TextLookDialog::buildFontTab() {
    auto* tab = named(new QWidget, "fontTab");
    defaultFont_ = named(new QCheckBox(QStringLiteral("Par défaut")), "defaultFontBox");
    // With "Par défaut" checked, values() leaves the face empty until a font is clicked.
    defaultFont_->setChecked(true);
    fonts_ = named(new QListWidget, "fontList");
    fonts_->setAccessibleName(QStringLiteral("Polices installées"));
    sample_ = named(new QLabel(QStringLiteral("AaBbCcDd - Éléphant")), "fontSample");
    sample_->setAlignment(Qt::AlignCenter);
    sample_->setMinimumHeight(48);
    sample_->setFrameShape(QFrame::StyledPanel);
    showDefaultFontSample();

    auto* box = new QGroupBox(QStringLiteral("Police de caractères"));
    auto* boxLayout = new QVBoxLayout(box);
    boxLayout->addWidget(defaultFont_);
    boxLayout->addWidget(fonts_, 1);
    boxLayout->addWidget(sample_);
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(box);
    return tab;
}

// Must run after the start values are set. Otherwise the setChecked and setValue calls made while
// building would fire these rules and mark the settings touched.
void TextLookDialog::connectRules() {
    // Any change of the number picks "Spécifique". Resets that must not do so block the spin box's
    // signals, as chooseRunningText and chooseNormalSize do.
    connect(size_, &QSpinBox::valueChanged, this, [this] {
        specificSize_->setChecked(true);
        touched_ = true;
    });
    connect(specificSize_, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            touched_ = true;
    });
    // Choosing "Normale" puts the size back to the type's own value and clears touched_.
    connect(normalSize_, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            chooseNormalSize();
    });
    connect(runningText_, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            chooseRunningText();
    });
    connect(heading_, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            chooseHeading();
    });
    // Unchecking Position puts the alignment back to Left. Left does not check Position again (the
    // rule below skips it), so the two rules do not fight.
    connect(position_, &QCheckBox::toggled, this, [this](bool on) {
        touched_ = true;
        if (!on)
            alignments_->button(int(TextAlignment::Left))->setChecked(true);
    });
    // Pressing Centré (id 1), for example, checks Position, and that toggle sets touched_. When
    // Position was already checked, no toggle fires.
    connect(alignments_, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on && TextAlignment(id) != TextAlignment::Left)
            position_->setChecked(true);
    });
    // The swatch and the "..." button open the same colour chooser.
    for (QAbstractButton* button : {static_cast<QAbstractButton*>(swatch_), colourButton_})
        connect(button, &QAbstractButton::clicked, this, &TextLookDialog::pickColour);
    // The font list is filled on the first visit to the Police tab; fillFontList returns at once
    // afterwards.
    connect(tabs_, &QTabWidget::currentChanged, this, [this] {
        if (tabs_->currentWidget()->objectName() == QLatin1String("fontTab"))
            fillFontList();
    });
    connect(fonts_, &QListWidget::itemClicked, this, &TextLookDialog::fontClicked);
    // Checking "Par défaut" puts the sample back in the default font; unchecking it changes
    // nothing until a font is clicked.
    connect(defaultFont_, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            showDefaultFontSample();
    });
}

void TextLookDialog::pickColour() {
    // Set before the chooser opens, so opening the chooser and cancelling still counts as a
    // change.
    touched_ = true;
    const auto colour = chooseColour(this, swatch_->colour());
    // An empty result, as on cancel, leaves the colour, the swatch and the sample as they were.
    if (!colour)
        return;
    colour_ = *colour;
    swatch_->setColour(*colour);
    otherColour_->show();
    QPalette palette = sample_->palette();
    // The sample's text is drawn with WindowText, so setting that role recolours the sample.
    palette.setColor(QPalette::WindowText, *colour);
    sample_->setPalette(palette);
}

void TextLookDialog::chooseRunningText() {
    // The maximum goes back to 7 before the value is set, since a heading may have left it at 6.
    size_->setMaximum(7);
    {
        // Blocked so the valueChanged rule does not pick "Spécifique" for this reset.
        const QSignalBlocker quiet(size_);
        size_->setValue(kRunningTextSize);
    }
    normalSize_->setEnabled(true);
    // When "Normale" was not already checked, its toggled rule runs chooseNormalSize, which clears
    // touched_.
    normalSize_->setChecked(true);
}

void TextLookDialog::chooseHeading() {
    // Lowering the maximum first clamps a size of 7 to 6. The setValue below is not blocked, so
    // when it changes the value, the valueChanged rule also checks "Spécifique" and sets touched_.
    size_->setMaximum(6);
    size_->setValue(kHeadingSize);
    // "Normale" has no meaning for a heading: its level is the size.
    specificSize_->setChecked(true);
    // Disabled only after "Spécifique" is checked, so the disabled button is not the checked one.
    normalSize_->setEnabled(false);
}

void TextLookDialog::chooseNormalSize() {
    const QSignalBlocker quiet(size_);
    // Blocked so putting the size back does not pick "Spécifique" again through the valueChanged
    // rule.
    size_->setValue(heading_->isChecked() ? kHeadingSize : kRunningTextSize);
    touched_ = false;
}

void TextLookDialog::fillFontList() {
    if (fontsListed_)
        return;
    const shell::WaitCursor wait;
    // Set before the list is filled, so any later call returns at once.
    fontsListed_ = true;
    QStringList families = QFontDatabase::families();
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Sorted with a collator that ignores case, so "arial" and "Arial" sort together instead of
    // capitals first.
    std::sort(families.begin(), families.end(), collator);
    for (const QString& family : families) {
        auto* item = new QListWidgetItem(family, fonts_);
        const QFont font(family);
        item->setFont(font);
        // Each row is as high as "Wg" in its own font plus 2 pixels; a font whose "Wg" box is 16
        // pixels high gets rows of 18.
        item->setSizeHint(QSize(0, QFontMetrics(font).boundingRect(QStringLiteral("Wg")).height() + 2));
    }
}

void TextLookDialog::fontClicked() {
    // Reads the current item rather than the clicked one; a click makes the clicked item current,
    // so they are the same.
    const QListWidgetItem* item = fonts_->currentItem();
    if (!item)
        return;
    touched_ = true;
    // Unchecking "Par défaut" is what makes values() return this face.
    defaultFont_->setChecked(false);
    QFont font(item->text());
    font.setPointSize(kDefaultSamplePoints * 2);
    sample_->setFont(font);
}

void TextLookDialog::showDefaultFontSample() {
    QFont font(kDefaultSampleFamily);
    font.setPointSize(kDefaultSamplePoints);
    sample_->setFont(font);
}

TextLook TextLookDialog::values() const {
    TextLook look;
    look.italic = italic_->isChecked();
    look.bold = bold_->isChecked();
    look.underline = underline_->isChecked();
    look.strike = strike_->isChecked();
    look.aspect = TextAspect(aspects_->checkedId());
    look.heading = heading_->isChecked();
    look.specificSize = specificSize_->isChecked();
    look.size = size_->value();
    look.positioned = position_->isChecked();
    look.alignment = TextAlignment(alignments_->checkedId());
    // The face is given only when "Par défaut" is unchecked and an item is current; checking "Par
    // défaut" again after picking a font drops the face.
    if (!defaultFont_->isChecked() && fonts_->currentItem())
        look.face = fonts_->currentItem()->text();
    // colour_ holds the last colour picked in pickColour.
    look.colour = colour_;
    return look;
}

}  // namespace wizards
