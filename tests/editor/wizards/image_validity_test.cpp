// What the image, table, frames and image map wizards write checks without error with the real
// validator, in French, against the shipped HTML Configuration (framesets against its Frameset
// category), as the editor runs it on a page.
#include <QtTest>

#include "editorwindow.h"
#include "validatorcheck.h"
#include "platform/paths.h"
#include "preview/checkresults.h"
#include "shell/channellistener.h"
#include "shell/editorhost.h"
#include "shell/pagetext.h"
#include "shell/startup.h"
#include "wizards/framesmarkup.h"
#include "wizards/imagemap.h"
#include "wizards/imagemarkup.h"
#include "wizards/tablemarkup.h"

using namespace wizards;

namespace {

// Every body page shares this HTML 4.01 Transitional head. Frameset pages build their own head
// with the Frameset doctype further down.
const QString kHead = "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\r\n<html>\r\n<head>\r\n"
                      "<title>Essai</title>\r\n</head>\r\n";

// Joins the given lines with CRLF between the body tags and closes the page.
QString bodyPage(const QStringList& lines) {
    return kHead + "<body>\r\n" + lines.join("\r\n") + "\r\n</body>\r\n</html>\r\n";
}

// Writes one image for each alignment value, from 0 through Right, each in its own paragraph. Odd
// indexes get a description containing double quotes and no size; even indexes get an empty
// description and width/height given. The border equals the index, the horizontal margin is index
// + 1, and the vertical margin cycles 3, 2, 1.
QStringList everyImage() {
    QStringList lines;
    for (int a = 0; a <= int(ImageAlignment::Right); ++a) {
        ImageValues v;
        v.source = "images/logo%20d'%C3%A9t%C3%A9.gif";
        v.description = a % 2 ? "Logo \"officiel\"" : QString();
        v.alignment = ImageAlignment(a);
        v.border = a;
        v.horizontalMargin = 1 + a;
        v.verticalMargin = 3 - a % 3;
        v.sizeGiven = a % 2 == 0;
        v.width = 120;
        v.height = 60;
        lines << "<p>" + imageElement(v) + "</p>";
    }
    return lines;
}

// Four variants cast their index to the alignment, width and caption-place enums, so each value up
// to the index is used. Rows run 1 to 4 and columns 3, 2, 1, 3. Only variant 3 has no caption,
// only variant 1 has a background picture, and variants 2 and 3 take the colour.
QStringList everyTable() {
    QStringList tables;
    for (int variant = 0; variant < 4; ++variant) {
        TableValues v;
        v.rows = 1 + variant;
        v.columns = 3 - variant % 3;
        for (int r = 0; r < v.rows; ++r)
            for (int c = 0; c < v.columns; ++c) v.cells.setText(r, c, QString("cellule %1").arg(r * 10 + c));
        v.alignment = TableAlignment(variant);
        v.width = TableWidth(variant % 3);
        v.paddingGiven = variant % 2;
        // The caption already holds an entity reference, so it must pass through to the page as
        // written.
        v.caption = variant == 3 ? QString() : "L&eacute;gende";
        v.captionPlace = CaptionPlace(variant % 3);
        v.colourChosen = variant >= 2;
        v.colour = QColor(0x33, 0x66, 0x99);
        v.backgroundPicture = variant == 1 ? "images/fond.gif" : QString();
        v.border = variant;
        tables << tableMarkup(v);
    }
    // A last 1x1 table receives its content as tableMarkup's second argument instead of through
    // the cell grid.
    TableValues lone;
    lone.rows = lone.columns = 1;
    tables << tableMarkup(lone, "Bonjour");
    return tables;
}

// Builds one map with a rectangle, a circle and a polygon. Names come from a fresh ShapeCounters,
// and the map name comes from the picture path. The circle has no link or title, so its nohref
// form is checked as well.
QStringList everyMap() {
    ImageMap map;
    map.pictureSize = QSize(300, 200);
    map.source = "img/plan du site.gif";
    map.mapName = mapNameFor(map.source);
    map.comment = "Plan du site";
    map.defaultLink = "index.htm";
    ShapeCounters counters;
    auto zone = [&](MapZone z, const QString& href, const QString& title) {
        z.name = counters.nextName(z.shape);
        z.href = href;
        z.title = title;
        return z;
    };
    map.zones = {zone(rectangleZone({10, 20}, {110, 70}), "page2.htm", "Page deux"),
                 zone(circleZone({0, 0}, {30, 40}), QString(), QString()),
                 zone(polygonZone({{1, 2}, {30, 4}, {5, 60}}), "#haut", "Haut")};
    // The map markup is placed between paragraph tags, each part its own line of the body.
    return {"<p>", imageMapMarkup(map), "</p>"};
}

}  // namespace

// Runs the real validator on pages the wizards write. init and cleanup run around each test
// function, and each data row, so every page is checked in a fresh editor window and validator.
class ImageValidityTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void theCheckFindsFaults();
    void generatedPagesHaveNoError_data();
    void generatedPagesHaveNoError();

private:
    QString check(const QString& name, const QString& text);
    static QStringList errorsIn(const QString& results);

    // Built in init. It supplies the sandbox the validator is created from.
    std::unique_ptr<test_support::EditorWindow> env;
    // Made from env->sandbox, which is why cleanup releases it before env.
    std::unique_ptr<test_support::ValidatorCheck> validator;
};

void ImageValidityTest::init() {
    env = std::make_unique<test_support::EditorWindow>();
    validator = std::make_unique<test_support::ValidatorCheck>(env->sandbox);
}

void ImageValidityTest::cleanup() {
    // The validator goes first: it was built on env's sandbox, so it must not outlive env.
    validator.reset();
    env.reset();
}

// Checks text saved under the given file name and returns the validator's raw results text.
QString ImageValidityTest::check(const QString& name, const QString& text) {
    return validator->check(name, text);
}

// Picks the error entries out of a results text; an empty list means the page passed.
QStringList ImageValidityTest::errorsIn(const QString& results) {
    return test_support::ValidatorCheck::errorsIn(results);
}

// Two values these attributes do not accept, one on an img and one on a frame, must each produce
// an error. ENDOFFILE=YES confirms the validator read to the end.
void ImageValidityTest::theCheckFindsFaults() {
    // Without this, a configuration that failed to load would pass every page below.
    const QString results = check("faute.htm", bodyPage({"<img src=\"a.gif\" align=\"milieu\">",
                                                          "<frameset rows=\"50%,*\"><frame src=\"a.htm\" "
                                                          "scrolling=parfois></frameset>"}));
    QVERIFY2(results.contains("ENDOFFILE=YES"), qPrintable(results));
    QVERIFY2(errorsIn(results).size() >= 2, qPrintable(results));
}

// One row each for the images, the tables and the map, then four frameset layouts and one frameset
// whose noframes holds a body.
void ImageValidityTest::generatedPagesHaveNoError_data() {
    QTest::addColumn<QString>("page");
    QTest::newRow("images") << bodyPage(everyImage());
    QTest::newRow("tables") << bodyPage(everyTable());
    QTest::newRow("image map") << bodyPage(everyMap());

    // Framesets: a frameset page, and one whose body was moved into noframes.
    const QString frameset =
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Frameset//EN\">\r\n<html>\r\n<head>\r\n"
        "<title>Cadres</title>\r\n</head>";
    // Pairs of top height and left width, with a zero in each position once, plus one wide left
    // column.
    const int layouts[][2] = {{100, 100}, {100, 0}, {0, 100}, {100, 480}};
    for (const auto& l : layouts) {
        FrameLayout layout;
        layout.topHeight = l[0];
        layout.leftWidth = l[1];
        // Only the first frame is fully set. The second gets a scrolling value, and the rest keep
        // FrameLayout's defaults.
        layout.frames[0].set = true;
        layout.frames[0].name = "haut";
        layout.frames[0].page = "haut.htm";
        layout.frames[0].scrolling = Scrolling::No;
        layout.frames[0].marginHeight = 0;
        layout.frames[0].marginWidth = 0;
        layout.frames[1].scrolling = Scrolling::Yes;
        QTest::addRow("frameset %d,%d", l[0], l[1]) << frameset + framesetMarkup(layout) + "\r\n</html>\r\n";
    }
    QString moved = framesetMarkup(FrameLayout{});
    // 10 is the length of "<noframes>", so the body goes directly after that opening tag.
    moved.insert(moved.indexOf("<noframes>") + 10, "\r\n<body>\r\n<p>Bonjour</p>\r\n</body>");
    QTest::newRow("frameset with noframes body") << frameset + moved + "\r\n</html>\r\n";
}

// A page passes only if the validator reached its end and listed no error. On failure the message
// shows the errors and then the whole page.
void ImageValidityTest::generatedPagesHaveNoError() {
    QFETCH(QString, page);
    const QString results = check("page.htm", page);
    QVERIFY2(results.contains("ENDOFFILE=YES"), qPrintable(results));
    const QStringList errors = errorsIn(results);
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n') + "\n\n" + page));
}

QTEST_MAIN(ImageValidityTest)
#include "image_validity_test.moc"
