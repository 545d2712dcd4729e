#pragma once
// The image map editor TForm16 ("Création d'une image réactive"): a picture, the zones drawn on
// it with the mouse, their names, links and titles, and the map they make. The markup itself is
// made by imagemap.h; the drawing surface is mapsurface.h.
#include <QImage>
#include <functional>
#include <optional>
#include <vector>

#include "imagemap.h"
#include "shell/wizardrun.h"

class QAction;
class QActionGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollArea;

namespace wizards {

class MapSurface;

struct MapEditorContext {
    QString selection;   // the page's selected text, which may hold a map to read back
    QString pageFolder;  // the page's folder with its trailing "/", empty for an untitled page
    std::function<QString(const QString&)> relativeLink;
    ShapeCounters* counters = nullptr;  // the run's shape counters
};

class ImageMapEditor : public shell::WizardDialog {
    Q_OBJECT
public:
    explicit ImageMapEditor(MapEditorContext context, QWidget* parent = nullptr);
    ~ImageMapEditor() override;

    // What replaces the selection once confirmed; empty when no picture was loaded.
    QString result() const { return result_; }

    MapSurface* surface() const { return surface_; }
    const std::vector<MapZone>& zones() const { return zones_; }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Zoom { Fit, Actual, Double };

    void buildToolBar(QLayout* into);
    QWidget* buildZonesPanel();
    QAction* addTool(const char* name, const QString& text, const QString& hint, const char* icon);

    void chooseAndLoadPicture();
    bool loadPictureFile(const QString& file);
    void readMapBack();
    QString resolvedSource(const QString& source) const;

    void setMode(QAction* action);
    void surfacePressed();
    void shapeDrawn(MapZone zone);
    void polygonPointPlaced(int count);
    void closePolygon();
    void setDrawingPolygon(bool drawing);
    std::optional<QString> askLink();

    void addZone(MapZone zone);
    void fillZoneList();
    void selectZone(int index);
    void deleteSelectedZone();
    void updateZoneCount();
    void browseTarget();
    void showOptions();
    void applyZoom();
    void confirm();

    MapEditorContext context_;
    bool opened_ = false;
    std::vector<MapZone> zones_;
    QString pictureFile_;
    QString rememberedSource_;
    QString rememberedMapName_;
    QString comment_;
    std::optional<QString> defaultLink_;
    std::optional<MapReading> reading_;
    QString result_;
    Zoom zoom_ = Zoom::Actual;

    QAction* loadPicture_;
    QAction* circle_;
    QAction* rectangle_;
    QAction* polygon_;
    QAction* move_;
    QAction* closePolygon_;
    QActionGroup* modes_;
    QScrollArea* surfaceArea_;
    MapSurface* surface_;
    QGroupBox* zonesPanel_;
    QListWidget* zoneList_;
    QLineEdit* target_;
    QLineEdit* title_;
    QLabel* statusPanels_[2];
    QPushButton* cancel_;
};

}  // namespace wizards
