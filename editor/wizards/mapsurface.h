#pragma once
// The image map editor's drawing surface: the picture, at a zoom, with its zones painted over it,
// and the mouse and keys that draw, pick, move and reshape them. It holds no zones of its own: it
// shows and changes the editor's list, and asks the editor (through signals) whenever a new zone
// is complete. Every coordinate it gives is in pixels of the picture.
#include <QImage>
#include <QWidget>
#include <optional>
#include <vector>

#include "imagemap.h"

class QLabel;

namespace wizards {

class MapSurface : public QWidget {
    Q_OBJECT
public:
    // Move is the selection tool: it picks a zone, moves it or drags one of its handles.
    enum class Mode { Rectangle, Circle, Polygon, Move };

    explicit MapSurface(std::vector<MapZone>& zones, QWidget* parent = nullptr);

    void setPicture(const QImage& picture);
    bool hasPicture() const { return !picture_.isNull(); }
    QSize pictureSize() const { return picture_.size(); }

    void setMode(Mode mode) { mode_ = mode; }
    Mode mode() const { return mode_; }
    // Pixels of the screen per pixel of the picture.
    void setScale(double scale);
    double scale() const { return scale_; }

    void setSelectedZone(int index);
    int selectedZone() const { return selected_; }

    const std::vector<QPoint>& polygonInProgress() const { return polygon_; }
    void clearPolygon();
    // The polygon in progress is shown closed and filled while its link is asked.
    void setPolygonClosing(bool closing);
    // Whether "Fermer le polygone" shows beside the pointer.
    bool closeHintShown() const;

    QPoint toPicture(QPointF widgetPoint) const;
    QPoint toWidget(QPoint picturePoint) const;
    QSize sizeHint() const override;

    // Redraws the zones after the list changed.
    void zonesChanged() { update(); }

signals:
    // The first press on the picture.
    void pressed();
    // A rectangle or circle was dragged: the editor asks for its link and keeps it, or not.
    void shapeDrawn(const wizards::MapZone& zone);
    // A point was added to the polygon in progress; count points are placed.
    void polygonPointPlaced(int count);
    // A press while "Fermer le polygone" shows.
    void polygonCloseAsked();
    // A zone was picked with the Move tool.
    void zonePicked(int index);
    // The selected zone was moved or reshaped.
    void zoneEdited(int index);
    // The Delete key on the surface.
    void deleteAsked();
    // The texts of the status bar's two panels.
    void statusChanged(int panel, const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    enum class Drag { None, Shape, Polygon, MoveZone, MoveHandle };

    void pressToMove(QPoint point);
    void showCloseHint(QPoint point, QPointF widgetPoint);
    void moveSelected(QPoint offset, bool handle);
    void paintZone(QPainter& painter, const MapZone& zone, bool selected) const;
    void paintOutline(QPainter& painter, const QPainterPath& path) const;
    void paintHandles(QPainter& painter, const MapZone& zone) const;
    QPainterPath zonePath(const MapZone& zone) const;
    MapZone shapeBeingDrawn() const;

    std::vector<MapZone>& zones_;
    QImage picture_;
    Mode mode_ = Mode::Rectangle;
    double scale_ = 1.0;
    int selected_ = -1;
    Drag drag_ = Drag::None;
    QPoint origin_;
    QPoint current_;
    int handle_ = -1;  // the handle last dragged, which the keyboard moves too
    std::vector<QPoint> polygon_;
    bool polygonClosing_ = false;
    // A rectangle or circle just drawn, shown while its link is asked.
    std::optional<MapZone> pending_;
    QLabel* closeHint_;
};

}  // namespace wizards
