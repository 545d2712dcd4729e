/*
 * Builds the modal page-properties dialog and moves values between its widgets and PageProperties.
 * The dialog has the tabs Généralités, Couleurs, Fonctions avancées and, when asked for, Police.
 * fill() loads what readPageProperties found in a page, values() gathers the current state for the
 * markup functions, and restoreDefaults() resets the controls. Each colour is shown on a swatch
 * and in ColourPreview, a painted sample page; chosen_ records which colours came from the
 * chooser, and values() passes that on. The background picture is loaded when the colours tab is
 * shown or a picture is browsed, and the font list is filled once, on the first visit to its tab.
 * The author's address comes from the settings and is written back on OK.
 */
#include "pagepropertiesdialog.h"
#include "wizardbuttons.h"

#include <QApplication>
#include <QCheckBox>
#include <QCollator>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/messagebox.h"
#include "shell/filedialogs.h"
#include "shell/settings.h"
#include "shell/sitepaths.h"
#include "swatchbutton.h"

namespace wizards {

namespace {

// The author's address is read from here at construction and in restoreDefaults(), and written
// back in confirm().
const QString kEmailSection = QStringLiteral("options");
const QString kEmailKey = QStringLiteral("Email");

// The sample of the "Police" tab when the browser's own font is used.
const QString kBrowserFontFamily = QStringLiteral("Ms Sans Serif");
// The sample's font whenever the browser font box gets checked, and its font at start.
constexpr int kBrowserFontPoints = 8;

// The point size a browser gives each of the seven HTML font sizes.
int pointsForFontSize(int size) {
    // The HTML size is clamped to 1..7 and then used, minus one, as the index: size 3 gives 10
    // points, and 0 or 9 give 6 or 30.
    static constexpr int points[] = {6, 8, 10, 14, 18, 22, 30};
    return points[qBound(1, size, 7) - 1];
}

// One row of the colours tab; kSwatches gives the grid rows in the same order.
struct SwatchText {
    PageColour colour;
    const char* name;   // object name stem
    const char* label;  // as the dialog shows it
};
// A stem such as "background" names the row's widgets "backgroundSwatch", "backgroundColourButton"
// and "backgroundOtherLabel".
const SwatchText kSwatches[] = {
    {PageColour::Background, "background", "Fond :"},
    {PageColour::Text, "text", "Texte :"},
    {PageColour::Link, "link", "Lien :"},
    {PageColour::ActiveLink, "activeLink", "Lien actif :"},
    {PageColour::VisitedLink, "visitedLink", "Lien visité :"},
};

QLineEdit* lineEdit(const char* name) {
    auto* edit = new QLineEdit;
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

QLabel* labelFor(const QString& text, QWidget* buddy) {
    auto* label = new QLabel(text);
    label->setBuddy(buddy);
    return label;
}

// The hourglass for as long as a slow step runs.
struct WaitCursor {
    // Each instance pushes one override cursor and its destructor pops it, so the cursor is
    // restored on every way out of the scope.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

}  // namespace


// ---------------------------------------------------------------------------------------------
// The colour preview

ColourPreview::ColourPreview(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("colourPreview"));
    setAccessibleName(QStringLiteral("Aperçu des couleurs"));
    // Starts from the default colours, so the sample shows a plain page before any setColour().
    for (const SwatchText& s : kSwatches) colours_[size_t(index(s.colour))] = defaultPageColour(s.colour);
}

void ColourPreview::setColour(PageColour which, const QColor& colour) {
    colours_[size_t(index(which))] = colour;
    update();
}

void ColourPreview::setPicture(const QPixmap& picture) {
    picture_ = picture;
    update();
}

void ColourPreview::setPictureShown(bool shown) {
    pictureShown_ = shown;
    update();
}

QSize ColourPreview::sizeHint() const {
    return {170, 130};
}

// Paints the background colour, then the picture stretched over the whole widget, then the four
// words as a block centred vertically. With a height of 130 and a font height of 14, line is 20
// and the first word starts at y = (130 - 80) / 2 = 25.
void ColourPreview::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), colour(PageColour::Background));
    if (pictureShown())
        painter.drawPixmap(rect(), picture_);
    const struct {
        PageColour colour;
        const char* text;
    } words[] = {{PageColour::Text, "Texte"},
                 {PageColour::Link, "Lien"},
                 {PageColour::ActiveLink, "Lien actif"},
                 {PageColour::VisitedLink, "Lien visité"}};
    const int line = fontMetrics().height() + 6;
    int y = (height() - line * 4) / 2;
    for (const auto& word : words) {
        QFont font = painter.font();
        // Every word but "Texte" is underlined, as links are in a browser.
        font.setUnderline(word.colour != PageColour::Text);
        painter.setFont(font);
        painter.setPen(colour(word.colour));
        painter.drawText(QRect(12, y, width() - 24, line), Qt::AlignLeft | Qt::AlignVCenter,
                         QString::fromUtf8(word.text));
        y += line;
    }
}

// ---------------------------------------------------------------------------------------------
// The dialog

PagePropertiesDialog::PagePropertiesDialog(shell::Settings& settings, bool withFontTab,
                                           const QString& documentPath, QWidget* parent)
    : shell::WizardDialog(parent), settings_(settings), documentPath_(documentPath) {
    setObjectName(QStringLiteral("TForm6"));
    setWindowTitle(QStringLiteral("Propriétés de la page HTML"));
    setModal(true);

    tabs_ = new QTabWidget;
    tabs_->setObjectName(QStringLiteral("tabs"));
    tabs_->addTab(buildGeneralTab(), QStringLiteral("Généralités"));
    tabs_->addTab(buildColoursTab(), QStringLiteral("Couleurs"));
    if (withFontTab)
        tabs_->addTab(buildFontTab(), QStringLiteral("Police"));
    tabs_->addTab(buildAdvancedTab(), QStringLiteral("Fonctions avancées"));
    // The picture is reloaded each time the colours tab is shown, so a name typed on the first tab
    // appears; fontsListed_ keeps the font list from being filled twice.
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int tab) {
        QWidget* page = tabs_->widget(tab);
        if (page->objectName() == QLatin1String("coloursTab"))
            loadPicture();
        if (page == fontTab_ && !fontsListed_)
            fillFontList();
    });

    const WizardButtons buttons = makeWizardButtons(this);
    // ResetRole places the button with the box's reset buttons, apart from OK and the others.
    QPushButton* defaults = buttons.box->addButton(QStringLiteral("&Défaut"), QDialogButtonBox::ResetRole);
    defaults->setObjectName(QStringLiteral("defaultButton"));
    connect(defaults, &QPushButton::clicked, this, &PagePropertiesDialog::restoreDefaults);
    connect(buttons.ok, &QPushButton::clicked, this, &PagePropertiesDialog::confirm);
    connect(buttons.help, &QPushButton::clicked, this,
            [this] { emit helpRequested(QStringLiteral("proprietes_page.htm")); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addWidget(buttons.box);
    setMinimumWidth(540);

    // The site name and the saved address are the starting values; fill() replaces them with those
    // read from a page.
    title_->setText(settings_.read(shell::keys::kSiteName));
    email_->setText(settings_.read(kEmailSection, kEmailKey));
}

QWidget* PagePropertiesDialog::buildGeneralTab() {
    auto* tab = new QWidget;
    tab->setObjectName(QStringLiteral("generalTab"));
    title_ = lineEdit("titleEdit");
    email_ = lineEdit("emailEdit");
    email_->setToolTip(
        QStringLiteral("Certains visualiseurs disposent d’une option « écrire à l’auteur » qui "
                       "utilise cette information."));
    baseAddress_ = lineEdit("baseAddressEdit");

    auto* background = new QGroupBox(QStringLiteral("Image de fond"));
    picture_ = lineEdit("pictureEdit");
    picture_->setAccessibleName(QStringLiteral("Image de fond"));
    auto* browse = new QToolButton;
    browse->setObjectName(QStringLiteral("browsePictureButton"));
    browse->setText(QStringLiteral("..."));
    browse->setAccessibleName(QStringLiteral("Choisir l'image de fond"));
    noBackground_ = new QCheckBox(QStringLiteral("Pas de fond graphique"));
    noBackground_->setObjectName(QStringLiteral("noBackgroundBox"));
    // Checked at start, matching noBackground's default of true in PageProperties.
    noBackground_->setChecked(true);
    fixedBackground_ = new QCheckBox(QStringLiteral("Fond fixe"));
    fixedBackground_->setObjectName(QStringLiteral("fixedBackgroundBox"));
    auto* pictureRow = new QHBoxLayout;
    pictureRow->addWidget(picture_);
    pictureRow->addWidget(browse);
    auto* boxes = new QHBoxLayout;
    boxes->addWidget(noBackground_);
    boxes->addWidget(fixedBackground_);
    boxes->addStretch();
    auto* backgroundLayout = new QVBoxLayout(background);
    backgroundLayout->addLayout(pictureRow);
    backgroundLayout->addLayout(boxes);

    connect(browse, &QToolButton::clicked, this, &PagePropertiesDialog::browsePicture);
    connect(picture_, &QLineEdit::textChanged, this, &PagePropertiesDialog::pictureTextChanged);
    // Checking the box empties the field, which through pictureTextChanged hides the preview
    // picture; unchecking it leaves the field as it is.
    connect(noBackground_, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            picture_->clear();
    });

    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(labelFor(QStringLiteral("Titre de la page :"), title_));
    layout->addWidget(title_);
    layout->addWidget(labelFor(QStringLiteral("Adresse électronique (E-mail) de l'auteur :"), email_));
    layout->addWidget(email_);
    layout->addWidget(labelFor(QStringLiteral("Adresse originelle de la page (option) :"), baseAddress_));
    layout->addWidget(baseAddress_);
    layout->addWidget(background);
    layout->addStretch();
    return tab;
}

QWidget* PagePropertiesDialog::buildColoursTab() {
    auto* tab = new QWidget;
    tab->setObjectName(QStringLiteral("coloursTab"));
    auto* group = new QGroupBox(QStringLiteral("Choix des couleurs"));
    auto* grid = new QGridLayout(group);
    int row = 0;
    for (const SwatchText& s : kSwatches) {
        const QString stem = QString::fromLatin1(s.name);
        const QString label = QString::fromUtf8(s.label);
        // chopped(2) drops the trailing " :" of the label, so "Fond :" gives "Couleur Fond".
        auto* swatch = new SwatchButton(stem + QStringLiteral("Swatch"), QStringLiteral("Couleur ") + label.chopped(2),
                                        defaultPageColour(s.colour));
        auto* choose = new QPushButton(QStringLiteral("..."));
        choose->setObjectName(stem + QStringLiteral("ColourButton"));
        choose->setAccessibleName(QStringLiteral("Choisir la couleur ") + label.chopped(2));
        // Just wide enough for "..." with 24 pixels of margin.
        choose->setFixedWidth(choose->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 24);
        auto* other = new QLabel(QStringLiteral("(autre)"));
        other->setObjectName(stem + QStringLiteral("OtherLabel"));
        // Shown by setColour() when markOther is true.
        other->hide();
        // The row keeps its height when the marker is hidden.
        QSizePolicy keep = other->sizePolicy();
        keep.setRetainSizeWhenHidden(true);
        other->setSizePolicy(keep);
        grid->addWidget(labelFor(label, swatch), row, 0);
        grid->addWidget(swatch, row, 1);
        grid->addWidget(choose, row, 2);
        grid->addWidget(other, row, 3);
        swatches_[size_t(index(s.colour))] = swatch;
        otherMarkers_[size_t(index(s.colour))] = other;
        // The swatch and the "..." button of a row open the same chooser; the colour is captured
        // by value for each row.
        connect(swatch, &QPushButton::clicked, this, [this, c = s.colour] { chooseColour(c); });
        connect(choose, &QPushButton::clicked, this, [this, c = s.colour] { chooseColour(c); });
        ++row;
    }
    // The empty fifth column takes the spare width, so the swatch columns stay narrow.
    grid->setColumnStretch(4, 1);

    preview_ = new ColourPreview;
    preview_->setMinimumSize(170, 130);
    auto* layout = new QHBoxLayout(tab);
    layout->addWidget(group);
    layout->addWidget(preview_, 1);
    return tab;
}

QWidget* PagePropertiesDialog::buildFontTab() {
    fontTab_ = new QWidget;
    fontTab_->setObjectName(QStringLiteral("fontTab"));
    auto* group = new QGroupBox(QStringLiteral("Police de caractères par défaut"));
    browserFont_ = new QCheckBox(QStringLiteral("Utiliser celle du navigateur"));
    browserFont_->setObjectName(QStringLiteral("browserFontBox"));
    browserFont_->setChecked(true);
    fontSize_ = new QSpinBox;
    fontSize_->setObjectName(QStringLiteral("fontSizeBox"));
    fontSize_->setRange(1, 7);
    fontSize_->setValue(3);
    fonts_ = new QListWidget;
    fonts_->setObjectName(QStringLiteral("fontList"));
    fonts_->setAccessibleName(QStringLiteral("Polices installées"));
    sample_ = new QLabel(QStringLiteral("Resultat"));
    sample_->setObjectName(QStringLiteral("fontSample"));
    // Tall enough for the sample at the largest size (30 points) plus 8 pixels, so the label does
    // not grow when the size changes.
    sample_->setMinimumHeight(QFontMetrics(QFont(QString(), pointsForFontSize(7))).height() + 8);
    sample_->setFrameShape(QFrame::StyledPanel);
    sample_->setFont(QFont(kBrowserFontFamily, kBrowserFontPoints));

    // Unchecking changes nothing here: the sample takes a family only when one is selected in the
    // list.
    connect(browserFont_, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            sample_->setFont(QFont(kBrowserFontFamily, kBrowserFontPoints));
    });
    // Any change of the value marks the size chosen; restoreDefaults() blocks this box's signals
    // so that its reset to 3 does not.
    connect(fontSize_, &QSpinBox::valueChanged, this, [this](int size) {
        fontSizeChosen_ = true;
        QFont font = sample_->font();
        font.setPointSize(pointsForFontSize(size));
        sample_->setFont(font);
    });
    // Picking a family unchecks the browser font box, which is what lets values() take the face;
    // the sample uses the size currently in the spin box.
    connect(fonts_, &QListWidget::itemSelectionChanged, this, [this] {
        const QList<QListWidgetItem*> selected = fonts_->selectedItems();
        if (selected.isEmpty())
            return;
        browserFont_->setChecked(false);
        sample_->setFont(QFont(selected.first()->text(), pointsForFontSize(fontSize_->value())));
    });

    auto* sizeRow = new QHBoxLayout;
    sizeRow->addWidget(browserFont_);
    sizeRow->addStretch();
    sizeRow->addWidget(labelFor(QStringLiteral("Taille :"), fontSize_));
    sizeRow->addWidget(fontSize_);
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addLayout(sizeRow);
    groupLayout->addWidget(fonts_, 1);
    groupLayout->addWidget(labelFor(QStringLiteral("Esquisse :"), sample_));
    groupLayout->addWidget(sample_);
    auto* layout = new QVBoxLayout(fontTab_);
    layout->addWidget(group);
    return fontTab_;
}

QWidget* PagePropertiesDialog::buildAdvancedTab() {
    auto* tab = new QWidget;
    tab->setObjectName(QStringLiteral("advancedTab"));
    auto* search = new QGroupBox(QStringLiteral("Informations destinées aux moteurs de recherche "));
    description_ = lineEdit("descriptionEdit");
    keywords_ = lineEdit("keywordsEdit");
    auto* searchLayout = new QVBoxLayout(search);
    searchLayout->addWidget(labelFor(QStringLiteral("Description de la page :"), description_));
    searchLayout->addWidget(description_);
    searchLayout->addWidget(
        labelFor(QStringLiteral("Mots clés (séparez vos mots clé par des virgules) :"), keywords_));
    searchLayout->addWidget(keywords_);

    auto* panel = new QFrame;
    panel->setObjectName(QStringLiteral("redirectionPanel"));
    panel->setFrameShape(QFrame::StyledPanel);
    redirection_ = new QCheckBox(QStringLiteral("Redirection automatique "));
    redirection_->setObjectName(QStringLiteral("redirectionBox"));
    redirectionAddress_ = lineEdit("redirectionAddressEdit");
    redirectionDelay_ = new QSpinBox;
    redirectionDelay_->setObjectName(QStringLiteral("redirectionDelayBox"));
    redirectionDelay_->setRange(0, 9999);
    redirectionDelay_->setAccessibleName(QStringLiteral("Délai en secondes"));
    // Typing an address checks the redirection box; emptying the field leaves the box as it
    // stands.
    connect(redirectionAddress_, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!text.isEmpty())
            redirection_->setChecked(true);
    });
    auto* target = new QHBoxLayout;
    target->addWidget(labelFor(QStringLiteral("Vers : "), redirectionAddress_));
    target->addWidget(redirectionAddress_);
    auto* delay = new QHBoxLayout;
    delay->addWidget(labelFor(QStringLiteral("Après un délai de"), redirectionDelay_));
    delay->addWidget(redirectionDelay_);
    delay->addWidget(new QLabel(QStringLiteral("secondes")));
    delay->addStretch();
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->addWidget(redirection_);
    panelLayout->addLayout(target);
    panelLayout->addLayout(delay);

    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(search);
    layout->addWidget(panel);
    layout->addStretch();
    return tab;
}

// ---------------------------------------------------------------------------------------------
// Background picture

void PagePropertiesDialog::browsePicture() {
    const QString chosen = shell::askOpenFile(
        this, {QStringLiteral("Image de fond"), pictureFolder_,
               QStringLiteral("GIF and JPG pictures (*.gif;*.jpg)|*.GIF;*.JPG;*.JPEG"), QString()});
    // An empty result leaves the field, the folder and the preview unchanged.
    if (chosen.isEmpty())
        return;
    // Remembered so that pictureFile() can resolve a relative name for an untitled page.
    pictureFolder_ = QFileInfo(chosen).absolutePath();
    // Linked from the page's folder, so the page finds its picture once published; a page that
    // has no folder yet gets the bare name.
    picture_->setText(shell::relativeLink(QFileInfo(chosen).absoluteFilePath(), documentPath_));
    // setText() above only updates the box and the picture's visibility through
    // pictureTextChanged; the pixmap itself is loaded here.
    loadPicture();
}

// Keeps the "Pas de fond graphique" box and the preview's picture in step with the field.
void PagePropertiesDialog::pictureTextChanged(const QString& text) {
    noBackground_->setChecked(text.isEmpty());
    preview_->setPictureShown(!text.isEmpty());
}

// Turns the field into a file on disk: an absolute name as it stands, a relative one joined to the
// folder of a saved page, else to the last browsed folder, else left bare.
QString PagePropertiesDialog::pictureFile() const {
    const QString name = picture_->text();
    if (name.isEmpty() || QFileInfo(name).isAbsolute())
        return name;
    const QString pageFolder = shell::folderPart(documentPath_);
    const QString folder =
        documentPath_ != shell::kUntitled && !pageFolder.isEmpty() ? pageFolder : pictureFolder_;
    return folder.isEmpty() ? name : QDir(folder).filePath(name);
}

void PagePropertiesDialog::loadPicture() {
    const QString file = pictureFile();
    // A missing file clears the preview's picture rather than keeping the one before.
    if (file.isEmpty() || !QFileInfo(file).isFile()) {
        preview_->setPicture(QPixmap());
        return;
    }
    QImageReader reader(file);
    // Applies the orientation stored in the picture, so the preview shows it upright.
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    // Only an unreadable GIF gets a warning; any other unreadable file just leaves a null pixmap
    // in the preview.
    if (image.isNull() && QFileInfo(file).suffix().compare(QLatin1String("gif"), Qt::CaseInsensitive) == 0)
        platform::warning(QStringLiteral("Tramelle"), QStringLiteral("Image GIF invalide"), this);
    preview_->setPicture(QPixmap::fromImage(image));
}

// ---------------------------------------------------------------------------------------------
// Colours

void PagePropertiesDialog::chooseColour(PageColour which) {
    // The chooser opens on the swatch's current colour; a cancelled chooser returns nothing and
    // leaves everything unchanged.
    const std::optional<QColor> chosen = wizards::chooseColour(this, swatches_[size_t(index(which))]->colour());
    if (!chosen)
        return;
    setColour(which, *chosen, true);
    // This flag is what makes values() mark the colour chosen, which decides whether the markup
    // writes or overwrites it.
    chosen_[size_t(index(which))] = true;
}

// Updates the swatch, its "(autre)" marker and the preview together; chosen_ is left to the
// callers.
void PagePropertiesDialog::setColour(PageColour which, const QColor& colour, bool markOther) {
    swatches_[size_t(index(which))]->setColour(colour);
    otherMarkers_[size_t(index(which))]->setVisible(markOther);
    preview_->setColour(which, colour);
}

// ---------------------------------------------------------------------------------------------
// Font

void PagePropertiesDialog::fillFontList() {
    const WaitCursor wait;
    // Set first, so that the list is filled only once.
    fontsListed_ = true;
    QStringList families = QFontDatabase::families();
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Case-insensitive collation sorts families by the locale's rules regardless of case.
    std::sort(families.begin(), families.end(), collator);
    // The list's signals stay silent while items are added, so the selection handler does not run.
    const QSignalBlocker block(fonts_);
    for (const QString& family : families) {
        auto* item = new QListWidgetItem(family, fonts_);
        const QFont font(family);
        item->setFont(font);
        // Each family is shown in its own font, with a row 2 pixels taller than that font's
        // height.
        item->setSizeHint(QSize(0, QFontMetrics(font).height() + 2));
    }
}

// ---------------------------------------------------------------------------------------------
// Filling, defaults, results

void PagePropertiesDialog::fill(const PageReading& reading) {
    const PageProperties& p = reading.properties;
    title_->setText(p.title);
    // noBackground_ follows from the textChanged handler of this field, not from p.noBackground.
    picture_->setText(p.backgroundPicture);
    fixedBackground_->setChecked(p.fixedBackground);
    email_->setText(p.email);
    baseAddress_->setText(p.baseAddress);
    description_->setText(p.description);
    keywords_->setText(p.keywords);
    redirectionDelay_->setValue(p.redirectionDelay);
    // A non-empty address checks the redirection box through its textChanged handler; nothing here
    // unchecks it.
    redirectionAddress_->setText(p.redirectionAddress);
    for (const SwatchText& s : kSwatches) {
        // No keeps the swatch as it is. Hexadecimal shows the colour read, and NotHexadecimal (a
        // named colour such as "red") shows the button colour; both show "(autre)". chosen_ stays
        // false, so a colour read this way is not passed on as chosen.
        switch (reading.found[size_t(index(s.colour))]) {
            case ColourFound::No:
                break;
            case ColourFound::Hexadecimal:
                setColour(s.colour, p.colour(s.colour).colour, true);
                break;
            case ColourFound::NotHexadecimal:
                setColour(s.colour, palette().color(QPalette::Button), true);
                break;
        }
    }
}

void PagePropertiesDialog::restoreDefaults() {
    for (QLineEdit* edit :
         {title_, email_, baseAddress_, picture_, description_, keywords_, redirectionAddress_})
        edit->clear();
    // Set outright because clearing an already empty field sends no textChanged.
    noBackground_->setChecked(true);
    fixedBackground_->setChecked(false);
    for (const SwatchText& s : kSwatches) {
        // Defaults are shown without the "(autre)" marker and lose their chosen mark.
        setColour(s.colour, defaultPageColour(s.colour), false);
        chosen_[size_t(index(s.colour))] = false;
    }
    // The font controls are reset only once the font tab has been built.
    if (fonts_) {
        fonts_->clearSelection();
        // Blocked so that the size handler neither marks the size chosen nor changes the sample.
        const QSignalBlocker block(fontSize_);
        fontSize_->setValue(3);
        fontSizeChosen_ = false;
        browserFont_->setChecked(true);
        sample_->setFont(QFont(kBrowserFontFamily, kBrowserFontPoints));
    }
    redirection_->setChecked(false);
    redirectionDelay_->setValue(0);
    // The address is not left empty but reloaded from the settings.
    email_->setText(settings_.read(kEmailSection, kEmailKey));
}

// When the font tab was not built, the font fields keep the PageProperties defaults, with no face
// and the size not chosen.
PageProperties PagePropertiesDialog::values() const {
    PageProperties p;
    p.title = title_->text();
    p.fixedBackground = fixedBackground_->isChecked();
    // Taken from the box, not derived from whether the field is empty.
    p.noBackground = noBackground_->isChecked();
    p.backgroundPicture = picture_->text();
    if (fonts_) {
        const QList<QListWidgetItem*> selected = fonts_->selectedItems();
        // A selected family counts only while the browser font box is unchecked.
        if (!browserFont_->isChecked() && !selected.isEmpty())
            p.fontFace = selected.first()->text();
        p.fontSize = fontSize_->value();
        p.fontSizeChosen = fontSizeChosen_;
    }
    p.baseAddress = baseAddress_->text();
    for (const SwatchText& s : kSwatches)
        p.colour(s.colour) = {swatches_[size_t(index(s.colour))]->colour(), chosen_[size_t(index(s.colour))]};
    p.email = email_->text();
    p.keywords = keywords_->text();
    p.description = description_->text();
    p.redirection = redirection_->isChecked();
    p.redirectionAddress = redirectionAddress_->text();
    p.redirectionDelay = redirectionDelay_->value();
    return p;
}

void PagePropertiesDialog::confirm() {
    // Written on every OK, even when empty, so the next dialog starts with this address.
    settings_.write(kEmailSection, kEmailKey, email_->text());
    accept();
}

}  // namespace wizards
