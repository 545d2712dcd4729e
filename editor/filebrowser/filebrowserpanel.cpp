/*
 * Builds the browser panel's widgets and wires the tree, the preview box and the media player
 * together. Each move of the tree's current item reaches onSelectionChanged through the model's
 * selection model: it clears the preview and then, for a file while automatic preview is on,
 * records the current file and picks a picture, GIF or media preview by its extension.
 * installModel and applyTypeFilter both read the type filter's entry, so a refresh that builds a
 * new model keeps the chosen filter. The media player and the video widget are made on first need
 * and reused for every later file.
 */
#include "filebrowserpanel.h"

#include <QApplication>
#include <QAudioDevice>
#include <QAudioOutput>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QMimeData>
#include <QMovie>
#include <QStackedWidget>
#include <QStyle>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QVideoWidget>

#include "browserrules.h"
#include "foldertree.h"
#include "picturepreview.h"
#include "shell/boxes.h"
#include "shell/documents.h"
#include "shell/editorhost.h"
#include "shell/settings.h"
#include "wizards/imagewizard.h"

namespace filebrowser {

namespace {

// Fixed height of the preview box; PicturePreview fits still pictures into it, so this height
// bounds every still preview.
constexpr int kPreviewHeight = 104;
// Pictures larger than this either way are decoded at this size for the preview: the box is far
// smaller, and a huge picture decoded whole would take a long time and much memory.
constexpr int kLargestDecoded = 1024;

// Written to the information line both on a player error and on an invalid media status, so either
// way the user sees the same message.
const QString kCannotPlay = QStringLiteral("Ce fichier son ou vidéo ne peut pas être lu.");
const QString kNoSoundOutput = QStringLiteral("Aucune sortie son n'est disponible : la lecture est impossible.");

// One flat button of the player bar; the object name lets tests find it, and the hint serves as
// both tooltip and accessible name.
QToolButton* mediaButton(const char* name, QStyle::StandardPixmap icon, const QString& hint) {
    auto* button = new QToolButton;
    button->setObjectName(QString::fromLatin1(name));
    button->setIcon(QApplication::style()->standardIcon(icon));
    button->setToolTip(hint);
    button->setAccessibleName(hint);
    button->setAutoRaise(true);
    return button;
}

}  // namespace

// The combo box is filled and the tree made before installModel runs, since installModel reads the
// box's current index for its name filters and sets the model on the tree.
FileBrowserPanel::FileBrowserPanel(shell::EditorHost& host, QWidget* parent) : QWidget(parent), host_(host) {
    setObjectName(QStringLiteral("fileBrowser"));

    typeFilter_ = new QComboBox;
    typeFilter_->setObjectName(QStringLiteral("typeFilter"));
    typeFilter_->setAccessibleName(QStringLiteral("Type de fichiers"));
    for (const TypeFilter& filter : typeFilters()) typeFilter_->addItem(filter.label);
    // The entries are long: the list shows them whole, the box takes the panel's width.
    typeFilter_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    typeFilter_->setMinimumContentsLength(12);

    tree_ = new FolderTree;
    // Asked at drag time, so a drag carries whatever item is current, folder or file.
    tree_->draggedPath = [this] { return selectedPath(); };
    connect(tree_, &FolderTree::refreshRequested, this, &FileBrowserPanel::refresh);
    connect(tree_, &QTreeView::doubleClicked, this, &FileBrowserPanel::onDoubleClicked);
    installModel();

    buildPreviewArea();
    automaticPreview_ = new QCheckBox(QStringLiteral("Aperçu a&utomatique"));
    automaticPreview_->setObjectName(QStringLiteral("automaticPreviewBox"));
    automaticPreview_->setChecked(true);
    connect(automaticPreview_, &QCheckBox::toggled, this, &FileBrowserPanel::onAutomaticPreviewClicked);
    information_ = new QLabel;
    information_->setObjectName(QStringLiteral("informationLine"));
    information_->setAlignment(Qt::AlignCenter);
    information_->setWordWrap(true);
    information_->setStyleSheet(QStringLiteral("color: navy;"));
    mediaBar_ = buildMediaBar();
    mediaBar_->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);
    layout->addWidget(typeFilter_);
    layout->addWidget(tree_, 1);
    layout->addWidget(previewStack_);
    layout->addWidget(automaticPreview_);
    layout->addWidget(information_);
    layout->addWidget(mediaBar_);

    // Connected only once every widget exists. The box is already at entry 0 after its first
    // addItem, so setCurrentIndex(0) emits nothing and applyTypeFilter(0) is called directly.
    connect(typeFilter_, &QComboBox::currentIndexChanged, this, &FileBrowserPanel::applyTypeFilter);
    typeFilter_->setCurrentIndex(0);
    applyTypeFilter(0);
}

// The path goes in twice: as a file URL other targets understand, and as UTF-8 bytes under the
// browser's format, read back by draggedPath.
QMimeData* FileBrowserPanel::dragData(const QString& path) {
    auto* data = new QMimeData;
    data->setUrls({QUrl::fromLocalFile(path)});
    data->setData(kBrowserDragFormat, path.toUtf8());
    return data;
}

// A drag from the desktop or any other source lacks the format and gives an empty string, which
// PageDrops reads as a drag that is not the browser's.
QString FileBrowserPanel::draggedPath(const QMimeData* data) {
    if (!data || !data->hasFormat(kBrowserDragFormat))
        return {};
    return QString::fromUtf8(data->data(kBrowserDragFormat));
}

// For example "/site/Photo.jpeg" gives "JPEG"; an empty current file gives an empty string.
QString FileBrowserPanel::currentExtension() const {
    return QFileInfo(currentFile_).suffix().toUpper();
}

// Empty when the tree has no current item.
QString FileBrowserPanel::selectedPath() const {
    const QModelIndex current = tree_->currentIndex();
    return current.isValid() ? model_->filePath(current) : QString();
}

// ---------------------------------------------------------------------------------------------
// The tree

// The model reads folders on a thread of its own and watches them, so a large folder lists
// without holding the window and the tree follows changes on disk.
void FileBrowserPanel::installModel() {
    // The old model is deleted only after the tree holds the new one, so the view never refers to
    // a deleted model; on the first call it is null and the delete does nothing.
    QFileSystemModel* old = model_;
    model_ = new QFileSystemModel(this);
    // AllDirs keeps folders listed whatever the name filters, so only files are narrowed by the
    // type filter.
    model_->setFilter(QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot | QDir::Drives);
    // Files that do not match are hidden rather than shown greyed out.
    model_->setNameFilterDisables(false);
    // qMax turns the -1 of a box with no current entry into entry 0.
    model_->setNameFilters(nameFiltersOf(typeFilters()[size_t(qMax(0, typeFilter_->currentIndex()))].mask));
    model_->setRootPath(QDir::rootPath());
    tree_->setModel(model_);
    // Only the name column stays visible.
    for (int column = 1; column < model_->columnCount(); ++column) tree_->hideColumn(column);
    tree_->setRootIndex(model_->index(QDir::rootPath()));
    // setModel gives the tree a new selection model, so this connection is made again on every
    // install.
    connect(tree_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { onSelectionChanged(model_->filePath(current)); });
    delete old;
}

// An index outside the list, such as -1, leaves the filters as they are.
void FileBrowserPanel::applyTypeFilter(int entry) {
    if (entry < 0 || size_t(entry) >= typeFilters().size())
        return;
    model_->setNameFilters(nameFiltersOf(typeFilters()[size_t(entry)].mask));
}

void FileBrowserPanel::selectPath(const QString& path) {
    // A path the model cannot index leaves the tree's selection as it was.
    const QModelIndex index = model_->index(QFileInfo(path).absoluteFilePath());
    if (!index.isValid())
        return;
    for (QModelIndex parent = index.parent(); parent.isValid(); parent = parent.parent()) tree_->expand(parent);
    // This fires currentChanged, so selecting a path also previews it.
    tree_->setCurrentIndex(index);
    tree_->scrollTo(index, QAbstractItemView::PositionAtCenter);
}

// The selected path is read before the model is replaced, since the new model has no current item;
// selecting it again also runs its preview anew.
void FileBrowserPanel::refresh() {
    const QString selected = selectedPath();
    installModel();
    if (!selected.isEmpty())
        selectPath(selected);
}

// ---------------------------------------------------------------------------------------------
// The preview

void FileBrowserPanel::buildPreviewArea() {
    // The stack's first page is the picture; previewMedia adds the video page later, and
    // clearPreview returns to the picture page.
    previewStack_ = new QStackedWidget;
    previewStack_->setObjectName(QStringLiteral("previewBox"));
    previewStack_->setFrameShape(QFrame::Box);
    previewStack_->setLineWidth(1);
    previewStack_->setFixedHeight(kPreviewHeight);
    picture_ = new PicturePreview;
    previewStack_->addWidget(picture_);
}

QWidget* FileBrowserPanel::buildMediaBar() {
    auto* bar = new QWidget;
    bar->setObjectName(QStringLiteral("mediaBar"));
    bar->setAccessibleName(QStringLiteral("Lecteur"));
    auto* playButton = mediaButton("playButton", QStyle::SP_MediaPlay, QStringLiteral("Lire"));
    auto* pauseButton = mediaButton("pauseButton", QStyle::SP_MediaPause, QStringLiteral("Pause"));
    auto* stopButton = mediaButton("stopButton", QStyle::SP_MediaStop, QStringLiteral("Arrêter"));
    auto* stepButton = mediaButton("stepButton", QStyle::SP_MediaSeekForward, QStringLiteral("Avancer"));
    auto* backButton = mediaButton("backButton", QStyle::SP_MediaSeekBackward, QStringLiteral("Reculer"));
    // Play goes through play(), which checks for a sound output; pause and stop go straight to the
    // player, which player() creates if no media has been loaded yet.
    connect(playButton, &QToolButton::clicked, this, &FileBrowserPanel::play);
    connect(pauseButton, &QToolButton::clicked, this, [this] { player()->pause(); });
    connect(stopButton, &QToolButton::clicked, this, [this] { player()->stop(); });
    connect(stepButton, &QToolButton::clicked, this, [this] { step(1); });
    connect(backButton, &QToolButton::clicked, this, [this] { step(-1); });
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (QToolButton* button : {playButton, pauseButton, stopButton, stepButton, backButton})
        layout->addWidget(button);
    layout->addStretch();
    return bar;
}

void FileBrowserPanel::onSelectionChanged(const QString& path) {
    // Every move clears the preview, folders included, but currentFile_ changes only when a file
    // is reached with automatic preview on; selecting a folder keeps the previous current file for
    // drops.
    clearPreview();
    const QFileInfo info(path);
    if (!info.isFile() || !automaticPreview_->isChecked())
        return;
    currentFile_ = info.absoluteFilePath();
    switch (previewKindOf(info.suffix().toUpper())) {
        case PreviewKind::Picture:
            previewPicture(currentFile_);
            break;
        case PreviewKind::Gif:
            previewGif(currentFile_);
            break;
        case PreviewKind::Video:
            previewMedia(currentFile_, true);
            break;
        case PreviewKind::Sound:
            previewMedia(currentFile_, false);
            break;
        case PreviewKind::None:
            break;
    }
}

void FileBrowserPanel::clearPreview() {
    information_->clear();
    picture_->clear();
    stopMedia();
    mediaBar_->hide();
    previewStack_->setCurrentWidget(picture_);
}

void FileBrowserPanel::previewPicture(const QString& path) {
    QImageReader reader(path);
    // The size comes from the file's header before decoding and is invalid when the format gives
    // none; a 4000 by 3000 photo is then decoded near 1024 by 768.
    const QSize natural = reader.size();
    if (natural.width() > kLargestDecoded || natural.height() > kLargestDecoded)
        reader.setScaledSize(fitPicture(natural, QSize(kLargestDecoded, kLargestDecoded), false).size());
    const QImage picture = reader.read();
    if (picture.isNull()) {
        shell::warningBox(host_.window(),
                          QStringLiteral("L'image « %1 » ne peut pas être affichée : le fichier est illisible "
                                         "ou ce n'est pas une image valide.")
                              .arg(QFileInfo(path).fileName()));
        return;
    }
    // The natural size, not the decoded one, goes to the information line and the preview, so a
    // scaled decode still reports the file's real dimensions; when the header gave none, the
    // decoded size is used.
    const QSize size = natural.isValid() ? natural : picture.size();
    information_->setText(pictureInformation(size, QFileInfo(path).size()));
    picture_->showPicture(picture, size);
}

void FileBrowserPanel::previewGif(const QString& path) {
    // Parented to the panel so that it is freed with it; showAnimation later moves it to the
    // preview.
    auto* movie = new QMovie(path, QByteArray(), this);
    // Jumping to frame 0 decodes the first frame, so its image and size can be checked before
    // anything plays.
    if (!movie->isValid() || !movie->jumpToFrame(0) || movie->currentImage().isNull()) {
        delete movie;
        shell::warningBox(host_.window(), QStringLiteral("Image GIF invalide"));
        return;
    }
    const QImage first = movie->currentImage();
    information_->setText(pictureInformation(first.size(), QFileInfo(path).size()));
    // A single-frame GIF is shown as a still picture fitted into the box and its movie freed; only
    // true animations play at their own size.
    if (movie->frameCount() < 2) {
        picture_->showPicture(first, first.size());
        delete movie;
        return;
    }
    picture_->showAnimation(movie);
}

// The video is drawn in the preview box; sound shows the player bar alone.
void FileBrowserPanel::previewMedia(const QString& path, bool video) {
    // Setting the source loads the file without playing it; play waits for the Play button. Sound
    // sets the video output to null so that no earlier video is drawn.
    QMediaPlayer* media = player();
    if (video) {
        if (!video_) {
            video_ = new QVideoWidget;
            video_->setObjectName(QStringLiteral("videoPreview"));
            video_->setAccessibleName(QStringLiteral("Vidéo"));
            previewStack_->addWidget(video_);
        }
        media->setVideoOutput(video_);
        previewStack_->setCurrentWidget(video_);
    } else {
        media->setVideoOutput(nullptr);
    }
    media->setSource(QUrl::fromLocalFile(path));
    mediaBar_->show();
}

QMediaPlayer* FileBrowserPanel::player() {
    if (!player_) {
        // Made on first use and kept for the panel's life.
        player_ = new QMediaPlayer(this);
        player_->setObjectName(QStringLiteral("mediaPlayer"));
        connect(player_, &QMediaPlayer::errorOccurred, this, [this] { information_->setText(kCannotPlay); });
        connect(player_, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
            if (status == QMediaPlayer::InvalidMedia)
                information_->setText(kCannotPlay);
        });
    }
    return player_;
}

// Some media back ends fail hard when asked to play with no sound device: then nothing plays and
// the information line says why.
void FileBrowserPanel::play() {
    QMediaPlayer* media = player();
    // Checked on every press, since sound devices can appear or vanish while the editor runs.
    if (QMediaDevices::audioOutputs().isEmpty()) {
        information_->setText(kNoSoundOutput);
        return;
    }
    // The audio output is made once, owned by the player, and reused for later files.
    if (!media->audioOutput())
        media->setAudioOutput(new QAudioOutput(media));
    media->play();
}

// Forward or back by a tenth of the length, as the media player of the Windows suite stepped.
void FileBrowserPanel::step(int direction) {
    QMediaPlayer* media = player();
    // The duration is 0 while unknown, and then the step does nothing. For a 60000 ms file, a step
    // forward from 25000 goes to 31000, and from 58000 the bound stops it at 60000.
    const qint64 length = media->duration();
    if (length <= 0)
        return;
    media->setPosition(qBound<qint64>(0, media->position() + direction * (length / 10), length));
}

void FileBrowserPanel::stopMedia() {
    if (player_) {
        player_->stop();
        // The source is cleared too, so the player holds no file between previews.
        player_->setSource(QUrl());
    }
}

void FileBrowserPanel::onAutomaticPreviewClicked(bool ticked) {
    // Unticking hides the picture and stops media; ticking again shows nothing new until the
    // selection moves, since no preview is run here.
    picture_->setVisible(ticked);
    if (!ticked) {
        stopMedia();
        mediaBar_->hide();
        previewStack_->setCurrentWidget(picture_);
    }
}

// ---------------------------------------------------------------------------------------------
// Double-click

void FileBrowserPanel::onDoubleClicked(const QModelIndex& index) {
    const QFileInfo file(model_->filePath(index));
    // Folders are left to the tree, which opens them on a double-click itself.
    if (!file.isFile())
        return;
    // The suffix is passed as it is, not upper-cased as for previewKindOf.
    switch (doubleClickOn(file.suffix())) {
        case DoubleClick::OpenPage:
            host_.backToPageView();
            host_.documents().openFile(file.absoluteFilePath());
            break;
        case DoubleClick::InsertPicture:
            // A picture needs an open page to go into; without one the double-click does nothing,
            // while opening a page needs none.
            if (!host_.activeDocument())
                return;
            host_.backToPageView();
            wizards::insertImage(host_, file.absoluteFilePath());
            break;
        case DoubleClick::Nothing:
            break;
    }
}

}  // namespace filebrowser
