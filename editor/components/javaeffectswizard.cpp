/*
 * A three-page modal dialog that edits a list of banner messages and turns them into the applet
 * element. messages_ is the single model: the first page edits each message's text, size, font and
 * style through messageList_. The second page edits its colours, aspect, animations and pause
 * through animationList_, which is rebuilt from messages_ each time that page is entered.
 * generated() renders messages_ with appletText. The widgets of both pages write into the message
 * selected in their list, and filling_ is raised while fields are loaded from a message so that
 * the change signals this causes are not written back.
 */
#include "javaeffectswizard.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "platform/atomicfile.h"
#include "shell/boxes.h"

namespace components {

namespace {

// Index of the preview page; the pages are added in the order messages, animations, preview.
constexpr int kLastPage = 2;
// Name of the preview page written into the page's folder; it is replaced on each visit to the
// last page.
const QString kPreviewFile = QStringLiteral("tramelle-temp.htm");

QLabel* wrapped(const QString& text) {
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    return label;
}

// A flat, single-column list whose column text is both its header and its accessible name.
QTreeWidget* messageTree(const QString& name, const QString& column) {
    auto* tree = new QTreeWidget;
    tree->setObjectName(name);
    tree->setHeaderLabels({column});
    tree->setRootIsDecorated(false);
    tree->setAccessibleName(column);
    tree->setMinimumHeight(120);
    return tree;
}

// Items are added in animationChoices order, so a combo index is a position in that table.
QComboBox* animationCombo(const QString& name) {
    auto* combo = new QComboBox;
    combo->setObjectName(name);
    for (const Choice& c : animationChoices()) combo->addItem(c.shown);
    return combo;
}

// Copies source over target: the file beside the page is replaced by the program's.
bool copyReplacing(const QString& source, const QString& target, QString* why) {
    // Reads the whole source, then writes the target in one atomic step; the first failure stops
    // the copy and leaves its reason in why.
    QByteArray bytes;
    return platform::readWholeFile(source, &bytes, why) && platform::writeFileAtomically(target, bytes, why);
}

}  // namespace

JavaEffectsWizard::JavaEffectsWizard(const QString& effectsFolder, const QString& pageFolder,
                                     bool embeddedPreview, QWidget* parent)
    : shell::WizardDialog(parent), effectsFolder_(effectsFolder), pageFolder_(pageFolder) {
    setObjectName(QStringLiteral("TForm50"));
    setWindowTitle(QStringLiteral("Effets spéciaux (JAVA) de Tramelle "));
    setModal(true);
    // One message must exist before the pages are built: buildAnimationsPage reads
    // messages_.front() for the swatches' starting colours, and the banner needs at least one
    // message.
    messages_.resize(1);

    pages_ = new QStackedWidget;
    pages_->setObjectName(QStringLiteral("pages"));
    pages_->addWidget(bandedPage(QStringLiteral("Messages à afficher    "), buildMessagesPage(),
                                 QStringLiteral("messagesPage")));
    pages_->addWidget(bandedPage(QStringLiteral("Animation des messages    "), buildAnimationsPage(),
                                 QStringLiteral("animationsPage")));
    pages_->addWidget(bandedPage(QStringLiteral("Aperçu de votre effet   "),
                                 buildPreviewPage(embeddedPreview), QStringLiteral("previewPage")));

    // The step buttons must exist before showPage is called below, because showPage enables and
    // disables them.
    buttons_ = makeStepButtons(this, QStringLiteral("&Précédent"), QStringLiteral("&Suivant"));
    connect(buttons_.next, &QPushButton::clicked, this, &JavaEffectsWizard::next);
    connect(buttons_.previous, &QPushButton::clicked, this, &JavaEffectsWizard::previous);
    connect(buttons_.finish, &QPushButton::clicked, this, &QDialog::accept);
    connect(buttons_.help, &QPushButton::clicked, this,
            [this] { emit helpRequested(QStringLiteral("effets_java.htm")); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages_, 1);
    layout->addLayout(buttons_.row);
    resize(620, 420);
    // Fills the list and selects the first message, which loads its values into the fields.
    rebuildMessageList(0);
    showPage(0);
}

QWidget* JavaEffectsWizard::buildMessagesPage() {
    auto* page = new QWidget;
    messageList_ = messageTree(QStringLiteral("messageList"), QStringLiteral("Liste des messages"));
    // A message's text is changed by editing it in place; itemChanged copies the new text into
    // messages_.
    messageList_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                  QAbstractItemView::SelectedClicked);
    auto* add = new QPushButton(QStringLiteral("Ajouter"));
    add->setObjectName(QStringLiteral("addButton"));
    add->setToolTip(QStringLiteral("Ajouter un message"));
    add->setAutoDefault(false);
    remove_ = new QPushButton(QStringLiteral("Enlever"));
    remove_->setObjectName(QStringLiteral("removeButton"));
    remove_->setToolTip(QStringLiteral("Enlever le message"));
    remove_->setAutoDefault(false);
    size_ = new QSpinBox;
    size_->setObjectName(QStringLiteral("sizeSpin"));
    size_->setRange(8, 72);
    size_->setValue(32);
    font_ = new QComboBox;
    font_->setObjectName(QStringLiteral("fontCombo"));
    font_->addItems({QStringLiteral("TimesRoman"), QStringLiteral("Courier")});
    style_ = new QComboBox;
    style_->setObjectName(QStringLiteral("styleCombo"));
    for (const Choice& c : styleChoices()) style_->addItem(c.shown);

    connect(add, &QPushButton::clicked, this, [this] {
        // A new message takes the size, font and style now shown, and the rest from Message's
        // defaults; it is then selected.
        Message m;
        m.size = size_->value();
        m.font = font_->currentText();
        // qMax guards against the -1 that a combo with no current item reports.
        m.style = styleChoices()[size_t(qMax(0, style_->currentIndex()))].keyword;
        messages_.push_back(m);
        rebuildMessageList(int(messages_.size()) - 1);
    });
    connect(remove_, &QPushButton::clicked, this, [this] {
        const int row = messageList_->indexOfTopLevelItem(messageList_->currentItem());
        // The banner needs one message at least: its values are the banner's defaults.
        if (row < 0 || messages_.size() <= 1)
            return;
        messages_.erase(messages_.begin() + row);
        // The row that followed the removed one is selected, or the new last row when the last one
        // was removed.
        rebuildMessageList(qMin(row, int(messages_.size()) - 1));
    });
    connect(messageList_, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item) {
        const int row = messageList_->indexOfTopLevelItem(item);
        // filling_ skips the item changes that rebuildMessageList makes while it creates the
        // items.
        if (!filling_ && row >= 0 && row < int(messages_.size()))
            messages_[size_t(row)].text = item->text(0);
    });
    connect(messageList_, &QTreeWidget::currentItemChanged, this, [this] { showCurrentMessage(); });
    // The field handlers write only into the message selected in messageList_, and not while
    // showCurrentMessage is loading that message.
    connect(size_, &QSpinBox::valueChanged, this, [this](int size) {
        if (Message* m = currentMessage(); m && !filling_)
            m->size = size;
    });
    connect(font_, &QComboBox::currentTextChanged, this, [this](const QString& font) {
        if (Message* m = currentMessage(); m && !filling_)
            m->font = font;
    });
    connect(style_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (Message* m = currentMessage(); m && !filling_ && index >= 0)
            m->style = styleChoices()[size_t(index)].keyword;
    });

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(add);
    buttons->addWidget(remove_);
    buttons->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(messageList_, 1);
    top->addLayout(buttons);
    auto* form = new QHBoxLayout;
    for (auto [text, field] :
         {std::pair<const char*, QWidget*>{"Taille :", size_}, {"Police :", font_}, {"Style :", style_}}) {
        auto* label = new QLabel(QString::fromUtf8(text));
        label->setBuddy(field);
        form->addWidget(label);
        form->addWidget(field);
    }
    form->addStretch();
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(top, 1);
    layout->addLayout(form);
    layout->addWidget(
        wrapped(QStringLiteral("Cet outil permet de réaliser des effets spéciaux de texte dans votre "
                               "page Web. Commencez par définir vos messages ci-dessus...")));
    return page;
}

QWidget* JavaEffectsWizard::buildAnimationsPage() {
    auto* page = new QWidget;
    animationList_ = messageTree(QStringLiteral("animationList"), QStringLiteral("Message :"));
    animationList_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The swatches start from the first message's colours; showSelectedAnimation later sets them
    // from the selected message.
    textColour_ = new ColourSwatch(messages_.front().textColour, QStringLiteral("Couleur du texte"));
    textColour_->setObjectName(QStringLiteral("textColourSwatch"));
    bgColour_ = new ColourSwatch(messages_.front().bgColour, QStringLiteral("Couleur du fond"));
    bgColour_->setObjectName(QStringLiteral("backgroundColourSwatch"));
    aspect_ = new QComboBox;
    aspect_->setObjectName(QStringLiteral("aspectCombo"));
    // These texts are the values stored in Message::aspect, so currentTextChanged passes them
    // straight through.
    aspect_->addItems({QStringLiteral("Normal"), kEmbossed});
    enter_ = animationCombo(QStringLiteral("enterCombo"));
    exit_ = animationCombo(QStringLiteral("exitCombo"));
    pause_ = new QSpinBox;
    pause_->setObjectName(QStringLiteral("pauseSpin"));
    pause_->setRange(0, 60);

    connect(animationList_, &QTreeWidget::currentItemChanged, this, [this] { showSelectedAnimation(); });
    // A chosen colour is stored twice: as the QColor that differences compares and the swatch
    // shows, and as six hex digits for the applet parameters.
    connect(textColour_, &ColourSwatch::colourChosen, this, [this](const QColor& colour) {
        if (Message* m = selectedAnimation()) {
            m->textColour = colour;
            m->textColor = colourDigits(colour);
        }
    });
    connect(bgColour_, &ColourSwatch::colourChosen, this, [this](const QColor& colour) {
        if (Message* m = selectedAnimation()) {
            m->bgColour = colour;
            m->bgColor = colourDigits(colour);
        }
    });
    connect(aspect_, &QComboBox::currentTextChanged, this, [this](const QString& aspect) {
        if (Message* m = selectedAnimation(); m && !filling_)
            m->aspect = aspect;
    });
    // The combo index is a position in animationChoices, so picking a separator gives "none".
    connect(enter_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (Message* m = selectedAnimation(); m && !filling_)
            m->enter = animationKeyword(index);
    });
    connect(exit_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (Message* m = selectedAnimation(); m && !filling_)
            m->exit = animationKeyword(index);
    });
    connect(pause_, &QSpinBox::valueChanged, this, [this](int pause) {
        if (Message* m = selectedAnimation(); m && !filling_)
            m->pause = pause;
    });

    auto* colours = new QGroupBox(QStringLiteral("Couleurs"));
    auto* colourRow = new QHBoxLayout(colours);
    for (auto [text, swatch] :
         {std::pair<const char*, ColourSwatch*>{"Texte : ", textColour_}, {"Fond :", bgColour_}}) {
        auto* label = new QLabel(QString::fromUtf8(text));
        label->setBuddy(swatch);
        colourRow->addWidget(label);
        colourRow->addWidget(swatch);
    }
    colourRow->addStretch();
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Aspect du texte :"), aspect_);
    form->addRow(QStringLiteral("Première animation : "), enter_);
    form->addRow(QStringLiteral("Seconde animation :"), exit_);
    auto* pauseRow = new QHBoxLayout;
    pauseRow->addWidget(pause_);
    pauseRow->addWidget(new QLabel(QStringLiteral("s.")));
    pauseRow->addStretch();
    form->addRow(QStringLiteral("Délai entre les deux animations :"), pauseRow);
    auto* right = new QVBoxLayout;
    right->addWidget(colours);
    right->addLayout(form);
    auto* top = new QHBoxLayout;
    top->addWidget(animationList_, 1);
    top->addLayout(right, 1);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(top, 1);
    layout->addWidget(
        wrapped(QStringLiteral("Une fois vos messages définis, vous pouvez maintenant sélectionner les "
                               "effets que vous souhaitez leur appliquer...")));
    return page;
}

QWidget* JavaEffectsWizard::buildPreviewPage(bool embedded) {
    auto* page = new QWidget;
    // The note stays as the panel's first page; a browser, when one is created, is added and shown
    // over it.
    auto* panel = new QStackedWidget;
    panel->setObjectName(QStringLiteral("previewPanel"));
    auto* note =
        new QLabel(QStringLiteral("(L'aperçu nécessite Internet Explorer comme navigateur interne)"));
    note->setAlignment(Qt::AlignCenter);
    note->setWordWrap(true);
    panel->addWidget(note);
    // Without an embedded preview, or when createPreviewBrowser returns null, previewBrowser_
    // stays null and only the note is shown.
    if (embedded)
        previewBrowser_ =
            createPreviewBrowser(QStringLiteral("previewBrowser"), QStringLiteral("Aperçu de l'effet"));
    if (previewBrowser_) {
        panel->addWidget(previewBrowser_);
        panel->setCurrentWidget(previewBrowser_);
    }
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(
        wrapped(QStringLiteral("Ceci est l'aperçu de votre effet tel qu'il sera interprété par un "
                               "navigateur. S'il vous convient, cliquez "
                               "sur \"Terminer\" pour l'insérer dans la page ; sinon, utilisez \"étape "
                               "précédente et \"étape suivante\" "
                               "pour modifier les paramètres.")));
    layout->addWidget(panel, 1);
    return page;
}

int JavaEffectsWizard::currentPage() const {
    return pages_->currentIndex();
}

void JavaEffectsWizard::showPage(int page) {
    // Previous is off on the first page and Next off on the last, while Finish is on only there;
    // the default button is Finish on the last page and Next elsewhere.
    pages_->setCurrentIndex(page);
    buttons_.previous->setEnabled(page > 0);
    buttons_.next->setEnabled(page < kLastPage);
    buttons_.finish->setEnabled(page == kLastPage);
    (page == kLastPage ? buttons_.finish : buttons_.next)->setDefault(true);
}

void JavaEffectsWizard::next() {
    // Clamped to the last page; the page is shown before its content is refreshed.
    const int page = qMin(currentPage() + 1, kLastPage);
    showPage(page);
    // Entering the animation page rebuilds its list, so messages added, removed or renamed on the
    // first page appear there, with the first one selected.
    if (page == 1)
        rebuildAnimationList();
    else if (page == kLastPage)
        preparePreview();
}

void JavaEffectsWizard::previous() {
    const int page = qMax(currentPage() - 1, 0);
    showPage(page);
    // Coming back from the preview also rebuilds the list, which selects the first message again.
    if (page == 1)
        rebuildAnimationList();
}

// The applet's files go beside the page so that page and banner travel together; the preview
// page plays the banner there.
void JavaEffectsWizard::preparePreview() {
    // Only the two classes are required; a missing script is skipped below. Both folders are
    // joined to file names as they stand, so each must end with a separator.
    for (const QString& file :
         {QStringLiteral("Tramellemsgs.class"), QStringLiteral("Tramellemessage.class")})
        if (!QFileInfo::exists(effectsFolder_ + file)) {
            shell::errorBox(
                this, QStringLiteral("Impossible de trouver les fichiers JAVA de Tramelle ! L'aperçu de "
                                     "l'effet ne fonctionnera pas..."));
            return;
        }
    // A page never saved has no folder to copy into, so no preview is written.
    if (pageFolder_.isEmpty())
        return;
    QString script;
    // Files missing from effectsFolder_ are skipped; a failed copy reports its reason and stops
    // before the preview is written.
    for (const QString& file : effectFiles()) {
        if (!QFileInfo::exists(effectsFolder_ + file))
            continue;
        QString why;
        if (!copyReplacing(effectsFolder_ + file, pageFolder_ + file, &why)) {
            shell::errorBox(this, QStringLiteral("Impossible d'écrire le fichier \"%1\".\n%2")
                                      .arg(pageFolder_ + file, why));
            return;
        }
        // The script is named in the preview only when it was copied.
        if (file.endsWith(QLatin1String(".js")))
            script = file;
    }
    const QString preview = pageFolder_ + kPreviewFile;
    QString why;
    // The preview holds the applet as generated() gives it now, so it reflects every change made
    // before Next.
    if (!platform::writeFileAtomically(preview, effectPreviewPage(generated(), script).toUtf8(), &why)) {
        shell::errorBox(this, QStringLiteral("Impossible d'écrire le fichier \"%1\".\n%2").arg(preview, why));
        return;
    }
    // Without a browser the file is still written, but it is not shown.
    if (previewBrowser_)
        showInPreviewBrowser(previewBrowser_, preview);
}

void JavaEffectsWizard::rebuildMessageList(int current) {
    // filling_ covers only the creation of the items; the selection below is made after it, so
    // currentItemChanged loads the message normally.
    filling_ = true;
    messageList_->clear();
    for (const Message& m : messages_) {
        auto* item = new QTreeWidgetItem(messageList_, {m.text});
        item->setFlags(item->flags() | Qt::ItemIsEditable);
    }
    filling_ = false;
    // An out-of-range current leaves nothing selected, and showCurrentMessage then changes
    // nothing.
    if (current >= 0 && current < messageList_->topLevelItemCount())
        messageList_->setCurrentItem(messageList_->topLevelItem(current));
    // Remove is off while only one message is left, matching the refusal in the remove handler.
    remove_->setEnabled(messages_.size() > 1);
    showCurrentMessage();
}

void JavaEffectsWizard::showCurrentMessage() {
    const Message* m = currentMessage();
    if (!m)
        return;
    filling_ = true;
    size_->setValue(m->size);
    // The font combo holds TimesRoman at 0 and Courier at 1, so any other font shows as Courier.
    font_->setCurrentIndex(m->font == QLatin1String("TimesRoman") ? 0 : 1);
    // A style not found in styleChoices leaves the combo where it was.
    for (size_t i = 0; i < styleChoices().size(); ++i)
        if (styleChoices()[i].keyword == m->style)
            style_->setCurrentIndex(int(i));
    filling_ = false;
    remove_->setEnabled(messages_.size() > 1);
}

void JavaEffectsWizard::rebuildAnimationList() {
    animationList_->clear();
    for (const Message& m : messages_) new QTreeWidgetItem(animationList_, {m.text});
    // The first message is selected, and its look is loaded into the fields.
    animationList_->setCurrentItem(animationList_->topLevelItem(0));
    showSelectedAnimation();
}

void JavaEffectsWizard::showSelectedAnimation() {
    const Message* m = selectedAnimation();
    if (!m)
        return;
    filling_ = true;
    textColour_->setColour(m->textColour);
    bgColour_->setColour(m->bgColour);
    aspect_->setCurrentText(m->aspect);
    // An unknown keyword gives -1, which leaves the combo with no current item; filling_ keeps
    // that change from writing "none" back.
    enter_->setCurrentIndex(animationPosition(m->enter));
    exit_->setCurrentIndex(animationPosition(m->exit));
    pause_->setValue(m->pause);
    filling_ = false;
}

// Both accessors turn the selected row of their list into a pointer into messages_, null when
// nothing is selected; the pointer is valid only until messages_ is resized.
Message* JavaEffectsWizard::currentMessage() {
    const int row = messageList_->indexOfTopLevelItem(messageList_->currentItem());
    return row >= 0 && row < int(messages_.size()) ? &messages_[size_t(row)] : nullptr;
}

Message* JavaEffectsWizard::selectedAnimation() {
    const int row = animationList_->indexOfTopLevelItem(animationList_->currentItem());
    return row >= 0 && row < int(messages_.size()) ? &messages_[size_t(row)] : nullptr;
}

}  // namespace components
