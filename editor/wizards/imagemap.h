#pragma once
// The image map editor's zones and markup, without widgets: the geometry of the zones drawn with
// the mouse, the img and map elements they make, reading a map back out of a selection, and the
// hit tests and moves of the editor's surface. Coordinates are whole pixels of the picture,
// origin at its top-left corner.
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace wizards {

enum class ZoneShape { Rectangle, Circle, Polygon };

struct MapZone {
    ZoneShape shape = ZoneShape::Rectangle;
    // Rectangle: (left, top) and (right, bottom) as drawn, never reordered. Circle: the centre.
    // Polygon: its points in order, as many as were placed.
    std::vector<QPoint> points;
    int radius = 0;  // circles only
    QString href;    // empty: the zone links nowhere (nohref)
    QString name;
    QString title;
    // Attributes of a zone read back that the editor does not set (alt, target...), written back
    // as they were, each with its leading blank.
    QString otherAttributes;
    bool operator==(const MapZone&) const = default;
};

// A rectangle dragged from origin to end.
MapZone rectangleZone(QPoint origin, QPoint end);
// A circle dragged from origin to end: centred between them (halves truncated toward zero), its
// radius half their distance, truncated.
MapZone circleZone(QPoint origin, QPoint end);
MapZone polygonZone(std::vector<QPoint> points);

// The zones' default names count per shape for the whole run of the program.
struct ShapeCounters {
    int rectangles = 0;
    int circles = 0;
    int polygons = 0;
    // Counts one more zone of that shape and names it ("rectangle4", "cercle1", "polygone2").
    QString nextName(ZoneShape shape);
};

// "Aucune zone définie", "1 zone réactive", "N zones réactives".
QString zoneCountText(int count);

// The map name made from a picture's link: its file name without extension and without blanks.
QString mapNameFor(const QString& source);

struct ImageMap {
    QSize pictureSize;
    QString source;   // the src of the picture
    QString mapName;  // without "#"
    QString comment;  // the alt text of the picture, written even when empty
    std::optional<QString> defaultLink;  // set in the options: a shape="default" area
    std::vector<MapZone> zones;
};

// One area line, without its line break.
QString areaTag(const MapZone& zone);
// <img ... usemap="#name">
QString mapPictureTag(const ImageMap& map);
// <map name="name"> ... </map>, CR LF line breaks.
QString mapElement(const ImageMap& map);
// The picture, a line break and the map: what the editor inserts.
QString imageMapMarkup(const ImageMap& map);

// ---- reading a map back

// The src of the first picture of the selection, as written (empty when there is none).
QString mapPictureSource(const QString& selection);

struct MapReading {
    QString mapName;
    QString comment;  // the picture's alt text
    std::optional<QString> defaultLink;
    std::vector<MapZone> zones;
    // Zones skipped because a coordinate was not a whole number, each named for the user.
    QStringList unreadable;
    // Where the picture's tag and the map element lie in the selection (start, end), so that
    // writing the map again replaces them and keeps the text around them.
    qsizetype pictureStart = -1, pictureEnd = -1;
    qsizetype mapStart = -1, mapEnd = -1;
};

// Reads the first map of the selection. The counters start again from 0 and count the zones read;
// zones without a name get their default name.
MapReading readImageMap(const QString& selection, ShapeCounters& counters);

// The selection with the picture tag and map element that were read replaced by new ones.
QString rewriteImageMap(const QString& selection, const MapReading& reading, const ImageMap& map);

// ---- the editor's surface

bool zoneContains(const MapZone& zone, QPoint point);
// The index of the zone drawn last (on top) that holds point, or -1.
int zoneAt(const std::vector<MapZone>& zones, QPoint point);
// The points by which a zone can be reshaped: a rectangle's four corners, a circle's point on its
// right, a polygon's points.
std::vector<QPoint> zoneHandles(const MapZone& zone);
// The handle within tolerance of point (on both axes), or -1.
int handleAt(const MapZone& zone, QPoint point, int tolerance);
void moveHandle(MapZone& zone, int handle, QPoint to);
void moveZone(MapZone& zone, QPoint offset);

}  // namespace wizards
