/*
 * Builds the media wizards' dialogs and the path field they share. The chooser only emits
 * wizardRequested for the button pressed and never closes itself. Each wizard holds a
 * MediaFileField, which turns a browsed file into a link from the page and resolves a typed link
 * to an existing file. The sound and animation wizards react to the field's changed signal by
 * opening or releasing their MediaPreview. OK goes through confirmWhenFileGiven, and once the
 * dialog is accepted, markup() reads the controls into the values handed to the markup functions.
 */
#include "mediadialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVideoWidget>

#include "mediapreview.h"
#include "shell/boxes.h"
#include "shell/filedialogs.h"
#include "wizardbuttons.h"

namespace wizards {

namespace {

// Upper bound for the spin boxes of sizes, border, repetitions and delay.
constexpr int kLargestNumber = 9999;

// Sets the object name and returns the same pointer, so a widget can be created and named in one
// expression; the name is read as Latin-1.
template <typename W>
W* named(W* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// The range is set before the value because QSpinBox clamps setValue to its current range, which
// defaults to 0–99: setting 9999 first would keep 99.
QSpinBox* spinBox(const char* name, int minimum, int maximum, int value) {
    auto* box = named(new QSpinBox, name);
    box->setRange(minimum, maximum);
    box->setValue(value);
    return box;
}

// The buddy is the field that the label is tied to, for its shortcut and for accessibility.
QLabel* labelFor(const QString& text, QWidget* buddy) {
    auto* label = new QLabel(text);
    label->setBuddy(buddy);
    return label;
}

// The button shows only an icon, taken from the style of the widget passed as style, so the text
// serves as both tooltip and accessible name; StrongFocus lets Tab and a click both give it focus.
QToolButton* playerButton(const char* name, QStyle::StandardPixmap icon, const QString& text,
                          QWidget* style) {
    auto* button = named(new QToolButton, name);
    button->setIcon(style->style()->standardIcon(icon));
    button->setToolTip(text);
    button->setAccessibleName(text);
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The chooser

MediaChooser::MediaChooser(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TForm40"));
    setWindowTitle(QStringLiteral("Médias"));
    setModal(true);
    // One row per wizard: what it emits, the object name, the UTF-8 caption and the icon.
    const std::tuple<MediaWizard, const char*, const char*, QStyle::StandardPixmap> buttons[] = {
        {MediaWizard::Embed, "embedButton", "Modules externes...", QStyle::SP_ComputerIcon},
        {MediaWizard::Sound, "soundButton", "Son...", QStyle::SP_MediaVolume},
        {MediaWizard::Animation, "animationButton", "Animation...", QStyle::SP_MediaPlay},
    };
    auto* layout = new QVBoxLayout(this);
    for (const auto& [wizard, name, text, icon] : buttons) {
        auto* button = named(new QPushButton(style()->standardIcon(icon), QString::fromUtf8(text)), name);
        button->setMinimumSize(200, 44);
        // Keeps a focused button from becoming the dialog's default, so Enter does not open a
        // wizard.
        button->setAutoDefault(false);
        // Each lambda captures its own copy of the wizard value, so every button emits its own
        // wizard.
        connect(button, &QPushButton::clicked, this, [this, which = wizard] { emit wizardRequested(which); });
        layout->addWidget(button);
    }
}

// ---------------------------------------------------------------------------------------------
// The path field

MediaFileField::MediaFileField(const MediaPage& page, const QString& pipeFilter, QWidget* parent)
    : QWidget(parent), page_(page), filter_(pipeFilter) {
    edit_ = named(new QLineEdit, "fileEdit");
    edit_->setMinimumWidth(260);
    auto* browse = named(new QToolButton, "browseButton");
    browse->setText(QStringLiteral("..."));
    browse->setAccessibleName(QStringLiteral("Choisir un fichier"));
    browse->setFocusPolicy(Qt::StrongFocus);
    // setText in browse also emits textChanged, so a chosen file and typed text both reach
    // changed.
    connect(browse, &QToolButton::clicked, this, &MediaFileField::browse);
    connect(edit_, &QLineEdit::textChanged, this, &MediaFileField::changed);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(edit_, 1);
    layout->addWidget(browse);
}

// The raw text, untrimmed; markup() uses this, while existingFile and confirmWhenFileGiven trim
// it.
QString MediaFileField::link() const {
    return edit_->text();
}

// A relative link is looked for in the page's folder, or else the folder a file was last chosen
// in, or else the current directory. For example, "son.wav" on an unsaved page after choosing from
// /docs gives /docs/son.wav. An absolute link is used as typed.
QString MediaFileField::existingFile() const {
    const QString name = link().trimmed();
    if (name.isEmpty())
        return QString();
    QString file = name;
    if (QFileInfo(name).isRelative()) {
        // folder may be an empty std::function, so it is tested before the call.
        const QString pageFolder = page_.folder ? page_.folder() : QString();
        const QString folder = !pageFolder.isEmpty() ? pageFolder : chosenFolder_;
        file = folder.isEmpty() ? QDir::current().filePath(name) : QDir(folder).filePath(name);
    }
    // isFile is false for folders and missing paths, and both give an empty result.
    return QFileInfo(file).isFile() ? QDir::cleanPath(file) : QString();
}

void MediaFileField::browse() {
    // Browsing starts in the folder last chosen, before the page's folder.
    const QString start =
        !chosenFolder_.isEmpty() ? chosenFolder_ : (page_.folder ? page_.folder() : QString());
    const QString chosen = shell::askOpenFile(this, {QStringLiteral("Ouvrir"), start, filter_, QString()});
    // A cancelled dialog returns an empty name and leaves the field unchanged.
    if (chosen.isEmpty())
        return;
    // The folder is stored before setText, because setText emits changed, and existingFile then
    // needs this folder to find a relative link on an unsaved page.
    chosenFolder_ = QFileInfo(chosen).absolutePath();
    // Without a relativeLink function the absolute path is kept as the link.
    edit_->setText(page_.relativeLink ? page_.relativeLink(chosen) : chosen);
}

// A blank or whitespace-only path shows a message, returns focus to the field and keeps the dialog
// open; any other text accepts, whether or not the file exists.
void MediaWizardDialog::confirmWhenFileGiven(MediaFileField* field) {
    if (field->link().trimmed().isEmpty()) {
        shell::informationBox(this, QStringLiteral("Indiquez le fichier à insérer dans la page."));
        field->edit()->setFocus();
        return;
    }
    accept();
}

// ---------------------------------------------------------------------------------------------
// External module

EmbedDialog::EmbedDialog(const MediaPage& page, QWidget* parent) : MediaWizardDialog(parent) {
    setObjectName(QStringLiteral("TForm7"));
    setWindowTitle(QStringLiteral("Insertion d'un Module externe"));
    setModal(true);

    auto* noteText = named(new QPlainTextEdit, "noteText");
    noteText->setPlainText(
        QStringLiteral("La balise <EMBED...> sert pour spécifier que le fichier cible doit être \n"
                       "interprété par une application spéciale, interne ou externe, du \n"
                       "navigateur (un \"plug-in\")."));
    noteText->setReadOnly(true);
    noteText->setAccessibleName(QStringLiteral("Note"));
    // With no wrapping, the note breaks only at its own newlines, so the widest line sets the
    // width.
    noteText->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The three lines shown whole, without scroll bars.
    const QFontMetrics metrics = noteText->fontMetrics();
    int widest = 0;
    for (const QString& line : noteText->toPlainText().split(u'\n'))
        widest = qMax(widest, metrics.horizontalAdvance(line));
    // Padding for both sides: frame width plus document margin, twice, plus 4 spare pixels. With a
    // frame of 1 and a margin of 4, that is 2*(1+4)+4 = 14.
    const int frame = 2 * (noteText->frameWidth() + int(noteText->document()->documentMargin())) + 4;
    noteText->setMinimumWidth(widest + frame);
    // Exactly three lines tall, plus the same padding.
    noteText->setFixedHeight(metrics.lineSpacing() * 3 + frame);
    noteText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    noteText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Read-only, so Tab skips it.
    noteText->setFocusPolicy(Qt::NoFocus);

    // Pipe-separated pairs of description and patterns, passed on to the open dialog as its
    // filter.
    file_ = new MediaFileField(
        page,
        QStringLiteral(
            "All files (*.*)|*.*|Sounds (*.mid;*.wav;*.au;*.aiff;*.mp3)|*.mid;*.wav;*.au;*.aiff;*.mp3|"
            "VRML virtual reality (*.wrl)|*.wrl|Videos (.*avi;*.mov;*.mpeg;*.mpg)|*.avi;*.mov;*.mpeg;*.mpg"));
    auto* module = new QGroupBox(QStringLiteral("Module"));
    auto* moduleLayout = new QFormLayout(module);
    moduleLayout->addRow(labelFor(QStringLiteral("Fichier"), file_->edit()), file_);

    // Width and height start from EmbedValues' defaults, and a minimum of 1 keeps both from ever
    // being zero.
    width_ = spinBox("widthBox", 1, kLargestNumber, EmbedValues().width);
    height_ = spinBox("heightBox", 1, kLargestNumber, EmbedValues().height);
    // The border's width is not bounded by the Part's dialog; a whole number a browser can draw is.
    border_ = spinBox("borderBox", 0, kLargestNumber, 0);
    autoStart_ = named(new QCheckBox(QStringLiteral("Démarrage automatique")), "autoStartBox");
    // Checked by default, so the markup gets an autostart attribute unless the user unchecks it.
    autoStart_->setChecked(true);
    auto* options = new QGroupBox(QStringLiteral("Options"));
    auto* optionsLayout = new QFormLayout(options);
    optionsLayout->addRow(labelFor(QStringLiteral("Largeur :"), width_), width_);
    optionsLayout->addRow(labelFor(QStringLiteral("Hauteur :"), height_), height_);
    optionsLayout->addRow(labelFor(QStringLiteral("Taille de la bordure :"), border_), border_);
    optionsLayout->addRow(autoStart_);

    const WizardButtons buttons = makeWizardButtons(this);
    // OK does not accept directly; it first checks that a path is given.
    connect(buttons.ok, &QPushButton::clicked, this, [this] { confirmWhenFileGiven(file_); });
    connect(buttons.help, &QPushButton::clicked, this,
            [this] { emit helpRequested(QStringLiteral("modules_externes.htm")); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(noteText);
    layout->addWidget(module);
    layout->addWidget(options);
    layout->addWidget(buttons.box);
}

// Uses the link as typed, so a link to a file that does not exist still gives markup.
QString EmbedDialog::markup() const {
    return embedMarkup(EmbedValues{file_->link(), width_->value(), height_->value(), border_->value(),
                                   autoStart_->isChecked()});
}

// ---------------------------------------------------------------------------------------------
// Background sound

SoundDialog::SoundDialog(const MediaPage& page, QWidget* parent) : MediaWizardDialog(parent) {
    setObjectName(QStringLiteral("TForm10"));
    setWindowTitle(QStringLiteral("Fond sonore"));
    setModal(true);
    preview_ = new MediaPreview(MediaPreview::Kind::Sound, this);
    preview_->setParent(this);

    auto* note = new QLabel(QStringLiteral(
        "(Internet Explorer seulement). Pour une compatibilité avec tous les navigateurs , utilisez plutôt  "
        "\"modules externes\"."));
    note->setWordWrap(true);

    file_ = new MediaFileField(
        page, QStringLiteral("Sounds (*.mid;*.wav;*.au;*.aiff;*.mp3)|*.mid;*.wav;*.au;*.aiff;*.mp3|"
                             "All files (*.*)|*.*"));
    play_ = playerButton("playButton", QStyle::SP_MediaPlay, QStringLiteral("Écouter"), this);
    stop_ = playerButton("stopButton", QStyle::SP_MediaStop, QStringLiteral("Arrêter"), this);
    connect(play_, &QToolButton::clicked, preview_, &MediaPreview::play);
    connect(stop_, &QToolButton::clicked, preview_, &MediaPreview::stop);
    // Every edit of the path re-checks the file and the test buttons.
    connect(file_, &MediaFileField::changed, this, &SoundDialog::fileChanged);
    auto* test = new QHBoxLayout;
    test->addWidget(play_);
    test->addWidget(stop_);
    test->addStretch();
    auto* testLabel = new QLabel(QStringLiteral("Test :"));
    testLabel->setBuddy(play_);

    auto* sound = new QGroupBox(QStringLiteral("Fichier Son"));
    auto* soundLayout = new QFormLayout(sound);
    soundLayout->addRow(labelFor(QStringLiteral("Fichier :"), file_->edit()), file_);
    soundLayout->addRow(testLabel, test);

    endless_ = named(new QRadioButton(QStringLiteral("Indéfiniment")), "endlessButton");
    endless_->setChecked(true);
    counted_ = named(new QRadioButton, "countedButton");
    counted_->setAccessibleName(QStringLiteral("Un nombre de fois"));
    // Starts at 0 and is set before the connection below, so endless stays the checked choice when
    // the dialog opens.
    times_ = spinBox("timesBox", 0, 999, 0);
    times_->setAccessibleName(QStringLiteral("Nombre de fois"));
    // Changing the count selects "a number of times" by itself.
    connect(times_, &QSpinBox::valueChanged, counted_, [this] { counted_->setChecked(true); });
    auto* loop = new QGroupBox(QStringLiteral("Boucler"));
    auto* loopLayout = new QGridLayout(loop);
    loopLayout->addWidget(endless_, 0, 0, 1, 3);
    loopLayout->addWidget(counted_, 1, 0);
    loopLayout->addWidget(times_, 1, 1);
    loopLayout->addWidget(new QLabel(QStringLiteral("fois")), 1, 2);
    loopLayout->setColumnStretch(3, 1);

    const WizardButtons buttons = makeWizardButtons(this);
    connect(buttons.ok, &QPushButton::clicked, this, [this] { confirmWhenFileGiven(file_); });
    connect(buttons.help, &QPushButton::clicked, this,
            [this] { emit helpRequested(QStringLiteral("sons.htm")); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(note);
    layout->addWidget(sound);
    layout->addWidget(loop);
    layout->addWidget(buttons.box);
    // The field is empty at this point, so this starts with play and stop disabled and the preview
    // released.
    fileChanged();
}

void SoundDialog::fileChanged() {
    // Disabled first; they are enabled again only when the link names an existing file.
    play_->setEnabled(false);
    stop_->setEnabled(false);
    const QString file = file_->existingFile();
    if (file.isEmpty()) {
        preview_->release();
        return;
    }
    // The file is reopened only when it differs. A trailing space typed in the path changes the
    // link but not the trimmed file, so the loaded sound is kept.
    if (file != preview_->file())
        preview_->open(file);
    play_->setEnabled(true);
    stop_->setEnabled(true);
}

QString SoundDialog::markup() const {
    // times is passed even when endless is checked; the markup then ignores it.
    return backgroundSoundMarkup(SoundValues{file_->link(), endless_->isChecked(), times_->value()});
}

// ---------------------------------------------------------------------------------------------
// Animation

AnimationDialog::AnimationDialog(const MediaPage& page, QWidget* parent) : MediaWizardDialog(parent) {
    setObjectName(QStringLiteral("TForm27"));
    setWindowTitle(QStringLiteral("Ajouter une Animation"));
    setModal(true);
    // Created before buildPlayerBar runs at the form below, which connects its buttons to this
    // preview.
    preview_ = new MediaPreview(MediaPreview::Kind::Video, this);
    preview_->setParent(this);

    file_ = new MediaFileField(page,
                               QStringLiteral("Videos (*.avi;*.mov;*.mpeg;*.mpg)|*.avi;*.mov;*.mpeg;*.mpg"));
    size_ = named(new QLabel, "sizeLabel");
    // Hidden until the link names an existing file.
    size_->hide();
    connect(file_, &MediaFileField::changed, this, &AnimationDialog::fileChanged);

    controls_ = named(new QCheckBox(QStringLiteral("Afficher les contrôles")), "controlsBox");
    start_ = named(new QComboBox, "startCombo");
    // The item index is cast to VideoStart in markup(), so this order has to match that enum: on
    // open, on hover, both.
    start_->addItems({QStringLiteral("à l'ouverture du fichier"),
                      QStringLiteral("lorsque le curseur est dessus"), QStringLiteral("dans les 2 cas")});
    // At least one repetition.
    times_ = spinBox("timesBox", 1, kLargestNumber, 1);
    endless_ = named(new QCheckBox(QStringLiteral("infiniment")), "endlessBox");
    delay_ = spinBox("delayBox", 0, kLargestNumber, 0);
    auto* timesUnit = new QLabel(QStringLiteral("fois"));
    auto* delayLabel = labelFor(QStringLiteral("Délai :"), delay_);
    auto* delayUnit = new QLabel(QStringLiteral("seconde(s)"));
    // The widgets that make sense only for a counted loop, enabled or disabled together.
    loopFields_ = {times_, timesUnit, delay_, delayLabel, delayUnit};
    // Connected before setChecked(true), so the initial toggle already disables the loop fields.
    // In the other order they would stay enabled while "infiniment" is checked.
    connect(endless_, &QCheckBox::toggled, this, &AnimationDialog::endlessToggled);
    endless_->setChecked(true);

    auto* fileRow = new QVBoxLayout;
    fileRow->addWidget(file_);
    fileRow->addWidget(size_);
    auto* loop = new QHBoxLayout;
    loop->addWidget(times_);
    loop->addWidget(timesUnit);
    loop->addWidget(endless_);
    loop->addStretch();
    auto* delay = new QHBoxLayout;
    delay->addWidget(delay_);
    delay->addWidget(delayUnit);
    delay->addStretch();

    auto* video = new QGroupBox(QStringLiteral("Vidéo"));
    auto* form = new QFormLayout(video);
    form->addRow(labelFor(QStringLiteral("Fichier :"), file_->edit()), fileRow);
    form->addRow(new QLabel(QStringLiteral("Test :")), buildPlayerBar());
    form->addRow(controls_);
    form->addRow(labelFor(QStringLiteral("Démarrer la vidéo :"), start_), start_);
    form->addRow(labelFor(QStringLiteral("Boucler :"), times_), loop);
    form->addRow(delayLabel, delay);

    const WizardButtons buttons = makeWizardButtons(this);
    connect(buttons.ok, &QPushButton::clicked, this, [this] { confirmWhenFileGiven(file_); });
    connect(buttons.help, &QPushButton::clicked, this,
            [this] { emit helpRequested(QStringLiteral("videos_et_animations.htm")); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(video);
    layout->addWidget(buttons.box);
}

// Builds a row of transport buttons above a 160×120 video view that receives the preview's
// picture.
QWidget* AnimationDialog::buildPlayerBar() {
    auto* bar = new QWidget;
    auto* screen = named(new QVideoWidget, "videoView");
    screen->setFixedSize(160, 120);
    screen->setAccessibleName(QStringLiteral("Aperçu de la vidéo"));
    preview_->setVideoOutput(screen);
    // One row per button: object name, icon, UTF-8 text, and the MediaPreview slot it calls.
    const std::tuple<const char*, QStyle::StandardPixmap, const char*, void (MediaPreview::*)()> buttons[] = {
        {"playButton", QStyle::SP_MediaPlay, "Lecture", &MediaPreview::play},
        {"pauseButton", QStyle::SP_MediaPause, "Pause", &MediaPreview::pause},
        {"stopButton", QStyle::SP_MediaStop, "Arrêt", &MediaPreview::stop},
        {"nextButton", QStyle::SP_MediaSkipForward, "Aller à la fin", &MediaPreview::toEnd},
        {"previousButton", QStyle::SP_MediaSkipBackward, "Revenir au début", &MediaPreview::toStart},
    };
    auto* row = new QHBoxLayout;
    for (const auto& [name, icon, text, action] : buttons) {
        QToolButton* button = playerButton(name, icon, QString::fromUtf8(text), this);
        // Connects directly to the member pointer from the table, so each button drives preview_.
        connect(button, &QToolButton::clicked, preview_, action);
        row->addWidget(button);
    }
    row->addStretch();
    auto* layout = new QVBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(row);
    layout->addWidget(screen);
    return bar;
}

// Works like the sound wizard, but shows the file's size instead of enabling buttons.
void AnimationDialog::fileChanged() {
    const QString file = file_->existingFile();
    if (file.isEmpty()) {
        size_->hide();
        preview_->release();
        return;
    }
    if (file != preview_->file())
        preview_->open(file);
    // The size in whole kilobytes, for example 1536000 bytes gives 1500 Ko.
    size_->setText(videoSizeLabel(QFileInfo(file).size()));
    size_->show();
}

void AnimationDialog::endlessToggled(bool endless) {
    // Endless disables the count, its unit and the delay row; unchecking it enables them again.
    for (QWidget* field : loopFields_) field->setEnabled(!endless);
}

// Count and delay are passed even when endless is checked. A delay of 0 leaves out loopdelay.
QString AnimationDialog::markup() const {
    return animationMarkup(AnimationValues{file_->link(), controls_->isChecked(),
                                           VideoStart(start_->currentIndex()), endless_->isChecked(),
                                           times_->value(), delay_->value()});
}

}  // namespace wizards
