/*
 * Builds the three-tab preferences dialog and moves values between a Preferences struct and its
 * widgets. The constructor builds each tab, which stores its widgets in the member pointers, then
 * fill() copies the given values in, and values() reads them back for the caller to apply after
 * acceptance. Each swatch button carries its colour as a dynamic property, which pickColour
 * replaces. viewerTouched_ is raised only by a viewer toggle the dialog did not cause itself, or
 * by a reset to defaults that changes the viewer, because chooseViewer blocks the signals of the
 * button it checks.
 */
#include "preferencesdialog.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace preferences {

namespace {

// Name of the dynamic property on each swatch button that holds its QColor; values() reads colours
// back from this property, not from the icon.
const char* kColourProperty = "swatchColour";

// Indexed by viewer number 0 to 2, the same index as viewers_ and Preferences::viewer.
const char* const kViewerNames[] = {"automaticViewerButton", "builtInViewerButton", "webViewerButton"};
const char* const kViewerTexts[] = {
    "Auto-détection (recommandé)",
    "Navigateur interne de Tramelle (HTML 3.2)",
    "Internet Explorer (nécessite Internet Explorer 3.01 ou + installé)",
};

QCheckBox* checkBox(const char* name, const QString& text) {
    auto* box = new QCheckBox(text);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

// A swatch whose property was never set would give an invalid QColor; fill() sets all five before
// values() can be read.
QColor swatchColour(const QPushButton* swatch) {
    return swatch->property(kColourProperty).value<QColor>();
}

void setSwatchColour(QPushButton* swatch, const QColor& colour) {
    swatch->setProperty(kColourProperty, colour);
    // The icon is a 40 by 14 pixmap of the colour with an outline in the painter's default pen;
    // the rectangle is shrunk by one on the right and bottom so that edge stays inside the pixmap.
    QPixmap face(40, 14);
    face.fill(colour);
    // The painter is a temporary, so it is destroyed at the end of this statement and has finished
    // drawing before the pixmap becomes the icon.
    QPainter(&face).drawRect(face.rect().adjusted(0, 0, -1, -1));
    swatch->setIcon(face);
    swatch->setIconSize(face.size());
}

QLabel* navyText(const QString& text) {
    auto* label = new QLabel(text);
    // Word wrap lets the long explanations break within the dialog's width.
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("color: navy;"));
    return label;
}

}  // namespace

// Cases 1 and 2 match the viewer numbers; 0 and any out-of-range number get the automatic text.
QString viewerExplanation(int viewer) {
    switch (viewer) {
        case 1:
            return QStringLiteral(
                "Le navigateur interne de Tramelle est conforme aux spécifications de la norme HTML 3.0 et "
                "supporte quelques extensions de la norme HTML 3.2");
        case 2:
            return QStringLiteral("Tire parti des fonctions d'Internet Explorer (Javascript, ActiveX, etc...)");
        default:
            return QStringLiteral(
                "Utilise Internet Explorer si celui-ci est installé sur le système, sinon emploie le navigateur "
                "interne de Tramelle.");
    }
}

PreferencesDialog::PreferencesDialog(const Preferences& current, QWidget* parent) : shell::WizardDialog(parent) {
    setObjectName(QStringLiteral("preferencesDialog"));
    setWindowTitle(QStringLiteral("Préférences"));
    setModal(true);

    auto* tabs = new QTabWidget;
    tabs->setObjectName(QStringLiteral("tabs"));
    tabs->addTab(buildGeneralTab(), QStringLiteral("Général"));
    tabs->addTab(buildViewerTab(), QStringLiteral("Navigateur interne"));
    tabs->addTab(buildOptionsTab(), QStringLiteral("Options"));

    auto* buttons = new QDialogButtonBox;
    QPushButton* ok = buttons->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setDefault(true);
    QPushButton* cancel = buttons->addButton(QStringLiteral("A&nnuler"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    // This button only refills the widgets through restoreDefaults; it neither closes the dialog
    // nor stores anything.
    QPushButton* defaults = buttons->addButton(QStringLiteral("&Défaut"), QDialogButtonBox::ResetRole);
    defaults->setObjectName(QStringLiteral("defaultButton"));
    QPushButton* help = buttons->addButton(QStringLiteral("&Aide"), QDialogButtonBox::HelpRole);
    help->setObjectName(QStringLiteral("helpButton"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(defaults, &QPushButton::clicked, this, &PreferencesDialog::restoreDefaults);
    // Only the page name goes out through helpRequested; whatever is connected to that signal
    // opens the help.
    connect(help, &QPushButton::clicked, this, [this] { emit helpRequested(QStringLiteral("preferences.htm")); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addWidget(buttons);

    // fill() runs last because it writes into the widgets that the tab builders have just stored
    // in the member pointers.
    fill(current);
    // Filling chose a viewer: only the user's own clicks count.
    viewerTouched_ = false;
}

QWidget* PreferencesDialog::buildGeneralTab() {
    auto* tab = new QWidget;
    tab->setObjectName(QStringLiteral("generalTab"));

    auto* display = new QGroupBox(QStringLiteral("Affichage"));
    leftTagBar_ = checkBox("htmlBarBox", QStringLiteral("&Barre HTML"));
    rightTagBar_ = checkBox("specialBarBox", QStringLiteral("Barre HTML &spécialisée"));
    wordWrap_ = checkBox("wordWrapBox", QStringLiteral("&Retour à la ligne automatique"));
    auto* displayLayout = new QVBoxLayout(display);
    for (QCheckBox* box : {leftTagBar_, rightTagBar_, wordWrap_}) displayLayout->addWidget(box);

    auto* look = new QGroupBox(QStringLiteral("Préférences d'affichage"));
    gutter_ = checkBox("gutterBox", QStringLiteral("&Gouttière en mode édition"));
    hideBars_ = checkBox("hideBarsBox", QStringLiteral("&Masquer les barres HTML en mode aperçu"));
    auto* lookLayout = new QGridLayout(look);
    lookLayout->addWidget(gutter_, 0, 0, 1, 2);
    lookLayout->addWidget(hideBars_, 1, 0, 1, 2);
    // Each swatch takes the next free grid row: after the two check boxes in rows 0 and 1,
    // rowCount() is 2, so links land in row 2 and page text in row 6.
    const auto swatch = [this, lookLayout](const char* name, const QString& label, const QString& accessible) {
        auto* button = new QPushButton;
        button->setObjectName(QString::fromLatin1(name));
        button->setAccessibleName(accessible);
        auto* text = new QLabel(label);
        // The buddy lets the label's mnemonic move focus to the button, whose face is only an
        // icon.
        text->setBuddy(button);
        const int row = lookLayout->rowCount();
        lookLayout->addWidget(text, row, 0);
        lookLayout->addWidget(button, row, 1, Qt::AlignLeft);
        // The button pointer is captured so that each swatch opens the chooser on its own colour.
        connect(button, &QPushButton::clicked, this, [this, button] { pickColour(button); });
        return button;
    };
    links_ = swatch("linksSwatch", QStringLiteral("&Liens :"), QStringLiteral("Couleur des liens"));
    images_ = swatch("imagesSwatch", QStringLiteral("&Images :"), QStringLiteral("Couleur des images"));
    comments_ =
        swatch("commentsSwatch", QStringLiteral("&Commentaires :"), QStringLiteral("Couleur des commentaires"));
    tags_ = swatch("tagsSwatch", QStringLiteral("&Autres balises :"), QStringLiteral("Couleur des autres balises"));
    pageText_ =
        swatch("pageTextSwatch", QStringLiteral("&Texte de la page :"), QStringLiteral("Couleur du texte de la page"));
    // Only the swatch column stretches, and the buttons keep their left alignment within it.
    lookLayout->setColumnStretch(1, 1);

    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(display);
    layout->addWidget(look);
    layout->addStretch();
    return tab;
}

QWidget* PreferencesDialog::buildViewerTab() {
    auto* tab = new QWidget;
    tab->setObjectName(QStringLiteral("viewerTab"));
    auto* group = new QGroupBox(QStringLiteral("Choix du navigateur interne"));
    auto* groupLayout = new QVBoxLayout(group);
    for (int viewer = 0; viewer < 3; ++viewer) {
        viewers_[viewer] = new QRadioButton(QString::fromUtf8(kViewerTexts[viewer]));
        viewers_[viewer]->setObjectName(QString::fromLatin1(kViewerNames[viewer]));
        groupLayout->addWidget(viewers_[viewer]);
        // On toggled, not clicked, so that a screen reader's activation chooses too; the dialog's
        // own filling blocks the signals and does not count as a choice.
        connect(viewers_[viewer], &QRadioButton::toggled, this, [this, viewer](bool on) {
            // Unchecking a button reports false; only the newly checked button acts, so one click
            // counts once.
            if (!on)
                return;
            // chooseViewer blocks this button's signals while it rechecks it, so the call does not
            // recurse; it also refreshes the explanation text.
            chooseViewer(viewer);
            viewerTouched_ = true;
        });
    }
    explanation_ = navyText(QString());
    explanation_->setObjectName(QStringLiteral("viewerExplanation"));
    // Room for three lines is reserved whatever the length of the current explanation.
    explanation_->setMinimumHeight(explanation_->fontMetrics().lineSpacing() * 3);
    explanation_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(group);
    layout->addWidget(explanation_);
    layout->addStretch();
    return tab;
}

QWidget* PreferencesDialog::buildOptionsTab() {
    auto* tab = new QWidget;
    tab->setObjectName(QStringLiteral("optionsTab"));
    auto* group = new QGroupBox(QStringLiteral("Glisser et lâcher (drag and drop) depuis la liste des documents"));
    // The two buttons share a group box and so exclude each other; values() stores only whether
    // the classic one is checked.
    classicDrag_ = new QRadioButton(QStringLiteral("Comportement &classique"));
    classicDrag_->setObjectName(QStringLiteral("classicDragButton"));
    nestedDrag_ = new QRadioButton(QStringLiteral("Comportement permettant la création de code &imbriqué"));
    nestedDrag_->setObjectName(QStringLiteral("nestedDragButton"));
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(classicDrag_);
    groupLayout->addWidget(navyText(QStringLiteral(
        "Met à jour la position d'insertion du code selon le déplacement du curseur lors d'un "
        "glisser-déplacer. Ne permet pas de créer du code HTML imbriqué en utilisant un glisser-lâcher.")));
    groupLayout->addSpacing(8);
    groupLayout->addWidget(nestedDrag_);
    groupLayout->addWidget(navyText(QStringLiteral(
        "Permet de créer du code HTML imbriqué en utilisant un glisser-lâcher (exemple : pour créer un lien, "
        "sélection du texte et glisser-lacher d'une page HTML). Par contre, ne permet pas de choisir la "
        "position d'insertion du code pendant le glisser-lâcher.")));

    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(group);
    layout->addStretch();
    return tab;
}

void PreferencesDialog::fill(const Preferences& values) {
    leftTagBar_->setChecked(values.leftTagBar);
    rightTagBar_->setChecked(values.rightTagBar);
    wordWrap_->setChecked(values.wordWrap);
    gutter_->setChecked(values.gutter);
    hideBars_->setChecked(values.hideBarsInPreview);
    setSwatchColour(links_, values.links);
    setSwatchColour(images_, values.images);
    setSwatchColour(comments_, values.comments);
    setSwatchColour(tags_, values.tags);
    setSwatchColour(pageText_, values.pageText);
    // chooseViewer clamps the number, so a stored value outside 0 to 2 shows the automatic choice.
    chooseViewer(values.viewer);
    (values.classicDrag ? classicDrag_ : nestedDrag_)->setChecked(true);
}

void PreferencesDialog::chooseViewer(int viewer) {
    // Any number outside 0 to 2, for example a stored 5, falls back to 0, the automatic choice.
    viewer = viewer >= 0 && viewer < 3 ? viewer : 0;
    {
        const QSignalBlocker quiet(viewers_[viewer]);  // the others only report being unchecked
        viewers_[viewer]->setChecked(true);
    }
    // The text is set here because the blocked button's own toggle handler does not run.
    explanation_->setText(viewerExplanation(viewer));
}

Preferences PreferencesDialog::values() const {
    Preferences v;
    v.leftTagBar = leftTagBar_->isChecked();
    v.rightTagBar = rightTagBar_->isChecked();
    v.wordWrap = wordWrap_->isChecked();
    v.gutter = gutter_->isChecked();
    v.hideBarsInPreview = hideBars_->isChecked();
    v.links = swatchColour(links_);
    v.images = swatchColour(images_);
    v.comments = swatchColour(comments_);
    v.tags = swatchColour(tags_);
    v.pageText = swatchColour(pageText_);
    // If no button were checked, viewer would keep the default 0; fill() always checks one.
    for (int viewer = 0; viewer < 3; ++viewer)
        if (viewers_[viewer]->isChecked())
            v.viewer = viewer;
    v.classicDrag = classicDrag_->isChecked();
    return v;
}

void PreferencesDialog::pickColour(QPushButton* swatch) {
    // The chooser opens on the swatch's current colour; cancelling leaves the swatch as it was.
    QColorDialog chooser(swatchColour(swatch), this);
    chooser.setObjectName(QStringLiteral("colourChooser"));
    if (chooser.exec() == QDialog::Accepted)
        setSwatchColour(swatch, chooser.currentColor());
}

// Nothing is applied before "&OK"; putting back another viewer counts as choosing it.
void PreferencesDialog::restoreDefaults() {
    // fill() blocks the signals of the viewer it checks, so the flag is set here by comparing
    // before and after: going from 2 back to the default 0 sets it, while resetting when already
    // at 0 does not.
    const int viewerBefore = values().viewer;
    fill(defaultPreferences());
    if (values().viewer != viewerBefore)
        viewerTouched_ = true;
}

}  // namespace preferences
