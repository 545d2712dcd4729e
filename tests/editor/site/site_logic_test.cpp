// The site map's geometry, labels and titles, the site-wide replacement on real files, and the
// statistics with their chart.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <unistd.h>

#include "site/maplayout.h"
#include "site/mapmodel.h"
#include "site/pagetitle.h"
#include "site/sitereplace.h"
#include "site/sitestats.h"

using namespace site;

namespace {

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void put(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

}  // namespace

TEST(MapLayout, FiveBoxesCentredUnderTheHomeBox) {
    const QRect home = homeBoxRect(1000);
    EXPECT_EQ(home, QRect(425, 20, 150, 60));
    const RowLayout row = rowLayout(home, -1, true, 5);
    ASSERT_EQ(row.boxLefts.size(), 5u);
    EXPECT_EQ(row.boxTop, 80 + 25 + 12);
    for (size_t i = 1; i < 5; ++i) EXPECT_EQ(row.boxLefts[i] - row.boxLefts[i - 1], kBoxSpacing);
    // The middle box's centre is the home box's centre (give or take the 8 pixels of the rule).
    EXPECT_EQ(row.boxLefts[2] + kBoxWidth / 2, 500 + 8 - 53 * 5 + 2 * kBoxSpacing + 45);
    EXPECT_LE(std::abs(row.boxLefts[2] + kBoxWidth / 2 - 500), 8);
    EXPECT_EQ(row.verticalLine, QRect(500, 80, 1, 25));
    EXPECT_EQ(row.horizontalLine, QRect(500 - 53 * 4, 105, 4 * kBoxSpacing, 1));
}

TEST(MapLayout, RowsNearTheLeftEdgeStartAtEight) {
    const RowLayout row = rowLayout(QRect(0, 20, 150, 60), -1, true, 5);
    EXPECT_EQ(row.boxLefts.front(), 8);
    EXPECT_EQ(row.horizontalLine.left(), 53);
    EXPECT_EQ(stubRect(QRect(8, 117, 90, 48)), QRect(53, 106, 1, 12));
}

TEST(MapLayout, ARowStartsBelowTheLowestBoxOfItsParentsRow) {
    // The parent is 48 high, the lowest box of its row reaches 30 pixels lower.
    const QRect parent(100, 117, 90, 48);
    const RowLayout row = rowLayout(parent, 117 + 78, false, 1);
    EXPECT_EQ(row.verticalLine, QRect(145, 165, 1, 30 + 25));
    EXPECT_EQ(row.boxTop, 165 + 30 + 25 + 12);
    EXPECT_EQ(row.horizontalLine.width(), 0) << "one box, no horizontal line";
    // A row bottom above the parent's own bottom counts as nothing.
    EXPECT_EQ(rowLayout(parent, 100, false, 1).verticalLine.height(), 25);
}

TEST(MapLayout, TheMapGrowsPastBoxesBeyondItsEdges) {
    EXPECT_EQ(grownCanvas(kFirstCanvasSize, QRect(10, 10, 90, 60)), kFirstCanvasSize);
    EXPECT_EQ(grownCanvas(kFirstCanvasSize, QRect(1250, 1000, 90, 60)), QSize(1280 + 1340 + 8, 1024 + 1060 + 20));
}

TEST(PageTitle, FoundWithoutRegardToCase) {
    EXPECT_EQ(pageTitle("<html><HEAD><Title>Les Fleurs</TITLE>"), "Les Fleurs");
    EXPECT_EQ(pageTitle("<title>Au début</title>"), "Au début") << "a title at the very start counts";
    EXPECT_EQ(pageTitle("</title> puis <title>x"), "");
    EXPECT_EQ(pageTitle("<title></title>"), "");
    EXPECT_EQ(pageTitle("rien"), "");
}

TEST(PageTitle, ReplacedOrInsertedAfterTheHead) {
    EXPECT_EQ(textWithTitle("<head>\r\n<TITLE>Ancien</TITLE>", "Neuf", "\r\n"), "<head>\r\n<TITLE>Neuf</TITLE>");
    EXPECT_EQ(textWithTitle("<html><head></head>", "Neuf", "\n"), "<html><head>\n<TITLE>Neuf</TITLE></head>");
    EXPECT_EQ(textWithTitle("<head><title>Ancien</title>", "", "\n"), "<head><title></title>");
    EXPECT_FALSE(textWithTitle("<html><body>", "Neuf", "\n")) << "neither a title nor a head";
    EXPECT_FALSE(textWithTitle("<head>", "", "\n")) << "no title to insert";
    EXPECT_FALSE(textWithTitle("</title><head>", "", "\n"));
}

TEST(BoxLabel, TitleThenNameThenLink) {
    EXPECT_EQ(boxLabel("Pages/Fleurs.htm", QString("<title>Les &eacute;t&eacute;s &amp; co</title>")),
              "Les étés &amp; co");
    EXPECT_EQ(boxLabel("Pages\\Fleurs.HTM", QString("<html>")), "fleurs.htm");
    EXPECT_EQ(boxLabel("Pages/Fleurs.HTM", QString("<html>")), "pages/fleurs.htm")
        << "only a backslash or colon ends the folder part";
    EXPECT_EQ(boxLabel("Absente.HTM", std::nullopt), "absente.htm");
    EXPECT_EQ(boxLabel("x.htm", QString("<title>&Aelig;&aacute;&nbsp;</title>")), QString("Æ&aacute;") + QChar(0xA0));
    const QString longTitle(300, u'x');
    EXPECT_EQ(boxLabel("x.htm", "<title>" + longTitle + "</title>"), QString(199, u'x') + "..");
    EXPECT_EQ(boxLabel("x.htm", "<title>" + QString(200, u'y') + "</title>"), QString(200, u'y'));
    EXPECT_EQ(homeLabel("/srv/site/Index.htm"), "Index");
}

TEST(MapModel, EntriesOfARowFromRealFiles) {
    QTemporaryDir dir;
    put(dir.filePath("index.htm"), R"(<a href="pages/a.htm"><a href="mailto:l@j.fr"><a href="http://ex.org/">)"
                                   R"(<a href="manque.htm"><a href="pages/b.htm"><a href="pages/a.htm">)");
    put(dir.filePath("pages/a.htm"), "<title>Page A</title><a href=\"b.htm\">");
    put(dir.filePath("pages/b.htm"), "<title>Page B</title>sans lien");
    put(dir.filePath("mailto:l@j.fr"), "<a href=\"x.htm\">");  // a file named like the link changes nothing
    const SiteFiles files(dir.path());
    const QStringList links = linksOfPage(files, "index.htm");
    ASSERT_EQ(links.size(), 6);
    const std::vector<MapEntry> entries = mapEntries(files, "index.htm", links);
    ASSERT_EQ(entries.size(), 6u);
    EXPECT_EQ(entries[0].picture, BoxPicture::Page);
    EXPECT_EQ(entries[0].label, "Page A");
    EXPECT_EQ(entries[0].sitePath, "pages/a.htm");
    EXPECT_TRUE(entries[0].expandable);
    EXPECT_EQ(entries[1].picture, BoxPicture::Mail);
    EXPECT_FALSE(entries[1].expandable);
    EXPECT_EQ(entries[2].picture, BoxPicture::Remote);
    EXPECT_EQ(entries[3].picture, BoxPicture::Missing);
    EXPECT_EQ(entries[3].label, "manque.htm");
    EXPECT_FALSE(entries[4].expandable) << "a page without links cannot be expanded";
    EXPECT_EQ(entries[5].label, "Page A") << "the same page twice";
    // Links are resolved from the folder of the page holding them.
    EXPECT_EQ(mapEntries(files, "pages/a.htm", linksOfPage(files, "pages/a.htm")).at(0).label, "Page B");
}

TEST(Replace, OnePassLeftToRight) {
    QString text = "a§b a";
    EXPECT_EQ(replaceEverywhere(&text, "a", "aa§", Qt::CaseSensitive), 2);
    EXPECT_EQ(text, "aa§§b aa§") << "a § already there stays, the replacement is never searched again";
    QString titles = "<title>x</title><Title>y</TITLE>";
    EXPECT_EQ(replaceEverywhere(&titles, "TITLE", "h1", Qt::CaseInsensitive), 4);
    EXPECT_EQ(titles, "<h1>x</h1><h1>y</h1>");
    QString kept = "<title>";
    EXPECT_EQ(replaceEverywhere(&kept, "TITLE", "h1", Qt::CaseSensitive), 0);
    EXPECT_EQ(replaceEverywhere(&kept, "", "x", Qt::CaseSensitive), 0);
    QString start = "abc";
    replaceEverywhere(&start, "ab", "", Qt::CaseSensitive);
    EXPECT_EQ(start, "c") << "an occurrence at the very start";
}

TEST(Replace, FilesKeepTheirEncodingLineBreaksAndEnd) {
    QTemporaryDir dir;
    const QString cp = dir.filePath("cp.htm"), utf = dir.filePath("utf.htm"), none = dir.filePath("rien.htm");
    put(cp, "<p>Caf\xe9\r\nau lait</p>");         // Windows-1252, CR LF, no final line break
    put(utf, "<p>Caf\xc3\xa9\nau lait</p>\n");    // UTF-8, LF
    put(none, "<p>rien</p>");
    {
        QFile untouched(none);
        ASSERT_TRUE(untouched.open(QIODevice::ReadWrite));
        ASSERT_TRUE(untouched.setFileTime(QDateTime(QDate(2020, 1, 1), QTime(0, 0)), QFileDevice::FileModificationTime));
    }

    for (const QString& file : {cp, utf, none}) {
        const FileReplacement r = replaceInFile(file, "Café\nau", "Thé\nau", Qt::CaseSensitive);
        EXPECT_EQ(r.outcome, file == none ? FileReplacement::NotFound : FileReplacement::Replaced) << qPrintable(file);
    }
    EXPECT_EQ(readAll(cp), QByteArray("<p>Th\xe9\r\nau lait</p>"));
    EXPECT_EQ(readAll(utf), QByteArray("<p>Th\xc3\xa9\nau lait</p>\n"));
    EXPECT_EQ(QFileInfo(none).lastModified().date(), QDate(2020, 1, 1)) << "a file without the text is not rewritten";

    // A character Windows-1252 cannot hold turns that page to UTF-8 rather than losing it.
    EXPECT_EQ(replaceInFile(cp, "Thé", "Thé €→", Qt::CaseSensitive).outcome, FileReplacement::Replaced);
    EXPECT_EQ(QString::fromUtf8(readAll(cp)), QString::fromUtf8("<p>Thé €→\r\nau lait</p>"));
}

TEST(Replace, BinaryPagesAndFailuresLeaveFilesWhole) {
    QTemporaryDir dir;
    QByteArray binary;
    for (int i = 0; i < 256; ++i) binary += char(i);
    const QString bin = dir.filePath("image.htm");
    put(bin, binary + "QZQ" + binary);
    EXPECT_EQ(replaceInFile(bin, "QZQ", "xyz", Qt::CaseSensitive).outcome, FileReplacement::Replaced);
    EXPECT_EQ(readAll(bin), binary + "xyz" + binary) << "every other byte survives";

    EXPECT_EQ(replaceInFile(dir.filePath("absente.htm"), "a", "b", Qt::CaseSensitive).outcome,
              FileReplacement::Unreadable);
    const QString locked = dir.filePath("verrou/page.htm");
    put(locked, "abc");
    QFile::setPermissions(QFileInfo(locked).absolutePath(), QFile::ReadOwner | QFile::ExeOwner);
    const FileReplacement r = replaceInFile(locked, "a", "b", Qt::CaseSensitive);
    QFile::setPermissions(QFileInfo(locked).absolutePath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (getuid() != 0) {  // root writes anywhere
        EXPECT_EQ(r.outcome, FileReplacement::Unwritable);
        EXPECT_TRUE(r.error.contains("ne peut pas être enregistré"));
        EXPECT_EQ(readAll(locked), "abc");
    }
}

TEST(Replace, ManyFilesStopOnCancelAndOnTheFirstFailure) {
    QTemporaryDir dir;
    QStringList paths;
    for (int i = 0; i < 40; ++i) {
        paths << dir.filePath(QStringLiteral("p%1.htm").arg(i));
        put(paths.back(), "un vieux mot\r\n");
    }
    put(dir.filePath("sans.htm"), "rien\r\n");
    paths << dir.filePath("sans.htm");

    // Cancelled before the start: no file is taken.
    const std::atomic<bool> stopped{true};
    const ReplaceRun none = replaceInFiles(paths, "vieux", "neuf", Qt::CaseSensitive, &stopped, {});
    EXPECT_TRUE(none.stopped);
    EXPECT_TRUE(none.replaced.isEmpty());
    EXPECT_EQ(readAll(paths[0]), "un vieux mot\r\n");

    std::atomic<int> told{0};
    const ReplaceRun all =
        replaceInFiles(paths, "vieux", "neuf", Qt::CaseSensitive, nullptr, [&told](int, const QString&) { ++told; });
    EXPECT_FALSE(all.stopped);
    EXPECT_TRUE(all.error.isEmpty());
    EXPECT_EQ(all.replaced.size(), 40);
    EXPECT_EQ(told.load(), 41);
    for (int i = 0; i < 40; ++i) EXPECT_EQ(readAll(paths[i]), "un neuf mot\r\n");
    EXPECT_FALSE(all.replaced.contains(dir.filePath("sans.htm")));

    // A file that cannot be read stops the run with its reason.
    const ReplaceRun failed = replaceInFiles({dir.filePath("absente.htm")}, "a", "b", Qt::CaseSensitive, nullptr, {});
    EXPECT_TRUE(failed.error.contains("absente.htm"));
}

TEST(Statistics, ThreePagesAndOneImage) {
    SiteCounts counts;
    counts.total = 4;
    counts.pages = 3;
    counts.images = 1;
    EXPECT_EQ(legendLines(counts), (QStringList{"3 Pages (75%)", "1 Images (25%)", "0 Sons (0%)", "0 Applets Java (0%)",
                                                "0 Autres (0%)"}));
    EXPECT_EQ(summaryLine("Les jardins", 4), "Les jardins : 4 Fichiers au total.");
    EXPECT_EQ(summaryLine("", 4), "4 Fichiers au total.");

    const QImage chart = pieChart(shares(counts), QColor(240, 240, 240));
    EXPECT_EQ(chart.size(), kChartSize);
    int pages = 0, images = 0, other = 0;
    for (int y = 0; y < chart.height(); ++y)
        for (int x = 0; x < chart.width(); ++x) {
            const QRgb p = chart.pixel(x, y);
            if (p == kindColours()[0].rgb())
                ++pages;
            else if (p == kindColours()[1].rgb())
                ++images;
            else if (p == kindColours()[4].rgb() || p == kindColours()[2].rgb())
                ++other;
        }
    EXPECT_EQ(other, 0);
    EXPECT_NEAR(double(pages) / double(images), 3.0, 0.15);
    EXPECT_EQ(chart.pixelColor(5, 5), QColor(240, 240, 240)) << "the background";
    EXPECT_EQ(chart.pixelColor(110, 117), QColor(128, 128, 128)) << "the rim";
}

TEST(Statistics, PercentagesWithTwoSignificantDigits) {
    const std::pair<double, const char*> cases[] = {
        {75, "75"}, {0, "0"}, {100, "1E2"}, {99.6, "1E2"}, {33.333, "33"}, {66.67, "67"},
        {1.25, "1,3"}, {5, "5"}, {0.0123, "0,012"}, {12.5, "13"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(percentText(value), QString::fromUtf8(text)) << value;
}

TEST(Statistics, ThinSlicesDoNotColourTheirNeighbours) {
    // One applet among two thousand files: its slice is thinner than a pixel.
    SiteCounts counts;
    counts.total = 2000;
    counts.pages = 1000;
    counts.applets = 1;
    counts.images = 999;
    const QImage chart = pieChart(shares(counts), QColor(240, 240, 240));
    int pages = 0, images = 0;
    for (int y = 0; y < chart.height(); ++y)
        for (int x = 0; x < chart.width(); ++x) {
            pages += chart.pixel(x, y) == kindColours()[0].rgb();
            images += chart.pixel(x, y) == kindColours()[1].rgb();
        }
    EXPECT_NEAR(double(pages) / double(images), 1.0, 0.1);
}

TEST(Statistics, CountsOfARealFolder) {
    QTemporaryDir dir;
    for (const char* f : {"index.htm", "a.HTM", "b.html", "i/x.JPG", "i/y.gif", "i/z.jpeg", "s.wav", "s.ram", "A.class",
                          "style.css", "sans_extension", ".cache/cache.htm"})
        put(dir.filePath(f), "x");
    const SiteCounts counts = countSiteFiles(dir.path());
    EXPECT_EQ(counts.total, 11);
    EXPECT_EQ(counts.pages, 3) << "an upper-case extension counts";
    EXPECT_EQ(counts.images, 3);
    EXPECT_EQ(counts.sounds, 2);
    EXPECT_EQ(counts.applets, 1);
    EXPECT_EQ(counts.others(), 2);
}
