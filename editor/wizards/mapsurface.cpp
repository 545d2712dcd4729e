/*
 * Shows a picture at scale_ with the zones it was built with painted over it, and turns mouse and
 * keys into zone editing. Input positions are converted to picture pixels by toPicture, and
 * painting converts back with toWidget. In Move mode a press takes a handle of the selected zone
 * or picks a zone to drag. In Polygon mode each release adds a point. In other modes a drag draws
 * a rectangle or circle, handed over by shapeDrawn on release. Edits are reported through signals
 * such as zoneEdited and zonePicked, and the status text goes out through statusChanged with a
 * slot number.
 */
#include "mapsurface.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace wizards {

namespace {

// How near the first point a press closes the polygon, in pixels of the picture, on both axes.
constexpr int kCloseDistance = 4;
// How near a handle the pointer must be to take it, in pixels of the screen.
constexpr int kHandleReach = 4;

// Fill per shape: circles are blue cross-hatched, polygons lime forward-hatched, and rectangles
// (any other shape) red back-hatched.
struct Hatch {
    QColor colour;
    Qt::BrushStyle pattern;
};

Hatch hatchOf(ZoneShape shape) {
    switch (shape) {
    case ZoneShape::Circle:
        return {Qt::blue, Qt::DiagCrossPattern};
    case ZoneShape::Polygon:
        return {QColor(0x00, 0xFF, 0x00), Qt::FDiagPattern};  // lime
    default:
        return {Qt::red, Qt::BDiagPattern};
    }
}

// For example, pointText("Origine : ", {12, 40}) gives "Origine : (12, 40)".
QString pointText(const char* label, QPoint point) {
    return QString::fromUtf8(label) + QStringLiteral("(%1, %2)").arg(point.x()).arg(point.y());
}

}  // namespace

MapSurface::MapSurface(std::vector<MapZone>& zones, QWidget* parent) : QWidget(parent), zones_(zones) {
    setObjectName(QStringLiteral("surface"));
    setAccessibleName(QStringLiteral("Image et zones réactives"));
    setAccessibleDescription(QStringLiteral(
        "Les flèches déplacent la zone choisie, Maj et les flèches déplacent sa poignée, Page précédente et Page "
        "suivante changent de poignée, Suppr enlève la zone."));
    setFocusPolicy(Qt::StrongFocus);
    // Mouse tracking delivers moves with no button held, which the position status and the polygon
    // close hint rely on.
    setMouseTracking(true);
    closeHint_ = new QLabel(QStringLiteral("Fermer le polygone"), this);
    closeHint_->setObjectName(QStringLiteral("closePolygonLabel"));
    closeHint_->setAutoFillBackground(true);
    closeHint_->setPalette(QPalette(QColor(0xFF, 0xFF, 0xE1)));
    closeHint_->setFrameShape(QFrame::Box);
    closeHint_->adjustSize();
    closeHint_->hide();
    // The size is fixed to sizeHint, and 240×180 while there is no picture. setPicture and
    // setScale refit it.
    setFixedSize(sizeHint());
}

void MapSurface::setPicture(const QImage& picture) {
    picture_ = picture;
    setFixedSize(sizeHint());
    update();
}

void MapSurface::setScale(double scale) {
    // Non-positive scales fall back to 1.0, so toPicture never divides by zero or flips signs.
    scale_ = scale > 0 ? scale : 1.0;
    setFixedSize(sizeHint());
    update();
}

QSize MapSurface::sizeHint() const {
    if (picture_.isNull())
        return {240, 180};
    // Rounded and at least 1 pixel. For example, 301×200 at scale 1.5 gives 452×300.
    return {qMax(1, int(std::lround(picture_.width() * scale_))), qMax(1, int(std::lround(picture_.height() * scale_)))};
}

void MapSurface::setSelectedZone(int index) {
    selected_ = index;
    // Resetting handle_ leaves no handle highlighted; PageDown then starts from the first one.
    handle_ = -1;
    update();
}

void MapSurface::setPolygonClosing(bool closing) {
    polygonClosing_ = closing;
    closeHint_->hide();
    update();
}

void MapSurface::clearPolygon() {
    polygon_.clear();
    polygonClosing_ = false;
    closeHint_->hide();
    drag_ = Drag::None;
    update();
}

bool MapSurface::closeHintShown() const {
    return !closeHint_->isHidden();
}

QPoint MapSurface::toPicture(QPointF widgetPoint) const {
    // Floor, not truncation: at scale 2, x 5.9 gives 2, and x −0.5 gives −1 rather than 0.
    // toWidget rounds instead.
    return {int(std::floor(widgetPoint.x() / scale_)), int(std::floor(widgetPoint.y() / scale_))};
}

QPoint MapSurface::toWidget(QPoint picturePoint) const {
    return {int(std::lround(picturePoint.x() * scale_)), int(std::lround(picturePoint.y() * scale_))};
}

// ---- the mouse

void MapSurface::mousePressEvent(QMouseEvent* event) {
    if (!hasPicture())
        return;
    setFocus(Qt::MouseFocusReason);
    emit pressed();
    const QPoint point = toPicture(event->position());
    // While the close hint shows, a press asks to close the polygon and adds no point.
    if (closeHintShown()) {
        emit polygonCloseAsked();
        return;
    }
    if (mode_ == Mode::Move) {
        pressToMove(point);
        return;
    }
    // Only the drag kind and origin are set here. A polygon point is added on release, not on
    // press.
    drag_ = mode_ == Mode::Polygon ? Drag::Polygon : Drag::Shape;
    origin_ = current_ = point;
    emit statusChanged(1, mode_ == Mode::Polygon ? pointText("Dernier point placé : ", point)
                                                 : pointText("Origine : ", point));
}

void MapSurface::pressToMove(QPoint point) {
    if (selected_ >= 0 && selected_ < int(zones_.size())) {
        // Four screen pixels in picture pixels, at least 1. For example, scale 0.5 gives 8, and
        // scale 3 gives ceil(1.33) = 2.
        const int reach = qMax(1, int(std::ceil(kHandleReach / scale_)));
        const int handle = handleAt(zones_[size_t(selected_)], point, reach);
        if (handle >= 0) {
            drag_ = Drag::MoveHandle;
            handle_ = handle;
            return;
        }
    }
    // A handle of the selected zone wins over any zone under the pointer. A press on no zone keeps
    // the selection and starts no drag.
    const int picked = zoneAt(zones_, point);
    if (picked < 0)
        return;
    emit zonePicked(picked);
    setSelectedZone(picked);
    drag_ = Drag::MoveZone;
    origin_ = point;
}

void MapSurface::mouseMoveEvent(QMouseEvent* event) {
    const QPoint point = toPicture(event->position());
    if (drag_ == Drag::Shape) {
        current_ = point;
        emit statusChanged(1, QString());
        update();
    } else if (drag_ == Drag::MoveZone && selected_ >= 0) {
        // origin_ moves with each event, so the zone moves by the step since the previous event. A
        // handle, by contrast, is put straight at the pointer.
        moveZone(zones_[size_t(selected_)], point - origin_);
        origin_ = point;
        emit zoneEdited(selected_);
        update();
    } else if (drag_ == Drag::MoveHandle && selected_ >= 0) {
        moveHandle(zones_[size_t(selected_)], handle_, point);
        emit zoneEdited(selected_);
        update();
    }
    // Status slot 1 holds the origin or last point; slot 2 holds the mode or current position.
    if (mode_ == Mode::Polygon) {
        emit statusChanged(2, QStringLiteral("Tracé de polygone"));
        showCloseHint(point, event->position());
    } else {
        emit statusChanged(2, pointText("Position courante: ", point));
    }
}

// Shown only once the polygon has 3 points and the pointer is within 4 picture pixels of the first
// point on both axes (a square, not a circle). For example, with the first point (10,10), (14,7)
// shows the hint but (15,10) does not. The label is placed 12 pixels below-right of the pointer
// and pulled back inside the widget.
void MapSurface::showCloseHint(QPoint point, QPointF widgetPoint) {
    closeHint_->hide();
    if (polygon_.size() < 3)
        return;
    const QPoint fromFirst = point - polygon_.front();
    if (qAbs(fromFirst.x()) > kCloseDistance || qAbs(fromFirst.y()) > kCloseDistance)
        return;
    QPoint at = widgetPoint.toPoint() + QPoint(12, 12);
    at.setX(qMin(at.x(), qMax(0, width() - closeHint_->width())));
    at.setY(qMin(at.y(), qMax(0, height() - closeHint_->height())));
    closeHint_->move(at);
    closeHint_->show();
}

void MapSurface::mouseReleaseEvent(QMouseEvent* event) {
    const Drag drag = drag_;
    // drag_ is cleared before the picture check, so no drag outlives the release.
    drag_ = Drag::None;
    if (!hasPicture())
        return;
    const QPoint point = toPicture(event->position());
    if (drag == Drag::Polygon) {
        polygon_.push_back(point);
        update();
        emit polygonPointPlaced(int(polygon_.size()));
    } else if (drag == Drag::Shape) {
        current_ = point;
        // pending_ is painted filled by the synchronous repaint while shapeDrawn's receivers run.
        // A local copy is emitted, and pending_ is cleared after they return.
        pending_ = shapeBeingDrawn();
        emit statusChanged(1, QString());
        repaint();
        const MapZone zone = *pending_;
        emit shapeDrawn(zone);
        pending_.reset();
        update();
    }
}

MapZone MapSurface::shapeBeingDrawn() const {
    // Circle mode makes a circle; any other mode makes a rectangle from the two corners.
    return mode_ == Mode::Circle ? circleZone(origin_, current_) : rectangleZone(origin_, current_);
}

// ---- the keyboard

void MapSurface::keyPressEvent(QKeyEvent* event) {
    QPoint offset;
    switch (event->key()) {
    // Delete is asked for even with no zone selected; the receiver decides.
    case Qt::Key_Delete:
        emit deleteAsked();
        return;
    case Qt::Key_Left:
        offset = {-1, 0};
        break;
    case Qt::Key_Right:
        offset = {1, 0};
        break;
    case Qt::Key_Up:
        offset = {0, -1};
        break;
    case Qt::Key_Down:
        offset = {0, 1};
        break;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        if (selected_ >= 0 && selected_ < int(zones_.size())) {
            const int count = int(zoneHandles(zones_[size_t(selected_)]).size());
            // count − 1 steps back by one modulo count. For example, with 4 handles, PageUp from
            // handle 0 gives 3. A handle_ of −1 counts as 0, so the first PageDown selects handle
            // 1.
            const int step = event->key() == Qt::Key_PageDown ? 1 : count - 1;
            handle_ = count == 0 ? -1 : ((handle_ < 0 ? 0 : handle_) + step) % count;
            update();
        }
        return;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    // Ctrl moves 10 pixels per press; Shift moves the handle instead of the whole zone.
    if (event->modifiers() & Qt::ControlModifier)
        offset *= 10;
    moveSelected(offset, event->modifiers() & Qt::ShiftModifier);
}

void MapSurface::moveSelected(QPoint offset, bool handle) {
    if (selected_ < 0 || selected_ >= int(zones_.size()))
        return;
    MapZone& zone = zones_[size_t(selected_)];
    if (!handle) {
        moveZone(zone, offset);
    } else if (zone.shape == ZoneShape::Circle) {
        // A circle's handle changes its radius by dx + dy, never below 0: Right adds 1, Up takes
        // 1, and Ctrl+Right adds 10.
        zone.radius = qMax(0, zone.radius + offset.x() + offset.y());
    } else {
        const std::vector<QPoint> handles = zoneHandles(zone);
        if (handles.empty())
            return;
        if (handle_ < 0 || handle_ >= int(handles.size()))
            handle_ = int(handles.size()) - 1;
        moveHandle(zone, handle_, handles[size_t(handle_)] + offset);
    }
    emit zoneEdited(selected_);
    update();
}

// ---- painting

QPainterPath MapSurface::zonePath(const MapZone& zone) const {
    QPainterPath path;
    switch (zone.shape) {
    case ZoneShape::Rectangle:
        if (zone.points.size() >= 2)
            path.addRect(QRectF(toWidget(zone.points[0]), toWidget(zone.points[1])).normalized());
        break;
    case ZoneShape::Circle:
        if (!zone.points.empty())
            path.addEllipse(QPointF(toWidget(zone.points[0])), zone.radius * scale_, zone.radius * scale_);
        break;
    case ZoneShape::Polygon: {
        QPolygonF polygon;
        for (const QPoint& point : zone.points) polygon << QPointF(toWidget(point));
        path.addPolygon(polygon);
        // Closing joins the last point back to the first, so the fill covers the whole polygon.
        path.closeSubpath();
        break;
    }
    }
    return path;
}

// Black dashes over white: the outline stays visible on a picture of any colour.
void MapSurface::paintOutline(QPainter& painter, const QPainterPath& path) const {
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, 1));
    // White is drawn first so that the gaps between the black dashes show white.
    painter.drawPath(path);
    QPen dashes(Qt::black, 1, Qt::CustomDashLine);
    dashes.setDashPattern({3, 3});
    painter.setPen(dashes);
    painter.drawPath(path);
}

void MapSurface::paintZone(QPainter& painter, const MapZone& zone, bool selected) const {
    const Hatch hatch = hatchOf(zone.shape);
    const QPainterPath path = zonePath(zone);
    // The selected zone keeps its shape's pattern but turns it white.
    painter.fillPath(path, QBrush(selected ? QColor(Qt::white) : hatch.colour, hatch.pattern));
    paintOutline(painter, path);
}

void MapSurface::paintHandles(QPainter& painter, const MapZone& zone) const {
    const std::vector<QPoint> handles = zoneHandles(zone);
    for (int i = 0; i < int(handles.size()); ++i) {
        // 7×7 boxes centred on each handle, the current handle_ in yellow. The frame is 1 pixel
        // smaller so it stays inside the filled box.
        const QRect box(toWidget(handles[size_t(i)]) - QPoint(3, 3), QSize(7, 7));
        painter.fillRect(box, i == handle_ ? QColor(Qt::yellow) : QColor(Qt::white));
        painter.setPen(Qt::black);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(box.adjusted(0, 0, -1, -1));
    }
}

void MapSurface::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    if (picture_.isNull())
        return;
    // Painted in order: picture, every zone, the selected zone's handles, the dragged shape's
    // outline, the pending shape, then the polygon. Later items cover earlier ones.
    painter.drawImage(QRect(QPoint(0, 0), sizeHint()), picture_);
    for (int i = 0; i < int(zones_.size()); ++i) paintZone(painter, zones_[size_t(i)], i == selected_);
    if (selected_ >= 0 && selected_ < int(zones_.size()))
        paintHandles(painter, zones_[size_t(selected_)]);
    if (drag_ == Drag::Shape)
        paintOutline(painter, zonePath(shapeBeingDrawn()));
    if (pending_)
        paintZone(painter, *pending_, false);
    if (polygonClosing_) {
        // While closing, the polygon is painted hatched like a finished zone. Otherwise its points
        // are joined by an open outline and marked with 3×3 black squares.
        paintZone(painter, polygonZone(polygon_), false);
    } else if (!polygon_.empty()) {
        QPainterPath path;
        path.moveTo(toWidget(polygon_.front()));
        for (const QPoint& point : polygon_) path.lineTo(toWidget(point));
        paintOutline(painter, path);
        for (const QPoint& point : polygon_) painter.fillRect(QRect(toWidget(point) - QPoint(1, 1), QSize(3, 3)), Qt::black);
    }
}

}  // namespace wizards
