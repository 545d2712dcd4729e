/*
 * Two dialogs for a page of three frames. FramesDialog shows a fixed-size area that two sliders
 * split into a full-width top frame and a bottom row of left and right frames, each drawn by a
 * FramePanel button. Clicking a panel opens FrameDialog on a copy of that frame's settings, and
 * the result is written back and shown only when accepted. FrameDialog requires a name and a page,
 * and asks before keeping a page it cannot find through FramePages. On OK, FramesDialog builds
 * markup_ with framesetMarkup from all three frames.
 */
#include "framesdialog.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

#include "fieldhelpers.h"
#include "shell/boxes.h"
#include "shell/filedialogs.h"
#include "wizardbuttons.h"

namespace wizards {

using namespace fields;

namespace {

const QColor kSetColour(0x00, 0x80, 0x80);  // teal

const QString kNameAndPageNeeded = QStringLiteral(
    "Il est nécessaire de fournir un nom de cadre\r\nainsi que le nom du fichier HTML associé au cadre...");
const QString kPageMissing =
    QStringLiteral("Le fichier HTML que vous avez spécifié n'existe pas. Continuer quand même ?");
const QString kNoFrames = QStringLiteral("Il n'y a pas de cadre à créer...");

struct ScrollingChoice {
    Scrolling scrolling;
    const char* name;
    const char* text;
};
// Each choice's Scrolling value serves as its button id, so checkedId converts straight back.
const ScrollingChoice kScrollings[] = {{Scrolling::Yes, "yesScrollingButton", "&Oui"},
                                       {Scrolling::No, "noScrollingButton", "&Non"},
                                       {Scrolling::Auto, "autoScrollingButton", "A&utomatique"}};

QSlider* slider(const char* name, Qt::Orientation orientation, int maximum, const QString& accessibleName) {
    auto* s = new QSlider(orientation);
    s->setObjectName(QString::fromLatin1(name));
    s->setRange(0, maximum);
    // Each slider starts at 100 and moves 10 per page step.
    s->setValue(100);
    s->setPageStep(10);
    s->setAccessibleName(accessibleName);
    return s;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// One frame: TForm23

FrameDialog::FrameDialog(const FrameSettings& frame, FramePages pages, QWidget* parent)
    : shell::WizardDialog(parent), frame_(frame), pages_(std::move(pages)) {
    setObjectName(QStringLiteral("TForm23"));
    setWindowTitle(QStringLiteral("Cadre"));
    setModal(true);

    name_ = lineEdit("nameEdit");
    page_ = lineEdit("pageEdit");
    // A frame not set yet shows only its default name and an empty page.
    if (frame.set) {
        name_->setText(frame.name);
        page_->setText(frame.page);
    } else {
        name_->setText(frame.defaultName);
    }
    auto* browse = browseButton("browsePageButton", QStringLiteral("Choisir la page du cadre"));
    connect(browse, &QToolButton::clicked, this, &FrameDialog::browse);
    auto* fieldsLayout = new QGridLayout;
    fieldsLayout->addWidget(labelFor(QStringLiteral("Nom du &cadre :"), name_), 0, 0);
    fieldsLayout->addWidget(name_, 0, 1, 1, 2);
    fieldsLayout->addWidget(labelFor(QStringLiteral("&Page HTML :"), page_), 1, 0);
    fieldsLayout->addWidget(page_, 1, 1);
    fieldsLayout->addWidget(browse, 1, 2);

    auto* scrollingGroup = new QGroupBox(QStringLiteral("Défilement"));
    scrolling_ = new QButtonGroup(this);
    auto* scrollingLayout = new QVBoxLayout(scrollingGroup);
    for (const ScrollingChoice& choice : kScrollings) {
        QRadioButton* button = radio(choice.name, QString::fromUtf8(choice.text));
        scrolling_->addButton(button, int(choice.scrolling));
        scrollingLayout->addWidget(button);
    }
    // Unset is shown as Auto, so after OK the frame always holds an explicit scrolling value.
    const Scrolling shown = frame.scrolling == Scrolling::Unset ? Scrolling::Auto : frame.scrolling;
    scrolling_->button(int(shown))->setChecked(true);

    auto* marginGroup = new QGroupBox(QStringLiteral("Marges"));
    // The height box takes 0 to 9999 and the width box 0 to 99999.
    marginHeight_ = numberBox("marginHeightBox", 0, 9999, frame.marginHeight);
    marginWidth_ = numberBox("marginWidthBox", 0, 99999, frame.marginWidth);
    auto* marginLayout = new QGridLayout(marginGroup);
    marginLayout->addWidget(labelFor(QStringLiteral("&Hauteur :"), marginHeight_), 0, 0);
    marginLayout->addWidget(marginHeight_, 0, 1);
    marginLayout->addWidget(labelFor(QStringLiteral("&Largeur :"), marginWidth_), 1, 0);
    marginLayout->addWidget(marginWidth_, 1, 1);
    marginLayout->setRowStretch(2, 1);

    const WizardButtons buttons = makeWizardButtons(this);
    connect(buttons.ok, &QPushButton::clicked, this, &FrameDialog::confirm);
    connect(buttons.help, &QPushButton::clicked, this, [this] { emit helpRequested(QStringLiteral("cadres.htm")); });

    auto* groups = new QHBoxLayout;
    groups->addWidget(scrollingGroup);
    groups->addWidget(marginGroup);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fieldsLayout);
    layout->addLayout(groups);
    layout->addWidget(buttons.box);
    setMinimumWidth(420);
}

void FrameDialog::browse() {
    const QString chosen = shell::askOpenFile(
        this, {QStringLiteral("Page du cadre"), QString(), QStringLiteral("HTML Pages(*.html;*.htm)|*.html;*.htm"),
               QString()});
    if (chosen.isEmpty())
        return;
    chosenFile_ = chosen;
    // The chosen file is kept beside its link, so pageFound can check the real file as long as the
    // field still holds that link.
    chosenLink_ = pages_.relativeLink(chosen);
    page_->setText(chosenLink_);
}

// The page is there when it was chosen with the browse button, or when what was typed leads to a
// file beside the page being edited.
bool FrameDialog::pageFound() const {
    // The browsed file counts only while the field is unchanged. Typed text falls back to
    // linkedPageExists, and if that function is empty the page counts as missing.
    if (!chosenFile_.isEmpty() && page_->text() == chosenLink_ && QFileInfo(chosenFile_).isFile())
        return true;
    return pages_.linkedPageExists && pages_.linkedPageExists(page_->text());
}

void FrameDialog::confirm() {
    // No trimming is done, so a field holding only spaces counts as filled.
    if (name_->text().isEmpty() || page_->text().isEmpty()) {
        shell::informationBox(this, kNameAndPageNeeded);
        return;
    }
    // Only Yes continues. No and Cancel both keep the dialog open, and a page that is found skips
    // the question.
    if (!pageFound() && shell::askBox(this, platform::BoxKind::Confirmation, kPageMissing,
                                      platform::BoxButtons::YesNoCancel) != platform::BoxAnswer::Yes)
        return;
    // frame_ is written only after the checks pass. The set flag is what makes the panel draw
    // teal.
    frame_.set = true;
    frame_.name = name_->text();
    frame_.page = page_->text();
    // One button is checked at construction, so checkedId is always one of the three ids.
    frame_.scrolling = Scrolling(scrolling_->checkedId());
    frame_.marginHeight = marginHeight_->value();
    frame_.marginWidth = marginWidth_->value();
    accept();
}

// ---------------------------------------------------------------------------------------------
// The layout: TForm13

FramePanel::FramePanel(const QString& name, QWidget* parent) : QPushButton(parent) {
    setObjectName(name);
    setText(name);
    setAccessibleName(name);
}

void FramePanel::showFrame(const FrameSettings& frame) {
    set_ = frame.set;
    setText(frameCaption(frame));
    setAccessibleName(text());
    update();
}

void FramePanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // A set frame is filled teal with white text. Others use the palette's Base and Text colours.
    const QColor fill = set_ ? kSetColour : palette().color(QPalette::Base);
    painter.fillRect(rect(), fill);
    painter.setPen(palette().color(QPalette::Dark));
    // The -1 keeps the right and bottom border lines inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    if (hasFocus()) {
        // The custom painting replaces the button's own, so focus is drawn as a dotted rectangle
        // inset by 3 pixels.
        painter.setPen(QPen(set_ ? Qt::white : palette().color(QPalette::Highlight), 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(3, 3, -4, -4));
    }
    painter.setPen(set_ ? Qt::white : palette().color(QPalette::Text));
    painter.drawText(rect().adjusted(6, 6, -6, -6), Qt::AlignCenter | Qt::TextWordWrap, text());
}

FramesDialog::FramesDialog(FramePages pages, QWidget* parent) : shell::WizardDialog(parent), pages_(std::move(pages)) {
    setObjectName(QStringLiteral("TForm13"));
    setWindowTitle(QStringLiteral("Création de cadres"));
    setModal(true);

    auto* banner = new QLabel(QStringLiteral("Cliquez sur chaque cadre pour lui associer une page HTML."));
    banner->setObjectName(QStringLiteral("banner"));
    area_ = new QWidget;
    area_->setObjectName(QStringLiteral("layoutArea"));
    // The fixed size makes slider values map one to one onto pixels, since the ranges are
    // kLayoutHeight and kLayoutWidth.
    area_->setFixedSize(kLayoutWidth, kLayoutHeight);
    for (int i = 0; i < 3; ++i) {
        panels_[size_t(i)] = new FramePanel(layout_.frames[size_t(i)].defaultName, area_);
        connect(panels_[size_t(i)], &QPushButton::clicked, this, [this, i] { editFrame(i); });
    }
    topSlider_ = slider("topSlider", Qt::Vertical, kLayoutHeight, QStringLiteral("Hauteur du cadre du haut"));
    // Inverted, so a value of 0 sits at the top, matching a top frame of height 0.
    topSlider_->setInvertedAppearance(true);  // 0 at the top, as the frame's edge
    topSlider_->setInvertedControls(true);
    topSlider_->setFixedHeight(kLayoutHeight);
    leftSlider_ = slider("leftSlider", Qt::Horizontal, kLayoutWidth, QStringLiteral("Largeur du cadre de gauche"));
    leftSlider_->setFixedWidth(kLayoutWidth);
    // Each slider move updates layout_ and places the panels again at once.
    connect(topSlider_, &QSlider::valueChanged, this, [this](int height) {
        layout_.topHeight = height;
        placePanels();
    });
    connect(leftSlider_, &QSlider::valueChanged, this, [this](int width) {
        layout_.leftWidth = width;
        placePanels();
    });
    placePanels();

    const WizardButtons buttons = makeWizardButtons(this);
    connect(buttons.ok, &QPushButton::clicked, this, &FramesDialog::confirm);
    connect(buttons.help, &QPushButton::clicked, this, [this] { emit helpRequested(QStringLiteral("cadres.htm")); });

    auto* grid = new QGridLayout;
    grid->addWidget(area_, 0, 0);
    grid->addWidget(topSlider_, 0, 1);
    grid->addWidget(leftSlider_, 1, 0);
    grid->setColumnStretch(2, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(banner);
    layout->addLayout(grid);
    layout->addWidget(buttons.box);
}

void FramesDialog::placePanels() {
    const int top = layout_.topHeight, left = layout_.leftWidth;
    // The top frame spans the full width with height topHeight. Below it the left frame is
    // leftWidth wide and the right frame takes the rest. With topHeight 0 the top rectangle is
    // empty, and with leftWidth 0 the left one is.
    const QRect places[] = {QRect(0, 0, kLayoutWidth, top), QRect(0, top, left, kLayoutHeight - top),
                            QRect(left, top, kLayoutWidth - left, kLayoutHeight - top)};
    for (int i = 0; i < 3; ++i) {
        FramePanel* panel = panels_[size_t(i)];
        panel->setGeometry(places[i]);
        // A frame with no room cannot be clicked, nor reached with the keyboard.
        panel->setVisible(!places[i].isEmpty());
    }
}

void FramesDialog::editFrame(int index) {
    FrameSettings& frame = layout_.frames[size_t(index)];
    FrameDialog dialog(frame, pages_, this);
    // Help requests from the frame dialog are passed on as this dialog's own.
    connect(&dialog, &shell::WizardDialog::helpRequested, this, &shell::WizardDialog::helpRequested);
    if (dialog.exec() != QDialog::Accepted)
        return;  // cancelled: the frame stays as it was
    // The frame changes only on accept, and the panel then shows its new caption and colour.
    frame = dialog.frame();
    panels_[size_t(index)]->showFrame(frame);
}

void FramesDialog::confirm() {
    // An empty result means framesetMarkup found no frame to write.
    markup_ = framesetMarkup(layout_);
    if (markup_.isEmpty())
        shell::informationBox(this, kNoFrames);
    accept();
}

}  // namespace wizards
