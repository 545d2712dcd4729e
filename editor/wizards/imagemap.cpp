/*
 * Writes and reads client-side image maps and lets their zones be edited on a drawing surface. A
 * zone is a rectangle, circle or polygon held as points, plus a radius for a circle. areaTag,
 * mapElement and mapPictureTag turn zones and an ImageMap into markup. readImageMap finds the
 * first img and map tags in a selection, records where they sit, and reads each area into a zone,
 * the default link or a list of unreadable zones. rewriteImageMap uses those positions to replace
 * the old tags, and ShapeCounters numbers default zone names per shape and restarts at each
 * reading.
 */
#include "imagemap.h"

#include <QPolygon>
#include <cmath>

#include "tagreading.h"

namespace wizards {

namespace {

// The picture tag and each tag of the map element are separated by a CR LF pair.
const QString kBreak = QStringLiteral("\r\n");

// Gives the value of the shape attribute. Rectangle falls to the default case and is written as
// "rectangle".
QString shapeValue(ZoneShape shape) {
    switch (shape) {
    case ZoneShape::Circle:
        return QStringLiteral("circle");
    case ZoneShape::Polygon:
        return QStringLiteral("poly");
    default:
        return QStringLiteral("rectangle");
    }
}

// How the zones are called in the editor: their default names and what the user is told.
QString shapeWord(ZoneShape shape) {
    switch (shape) {
    case ZoneShape::Circle:
        return QStringLiteral("cercle");
    case ZoneShape::Polygon:
        return QStringLiteral("polygone");
    default:
        return QStringLiteral("rectangle");
    }
}

// Lists each point's x then y, then the radius for a circle. A circle at (10,20) with radius 5
// gives "10,20,5", and a rectangle from (1,2) to (30,40) gives "1,2,30,40".
QString coordsText(const MapZone& zone) {
    QStringList numbers;
    for (const QPoint& point : zone.points) numbers << QString::number(point.x()) << QString::number(point.y());
    if (zone.shape == ZoneShape::Circle)
        numbers << QString::number(zone.radius);
    return numbers.join(u',');
}

// The sum is taken in 64 bits so two large coordinates cannot overflow. (3, 0) gives 1 and (−3, 0)
// gives −1, not −2.
int truncatedHalf(qint64 a, qint64 b) {
    return int((a + b) / 2);  // integer division truncates toward zero
}

// ---- reading

// A whole number as a map writes it: an optional minus sign and digits, within 32 bits.
std::optional<int> wholeNumber(QStringView text) {
    // Surrounding whitespace is allowed, but a plus sign, a decimal point or an inner space is
    // not.
    const QStringView trimmed = text.trimmed();
    const qsizetype digitsFrom = trimmed.startsWith(u'-') ? 1 : 0;
    // An empty piece or a lone minus sign is not a number.
    if (trimmed.size() == digitsFrom)
        return std::nullopt;
    for (qsizetype i = digitsFrom; i < trimmed.size(); ++i)
        if (trimmed[i] < u'0' || trimmed[i] > u'9')
            return std::nullopt;
    bool ok = false;
    // After the digit check, toInt can only fail for a value outside 32 bits, which gives nullopt.
    const int number = trimmed.toInt(&ok);
    return ok ? std::optional<int>(number) : std::nullopt;
}

// One bad piece fails the whole list, so an empty coords text (one empty piece) or a trailing
// comma makes the zone unreadable. "10, 20" gives 10 and 20.
std::optional<std::vector<int>> wholeNumbers(const QString& text) {
    std::vector<int> numbers;
    for (QStringView piece : QStringView(text).split(u',')) {
        const std::optional<int> number = wholeNumber(piece);
        if (!number)
            return std::nullopt;
        numbers.push_back(*number);
    }
    return numbers;
}

std::optional<ZoneShape> shapeOf(const std::optional<QString>& value) {
    if (!value)
        return ZoneShape::Rectangle;  // what HTML takes an area without shape for
    // Compared trimmed and in lower case, so " CIRC " is a circle.
    const QString shape = value->trimmed().toLower();
    if (shape == QLatin1String("rect") || shape == QLatin1String("rectangle"))
        return ZoneShape::Rectangle;
    if (shape == QLatin1String("circle") || shape == QLatin1String("circ"))
        return ZoneShape::Circle;
    if (shape == QLatin1String("poly") || shape == QLatin1String("polygon"))
        return ZoneShape::Polygon;
    // An unknown shape gives nullopt, and readArea drops that area without listing it as
    // unreadable.
    return std::nullopt;
}

// The geometry of a zone from its numbers; false when there are too few of them.
bool setGeometry(MapZone& zone, const std::vector<int>& numbers) {
    // Numbers beyond the four a rectangle needs or the three a circle needs are ignored.
    switch (zone.shape) {
    case ZoneShape::Rectangle:
        if (numbers.size() < 4)
            return false;
        zone.points = {QPoint(numbers[0], numbers[1]), QPoint(numbers[2], numbers[3])};
        return true;
    case ZoneShape::Circle:
        if (numbers.size() < 3)
            return false;
        zone.points = {QPoint(numbers[0], numbers[1])};
        zone.radius = numbers[2];
        return true;
    case ZoneShape::Polygon:
        // Numbers are taken in pairs as points. A single number still succeeds, as a polygon with
        // no points.
        for (size_t i = 0; i + 1 < numbers.size(); i += 2) zone.points.emplace_back(numbers[i], numbers[i + 1]);
        return true;  // a last lone number is dropped
    }
    return false;
}

// These are the attributes readArea stores in their own fields or areaTag writes itself. Any other
// attribute is kept verbatim in otherAttributes, and shape and nohref are excluded so a rewrite
// does not repeat them.
bool isZoneAttribute(const QString& name) {
    static const QStringList known{QStringLiteral("shape"), QStringLiteral("coords"), QStringLiteral("name"),
                                   QStringLiteral("href"),  QStringLiteral("nohref"), QStringLiteral("title")};
    return known.contains(name);
}

// What the user is told about a zone that could not be read.
QString zoneLabel(const MapZone& zone, const QString& coords) {
    // For example, an unnamed circle with coords "1,2" is listed as cercle (coords="1,2").
    if (!zone.name.isEmpty())
        return zone.name;
    return shapeWord(zone.shape) + QStringLiteral(" (coords=\"") + coords + QStringLiteral("\")");
}

// Reads one <area> tag into the reading: a zone, the default link, or an unreadable zone.
void readArea(QStringView tag, MapReading& reading, ShapeCounters& counters) {
    const std::optional<QString> shapeText = tagAttribute(tag, u"shape");
    // A default area sets the map's default link, empty when it has no href, and adds no zone.
    if (shapeText && shapeText->trimmed().compare(QLatin1String("default"), Qt::CaseInsensitive) == 0) {
        reading.defaultLink = tagAttribute(tag, u"href").value_or(QString());
        return;
    }
    const std::optional<ZoneShape> shape = shapeOf(shapeText);
    if (!shape)
        return;
    MapZone zone;
    zone.shape = *shape;
    // Stays empty when the tag has no coords, which makes the zone unreadable.
    QString coords;
    for (const TagAttribute& attribute : tagAttributes(tag)) {
        if (attribute.name == QLatin1String("name"))
            zone.name = attribute.value;
        else if (attribute.name == QLatin1String("href"))
            zone.href = attribute.value;
        else if (attribute.name == QLatin1String("title"))
            zone.title = attribute.value;
        else if (attribute.name == QLatin1String("coords"))
            coords = attribute.value;
        else if (!isZoneAttribute(attribute.name))
            zone.otherAttributes += attributeText(attribute);
    }
    const std::optional<std::vector<int>> numbers = wholeNumbers(coords);
    if (!numbers || !setGeometry(zone, *numbers)) {
        reading.unreadable << zoneLabel(zone, coords);
        return;
    }
    // The counter advances for every readable zone, named or not, so a default name follows the
    // zone's rank among zones of its shape. A named rectangle followed by an unnamed one gives
    // "rectangle2".
    const QString defaultName = counters.nextName(zone.shape);
    if (zone.name.isEmpty())
        zone.name = defaultName;
    reading.zones.push_back(std::move(zone));
}

// An unterminated tag is taken to run to the end of the text.
qsizetype endOfTag(QStringView text, qsizetype start) {
    const qsizetype end = tagEnd(text, start);
    return end < 0 ? text.size() : end;
}

}  // namespace

// ---- zones

MapZone rectangleZone(QPoint origin, QPoint end) {
    // The two corners are kept as given, in any order, since zoneContains and the handles work
    // with either order.
    MapZone zone;
    zone.shape = ZoneShape::Rectangle;
    zone.points = {origin, end};
    return zone;
}

// origin and end are the two ends of a diameter. (0,0) and (6,8) give centre (3,4) and radius 5,
// with the radius truncated.
MapZone circleZone(QPoint origin, QPoint end) {
    MapZone zone;
    zone.shape = ZoneShape::Circle;
    zone.points = {QPoint(truncatedHalf(origin.x(), end.x()), truncatedHalf(origin.y(), end.y()))};
    const double dx = double(end.x()) - origin.x();
    const double dy = double(end.y()) - origin.y();
    zone.radius = int(std::trunc(0.5 * std::sqrt(dx * dx + dy * dy)));
    return zone;
}

MapZone polygonZone(std::vector<QPoint> points) {
    MapZone zone;
    zone.shape = ZoneShape::Polygon;
    zone.points = std::move(points);
    return zone;
}

QString ShapeCounters::nextName(ZoneShape shape) {
    // Each shape has its own counter, incremented before use, so the first unnamed rectangle is
    // "rectangle1".
    int& counter = shape == ZoneShape::Circle ? circles : shape == ZoneShape::Polygon ? polygons : rectangles;
    return shapeWord(shape) + QString::number(++counter);
}

QString zoneCountText(int count) {
    if (count == 0)
        return QStringLiteral("Aucune zone définie");
    if (count == 1)
        return QStringLiteral("1 zone réactive");
    return QStringLiteral("%1 zones réactives").arg(count);
}

QString mapNameFor(const QString& source) {
    // Keeps the text after the last backslash or slash, or the whole text when there is none,
    // drops the extension and removes spaces: "images\mon plan.gif" gives "monplan". A leading dot
    // is kept because only dot > 0 truncates, and an empty result becomes "carte".
    QString name = source.mid(qMax(source.lastIndexOf(u'\\'), source.lastIndexOf(u'/')) + 1);
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot > 0)
        name.truncate(dot);
    name.remove(u' ');
    return name.isEmpty() ? QStringLiteral("carte") : name;
}

// ---- markup

QString areaTag(const MapZone& zone) {
    // Attributes come in a fixed order: shape, coords, name, then href (or nohref when the link is
    // empty), then title, then the kept other attributes as they were written.
    QString tag = QStringLiteral("<area shape=\"") + shapeValue(zone.shape) + QStringLiteral("\" coords=\"") +
                  coordsText(zone) + u'"';
    if (!zone.name.isEmpty())
        tag += QStringLiteral(" name=\"") + quotedValue(zone.name) + u'"';
    tag += zone.href.isEmpty() ? QStringLiteral(" nohref") : QStringLiteral(" href=\"") + quotedValue(zone.href) + u'"';
    if (!zone.title.isEmpty())
        tag += QStringLiteral(" title=\"") + quotedValue(zone.title) + u'"';
    return tag + zone.otherAttributes + u'>';
}

QString mapPictureTag(const ImageMap& map) {
    // Height comes before width. alt holds the map's comment, and usemap points at the map's name.
    return QStringLiteral("<img border=\"0\" height=\"%1\" width=\"%2\" alt=\"")
               .arg(map.pictureSize.height())
               .arg(map.pictureSize.width()) +
           quotedValue(map.comment) + QStringLiteral("\" src=\"") + quotedValue(map.source) +
           QStringLiteral("\" usemap=\"#") + quotedValue(map.mapName) + QStringLiteral("\">");
}

QString mapElement(const ImageMap& map) {
    // The default area comes first when set, then one line per zone. With neither, the element is
    // just the opening tag, a line break and </map>.
    QString element = QStringLiteral("<map name=\"") + quotedValue(map.mapName) + QStringLiteral("\">");
    if (map.defaultLink)
        element += kBreak + QStringLiteral("<area shape=\"default\" href=\"") + quotedValue(*map.defaultLink) +
                   QStringLiteral("\">");
    element += kBreak;
    for (const MapZone& zone : map.zones) element += areaTag(zone) + kBreak;
    return element + QStringLiteral("</map>");
}

QString imageMapMarkup(const ImageMap& map) {
    return mapPictureTag(map) + kBreak + mapElement(map);
}

// ---- reading

QString mapPictureSource(const QString& selection) {
    // Only the first img tag counts; with no img the source is empty.
    const qsizetype start = findTag(selection, u"img");
    if (start < 0)
        return {};
    const qsizetype end = endOfTag(selection, start);
    return tagAttribute(QStringView(selection).mid(start, end - start), u"src").value_or(QString());
}

MapReading readImageMap(const QString& selection, ShapeCounters& counters) {
    // Counters restart so default names number from 1 in each reading.
    counters = ShapeCounters();
    MapReading reading;
    const QStringView text(selection);
    reading.pictureStart = findTag(text, u"img");
    // Without an img, pictureEnd and comment keep the values of a new MapReading.
    if (reading.pictureStart >= 0) {
        reading.pictureEnd = endOfTag(text, reading.pictureStart);
        reading.comment = tagAttribute(text.mid(reading.pictureStart, reading.pictureEnd - reading.pictureStart),
                                       u"alt")
                              .value_or(QString());
    }
    reading.mapStart = findTag(text, u"map");
    if (reading.mapStart < 0)
        return reading;
    const qsizetype mapTagEnd = endOfTag(text, reading.mapStart);
    reading.mapName =
        tagAttribute(text.mid(reading.mapStart, mapTagEnd - reading.mapStart), u"name").value_or(QString());
    // </map> is searched for only after the opening tag. When it is missing, areas are read up to
    // the end of the text and the map is taken to end there.
    const qsizetype close = findTag(text, u"/map", mapTagEnd);
    const qsizetype areasEnd = close < 0 ? text.size() : close;
    reading.mapEnd = close < 0 ? text.size() : endOfTag(text, close);

    qsizetype at = findTag(text, u"area", mapTagEnd);
    // Only area tags between the map's opening and closing tags are read, and each search resumes
    // after the previous tag.
    while (at >= 0 && at < areasEnd) {
        const qsizetype end = endOfTag(text, at);
        readArea(text.mid(at, end - at), reading, counters);
        at = findTag(text, u"area", end);
    }
    return reading;
}

QString rewriteImageMap(const QString& selection, const MapReading& reading, const ImageMap& map) {
    // With no map, both ends are the end of the selection, so a new map element is appended there.
    const qsizetype mapStart = reading.mapStart < 0 ? selection.size() : reading.mapStart;
    const qsizetype mapEnd = reading.mapStart < 0 ? selection.size() : reading.mapEnd;
    // With no picture, the map (or the end of the text) is replaced by the whole picture-and-map
    // markup.
    if (reading.pictureStart < 0)
        return selection.left(mapStart) + imageMapMarkup(map) + selection.mid(mapEnd);
    const qsizetype pictureStart = reading.pictureStart, pictureEnd = reading.pictureEnd;
    // Picture before map: each is replaced in place and the text between them is kept. With the
    // picture at 0–20 and the map at 25–60, characters 20–25 and everything from 60 on are kept.
    if (pictureEnd <= mapStart)
        return selection.left(pictureStart) + mapPictureTag(map) +
               selection.mid(pictureEnd, mapStart - pictureEnd) + mapElement(map) + selection.mid(mapEnd);
    // Map before picture: the mirror of the case above.
    if (mapEnd <= pictureStart)
        return selection.left(mapStart) + mapElement(map) + selection.mid(mapEnd, pictureStart - mapEnd) +
               mapPictureTag(map) + selection.mid(pictureEnd);
    // The picture inside the map: both give way to the new picture and map.
    return selection.left(qMin(pictureStart, mapStart)) + imageMapMarkup(map) +
           selection.mid(qMax(pictureEnd, mapEnd));
}

// ---- the surface

bool zoneContains(const MapZone& zone, QPoint point) {
    switch (zone.shape) {
    // Edges count as inside, and the two corners may come in either order.
    case ZoneShape::Rectangle: {
        if (zone.points.size() < 2)
            return false;
        const QPoint a = zone.points[0], b = zone.points[1];
        return point.x() >= qMin(a.x(), b.x()) && point.x() <= qMax(a.x(), b.x()) &&
               point.y() >= qMin(a.y(), b.y()) && point.y() <= qMax(a.y(), b.y());
    }
    case ZoneShape::Circle: {
        if (zone.points.empty())
            return false;
        // Squares are taken in 64 bits so distant points cannot overflow. A point exactly on the
        // circle counts as inside.
        const qint64 dx = qint64(point.x()) - zone.points[0].x();
        const qint64 dy = qint64(point.y()) - zone.points[0].y();
        return dx * dx + dy * dy <= qint64(zone.radius) * zone.radius;
    }
    case ZoneShape::Polygon:
        // Fewer than three points never contain anything. With odd-even filling, the inside of a
        // self-crossing polygon alternates.
        return zone.points.size() >= 3 &&
               QPolygon(QList<QPoint>(zone.points.begin(), zone.points.end())).containsPoint(point, Qt::OddEvenFill);
    }
    return false;
}

int zoneAt(const std::vector<MapZone>& zones, QPoint point) {
    // Searches from the last zone to the first, so where zones overlap the one added last wins.
    // Returns −1 when no zone contains the point.
    for (int i = int(zones.size()) - 1; i >= 0; --i)
        if (zoneContains(zones[size_t(i)], point))
            return i;
    return -1;
}

// Rectangle handles 0 and 1 are the stored corners, 2 is (first x, second y) and 3 is (second x,
// first y). A circle has one handle at its right edge, and a polygon's handles are its vertices.
std::vector<QPoint> zoneHandles(const MapZone& zone) {
    switch (zone.shape) {
    case ZoneShape::Rectangle:
        if (zone.points.size() < 2)
            return {};
        return {zone.points[0], zone.points[1], QPoint(zone.points[0].x(), zone.points[1].y()),
                QPoint(zone.points[1].x(), zone.points[0].y())};
    case ZoneShape::Circle:
        if (zone.points.empty())
            return {};
        return {zone.points[0] + QPoint(zone.radius, 0)};
    case ZoneShape::Polygon:
        return zone.points;
    }
    return {};
}

int handleAt(const MapZone& zone, QPoint point, int tolerance) {
    // A handle is hit when the point is within tolerance on both axes: with tolerance 3, a handle
    // at (10,10) is hit from (13,8). Later handles win where the boxes overlap.
    const std::vector<QPoint> handles = zoneHandles(zone);
    for (int i = int(handles.size()) - 1; i >= 0; --i) {
        const QPoint d = handles[size_t(i)] - point;
        if (qAbs(d.x()) <= tolerance && qAbs(d.y()) <= tolerance)
            return i;
    }
    return -1;
}

void moveHandle(MapZone& zone, int handle, QPoint to) {
    // Checking against the handle count also ensures the points indexed below exist, so a zone
    // without handles is left unchanged.
    if (handle < 0 || handle >= int(zoneHandles(zone).size()))
        return;
    switch (zone.shape) {
    case ZoneShape::Rectangle:
        // Handles 2 and 3 are the corners the two stored points do not hold.
        if (handle == 0) {
            zone.points[0] = to;
        } else if (handle == 1) {
            zone.points[1] = to;
        } else if (handle == 2) {
            zone.points[0].setX(to.x());
            zone.points[1].setY(to.y());
        } else {
            zone.points[1].setX(to.x());
            zone.points[0].setY(to.y());
        }
        return;
    case ZoneShape::Circle: {
        // The centre stays put and the radius becomes the truncated distance to the new place.
        // Dragging from centre (0,0) to (3,4) gives radius 5.
        const double dx = double(to.x()) - zone.points[0].x();
        const double dy = double(to.y()) - zone.points[0].y();
        zone.radius = int(std::trunc(std::sqrt(dx * dx + dy * dy)));
        return;
    }
    case ZoneShape::Polygon:
        zone.points[size_t(handle)] = to;
        return;
    }
}

void moveZone(MapZone& zone, QPoint offset) {
    // The radius is unchanged, so a circle moves without resizing.
    for (QPoint& point : zone.points) point += offset;
}

}  // namespace wizards
