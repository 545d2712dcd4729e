/*
 * Runs the picture-insertion dialog. A picture file can be chosen in the file chooser, typed,
 * handed in by prefill, or pasted from the clipboard and saved as GIF. Every one of these routes
 * ends in showChosen, which puts the link in the path field and loads the file into the preview. A
 * successful preview also ticks the dimensions box and copies the picture's width and height into
 * it. The first show decides whether to offer the paste button or open the chooser by itself, and
 * values() holds nothing until OK runs confirm, which copies every field into values_ before
 * accepting.
 */
#include "imagedialog.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "fieldhelpers.h"
#include "fitpicture.h"
#include "gifwriter.h"
#include "picturefile.h"
#include "shell/boxes.h"
#include "shell/filedialogs.h"
#include "wizardbuttons.h"

namespace wizards {

using namespace fields;

namespace {

const QString kChooserTitle = QStringLiteral("Sélection de l'image à insérer");
// The file types of the suite first, then the other pictures this system previews.
const QString kChooserFilter = QStringLiteral(
    "Images GIF et JPEG (*.gif;*.jpg)|*.gif;*.jpg;*.jpeg|Images BMP (*.bmp)|*.bmp|"
    "Images PNG, WebP et SVG (*.png;*.webp;*.svg)|*.png;*.webp;*.svg");
const QString kGifFilter = QStringLiteral("GIF pictures (*.gif)|*.gif");
// The preview area is fixed at this size plus two pixels each way. A picture larger than its
// viewport in either direction enables the natural-size box.
const QSize kPreviewSize(220, 165);

// One alignment radio button. The alignment doubles as the button's id in the group, so confirm
// can cast the checked id back to ImageAlignment. The name is the button's object name and the
// text is its UTF-8 label.
struct AlignmentChoice {
    ImageAlignment alignment;
    const char* name;
    const char* text;
};
// The buttons are stacked in the alignment group in this order.
const AlignmentChoice kAlignments[] = {
    {ImageAlignment::None, "noAlignmentButton", "Aucun"},   {ImageAlignment::Middle, "middleButton", "Au milieu"},
    {ImageAlignment::Top, "topButton", "En haut"},          {ImageAlignment::Bottom, "bottomButton", "En bas"},
    {ImageAlignment::Left, "leftButton", "A gauche"},       {ImageAlignment::Right, "rightButton", "A droite"},
};

// mimeData can be null, so it is checked before asking for an image.
bool clipboardHoldsPicture() {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    return data && data->hasImage();
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The preview

PicturePreview::PicturePreview(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("picturePreview"));
    setAccessibleName(QStringLiteral("Aperçu de l'image"));
}

// In natural mode the widget takes the picture's own size so the scroll area can scroll it. In
// fitted mode its size is left to the scroll area.
void PicturePreview::setPicture(const QImage& picture) {
    picture_ = picture;
    if (natural_)
        resize(picture_.size());
    update();
}

void PicturePreview::setNaturalSize(bool natural) {
    natural_ = natural;
    if (natural_)
        resize(picture_.size());
    update();
}

// A null picture gives an empty rectangle. Natural mode draws the picture at the top-left corner
// at full size, and fitted mode asks fitPicture for a rectangle inside the widget's current size.
QRect PicturePreview::pictureRect() const {
    if (picture_.isNull())
        return {};
    return natural_ ? QRect(QPoint(0, 0), picture_.size()) : fitPicture(picture_.size(), size(), true);
}

void PicturePreview::paintEvent(QPaintEvent*) {
    if (picture_.isNull())
        return;
    QPainter painter(this);
    // A fitted picture is usually drawn scaled, so smooth scaling is requested.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(pictureRect(), picture_);
}

// ---------------------------------------------------------------------------------------------
// The dialog

ImageDialog::ImageDialog(std::function<QString(const QString&)> relativeLink, const QString& saveFolder,
                         QWidget* parent)
    : shell::WizardDialog(parent), relativeLink_(std::move(relativeLink)), saveFolder_(saveFolder) {
    setObjectName(QStringLiteral("TForm3"));
    setWindowTitle(QStringLiteral("Insérer une image"));
    setModal(true);

    auto* tabs = new QTabWidget;
    tabs->setObjectName(QStringLiteral("tabs"));
    tabs->addTab(buildGeneralTab(), QStringLiteral("Général"));
    tabs->addTab(buildPropertiesTab(), QStringLiteral("Propriétés"));

    const WizardButtons buttons = makeWizardButtons(this);
    // OK goes through confirm so that values_ is filled before accept. Help only emits
    // helpRequested with the page name.
    connect(buttons.ok, &QPushButton::clicked, this, &ImageDialog::confirm);
    connect(buttons.help, &QPushButton::clicked, this, [this] { emit helpRequested(QStringLiteral("images.htm")); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addWidget(buttons.box);
}

QWidget* ImageDialog::buildGeneralTab() {
    auto* tab = new QWidget;
    tab->setObjectName(QStringLiteral("generalTab"));

    auto* pictureGroup = new QGroupBox(QStringLiteral("Image"));
    // path_ and the other members are created here, so this must run before anything that uses
    // them, as it does in the constructor.
    path_ = lineEdit("pathEdit");
    path_->setMinimumWidth(260);
    auto* browse = browseButton("browseButton", QStringLiteral("Choisir l'image"));
    // The paste button stays hidden until the first show finds a picture on the clipboard.
    paste_ = new QToolButton;
    paste_->setObjectName(QStringLiteral("pasteButton"));
    paste_->setIcon(QIcon::fromTheme(QStringLiteral("edit-paste")));
    paste_->setText(QStringLiteral("Coller"));
    paste_->setToolTip(QStringLiteral("Coller l'image du presse-papiers"));
    paste_->setAccessibleName(QStringLiteral("Coller l'image du presse-papiers"));
    paste_->hide();
    // Stays hidden until a preview succeeds, then shows the file's size.
    sizeLabel_ = new QLabel;
    sizeLabel_->setObjectName(QStringLiteral("sizeLabel"));
    sizeLabel_->hide();
    description_ = lineEdit("descriptionEdit");
    border_ = numberBox("borderBox", 0, 10, 2);
    connect(browse, &QToolButton::clicked, this, &ImageDialog::browse);
    connect(paste_, &QToolButton::clicked, this, &ImageDialog::paste);
    // showChosen blocks this signal while it sets the text, so only typing reaches pathChanged.
    connect(path_, &QLineEdit::textChanged, this, &ImageDialog::pathChanged);

    auto* pathRow = new QHBoxLayout;
    pathRow->addWidget(path_, 1);
    pathRow->addWidget(browse);
    pathRow->addWidget(paste_);
    auto* borderRow = new QHBoxLayout;
    borderRow->addWidget(labelFor(QStringLiteral("Taille de la &bordure :"), border_));
    borderRow->addWidget(border_);
    borderRow->addStretch();
    auto* pictureLayout = new QVBoxLayout(pictureGroup);
    pictureLayout->addWidget(labelFor(QStringLiteral("&Fichier :"), path_));
    pictureLayout->addLayout(pathRow);
    pictureLayout->addWidget(sizeLabel_);
    pictureLayout->addWidget(labelFor(QStringLiteral("&Description :"), description_));
    pictureLayout->addWidget(description_);
    pictureLayout->addLayout(borderRow);
    pictureLayout->addStretch();

    auto* previewGroup = new QGroupBox(QStringLiteral("Aperçu"));
    previewArea_ = new QScrollArea;
    previewArea_->setObjectName(QStringLiteral("previewArea"));
    previewArea_->setAccessibleName(QStringLiteral("Aperçu de l'image"));
    previewArea_->setFixedSize(kPreviewSize + QSize(2, 2));
    previewArea_->setWidgetResizable(true);
    preview_ = new PicturePreview;
    previewArea_->setWidget(preview_);
    naturalSize_ = new QCheckBox(QStringLiteral("Dimensions &réelles"));
    naturalSize_->setObjectName(QStringLiteral("naturalSizeBox"));
    // Only preview enables this box, and only for a picture larger than the viewport.
    naturalSize_->setEnabled(false);
    connect(naturalSize_, &QCheckBox::toggled, this, &ImageDialog::showPicture);
    auto* previewLayout = new QVBoxLayout(previewGroup);
    previewLayout->addWidget(previewArea_);
    previewLayout->addWidget(naturalSize_);

    auto* layout = new QHBoxLayout(tab);
    layout->addWidget(pictureGroup, 1);
    layout->addWidget(previewGroup);
    return tab;
}

QWidget* ImageDialog::buildPropertiesTab() {
    auto* tab = new QWidget;
    tab->setObjectName(QStringLiteral("propertiesTab"));

    auto* alignmentGroup = new QGroupBox(QStringLiteral("Alignement"));
    // The group's ids are the ImageAlignment values. Ticking None below gives confirm a checked
    // alignment even when the user picks none.
    alignment_ = new QButtonGroup(this);
    auto* alignmentLayout = new QVBoxLayout(alignmentGroup);
    for (const AlignmentChoice& choice : kAlignments) {
        QRadioButton* button = radio(choice.name, QString::fromUtf8(choice.text));
        alignment_->addButton(button, int(choice.alignment));
        alignmentLayout->addWidget(button);
    }
    alignment_->button(int(ImageAlignment::None))->setChecked(true);

    auto* sizeGroup = new QGroupBox(QStringLiteral("Dimensions"));
    sizeGiven_ = new QCheckBox(QStringLiteral("&Précisées"));
    sizeGiven_->setObjectName(QStringLiteral("sizeGivenBox"));
    width_ = numberBox("widthBox", 1, 999999, 1, 10);
    height_ = numberBox("heightBox", 1, 999999, 1, 10);
    auto* sizeLayout = new QGridLayout(sizeGroup);
    sizeLayout->addWidget(sizeGiven_, 0, 0, 1, 3);
    int row = 1;
    for (const auto& [text, box] : {std::pair{QStringLiteral("&Largeur :"), width_},
                                    std::pair{QStringLiteral("&Hauteur :"), height_}}) {
        QLabel* label = labelFor(text, box);
        auto* unit = new QLabel(QStringLiteral("pixels"));
        sizeLayout->addWidget(label, row, 0);
        sizeLayout->addWidget(box, row, 1);
        sizeLayout->addWidget(unit, row, 2);
        // Each dimension's label, box and unit are kept together so setSizeGiven can enable or
        // disable them as one.
        sizeFields_ << label << box << unit;
        ++row;
    }
    connect(sizeGiven_, &QCheckBox::toggled, this, &ImageDialog::setSizeGiven);
    // Creating the unchecked box emits no toggled, so the fields are disabled by hand to match it.
    setSizeGiven(false);

    auto* marginGroup = new QGroupBox(QStringLiteral("Marge"));
    horizontalMargin_ = numberBox("horizontalMarginBox", 1, 9999, 1);
    verticalMargin_ = numberBox("verticalMarginBox", 1, 9999, 1);
    auto* marginLayout = new QGridLayout(marginGroup);
    marginLayout->addWidget(labelFor(QStringLiteral("Hori&zontale :"), horizontalMargin_), 0, 0);
    marginLayout->addWidget(horizontalMargin_, 0, 1);
    marginLayout->addWidget(new QLabel(QStringLiteral("pixels")), 0, 2);
    marginLayout->addWidget(labelFor(QStringLiteral("&Verticale :"), verticalMargin_), 1, 0);
    marginLayout->addWidget(verticalMargin_, 1, 1);
    marginLayout->addWidget(new QLabel(QStringLiteral("pixels")), 1, 2);

    auto* right = new QVBoxLayout;
    right->addWidget(sizeGroup);
    right->addWidget(marginGroup);
    right->addStretch();
    auto* layout = new QHBoxLayout(tab);
    layout->addWidget(alignmentGroup);
    layout->addLayout(right, 1);
    return tab;
}

// Must be called before the dialog is shown, so that showEvent sees prefilled_ and does not open
// the chooser. The file is previewed at once, with a warning box if it cannot be shown.
void ImageDialog::prefill(const QString& link, const QString& file) {
    prefilled_ = true;
    showChosen(file, link);
}

void ImageDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Only the first show does this work; later shows change nothing.
    if (opened_)
        return;
    opened_ = true;
    // When the clipboard holds a picture, the paste button is offered instead of the chooser, even
    // if the dialog was not prefilled.
    if (clipboardHoldsPicture()) {
        paste_->show();
        return;
    }
    paste_->hide();
    if (!prefilled_)
        QTimer::singleShot(40, this, &ImageDialog::browse);
}

void ImageDialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    preview_->update();
}

void ImageDialog::browse() {
    // An empty result means the chooser was cancelled, and the field and preview stay as they
    // were.
    const QString chosen = shell::askOpenFile(this, {kChooserTitle, saveFolder_, kChooserFilter, QString()});
    if (chosen.isEmpty())
        return;
    // relativeLink_ turns the file into the text for the field, while chosenFile_ keeps the file
    // itself for previewing.
    showChosen(chosen, relativeLink_(chosen));
}

void ImageDialog::showChosen(const QString& file, const QString& link) {
    // Stored before the field changes, because pathChanged and later previews load from
    // chosenFile_ rather than from the field's text.
    chosenFile_ = file;
    {
        const QSignalBlocker quiet(path_);
        path_->setText(link);
    }
    sizeLabel_->hide();
    // A link to something that is not a regular file is still written to the field, but nothing
    // new is loaded.
    if (QFileInfo(chosenFile_).isFile())
        preview(chosenFile_, true);
}

// Typing in the field shows the chosen file again; what cannot be shown was said when it was
// chosen, not at every key.
void ImageDialog::pathChanged() {
    sizeLabel_->hide();
    // Reloads the chosen file, not the typed text, and shows no warning box. Like every successful
    // preview, it resets the dimensions to the picture's.
    if (!chosenFile_.isEmpty() && QFileInfo(chosenFile_).isFile())
        preview(chosenFile_, false);
}

void ImageDialog::clearPreview() {
    preview_->setPicture(QImage());
    naturalSize_->setEnabled(false);
}

void ImageDialog::preview(const QString& file, bool tell) {
    // Cleared first, so a file that fails to load leaves an empty preview and a disabled
    // natural-size box.
    clearPreview();
    const LoadedPicture loaded = loadPreviewPicture(file);
    if (!loaded.ok()) {
        // Nothing is known of this file's size: no stale dimensions are written for it.
        sizeGiven_->setChecked(false);
        if (tell)
            shell::warningBox(this, loaded.problem);
        return;
    }
    sizeLabel_->setText(pictureSizeText(QFileInfo(file).size()));
    sizeLabel_->show();
    preview_->setPicture(loaded.image);
    const QSize area = previewArea_->viewport()->size();
    // For example, with a 220 by 165 viewport, a 300×100 picture enables the box and a 200×150
    // picture leaves it disabled.
    naturalSize_->setEnabled(loaded.image.width() > area.width() || loaded.image.height() > area.height());
    // Applies the natural-size box as it stands, now that its enabled state matches this picture.
    showPicture();
    // The picture's own dimensions become the given ones, and the user can change them afterwards.
    sizeGiven_->setChecked(true);
    width_->setValue(loaded.image.width());
    height_->setValue(loaded.image.height());
}

void ImageDialog::showPicture() {
    // The box can stay ticked after being disabled for a smaller picture, so natural mode needs it
    // both ticked and enabled.
    const bool natural = naturalSize_->isChecked() && naturalSize_->isEnabled();
    // In natural mode the area is not resizable, so the preview keeps the picture's size and the
    // area scrolls. Otherwise the preview fills the viewport. This runs before setNaturalSize so
    // that the natural-size resize comes last.
    previewArea_->setWidgetResizable(!natural);
    preview_->setNaturalSize(natural);
}

void ImageDialog::paste() {
    const QImage picture = QApplication::clipboard()->image();
    const QString file = shell::askSaveFile(
        this, {QStringLiteral("Enregistrer l'image du presse-papiers"), saveFolder_, kGifFilter, QStringLiteral("gif")});
    // Cancelling the save closes the whole dialog without confirming.
    if (file.isEmpty()) {
        reject();
        return;
    }
    QString error;
    // If the write fails, the dialog stays open with its previous choice.
    if (!writeGif(picture, file, &error)) {
        shell::errorBox(this, error);
        return;
    }
    // The pasted picture is the one to insert: the field takes its link.
    showChosen(file, relativeLink_(file));
}

void ImageDialog::setSizeGiven(bool given) {
    for (QWidget* field : sizeFields_) field->setEnabled(given);
}

void ImageDialog::confirm() {
    values_.source = path_->text();
    values_.description = description_->text();
    values_.border = border_->value();
    values_.horizontalMargin = horizontalMargin_->value();
    values_.verticalMargin = verticalMargin_->value();
    // The checked id is an ImageAlignment value because of how the group was built.
    values_.alignment = ImageAlignment(alignment_->checkedId());
    values_.sizeGiven = sizeGiven_->isChecked();
    // Width and height are copied even when sizeGiven is false; sizeGiven says whether they apply.
    values_.width = width_->value();
    values_.height = height_->value();
    accept();
}

}  // namespace wizards
