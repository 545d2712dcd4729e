/*
 * Runs the dialog that draws an image map over a picture and turns it into markup. The MapSurface
 * is built on zones_ and reports presses, finished shapes, polygon points and delete requests back
 * to this class. Each finished shape gets a link from askLink, a default name from the run's
 * counters, and a place at the end of zones_. Row i of the zone list always stands for zones_[i],
 * and the list's name edits and the Cible and Titre fields write into zones_ at the current row.
 * On the first show the editor either asks for a picture or reads back the map in the selection.
 * confirm then either rewrites that map in place or produces new markup into result_.
 */
#include "imagemapeditor.h"

#include <QAction>
#include <QActionGroup>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "fieldhelpers.h"
#include "mapdialogs.h"
#include "mapsurface.h"
#include "picturefile.h"
#include "shell/boxes.h"
#include "shell/filedialogs.h"
#include "tagreading.h"
#include "wizardbuttons.h"

namespace wizards {

using namespace fields;

namespace {

// Filter for the picture chooser opened by chooseAndLoadPicture; the patterns after the bar also
// accept .jpeg.
const QString kPictureFilter = QStringLiteral("Images (*.gif;*.jpg;*.png)|*.gif;*.jpg;*.jpeg;*.png");

// Shown by readMapBack when the src cannot be found as a file; it names the src as written in the
// selection, not the resolved path.
QString missingPicture(const QString& source) {
    return QStringLiteral("L'image de cette carte, « %1 », est introuvable à côté de la page : la carte ne peut "
                          "pas être relue. Chargez une image pour en créer une nouvelle.")
        .arg(source);
}

// The names readImageMap put in unreadable, one per line, after the explanation.
QString unreadableZones(const QStringList& zones) {
    return QStringLiteral("Ces zones n'ont pas été reprises, car leurs coordonnées ne sont pas toutes des nombres "
                          "entiers :\n") +
           zones.join(u'\n');
}

}  // namespace

ImageMapEditor::ImageMapEditor(MapEditorContext context, QWidget* parent)
    : shell::WizardDialog(parent), context_(std::move(context)) {
    setObjectName(QStringLiteral("TForm16"));
    setWindowTitle(QStringLiteral("Création d'une image réactive"));
    setModal(true);

    // The surface must exist before buildZonesPanel runs further down, since that method connects
    // to its zonePicked signal.
    surface_ = new MapSurface(zones_);
    surfaceArea_ = new QScrollArea;
    surfaceArea_->setObjectName(QStringLiteral("surfaceArea"));
    surfaceArea_->setWidget(surface_);
    surfaceArea_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    connect(surface_, &MapSurface::pressed, this, &ImageMapEditor::surfacePressed);
    connect(surface_, &MapSurface::shapeDrawn, this, &ImageMapEditor::shapeDrawn);
    connect(surface_, &MapSurface::polygonPointPlaced, this, &ImageMapEditor::polygonPointPlaced);
    connect(surface_, &MapSurface::polygonCloseAsked, this, &ImageMapEditor::closePolygon);
    connect(surface_, &MapSurface::deleteAsked, this, &ImageMapEditor::deleteSelectedZone);
    // The surface numbers its panels from 1: panel 1 goes to statusPanels_[0], and any other
    // number goes to statusPanels_[1]. The labels are only made further down, which works because
    // the lambda only runs once the surface emits.
    connect(surface_, &MapSurface::statusChanged, this,
            [this](int panel, const QString& text) { statusPanels_[panel == 1 ? 0 : 1]->setText(text); });

    auto* layout = new QVBoxLayout(this);
    buildToolBar(layout);
    auto* middle = new QHBoxLayout;
    middle->addWidget(surfaceArea_, 1);
    middle->addWidget(buildZonesPanel());
    layout->addLayout(middle, 1);

    auto* status = new QStatusBar;
    status->setObjectName(QStringLiteral("statusBar"));
    status->setSizeGripEnabled(false);
    // Panel 0 holds what closePolygon clears, and panel 1 holds the mode text from setMode. The
    // stretch argument is i, so the second panel takes the spare width.
    for (int i = 0; i < 2; ++i) {
        statusPanels_[i] = new QLabel;
        statusPanels_[i]->setObjectName(QStringLiteral("statusPanel%1").arg(i + 1));
        statusPanels_[i]->setMinimumWidth(220);
        status->addWidget(statusPanels_[i], i);
    }
    layout->addWidget(status);

    const WizardButtons buttons = makeWizardButtons(this);
    cancel_ = buttons.cancel;
    cancel_->setEnabled(false);  // until a picture is loaded
    // OK always accepts, but result_ is only filled when a picture was loaded.
    connect(buttons.ok, &QPushButton::clicked, this, &ImageMapEditor::confirm);
    connect(buttons.help, &QPushButton::clicked, this,
            [this] { emit helpRequested(QStringLiteral("images_reactives.htm")); });
    layout->addWidget(buttons.box);
    resize(820, 560);
}

ImageMapEditor::~ImageMapEditor() = default;

// The dialog owns each action. The name is later copied onto the action's tool button, so tests
// can find that button.
QAction* ImageMapEditor::addTool(const char* name, const QString& text, const QString& hint, const char* icon) {
    auto* action = new QAction(QIcon::fromTheme(QString::fromLatin1(icon)), text, this);
    action->setObjectName(QString::fromLatin1(name));
    action->setToolTip(hint);
    return action;
}

void ImageMapEditor::buildToolBar(QLayout* into) {
    auto* bar = new QToolBar;
    bar->setObjectName(QStringLiteral("toolBar"));
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    loadPicture_ = addTool("loadPictureButton", QStringLiteral("&Charger une image..."),
                           QStringLiteral("Charger une image"), "document-open");
    circle_ = addTool("circleButton", QStringLiteral("C&ercle"), QStringLiteral("Définir une zone-lien circulaire"),
                      "draw-circle");
    rectangle_ = addTool("rectangleButton", QStringLiteral("&Rectangle"),
                         QStringLiteral("Définir une zone-lien rectangulaire"), "draw-rectangle");
    polygon_ = addTool("polygonButton", QStringLiteral("&Polygone"), QStringLiteral("Définir une zone-lien polygonale"),
                       "draw-polygon");
    closePolygon_ = addTool("closePolygonButton", QStringLiteral("&Fermer le polygone"),
                            QStringLiteral("Tracer le polygone (lie tous les points placés)"), "draw-path");
    move_ = addTool("moveButton", QStringLiteral("&Déplacer"),
                    QStringLiteral("Choisir une zone, la déplacer ou la redimensionner"), "transform-move");
    QAction* options =
        addTool("optionsButton", QStringLiteral("&Options "), QStringLiteral("Options complémentaires"), "configure");

    // A QActionGroup is exclusive by default, so only one drawing mode is checked at a time.
    // setMode receives whichever action was triggered.
    modes_ = new QActionGroup(this);
    for (QAction* mode : {circle_, rectangle_, polygon_, move_}) {
        mode->setCheckable(true);
        mode->setEnabled(false);  // until a picture is loaded
        modes_->addAction(mode);
    }
    // Stays disabled until polygonPointPlaced reports at least three points.
    closePolygon_->setEnabled(false);
    connect(modes_, &QActionGroup::triggered, this, &ImageMapEditor::setMode);
    connect(loadPicture_, &QAction::triggered, this, &ImageMapEditor::chooseAndLoadPicture);
    connect(closePolygon_, &QAction::triggered, this, &ImageMapEditor::closePolygon);
    connect(options, &QAction::triggered, this, &ImageMapEditor::showOptions);

    // The checked zoom starts as zoom_'s initial value (Actual). Each button stores its own Zoom
    // in its lambda and then rescales.
    auto* zooms = new QActionGroup(this);
    const struct {
        Zoom zoom;
        const char* name;
        const char* text;
        const char* hint;
    } zoomChoices[] = {{Zoom::Fit, "fitZoomButton", "Ajuster", "Voir toute l'image dans la fenêtre"},
                       {Zoom::Actual, "actualZoomButton", "100 %", "Voir l'image à sa taille réelle"},
                       {Zoom::Double, "doubleZoomButton", "200 %", "Voir l'image deux fois plus grande"}};
    QList<QAction*> zoomActions;
    for (const auto& choice : zoomChoices) {
        // An empty theme name gives no icon, which does not matter with text-only buttons.
        QAction* action = addTool(choice.name, QString::fromUtf8(choice.text), QString::fromUtf8(choice.hint), "");
        action->setCheckable(true);
        action->setChecked(choice.zoom == zoom_);
        zooms->addAction(action);
        zoomActions << action;
        connect(action, &QAction::triggered, this, [this, zoom = choice.zoom] {
            zoom_ = zoom;
            applyZoom();
        });
    }

    bar->addAction(loadPicture_);
    bar->addSeparator();
    bar->addActions({circle_, rectangle_, polygon_, closePolygon_, move_});
    bar->addSeparator();
    bar->addAction(options);
    bar->addSeparator();
    bar->addActions(zoomActions);
    // Tests and screen readers find the buttons by the names of their actions.
    for (QAction* action : bar->actions())
        if (QWidget* button = bar->widgetForAction(action); button && !action->isSeparator()) {
            button->setObjectName(action->objectName());
            button->setAccessibleName(action->toolTip());
            button->setFocusPolicy(Qt::TabFocus);  // a tool bar's buttons take no focus by default
        }
    into->addWidget(bar);
}

QWidget* ImageMapEditor::buildZonesPanel() {
    zonesPanel_ = new QGroupBox(zoneCountText(0));
    zonesPanel_->setObjectName(QStringLiteral("zonesWindow"));
    zonesPanel_->setFixedWidth(230);
    zoneList_ = new QListWidget;
    zoneList_->setObjectName(QStringLiteral("zoneList"));
    zoneList_->setAccessibleName(QStringLiteral("Zones définies"));
    // Renaming also needs the ItemIsEditable flag, which addZone and fillZoneList set on every
    // item.
    zoneList_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                               QAbstractItemView::SelectedClicked);
    // Lets eventFilter turn the Delete key in the list into deleteSelectedZone.
    zoneList_->installEventFilter(this);
    // Every change of current row, from a click, the surface or addZone, goes through selectZone.
    // That keeps the surface selection and both fields in step.
    connect(zoneList_, &QListWidget::currentRowChanged, this, &ImageMapEditor::selectZone);
    connect(zoneList_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        const int row = zoneList_->row(item);
        if (row >= 0 && row < int(zones_.size()))
            zones_[size_t(row)].name = item->text();
    });
    // A zone clicked on the surface becomes the current row, which leads on to selectZone.
    connect(surface_, &MapSurface::zonePicked, this, [this](int index) { zoneList_->setCurrentRow(index); });

    target_ = lineEdit("targetEdit");
    title_ = lineEdit("titleEdit");
    auto* browse = browseButton("browseTargetButton", QStringLiteral("Choisir la page liée à la zone"));
    connect(browse, &QToolButton::clicked, this, &ImageMapEditor::browseTarget);
    // textEdited fires only for user edits, not for the setText calls in selectZone, so showing a
    // zone never writes back into it. browseTarget emits it by hand so that a chosen page is
    // stored too.
    connect(target_, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (const int row = zoneList_->currentRow(); row >= 0 && row < int(zones_.size()))
            zones_[size_t(row)].href = text;
    });
    connect(title_, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (const int row = zoneList_->currentRow(); row >= 0 && row < int(zones_.size()))
            zones_[size_t(row)].title = text;
    });

    auto* targetRow = new QHBoxLayout;
    targetRow->addWidget(target_, 1);
    targetRow->addWidget(browse);
    auto* layout = new QVBoxLayout(zonesPanel_);
    layout->addWidget(labelFor(QStringLiteral("   &Zones définies : "), zoneList_));
    layout->addWidget(zoneList_, 1);
    layout->addWidget(labelFor(QStringLiteral("C&ible :"), target_));
    layout->addLayout(targetRow);
    layout->addWidget(labelFor(QStringLiteral("&Titre : "), title_));
    layout->addWidget(title_);
    return zonesPanel_;
}

// ---- opening and pictures

void ImageMapEditor::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Only the first show loads anything, so hiding and showing the dialog again does not reopen
    // the chooser or read the map twice.
    if (opened_)
        return;
    opened_ = true;
    // The timer runs the chooser after showEvent has returned, so the editor is already on screen.
    // A non-empty selection with no map tag loads nothing, and the user then loads a picture with
    // the button.
    if (context_.selection.isEmpty())
        QTimer::singleShot(40, this, &ImageMapEditor::chooseAndLoadPicture);
    else if (findTag(context_.selection, u"map") >= 0)
        readMapBack();
}

void ImageMapEditor::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // The Fit scale depends on the viewport size, so it is worked out again on every resize. The
    // other zooms are fixed.
    if (zoom_ == Zoom::Fit)
        applyZoom();
}

void ImageMapEditor::chooseAndLoadPicture() {
    const QString file =
        shell::askOpenFile(this, {QStringLiteral("Sélection de l'image"), context_.pageFolder, kPictureFilter, QString()});
    if (file.isEmpty() || !loadPictureFile(file))
        return;
    // Clearing the remembered src makes confirm build src from this new file through relativeLink.
    rememberedSource_.clear();
}

// On failure it only warns, leaving the previous picture and the zones as they were. On success it
// enables the mode tools and Cancel, and rescales for the new picture size.
bool ImageMapEditor::loadPictureFile(const QString& file) {
    const LoadedPicture loaded = loadMapPicture(file);
    if (!loaded.ok()) {
        shell::warningBox(this, loaded.problem);
        return false;
    }
    pictureFile_ = file;
    surface_->setPicture(loaded.image);
    for (QAction* mode : modes_->actions()) mode->setEnabled(true);
    cancel_->setEnabled(true);
    applyZoom();
    return true;
}

// An empty src stays empty, and an absolute path is kept. A relative src is joined to pageFolder,
// which ends in "/": "/site/" and "img/plan.png" give "/site/img/plan.png". An untitled page has
// an empty folder, so a relative src resolves to empty and readMapBack reports it missing.
QString ImageMapEditor::resolvedSource(const QString& source) const {
    if (source.isEmpty() || QFileInfo(source).isAbsolute())
        return source;
    return context_.pageFolder.isEmpty() ? QString() : context_.pageFolder + source;
}

// The picture is loaded before the map is read, so a missing or failing picture leaves the zones
// and counters untouched. The src and map name read back are kept as written, so confirm writes
// them out unchanged.
void ImageMapEditor::readMapBack() {
    const shell::WaitCursor wait;
    const QString source = mapPictureSource(context_.selection);
    const QString file = resolvedSource(source);
    if (file.isEmpty() || !QFileInfo(file).isFile()) {
        shell::warningBox(this, missingPicture(source));
        return;
    }
    if (!loadPictureFile(file))
        return;
    rememberedSource_ = source;
    reading_ = readImageMap(context_.selection, *context_.counters);
    rememberedMapName_ = reading_->mapName;
    comment_ = reading_->comment;
    defaultLink_ = reading_->defaultLink;
    zones_ = reading_->zones;
    // fillZoneList blocks the list's signals, so refilling it selects no zone. The surface and the
    // count are updated separately.
    fillZoneList();
    surface_->zonesChanged();
    updateZoneCount();
    if (!reading_->unreadable.isEmpty())
        shell::warningBox(this, unreadableZones(reading_->unreadable));
}

// ---- drawing

void ImageMapEditor::setMode(QAction* action) {
    // Polygon and Move set no status text here.
    if (action == rectangle_) {
        surface_->setMode(MapSurface::Mode::Rectangle);
        statusPanels_[1]->setText(QStringLiteral("Définition d'un rectangle"));
    } else if (action == circle_) {
        surface_->setMode(MapSurface::Mode::Circle);
        statusPanels_[1]->setText(QStringLiteral("Définition d'un cercle"));
    } else if (action == polygon_) {
        surface_->setMode(MapSurface::Mode::Polygon);
    } else {
        surface_->setMode(MapSurface::Mode::Move);
    }
}

// The first press on the picture locks it. If no mode was chosen yet, the press starts a
// rectangle. setChecked does not emit triggered, so setMode is called directly.
void ImageMapEditor::surfacePressed() {
    // Zones are drawn on this picture: another one would not fit them.
    loadPicture_->setEnabled(false);
    if (!modes_->checkedAction()) {
        rectangle_->setChecked(true);
        setMode(rectangle_);
    }
}

// nullopt means the dialog was cancelled. An accepted empty link is a real value and gives a zone
// with no href.
std::optional<QString> ImageMapEditor::askLink() {
    ZoneLinkDialog dialog(context_.relativeLink, this);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.link();
}

// The counter only moves once the link is accepted, so a cancelled shape uses up no number in the
// default names.
void ImageMapEditor::shapeDrawn(MapZone zone) {
    const std::optional<QString> link = askLink();
    if (!link)
        return;  // the shape is not kept
    zone.href = *link;
    zone.name = context_.counters->nextName(zone.shape);
    addZone(std::move(zone));
}

// While a polygon is being placed, the other modes are disabled so the mode cannot change halfway
// through; polygon_ itself stays enabled. Ending the polygon also disables the close button, while
// starting one leaves it to polygonPointPlaced.
void ImageMapEditor::setDrawingPolygon(bool drawing) {
    rectangle_->setEnabled(!drawing);
    circle_->setEnabled(!drawing);
    move_->setEnabled(!drawing);
    if (!drawing)
        closePolygon_->setEnabled(false);
}

void ImageMapEditor::polygonPointPlaced(int count) {
    setDrawingPolygon(true);
    closePolygon_->setEnabled(count >= 3);
}

// Reached from the tool button and from the surface's polygonCloseAsked. With fewer than three
// points it does nothing.
void ImageMapEditor::closePolygon() {
    if (surface_->mode() != MapSurface::Mode::Polygon || surface_->polygonInProgress().size() < 3)
        return;
    statusPanels_[0]->clear();
    surface_->setPolygonClosing(true);
    const std::optional<QString> link = askLink();
    // The points are taken after the dialog closes. The polygon is then cleared and the tools
    // re-enabled whatever the answer, so cancelling throws the polygon away.
    const std::vector<QPoint> points = surface_->polygonInProgress();
    surface_->clearPolygon();
    setDrawingPolygon(false);
    if (!link)
        return;
    MapZone zone = polygonZone(points);
    zone.href = *link;
    zone.name = context_.counters->nextName(ZoneShape::Polygon);
    addZone(std::move(zone));
}

// ---- the zone list

void ImageMapEditor::addZone(MapZone zone) {
    // The zone goes into zones_ before its list item exists, so the selectZone set off by
    // setCurrentRow finds it at the new row and shows its link and title.
    zones_.push_back(std::move(zone));
    surface_->zonesChanged();
    updateZoneCount();
    auto* item = new QListWidgetItem(zones_.back().name);
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    zoneList_->addItem(item);
    zoneList_->setCurrentRow(zoneList_->count() - 1);
}

// With the signals blocked, neither itemChanged nor currentRowChanged runs while the list is
// rebuilt from zones_.
void ImageMapEditor::fillZoneList() {
    const QSignalBlocker quiet(zoneList_);
    zoneList_->clear();
    for (const MapZone& zone : zones_) {
        auto* item = new QListWidgetItem(zone.name);
        item->setFlags(item->flags() | Qt::ItemIsEditable);
        zoneList_->addItem(item);
    }
}

// -1 or any row out of range clears the surface selection and both fields.
void ImageMapEditor::selectZone(int index) {
    const bool valid = index >= 0 && index < int(zones_.size());
    surface_->setSelectedZone(valid ? index : -1);
    target_->setText(valid ? zones_[size_t(index)].href : QString());
    title_->setText(valid ? zones_[size_t(index)].title : QString());
}

void ImageMapEditor::deleteSelectedZone() {
    const int row = zoneList_->currentRow();
    if (row < 0 || row >= int(zones_.size()))
        return;
    // The zone and its list row are removed at the same index, which keeps row i matching
    // zones_[i]. selectZone is then called for whatever row is current now, or -1 once the list is
    // empty.
    zones_.erase(zones_.begin() + row);
    delete zoneList_->takeItem(row);
    updateZoneCount();
    selectZone(zoneList_->currentRow());
    surface_->zonesChanged();
}

bool ImageMapEditor::eventFilter(QObject* watched, QEvent* event) {
    // Delete pressed in the zone list removes the current zone and is consumed. Every other event
    // goes on as usual.
    if (watched == zoneList_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        deleteSelectedZone();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void ImageMapEditor::updateZoneCount() {
    zonesPanel_->setTitle(zoneCountText(int(zones_.size())));
}

void ImageMapEditor::browseTarget() {
    const QString chosen = shell::askOpenFile(
        this, {QStringLiteral("Ouvrir"), QString(), QStringLiteral("Web pages(*.htm;*.html)|*.htm;*.html"), QString()});
    if (chosen.isEmpty())
        return;
    // The page is stored as a link relative to the page being edited. With no current row the
    // field changes but no zone does.
    target_->setText(context_.relativeLink(chosen));
    emit target_->textEdited(target_->text());
}

// The comment and default link change only when the options dialog is accepted.
void ImageMapEditor::showOptions() {
    MapOptionsDialog dialog(comment_, defaultLink_, context_.relativeLink, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    comment_ = dialog.comment();
    defaultLink_ = dialog.defaultLink();
}

void ImageMapEditor::applyZoom() {
    double scale = zoom_ == Zoom::Double ? 2.0 : 1.0;
    const QSize picture = surface_->pictureSize();
    // Fit never enlarges: it takes the smallest of 1 and the two viewport-to-picture ratios. A
    // 1600×800 picture in 800×600 of room gives min(1, 0.5, 0.75) = 0.5, and a 400×300 picture
    // gives 1.0. With no picture loaded the size is empty and Fit keeps 1.0.
    if (zoom_ == Zoom::Fit && !picture.isEmpty()) {
        const QSize room = surfaceArea_->maximumViewportSize();
        scale = qMin(1.0, qMin(double(room.width()) / picture.width(), double(room.height()) / picture.height()));
    }
    surface_->setScale(scale);
}

void ImageMapEditor::confirm() {
    // Without a picture result_ stays empty and the dialog is still accepted.
    if (!pictureFile_.isEmpty()) {
        ImageMap map;
        map.pictureSize = surface_->pictureSize();
        // A map that was read back keeps its src and name. A new one takes its src from the
        // picture's relative link and its name from that src.
        map.source = rememberedSource_.isEmpty() ? context_.relativeLink(pictureFile_) : rememberedSource_;
        map.mapName = rememberedMapName_.isEmpty() ? mapNameFor(map.source) : rememberedMapName_;
        map.comment = comment_;
        map.defaultLink = defaultLink_;
        map.zones = zones_;
        // After a read-back, the old img and map are replaced in the selection and the text around
        // them is kept. Otherwise new markup is produced for the selection.
        result_ = reading_ ? rewriteImageMap(context_.selection, *reading_, map) : imageMapMarkup(map);
    }
    accept();
}

}  // namespace wizards
