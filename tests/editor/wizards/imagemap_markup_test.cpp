// The image map editor without widgets: zones from mouse drags, their area lines, the picture and
// map elements, default names counted per shape, reading a map back, and the hit tests, handles
// and moves of the drawing surface.
#include <gtest/gtest.h>

#include "wizards/imagemap.h"

using namespace wizards;

namespace {

// Returns a copy of the zone with the name, link and title set. Left empty, the link yields nohref
// and the title yields no attribute, as the expected area lines show.
MapZone named(MapZone zone, const QString& name, const QString& href = QString(), const QString& title = QString()) {
    zone.name = name;
    zone.href = href;
    zone.title = title;
    return zone;
}

}  // namespace

// A zone without a name gets no name attribute. Rectangle coordinates are written in drag order,
// start point first.
TEST(MapZones, DraggedShapes) {
    ShapeCounters counters;
    EXPECT_EQ(areaTag(named(rectangleZone({10, 20}, {110, 70}), counters.nextName(ZoneShape::Rectangle), "page2.htm")),
              "<area shape=\"rectangle\" coords=\"10,20,110,70\" name=\"rectangle1\" href=\"page2.htm\">");
    // Dragged backwards: the points as they were, not reordered.
    EXPECT_EQ(areaTag(rectangleZone({110, 70}, {10, 20})), "<area shape=\"rectangle\" coords=\"110,70,10,20\" nohref>");

    // Each case gives the drag and the centre and radius it must yield. The centre is the midpoint
    // of the drag, and the radius is half the drag's length, both truncated toward zero. Example:
    // (-7,-9) to (0,0) has midpoint (-3.5,-4.5), giving (-3,-4), and length sqrt(130), about 11.4,
    // giving radius 5.
    struct Circle {
        QPoint from, to;
        QPoint centre;
        int radius;
    };
    const std::vector<Circle> circles = {
        {{0, 0}, {30, 40}, {15, 20}, 25},
        {{0, 0}, {-3, 0}, {-1, 0}, 1},  // halves truncated toward zero
        {{5, 5}, {5, 5}, {5, 5}, 0},
        {{1, 1}, {4, 5}, {2, 3}, 2},  // distance 5, half 2.5 truncated
        {{-7, -9}, {0, 0}, {-3, -4}, 5},
    };
    for (const Circle& c : circles) {
        const MapZone zone = circleZone(c.from, c.to);
        // ASSERT stops the run for this case before points[0] is read when the zone does not hold
        // exactly one point.
        ASSERT_EQ(zone.points.size(), 1u);
        // The end point's x is streamed out to tell the failing case apart.
        EXPECT_EQ(zone.points[0], c.centre) << c.to.x();
        EXPECT_EQ(zone.radius, c.radius) << c.to.x();
    }
    EXPECT_EQ(areaTag(named(circleZone({0, 0}, {30, 40}), "cercle1", QString(), "Le cercle")),
              "<area shape=\"circle\" coords=\"15,20,25\" name=\"cercle1\" nohref title=\"Le cercle\">");
    // Polygons are written with shape "poly", while the other two shapes use full words.
    EXPECT_EQ(areaTag(named(polygonZone({{1, 2}, {30, 4}, {5, 60}}), "polygone1", "a.htm")),
              "<area shape=\"poly\" coords=\"1,2,30,4,5,60\" name=\"polygone1\" href=\"a.htm\">");
    // Values typed with quotes stay inside their attribute.
    EXPECT_EQ(areaTag(named(rectangleZone({0, 0}, {1, 1}), "a\"b", "x.htm?q=\"1\"")),
              "<area shape=\"rectangle\" coords=\"0,0,1,1\" name=\"a&quot;b\" href=\"x.htm?q=&quot;1&quot;\">");
}

// The last of 1200 points is (1199, 1199 % 7 = 2). Finding it just before the closing quote shows
// the coords list is written whole. On failure, the last 40 characters are shown.
TEST(MapZones, PolygonsHoldAnyNumberOfPoints) {
    std::vector<QPoint> points;
    for (int i = 0; i < 1200; ++i) points.emplace_back(i, i % 7);
    const QString area = areaTag(polygonZone(points));
    EXPECT_TRUE(area.contains("1199,2\"")) << area.right(40).toStdString();
}

// Each shape has its own counter, so the circle and polygon counts start at 1 while rectangles
// reach 4. The count text has distinct forms for none, one and several.
TEST(MapZones, CountersAndCountText) {
    ShapeCounters counters;
    for (int i = 0; i < 3; ++i) counters.nextName(ZoneShape::Rectangle);
    // A second opening keeps counting: the counters live for the run.
    EXPECT_EQ(counters.nextName(ZoneShape::Rectangle), "rectangle4");
    EXPECT_EQ(counters.nextName(ZoneShape::Circle), "cercle1");
    EXPECT_EQ(counters.nextName(ZoneShape::Polygon), "polygone1");
    EXPECT_EQ(zoneCountText(0), "Aucune zone définie");
    EXPECT_EQ(zoneCountText(1), "1 zone réactive");
    EXPECT_EQ(zoneCountText(20), "20 zones réactives");
}

// The map name is the file name without its folders (slashes or backslashes) and without its
// extension, with spaces removed and accents kept. A name that is only an extension stays whole.
TEST(MapMarkup, PictureAndMap) {
    EXPECT_EQ(mapNameFor("img/plan du site.gif"), "plandusite");
    EXPECT_EQ(mapNameFor("C:\\site\\img\\plan.jpeg"), "plan");
    EXPECT_EQ(mapNameFor("../Images/Été 2024.png"), "Été2024");
    EXPECT_EQ(mapNameFor(".gif"), ".gif");  // nothing before the dot: kept whole

    ImageMap map;
    map.pictureSize = QSize(300, 200);
    map.source = "img/plan du site.gif";
    map.mapName = mapNameFor(map.source);
    map.zones = {named(rectangleZone({10, 20}, {110, 70}), "rectangle1", "page2.htm"),
                 named(circleZone({0, 0}, {30, 40}), "cercle1")};
    // The picture carries border, height, width, alt (from the comment, empty here), src and
    // usemap "#" plus the map name. The map follows with one area per zone, and every line is
    // joined by CRLF.
    EXPECT_EQ(imageMapMarkup(map),
              "<img border=\"0\" height=\"200\" width=\"300\" alt=\"\" src=\"img/plan du site.gif\" "
              "usemap=\"#plandusite\">\r\n"
              "<map name=\"plandusite\">\r\n"
              "<area shape=\"rectangle\" coords=\"10,20,110,70\" name=\"rectangle1\" href=\"page2.htm\">\r\n"
              "<area shape=\"circle\" coords=\"15,20,25\" name=\"cercle1\" nohref>\r\n"
              "</map>");
    // Options confirmed with an empty default link: a default area on its own line after <map>.
    map.defaultLink = QString();
    map.comment = "Plan";
    map.zones.clear();
    EXPECT_EQ(imageMapMarkup(map),
              "<img border=\"0\" height=\"200\" width=\"300\" alt=\"Plan\" src=\"img/plan du site.gif\" "
              "usemap=\"#plandusite\">\r\n"
              "<map name=\"plandusite\">\r\n<area shape=\"default\" href=\"\">\r\n</map>");
}

// Reading ignores case in tag and attribute names and in shape words (RECT, unquoted circle), and
// trims spaces in coords. It stops at </MAP>, so the area after it is not read. The star area
// appears neither among the zones nor in the unreadable list.
TEST(MapReading, AreasOfEveryKind) {
    ShapeCounters counters;
    counters.nextName(ZoneShape::Rectangle);  // counted before: reading starts again from 0
    const QString selection =
        "<IMG SRC=\"img/Plan.gif\" ALT=\"Le plan\" USEMAP=\"#plan\">\r\n<MAP NAME=\"Plan\">\r\n"
        "<AREA SHAPE=\"RECT\" COORDS=\"1,2,3,4\" HREF=\"Page.HTM\" TITLE=\"Accueil\">\r\n"
        "<area shape=\"poly\" coords=\"1,2,3,4,5\" name=\"Toit\" nohref target=\"_top\">\r\n"
        "<area shape=circle coords=\" 9, 8 ,7\">\r\n"
        "<area shape=\"default\" href=\"ailleurs.htm\">\r\n"
        "<area shape=\"rect\" coords=\"1,2,3\" name=\"court\">\r\n"
        "<area shape=\"rect\" coords=\"1.5,2,3,4\" href=\"x.htm\">\r\n"
        "<area shape=\"star\" coords=\"1,2\">\r\n"
        "</MAP>\r\n<area shape=\"rect\" coords=\"0,0,1,1\">";
    // The counters are reset before reading. Each counter then equals the zones of its shape that
    // were read: the named polygon counts, and the two skipped rectangles do not.
    const MapReading reading = readImageMap(selection, counters);
    EXPECT_EQ(mapPictureSource(selection), "img/Plan.gif");
    // The map name comes from the MAP element's NAME, with its capital kept, not from the
    // picture's usemap.
    EXPECT_EQ(reading.mapName, "Plan");
    EXPECT_EQ(reading.comment, "Le plan");
    // The default area supplies the default link instead of becoming a zone.
    EXPECT_EQ(reading.defaultLink, std::optional<QString>("ailleurs.htm"));
    ASSERT_EQ(reading.zones.size(), 3u);

    MapZone rectangle = named(rectangleZone({1, 2}, {3, 4}), "rectangle1", "Page.HTM", "Accueil");
    EXPECT_EQ(reading.zones[0], rectangle);
    MapZone polygon = named(polygonZone({{1, 2}, {3, 4}}), "Toit");  // the lone 5 is dropped
    // Attributes the reader does not handle are kept as written, with their leading space, so they
    // can be written back.
    polygon.otherAttributes = " target=\"_top\"";
    EXPECT_EQ(reading.zones[1], polygon);
    MapZone circle;
    circle.shape = ZoneShape::Circle;
    circle.points = {{9, 8}};
    circle.radius = 7;
    circle.name = "cercle1";
    EXPECT_EQ(reading.zones[2], circle);
    // Zones whose coordinates are too few or not whole numbers are named for the user and skipped.
    EXPECT_EQ(reading.unreadable, QStringList({"court", "rectangle (coords=\"1.5,2,3,4\")"}));
    EXPECT_EQ(counters.rectangles, 1);
    EXPECT_EQ(counters.circles, 1);
    EXPECT_EQ(counters.polygons, 1);
}

// A written map must read back equal, including a rectangle dragged backwards, quotes in the
// comment and a space in a link.
TEST(MapReading, WrittenMapReadsBackAndRewritesInPlace) {
    ImageMap map;
    map.pictureSize = QSize(64, 48);
    map.source = "plan d'été.gif";
    map.mapName = "plan";
    map.comment = "Plan \"du\" site";
    map.defaultLink = "index.htm";
    map.zones = {named(rectangleZone({5, 6}, {1, 2}), "R", "a b.htm", "Titre"),
                 named(circleZone({0, 0}, {10, 0}), "c"), named(polygonZone({{0, 0}, {9, 0}, {4, 7}}), "p", "#haut")};
    const QString markup = imageMapMarkup(map);
    const QString selection = "<p>\r\n" + markup + "\r\n</p>";
    ShapeCounters counters;
    const MapReading reading = readImageMap(selection, counters);
    EXPECT_EQ(reading.zones, map.zones);
    EXPECT_EQ(reading.mapName, map.mapName);
    EXPECT_EQ(reading.comment, map.comment);
    EXPECT_EQ(reading.defaultLink, map.defaultLink);
    EXPECT_TRUE(reading.unreadable.isEmpty());
    EXPECT_EQ(mapPictureSource(selection), map.source);

    map.zones.pop_back();
    // Rewriting replaces the picture and map inside the selection and leaves the paragraph lines
    // around them untouched.
    const QString rewritten = rewriteImageMap(selection, reading, map);
    EXPECT_EQ(rewritten, "<p>\r\n" + imageMapMarkup(map) + "\r\n</p>");
    // Picture and map apart, with text between them: that text stays.
    const QString apart = "<map name=\"plan\"></map> entre " + mapPictureTag(map);
    const QString redone = rewriteImageMap(apart, readImageMap(apart, counters), map);
    EXPECT_EQ(redone, mapElement(map) + " entre " + mapPictureTag(map));
}

// Rectangle containment includes both corners whatever the drag order, and 31 lies past the right
// edge. The circle includes its rim: (10,10) is exactly 10 from the centre, while (18,7) is
// sqrt(113), about 10.6. The triangle holds points where x+y <= 20, so (15,15) falls outside.
TEST(MapSurface, HitTestsHandlesAndMoves) {
    const MapZone rectangle = rectangleZone({30, 40}, {10, 20});  // dragged backwards
    EXPECT_TRUE(zoneContains(rectangle, {10, 20}));
    EXPECT_TRUE(zoneContains(rectangle, {30, 40}));
    EXPECT_TRUE(zoneContains(rectangle, {20, 30}));
    EXPECT_FALSE(zoneContains(rectangle, {31, 30}));
    const MapZone circle = circleZone({0, 0}, {20, 0});  // centre 10,0 radius 10
    EXPECT_TRUE(zoneContains(circle, {10, 10}));
    EXPECT_FALSE(zoneContains(circle, {18, 7}));
    const MapZone triangle = polygonZone({{0, 0}, {20, 0}, {0, 20}});
    EXPECT_TRUE(zoneContains(triangle, {5, 5}));
    EXPECT_FALSE(zoneContains(triangle, {15, 15}));
    EXPECT_FALSE(zoneContains(polygonZone({{0, 0}, {5, 5}}), {1, 1}));  // two points hold nothing

    // The zone drawn last is on top.
    const std::vector<MapZone> zones = {rectangle, circle, triangle};
    // (5,5) lies in both the circle (sqrt 50 from the centre) and the triangle, and the later
    // index 2 wins. (15,25) lies only in the rectangle, and (100,100) lies in nothing.
    EXPECT_EQ(zoneAt(zones, {5, 5}), 2);
    EXPECT_EQ(zoneAt(zones, {15, 25}), 0);
    EXPECT_EQ(zoneAt(zones, {100, 100}), -1);

    MapZone r = rectangle;
    // (12,38) is within 4 of (10,40), which takes its x from the second stored point and its y
    // from the first. Moving handle 3 to (0,50) therefore changes the first point's y and the
    // second point's x.
    EXPECT_EQ(handleAt(r, {12, 38}, 4), 3);  // the corner (10, 40) the stored points do not hold
    moveHandle(r, 3, {0, 50});
    EXPECT_EQ(r.points, (std::vector<QPoint>{{30, 50}, {0, 20}}));
    EXPECT_EQ(handleAt(r, {100, 100}, 4), -1);
    // Moving a zone adds the offset to every stored point.
    moveZone(r, {1, -1});
    EXPECT_EQ(r.points, (std::vector<QPoint>{{31, 49}, {1, 19}}));

    MapZone c = circle;
    EXPECT_EQ(handleAt(c, {21, 1}, 4), 0);
    // The new radius is the distance from the centre (10,0) to (13,4): sqrt(9+16) = 5.
    moveHandle(c, 0, {13, 4});  // 3,4 from the centre
    EXPECT_EQ(c.radius, 5);
    MapZone t = triangle;
    // On a polygon, the handle index is the point index.
    moveHandle(t, 1, {40, 0});
    EXPECT_EQ(t.points[1], QPoint(40, 0));
    moveHandle(t, 7, {1, 1});  // no such handle: nothing moves
    EXPECT_EQ(t.points, (std::vector<QPoint>{{0, 0}, {40, 0}, {0, 20}}));
}
