/*
 * Runs the six-page stylesheet wizard. The constructor builds each page's controls into member
 * pointers, stacks the pages and links every rule-shaping control to refreshPreview, which
 * rebuilds StyleValues through values(), writes the preview page and shows it in the embedded
 * browser if there is one. nextStep and previousStep move through the pages via showPage, which
 * enables the step buttons. The dialog ends in one of three ways: finish records Embed or
 * SaveToFile, chooseExistingFile loads a .css file's text, or it is rejected. The destructor
 * deletes the preview file.
 */
#include "stylesheetwizard.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QListWidget>
#include <QPainter>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/atomicfile.h"
#include "platform/paths.h"
#include "platform/textcodec.h"
#include "shell/boxes.h"
#include "shell/filedialogs.h"

namespace components {

namespace {

// Index of the sixth and last page, the one that asks how to use the sheet; it must equal the
// number of pages the constructor adds minus one.
constexpr int kLastPage = 5;
const QString kCaption = QStringLiteral("Création d'une feuille de style");

// The picture at the left of the wizard: a band of colour with the wizard's own icon.
QPixmap decorativePicture() {
    // Painted onto a 96 by 320 pixmap. A vertical gradient fills it. The icon, if its resource
    // file loads, is scaled to fit 48 by 48 and centred 24 pixels from the top. "CSS" is drawn in
    // white at alpha 60 so the gradient shows through.
    QPixmap picture(96, 320);
    QPainter painter(&picture);
    QLinearGradient gradient(0, 0, 0, picture.height());
    gradient.setColorAt(0, QColor(0x00, 0x33, 0x66));
    gradient.setColorAt(1, QColor(0x33, 0x99, 0x99));
    painter.fillRect(picture.rect(), gradient);
    const QPixmap icon(platform::resourcesFolder() + QStringLiteral("icones/style.png"));
    if (!icon.isNull()) {
        const QPixmap large = icon.scaled(48, 48, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        painter.drawPixmap((picture.width() - large.width()) / 2, 24, large);
    }
    painter.setPen(QColor(255, 255, 255, 60));
    QFont font(QStringLiteral("Arial"), 40, QFont::Bold);
    painter.setFont(font);
    painter.drawText(QRect(0, 120, picture.width(), 180), Qt::AlignCenter, QStringLiteral("CSS"));
    return picture;
}

// The picture of an alignment button: four lines of text set as the button aligns them.
QIcon alignmentIcon(TextAlign align) {
    // Lines sit at y = 2, 6, 10 and 14 and are at most 14 pixels long. Centred, a 9-pixel line
    // starts at 1 + (14 - 9) / 2 = 3. Right-aligned, a 7-pixel line starts at 15 - 7 = 8 and ends
    // at x = 14, the right edge of the full lines. Justified draws all four lines at full width.
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setPen(QPen(Qt::black, 1));
    const int widths[] = {14, 9, 14, 7};
    for (int line = 0; line < 4; ++line) {
        const int width = align == TextAlign::Justify ? 14 : widths[line];
        int left = 1;
        if (align == TextAlign::Center)
            left = 1 + (14 - width) / 2;
        else if (align == TextAlign::Right)
            left = 15 - width;
        const int y = 2 + line * 4;
        painter.drawLine(left, y, left + width - 1, y);
    }
    return QIcon(picture);
}

// Starts with no item current and empty text, so no unit is given until the user picks or types
// one. NoInsert keeps typed units out of the list, and the validator allows up to four letters or
// percent signs, empty included, such as "px" or "%".
QComboBox* unitCombo(const QString& name) {
    auto* units = new QComboBox;
    units->setObjectName(name);
    units->setEditable(true);
    units->addItems(lengthUnits());
    units->setCurrentIndex(-1);
    units->setEditText(QString());
    units->setInsertPolicy(QComboBox::NoInsert);
    units->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Za-z%]{0,4}")), units));
    units->setMinimumContentsLength(4);
    return units;
}

QLineEdit* numberField(const QString& name, bool signedNumber) {
    auto* field = new QLineEdit;
    field->setObjectName(name);
    // Allows up to six digits, then an optional point or comma with up to three decimals, and a
    // leading minus only when signedNumber is set. Partial input such as "12," is accepted, and
    // measureValue later turns the comma into a point.
    const QString pattern = signedNumber ? QStringLiteral("-?[0-9]{0,6}([.,][0-9]{0,3})?")
                                         : QStringLiteral("[0-9]{0,6}([.,][0-9]{0,3})?");
    field->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), field));
    field->setMaximumWidth(70);
    return field;
}

QLabel* buddyLabel(const QString& text, QWidget* buddy) {
    auto* label = new QLabel(text);
    label->setBuddy(buddy);
    return label;
}

QRadioButton* radio(QButtonGroup* group, const QString& text, const QString& name, int id) {
    auto* button = new QRadioButton(text);
    button->setObjectName(name);
    group->addButton(button, id);
    return button;
}

QLabel* wrappedText(const QString& text) {
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    return label;
}

// Both texts are taken as typed; trimming, the comma and the default px unit are handled by
// measureValue when the rule is written.
Measure measureOf(const QLineEdit* number, const QComboBox* unit) {
    return {number->text(), unit->currentText()};
}

}  // namespace

StylesheetWizard::StylesheetWizard(const QString& previewFile, bool embeddedPreview,
                                   std::function<void(const QString&)> externalPreview, QWidget* parent)
    : shell::WizardDialog(parent), previewFile_(previewFile), externalPreview_(std::move(externalPreview)) {
    setObjectName(QStringLiteral("TForm41"));
    setWindowTitle(kCaption);
    setModal(true);

    // Pages are added in the order the step buttons walk them, so their stack indices are the page
    // numbers showPage and nextStep use. Each build function also creates the controls that the
    // watch loop and values() read later, so these calls must come first.
    pages_ = new QStackedWidget;
    pages_->setObjectName(QStringLiteral("pages"));
    pages_->addWidget(bandedPage(QStringLiteral("Nouvelle feuille de style    "), buildStartPage(),
                                 QStringLiteral("startPage")));
    pages_->addWidget(
        bandedPage(QStringLiteral("Choix de la police    "), buildFontPage(), QStringLiteral("fontPage")));
    pages_->addWidget(
        bandedPage(QStringLiteral("Aspect du texte    "), buildTextPage(), QStringLiteral("textPage")));
    pages_->addWidget(bandedPage(QStringLiteral("Bordures et Marges    "), buildBordersPage(),
                                 QStringLiteral("bordersPage")));
    pages_->addWidget(bandedPage(QStringLiteral("Positionnement     "), buildPositionPage(),
                                 QStringLiteral("positionPage")));
    pages_->addWidget(bandedPage(QStringLiteral("Insertion dans la page HTML   "), buildUsePage(),
                                 QStringLiteral("usePage")));

    auto* picture = new QLabel;
    picture->setObjectName(QStringLiteral("decorativePicture"));
    picture->setPixmap(decorativePicture());
    picture->setAlignment(Qt::AlignTop);

    // Next, previous and finish only move through or end the wizard; help asks the host, through
    // helpRequested, for the stylesheet help page.
    buttons_ = makeStepButtons(this, QStringLiteral("Etape &précédente"), QStringLiteral("Etape &suivante"));
    connect(buttons_.next, &QPushButton::clicked, this, &StylesheetWizard::nextStep);
    connect(buttons_.previous, &QPushButton::clicked, this, &StylesheetWizard::previousStep);
    connect(buttons_.finish, &QPushButton::clicked, this, &StylesheetWizard::finish);
    connect(buttons_.help, &QPushButton::clicked, this,
            [this] { emit helpRequested(QStringLiteral("feuilles_de_style.htm")); });

    auto* top = new QHBoxLayout;
    top->addWidget(picture);
    top->addWidget(pages_, 1);
    top->addWidget(buildPreviewPanel(embeddedPreview));
    // Without an embedded preview, an "Aperçu" button is added: it writes the preview file first,
    // then passes its path to externalPreview_ if one was given. It goes second in the button row
    // and is not auto-default, so Enter still goes to the step button that showPage makes default.
    if (!embeddedPreview) {
        auto* external = new QPushButton(QStringLiteral("Aperçu"));
        external->setObjectName(QStringLiteral("externalPreviewButton"));
        external->setToolTip(
            QStringLiteral("Aperçu de la feuille de style courante avec le navigateur externe..."));
        external->setAutoDefault(false);
        connect(external, &QPushButton::clicked, this, [this] {
            writePreview();
            if (externalPreview_)
                externalPreview_(previewFile_);
        });
        buttons_.row->insertWidget(1, external);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(buttons_.row);

    // Every control of the pages that shape the rule keeps the preview up to date.
    for (QObject* control : std::initializer_list<QObject*>{
             fonts_, size_, sizeUnit_, fontStyle_, textColour_, backgroundColour_, align_, decoration_,
             transform_, lineHeight_, lineHeightUnit_, positioning_, zIndex_})
        watch(control);
    // This loop must run after the build functions, which fill these arrays. The tag list and the
    // use page's choices are not watched, since the preview always styles BODY and does not depend
    // on how the sheet is used.
    for (int i = 0; i < 4; ++i)
        for (QObject* control : std::initializer_list<QObject*>{
                 borders_[size_t(i)], margins_[size_t(i)], marginUnits_[size_t(i)], placement_[size_t(i)],
                 placementUnits_[size_t(i)]})
            watch(control);
    // Going through showPage instead of the stack alone sets the step buttons' first state:
    // previous and finish disabled, next enabled and default.
    showPage(0);
}

// QFile::remove returns false without harm when no preview was ever written.
StylesheetWizard::~StylesheetWizard() {
    // The preview page is of no use once the wizard is gone.
    QFile::remove(previewFile_);
}

QWidget* StylesheetWizard::buildStartPage() {
    auto* page = new QWidget;
    // The group makes the two choices exclusive. The tag list is enabled only while a new sheet is
    // chosen, because with the other choice nextStep leaves the wizard from page 0.
    auto* choice = new QButtonGroup(this);
    createNew_ = radio(choice, QStringLiteral("Créer une nouvelle feuille de style"),
                       QStringLiteral("newStylesheetButton"), 0);
    useExisting_ = radio(choice, QStringLiteral("Employer une feuille de style déjà existante"),
                         QStringLiteral("existingStylesheetButton"), 1);
    createNew_->setChecked(true);
    tag_ = new QComboBox;
    tag_->setObjectName(QStringLiteral("balise"));
    tag_->addItems(styleTags());
    // BODY is preselected; the list's entries are already in upper case, as selectedTag returns
    // them.
    tag_->setCurrentText(QStringLiteral("BODY"));
    connect(createNew_, &QRadioButton::toggled, tag_, &QComboBox::setEnabled);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(wrappedText(QStringLiteral(
        "Une feuille de style est un ensemble de spécifications servant à modifier la présentation de "
        "certains éléments dans la page.")));
    layout->addSpacing(8);
    layout->addWidget(createNew_);
    layout->addWidget(useExisting_);
    layout->addSpacing(8);
    layout->addWidget(buddyLabel(
        QStringLiteral("Sélectionnez la balise HTML dont vous voulez modifier la présentation :"), tag_));
    layout->addWidget(tag_, 0, Qt::AlignLeft);
    layout->addStretch();
    return page;
}

QWidget* StylesheetWizard::buildFontPage() {
    auto* page = new QWidget;
    // The list is left empty here; fillFontList fills it when page 1 is entered from page 0.
    fonts_ = new QListWidget;
    fonts_->setObjectName(QStringLiteral("listbox1"));
    fonts_->setMinimumHeight(160);
    size_ = new QComboBox;
    size_->setObjectName(QStringLiteral("ComboBox6"));
    // Takes a keyword from the list or a typed value: the validator accepts up to four digits with
    // up to two decimals, or a word of up to ten letters and hyphens. measureValue writes a word
    // without the unit, so a keyword never gets one.
    size_->setEditable(true);
    size_->setInsertPolicy(QComboBox::NoInsert);
    size_->addItems(fontSizeKeywords());
    size_->setCurrentText(QStringLiteral("medium"));
    size_->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,4}([.,][0-9]{0,2})?|[A-Za-z-]{0,10}")), size_));
    sizeUnit_ = unitCombo(QStringLiteral("ComboBox5"));
    fontStyle_ = new QComboBox;
    fontStyle_->setObjectName(QStringLiteral("ComboBox2"));
    // The order normal, gras, italique must match FontStyle's Normal, Bold, Italic, because
    // values() casts the current index straight to the enum.
    fontStyle_->addItems({QStringLiteral("normal"), QStringLiteral("gras"), QStringLiteral("italique")});
    textColour_ = new ColourSwatch(Qt::black, QStringLiteral("Couleur du texte"));
    textColour_->setObjectName(QStringLiteral("Panel8"));
    backgroundColour_ = new ColourSwatch(Qt::white, QStringLiteral("Couleur du fond"));
    backgroundColour_->setObjectName(QStringLiteral("Panel9"));

    auto* grid = new QGridLayout(page);
    grid->addWidget(buddyLabel(QStringLiteral("Police : "), fonts_), 0, 0, Qt::AlignTop);
    grid->addWidget(fonts_, 0, 1, 1, 3);
    grid->addWidget(buddyLabel(QStringLiteral("Taille :"), size_), 1, 0);
    grid->addWidget(size_, 1, 1);
    grid->addWidget(sizeUnit_, 1, 2);
    sizeUnit_->setAccessibleName(QStringLiteral("Unité de la taille"));
    grid->addWidget(buddyLabel(QStringLiteral("Style :"), fontStyle_), 2, 0);
    grid->addWidget(fontStyle_, 2, 1);
    auto* colours = new QHBoxLayout;
    colours->addWidget(buddyLabel(QStringLiteral("Texte :"), textColour_));
    colours->addWidget(textColour_);
    colours->addSpacing(16);
    colours->addWidget(buddyLabel(QStringLiteral("Fond :"), backgroundColour_));
    colours->addWidget(backgroundColour_);
    colours->addStretch();
    grid->addLayout(colours, 3, 0, 1, 4);
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(0, 1);
    return page;
}

QWidget* StylesheetWizard::buildTextPage() {
    auto* page = new QWidget;

    auto* alignment = new QGroupBox(QStringLiteral("Alignement du texte"));
    auto* alignmentLayout = new QHBoxLayout(alignment);
    // Each tool button's id is its TextAlign value, so values() can cast checkedId() back. A
    // QButtonGroup is exclusive by default, so checking one button unchecks the others.
    align_ = new QButtonGroup(this);
    const struct {
        TextAlign align;
        const char* name;
        const char* hint;
    } alignments[] = {
        {TextAlign::Left, "alignLeftButton", "aligné à gauche"},
        {TextAlign::Center, "alignCenterButton", "Centré"},
        {TextAlign::Right, "alignRightButton", "aligné à droite"},
        {TextAlign::Justify, "alignJustifyButton", "Justifié"},
    };
    for (const auto& a : alignments) {
        auto* button = new QToolButton;
        button->setObjectName(QString::fromLatin1(a.name));
        button->setCheckable(true);
        button->setIcon(alignmentIcon(a.align));
        button->setToolTip(QString::fromUtf8(a.hint));
        button->setAccessibleName(QString::fromUtf8(a.hint));
        // StrongFocus lets the buttons take focus by tab and by click, so alignment can be set
        // from the keyboard; the accessible name repeats the tooltip for screen readers.
        button->setFocusPolicy(Qt::StrongFocus);
        align_->addButton(button, int(a.align));
        alignmentLayout->addWidget(button);
    }
    // Starting each group with a checked button means checkedId() gives a listed enum value from
    // the start rather than -1.
    align_->button(int(TextAlign::Left))->setChecked(true);
    alignmentLayout->addStretch();

    auto* aspect = new QGroupBox(QStringLiteral("Aspect"));
    auto* aspectLayout = new QVBoxLayout(aspect);
    decoration_ = new QButtonGroup(this);
    // Radio ids are the Decoration values, as with alignment, so values() reads the choice
    // straight from checkedId().
    aspectLayout->addWidget(
        radio(decoration_, QStringLiteral("Normal"), QStringLiteral("plainButton"), int(Decoration::None)));
    aspectLayout->addWidget(radio(decoration_, QStringLiteral("Souligné"), QStringLiteral("underlineButton"),
                                  int(Decoration::Underline)));
    aspectLayout->addWidget(radio(decoration_, QStringLiteral("Barré"), QStringLiteral("lineThroughButton"),
                                  int(Decoration::LineThrough)));
    decoration_->button(int(Decoration::None))->setChecked(true);

    auto* transformation = new QGroupBox(QStringLiteral("Transformation"));
    auto* transformationLayout = new QVBoxLayout(transformation);
    // Ids are the TextTransform values, so the group's order must stay in step with the enum cast
    // in values().
    transform_ = new QButtonGroup(this);
    transformationLayout->addWidget(radio(transform_, QStringLiteral("Aucune"),
                                          QStringLiteral("noTransformButton"), int(TextTransform::None)));
    transformationLayout->addWidget(radio(transform_, QStringLiteral("Majuscules"),
                                          QStringLiteral("capitalizeButton"),
                                          int(TextTransform::Capitalize)));
    transformationLayout->addWidget(radio(transform_, QStringLiteral("Tout en majuscules"),
                                          QStringLiteral("uppercaseButton"), int(TextTransform::Uppercase)));
    transformationLayout->addWidget(radio(transform_, QStringLiteral("Tout en minuscules"),
                                          QStringLiteral("lowercaseButton"), int(TextTransform::Lowercase)));
    transform_->button(int(TextTransform::None))->setChecked(true);

    auto* dimension = new QGroupBox(QStringLiteral("Dimension"));
    auto* dimensionLayout = new QHBoxLayout(dimension);
    // Line height is unsigned and is the one measure written with BareNumber::IsFactor, so a
    // number typed without a unit stays a factor of the font size rather than gaining px.
    lineHeight_ = numberField(QStringLiteral("Edit1"), false);
    lineHeightUnit_ = unitCombo(QStringLiteral("ComboBox1"));
    lineHeightUnit_->setAccessibleName(QStringLiteral("Unité de la hauteur de ligne"));
    dimensionLayout->addWidget(buddyLabel(QStringLiteral("Hauteur de ligne :"), lineHeight_));
    dimensionLayout->addWidget(lineHeight_);
    dimensionLayout->addWidget(lineHeightUnit_);
    dimensionLayout->addStretch();

    auto* grid = new QGridLayout(page);
    grid->addWidget(alignment, 0, 0, 1, 2);
    grid->addWidget(aspect, 1, 0);
    grid->addWidget(transformation, 1, 1);
    grid->addWidget(dimension, 2, 0, 1, 2);
    grid->setRowStretch(3, 1);
    return page;
}

QWidget* StylesheetWizard::buildBordersPage() {
    auto* page = new QWidget;
    const struct {
        Side side;
        const char* label;
        const char* key;
        const char* spoken;
    } sides[] = {
        {Top, "En haut :", "Top", "en haut"},
        {Bottom, "En bas :", "Bottom", "en bas"},
        {Left, "A gauche :", "Left", "à gauche"},
        {Right, "A droite :", "Right", "à droite"},
    };
    auto* bordersBox = new QGroupBox(QStringLiteral("Bordures"));
    auto* bordersGrid = new QGridLayout(bordersBox);
    auto* marginsBox = new QGroupBox(QStringLiteral("Marges"));
    auto* marginsGrid = new QGridLayout(marginsBox);
    int row = 0;
    for (const auto& s : sides) {
        const QString key = QString::fromLatin1(s.key);
        auto* border = new QComboBox;
        border->setObjectName(QStringLiteral("border") + key + QStringLiteral("List"));
        // Only the top border's list speaks French; each position writes the same value.
        border->addItems(s.side == Top ? frenchBorderStyles() : borderStyles());
        // borders_ is indexed by Side, not by loop order; values() stores each combo's current
        // index as the position borderValue looks up.
        borders_[size_t(s.side)] = border;
        bordersGrid->addWidget(buddyLabel(QString::fromUtf8(s.label), border), row, 0);
        bordersGrid->addWidget(border, row, 1);

        // Margins accept a minus sign; they go through measureValue like other lengths, so "-5"
        // with no unit becomes "-5px".
        auto* margin = numberField(QStringLiteral("margin") + key + QStringLiteral("Edit"), true);
        auto* unit = unitCombo(QStringLiteral("margin") + key + QStringLiteral("Unit"));
        unit->setAccessibleName(QStringLiteral("Unité de la marge ") + QString::fromUtf8(s.spoken));
        margins_[size_t(s.side)] = margin;
        marginUnits_[size_t(s.side)] = unit;
        marginsGrid->addWidget(buddyLabel(QString::fromUtf8(s.label), margin), row, 0);
        marginsGrid->addWidget(margin, row, 1);
        marginsGrid->addWidget(unit, row, 2);
        ++row;
    }
    bordersGrid->setColumnStretch(2, 1);
    marginsGrid->setColumnStretch(3, 1);
    auto* layout = new QHBoxLayout(page);
    layout->addWidget(bordersBox, 0, Qt::AlignTop);
    layout->addWidget(marginsBox, 0, Qt::AlignTop);
    return page;
}

QWidget* StylesheetWizard::buildPositionPage() {
    auto* page = new QWidget;
    auto* placementBox = new QGroupBox(QStringLiteral("Position et dimensions"));
    auto* grid = new QGridLayout(placementBox);
    const struct {
        const char* label;
        const char* key;
        const char* spoken;
    } fields[] = {
        {"Horizontale :", "left", "horizontale"},
        {"Verticale :", "top", "verticale"},
        {"Largeur :", "width", "de la largeur"},
        {"Hauteur :", "height", "de la hauteur"},
    };
    // The four rows fill placement_ and placementUnits_ in the order left, top, width, height,
    // which values() relies on when it reads indices 0 to 3.
    for (int i = 0; i < 4; ++i) {
        const QString key = QString::fromLatin1(fields[i].key);
        auto* number = numberField(key + QStringLiteral("Edit"), true);
        auto* unit = unitCombo(key + QStringLiteral("Unit"));
        unit->setAccessibleName(QStringLiteral("Unité ") + QString::fromUtf8(fields[i].spoken));
        placement_[size_t(i)] = number;
        placementUnits_[size_t(i)] = unit;
        grid->addWidget(buddyLabel(QString::fromUtf8(fields[i].label), number), i, 0);
        grid->addWidget(number, i, 1);
        grid->addWidget(unit, i, 2);
    }
    grid->setColumnStretch(3, 1);

    auto* typeBox = new QGroupBox(QStringLiteral("Type de position"));
    auto* typeLayout = new QVBoxLayout(typeBox);
    // Ids are the Positioning values; Unspecified is checked first and writes no position
    // declaration.
    positioning_ = new QButtonGroup(this);
    typeLayout->addWidget(radio(positioning_, QStringLiteral("Non spécifiée"),
                                QStringLiteral("unspecifiedButton"), int(Positioning::Unspecified)));
    typeLayout->addWidget(radio(positioning_, QStringLiteral("Relative"), QStringLiteral("relativeButton"),
                                int(Positioning::Relative)));
    typeLayout->addWidget(radio(positioning_, QStringLiteral("Absolue"), QStringLiteral("absoluteButton"),
                                int(Positioning::Absolute)));
    typeLayout->addWidget(radio(positioning_, QStringLiteral("Statique"), QStringLiteral("staticButton"),
                                int(Positioning::Static)));
    positioning_->button(int(Positioning::Unspecified))->setChecked(true);

    zIndex_ = new QLineEdit;
    zIndex_->setObjectName(QStringLiteral("zOrderEdit"));
    // Only an integer is allowed: an optional minus and up to six digits, with no decimals and no
    // unit, since styleRule writes the text trimmed as typed.
    zIndex_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9]{0,6}")), zIndex_));
    zIndex_->setMaximumWidth(70);
    auto* zRow = new QHBoxLayout;
    zRow->addWidget(buddyLabel(QStringLiteral("Ordre z :"), zIndex_));
    zRow->addWidget(zIndex_);
    zRow->addStretch();

    auto* layout = new QGridLayout(page);
    layout->addWidget(placementBox, 0, 0);
    layout->addWidget(typeBox, 0, 1);
    layout->addLayout(zRow, 1, 0, 1, 2);
    layout->setRowStretch(2, 1);
    return page;
}

QWidget* StylesheetWizard::buildUsePage() {
    auto* page = new QWidget;
    auto* group = new QGroupBox(QStringLiteral("Utilisation de la feuille de style"));
    auto* groupLayout = new QVBoxLayout(group);
    // Only embed_ is kept: finish treats any state other than embed_ checked as saving to a file.
    auto* use = new QButtonGroup(this);
    embed_ = radio(use, QStringLiteral("l'incorporer dans la page HTML en cours d'édition"),
                   QStringLiteral("embedButton"), 0);
    groupLayout->addWidget(embed_);
    groupLayout->addWidget(radio(use,
                                 QStringLiteral("l'enregistrer dans un fichier .css aisément réutilisable"),
                                 QStringLiteral("saveToFileButton"), 1));
    embed_->setChecked(true);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(wrappedText(
        QStringLiteral("Votre feuille de style est créée, vous pouvez l'utiliser de différentes façons :")));
    layout->addWidget(group);
    layout->addStretch();
    return page;
}

QWidget* StylesheetWizard::buildPreviewPanel(bool embedded) {
    auto* panel = new QStackedWidget;
    panel->setObjectName(QStringLiteral("previewPanel"));
    // The panel is a stack whose first page is a grey note. When a browser is created, it is added
    // and made current; with no browser the whole panel is hidden, and the constructor adds the
    // external preview button instead.
    panel->setFixedWidth(260);
    auto* note =
        new QLabel(QStringLiteral("(l'aperçu nécessite Internet Explorer comme navigateur interne)"));
    note->setWordWrap(true);
    note->setAlignment(Qt::AlignCenter);
    note->setStyleSheet(QStringLiteral("color: gray;"));
    panel->addWidget(note);
    if (embedded)
        previewBrowser_ = createPreviewBrowser(QStringLiteral("previewBrowser"),
                                               QStringLiteral("Aperçu de la feuille de style"));
    if (previewBrowser_) {
        panel->addWidget(previewBrowser_);
        panel->setCurrentWidget(previewBrowser_);
    } else {
        panel->hide();
    }
    return panel;
}

// Connects the one change signal that fits the control's type to refreshPreview; a control of any
// other type is left unconnected. Combos use currentTextChanged, so typing a size or unit also
// refreshes. idToggled fires for the button turned off and for the one turned on, so one click
// refreshes twice.
void StylesheetWizard::watch(QObject* control) {
    const auto refresh = [this] { refreshPreview(); };
    if (auto* list = qobject_cast<QListWidget*>(control))
        connect(list, &QListWidget::currentRowChanged, this, refresh);
    else if (auto* combo = qobject_cast<QComboBox*>(control))
        connect(combo, &QComboBox::currentTextChanged, this, refresh);
    else if (auto* field = qobject_cast<QLineEdit*>(control))
        connect(field, &QLineEdit::textChanged, this, refresh);
    else if (auto* swatch = qobject_cast<ColourSwatch*>(control))
        connect(swatch, &ColourSwatch::colourChosen, this, refresh);
    else if (auto* group = qobject_cast<QButtonGroup*>(control))
        connect(group, &QButtonGroup::idToggled, this, refresh);
}

int StylesheetWizard::currentPage() const {
    return pages_->currentIndex();
}

// Previous is enabled from page 1, next up to kLastPage and finish only on it. Finish or next
// becomes the default, so Enter goes forward; on page 5, previous and finish are enabled and next
// is not.
void StylesheetWizard::showPage(int page) {
    pages_->setCurrentIndex(page);
    buttons_.previous->setEnabled(page > 0);
    buttons_.next->setEnabled(page < kLastPage);
    buttons_.finish->setEnabled(page == kLastPage);
    (page == kLastPage ? buttons_.finish : buttons_.next)->setDefault(true);
}

void StylesheetWizard::nextStep() {
    // With the existing-file choice, page 0 does not advance: chooseExistingFile ends the dialog
    // either way.
    if (currentPage() == 0 && useExisting_->isChecked()) {
        chooseExistingFile();
        return;
    }
    // qMin keeps the index at kLastPage, though next is already disabled there.
    const int page = qMin(currentPage() + 1, kLastPage);
    // The font list is rebuilt each time page 1 is entered from page 0, which also clears any font
    // picked before going back; the preview is then refreshed to match.
    if (page == 1) {
        fillFontList();
        refreshPreview();
    }
    showPage(page);
}

void StylesheetWizard::previousStep() {
    showPage(qMax(currentPage() - 1, 0));
}

void StylesheetWizard::finish() {
    // The outcome is set before accept() so it is already in place when the accepted result is
    // handled.
    outcome_ = embed_->isChecked() ? Outcome::Embed : Outcome::SaveToFile;
    accept();
}

// The wizard ends here whatever happens: the file's text goes into the page, or nothing does.
void StylesheetWizard::chooseExistingFile() {
    const QString file =
        shell::askOpenFile(this, {QStringLiteral("Sélectionner une feuille de style"), QString(),
                                  QStringLiteral("Feuilles de style (*.css)|*.css"), QString()});
    // An empty path means the file dialog was cancelled; the wizard is then rejected, not sent
    // back to page 0.
    if (file.isEmpty()) {
        reject();
        return;
    }
    QByteArray bytes;
    // A file that cannot be read, or that holds control bytes, is reported and the wizard is
    // rejected, so the page text is left unchanged.
    if (!platform::readWholeFile(file, &bytes)) {
        shell::errorBox(this, QStringLiteral("Impossible de lire le fichier \"%1\".").arg(file));
        reject();
        return;
    }
    if (!looksLikeText(bytes)) {
        shell::errorBox(this,
                        QStringLiteral("Le fichier \"%1\" n'est pas une feuille de style : il ne contient "
                                       "pas du texte. La page n'a pas été modifiée.")
                            .arg(file));
        reject();
        return;
    }
    // Only bytes that passed looksLikeText are decoded, and the text is kept for the ExistingFile
    // outcome.
    existingText_ = platform::decodeText(bytes);
    outcome_ = Outcome::ExistingFile;
    accept();
}

void StylesheetWizard::fillFontList() {
    // The wait cursor lasts for the whole fill. The blocker keeps currentRowChanged, which watch
    // links to refreshPreview, silent during clear(), the additions and the final
    // setCurrentRow(-1).
    const shell::WaitCursor wait;
    const QSignalBlocker quiet(fonts_);
    fonts_->clear();
    for (const QString& family : QFontDatabase::families()) {
        auto* item = new QListWidgetItem(family, fonts_);
        QFont font(family);
        item->setFont(font);
        // Each name is shown in its own font; the row height is the height of "Wg" in that font
        // plus 2 pixels, so tall and descending letters are not cut off.
        item->setSizeHint(QSize(0, QFontMetrics(font).boundingRect(QStringLiteral("Wg")).height() + 2));
    }
    // No row is current after filling, so values() leaves the font empty until the user picks one.
    fonts_->setCurrentRow(-1);
}

StyleValues StylesheetWizard::values() const {
    StyleValues v;
    // A font counts only when the current item is also selected, so a current row without a
    // selection gives no font-family.
    if (const QListWidgetItem* font = fonts_->currentItem(); font && font->isSelected())
        v.font = font->text();
    // Keyword or number and the unit are kept as typed; measureValue decides whether the unit is
    // written.
    v.size = {size_->currentText(), sizeUnit_->currentText()};
    v.style = FontStyle(fontStyle_->currentIndex());
    v.textColour = textColour_->colour();
    v.backgroundColour = backgroundColour_->colour();
    // These casts rely on each group's button ids being the enum values it was built with.
    v.align = TextAlign(align_->checkedId());
    v.decoration = Decoration(decoration_->checkedId());
    v.transform = TextTransform(transform_->checkedId());
    v.lineHeight = measureOf(lineHeight_, lineHeightUnit_);
    // margins_, marginUnits_ and borders_ are all indexed by Side, the same order StyleValues
    // uses.
    for (size_t i = 0; i < 4; ++i) {
        v.margins[i] = measureOf(margins_[i], marginUnits_[i]);
        v.borders[i] = borders_[i]->currentIndex();
    }
    v.left = measureOf(placement_[0], placementUnits_[0]);
    v.top = measureOf(placement_[1], placementUnits_[1]);
    v.width = measureOf(placement_[2], placementUnits_[2]);
    v.height = measureOf(placement_[3], placementUnits_[3]);
    v.positioning = Positioning(positioning_->checkedId());
    v.zIndex = zIndex_->text();
    return v;
}

QString StylesheetWizard::selectedTag() const {
    return tag_->currentText().toUpper();
}

void StylesheetWizard::writePreview() {
    // A preview that cannot be written only leaves the panel as it was.
    platform::writeFileAtomically(previewFile_, stylePreviewPage(values()).toUtf8());
}

void StylesheetWizard::refreshPreview() {
    // The file is written even when there is no embedded browser; showInPreviewBrowser is called
    // only when one was created.
    writePreview();
    if (previewBrowser_)
        showInPreviewBrowser(previewBrowser_, previewFile_);
}

}  // namespace components
