// The link scanners and the page analyses of the Site view: the textual rules with their quirks,
// where a link leads inside the site, the content tree, the download estimate and the links report,
// on texts and on real files in a temporary site.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "site/linkscan.h"
#include "site/pageanalysis.h"
#include "site/sitefiles.h"

using namespace site;

namespace {

// One input for the page scanner. name becomes the test's name, through operator<< and the name
// generator of the instantiation below.
struct ScanCase {
    const char* name;
    const char* page;
    std::vector<QString> expected;
    std::vector<QString> existing = {};  // files that exist, for the index completion
};

// gtest uses this to print a case when it fails.
std::ostream& operator<<(std::ostream& out, const ScanCase& c) {
    return out << c.name;
}

// Turns a case's vector into a QStringList, so it compares directly with the scanner's result.
QStringList list(const std::vector<QString>& v) {
    return QStringList(v.begin(), v.end());
}

class PageLinksTest : public testing::TestWithParam<ScanCase> {};

TEST_P(PageLinksTest, Scan) {
    const ScanCase& c = GetParam();
    const QStringList existing = list(c.existing);
    const QStringList links =
        pageLinks(QString::fromUtf8(c.page), [&](const QString& link) { return existing.contains(link); });
    EXPECT_EQ(links, list(c.expected)) << qPrintable(links.join(" | "));
}

// The expected lists record the scanner's textual rules as they are. Tag names match in any case,
// but values keep theirs. An anchor without href takes the next href, and with none at all "E="
// comes out. Single quotes or spaces around "=" are not matched, and text from after "hre" is
// returned. Anchors come out first, then areas, then frames, and a frame with a Windows path keeps
// its file name. A folder link is completed with index.htm before index.html. Empty values are
// dropped.
INSTANTIATE_TEST_SUITE_P(
    Rules, PageLinksTest,
    testing::Values(
        ScanCase{"TagsInAnyCaseKeepTheValueAsWritten", R"(<a href="Page.HTM">x</a><A HREF="Page.htm">)",
                 {"Page.HTM", "Page.htm"}},
        ScanCase{"AnAnchorWithoutHrefBorrowsTheNext", R"(<A NAME="top">haut</A> texte <A HREF="x.htm">x</A>)",
                 {"x.htm"}},
        ScanCase{"NoHrefAnywhereTakesFiveCharactersOff", R"(<A NAME="top">haut</A>)", {"E="}},
        ScanCase{"SingleQuotesAreNotAnHref", R"(<a href='x.htm'>x</a>)", {"f='x.htm'>x</a>"}},
        ScanCase{"SpacesAroundEqualsAreNotAnHref", R"(<a href = "x.htm">x</a>)", {"f = "}},
        ScanCase{"AnchorsThenAreasThenFrames",
                 R"(<frame src="f.htm"><area shape="rect" href="m.htm"><a href="a.htm"><AREA HREF="n.htm">)",
                 {"a.htm", "m.htm", "n.htm", "f.htm"}},
        ScanCase{"AFrameWrittenAsAWindowsPathKeepsItsName", R"(<frame src="c:\site\menu.htm">)", {"menu.htm"}},
        ScanCase{"AFrameKeepsItsForwardSlashes", R"(<frame src="menus/menu.htm">)", {"menus/menu.htm"}},
        ScanCase{"FolderCompletedWithIndexHtm", R"(<a href="docs/">)", {"docs/index.htm"},
                 {"docs/index.htm", "docs/index.html"}},
        ScanCase{"FolderCompletedWithIndexHtml", R"(<a href="docs/">)", {"docs/index.html"}, {"docs/index.html"}},
        ScanCase{"FolderWithoutIndexStaysAsItIs", R"(<a href="docs/">)", {"docs/"}},
        ScanCase{"EmptyValuesAreLeftOut", R"(<a href="">vide</a><a href="b.htm">)", {"b.htm"}},
        ScanCase{"OtherTagsStartingWithAAreNotAnchors", R"(<abbr title="x"><address><a href="c.htm">)", {"c.htm"}},
        ScanCase{"ATabIsNotTheTagsSpace", "<a\thref=\"t.htm\">", {}},
        ScanCase{"NoClosingQuoteRunsToTheEnd", R"(<a href="fin.htm)", {"fin.htm"}},
        ScanCase{"TruncatedTag", R"(<a )", {}},
        ScanCase{"ExternalAndMailLinksStay", R"(<a href="http://ex.org/"><a href="mailto:l@j.fr">)",
                 {"http://ex.org/", "mailto:l@j.fr"}}),
    [](const testing::TestParamInfo<ScanCase>& info) { return std::string(info.param.name); });

struct PathCase {
    const char* name;
    QString page;
    QString link;
    QString expected;  // null: the link leads out of the site
};

class SitePathTest : public testing::TestWithParam<PathCase> {};

// QString compares a null string equal to an empty one, so the isNull check is what tells an
// out-of-site link from an empty path.
TEST_P(SitePathTest, Resolve) {
    const PathCase& c = GetParam();
    const QString got = sitePathOfLink(c.page, c.link);
    EXPECT_EQ(got.isNull(), c.expected.isNull()) << qPrintable(got);
    EXPECT_EQ(got, c.expected);
}

// Links resolve against the page's folder. Climbing past the root stops there, so
// "../../../etc/passwd" from pages/a.htm gives "etc/passwd". A leading slash starts from the root.
// Fragments and queries are dropped, and "#haut" alone gives the page itself. %20 becomes a space
// and backslashes become slashes. Schemes, "//" and empty links give null.
INSTANTIATE_TEST_SUITE_P(
    Links, SitePathTest,
    testing::Values(PathCase{"SameFolder", "pages/a.htm", "b.htm", "pages/b.htm"},
                    PathCase{"UpOneFolder", "pages/a.htm", "../index.htm", "index.htm"},
                    PathCase{"ClimbStopsAtTheRoot", "pages/a.htm", "../../../etc/passwd", "etc/passwd"},
                    PathCase{"FromTheRoot", "pages/a.htm", "/images/logo.gif", "images/logo.gif"},
                    PathCase{"HomePageAtTheRoot", "index.htm", "pages/b.htm", "pages/b.htm"},
                    PathCase{"FragmentOnlyIsThePageItself", "pages/a.htm", "#haut", "pages/a.htm"},
                    PathCase{"FragmentLeftOut", "a.htm", "page.htm#s", "page.htm"},
                    PathCase{"QueryLeftOut", "a.htm", "page.htm?x=1", "page.htm"},
                    PathCase{"EscapesDecoded", "a.htm", "mon%20jardin.htm", "mon jardin.htm"},
                    PathCase{"BackslashesAreSeparators", "a.htm", "images\\logo.gif", "images/logo.gif"},
                    PathCase{"DotSteps", "pages/a.htm", "./sous/../b.htm", "pages/b.htm"},
                    PathCase{"FolderKeepsItsSlash", "a.htm", "docs/", "docs/"},
                    PathCase{"CaseKept", "a.htm", "Page.HTM", "Page.HTM"},
                    PathCase{"Web", "a.htm", "http://ex.org/a.htm", QString()},
                    PathCase{"Mail", "a.htm", "mailto:l@j.fr", QString()},
                    PathCase{"Script", "a.htm", "javascript:void(0)", QString()},
                    PathCase{"SchemeRelative", "a.htm", "//cdn.ex.org/x.js", QString()},
                    PathCase{"Empty", "a.htm", "", QString()}),
    [](const testing::TestParamInfo<PathCase>& info) { return std::string(info.param.name); });

struct KindCase {
    const char* name;
    const char* link;
    const char* type;
};

class LinkKindTest : public testing::TestWithParam<KindCase> {};

// Classifies the link with linkKind, then compares the report's wording for that kind.
TEST_P(LinkKindTest, Classify) {
    EXPECT_EQ(linkKindText(linkKind(QString::fromUtf8(GetParam().link))), QString::fromUtf8(GetParam().type));
}

INSTANTIATE_TEST_SUITE_P(
    Report, LinkKindTest,
    testing::Values(KindCase{"Relative", "page.htm", "Interne"}, KindCase{"Anchor", "#haut", "Interne"},
                    KindCase{"Web", "http://ex.org/", "Externe"}, KindCase{"Www", "www.ex.org", "Externe"},
                    KindCase{"Mail", "MAILTO:l@j.fr", "Email"}, KindCase{"FtpHost", "ftp.ex.org/pub", "Externe (Ftp)"},
                    KindCase{"FtpSchemeWithoutFtpHost", "ftp://files.ex.org/", "Externe"},
                    KindCase{"News", "news:fr.comp.infosystemes", "Externe (Forum)"},
                    KindCase{"SchemeRelative", "//cdn.ex.org/a", "Externe"}),
    [](const testing::TestParamInfo<KindCase>& info) { return std::string(info.param.name); });

struct MeasureCase {
    const char* name;
    double value;
    const char* text;
};

class MeasureTest : public testing::TestWithParam<MeasureCase> {};

TEST_P(MeasureTest, Format) {
    EXPECT_EQ(measureText(GetParam().value), QString::fromUtf8(GetParam().text));
}

// The expected texts keep three significant figures, then pad to two decimals with a decimal
// comma: 12.345 gives "12,30" and 123.456 gives "123,00". From 1000 up, including 999.6 once
// rounded, the exponent form is used.
INSTANTIATE_TEST_SUITE_P(Numbers, MeasureTest,
                         testing::Values(MeasureCase{"Whole", 8, "8,00"}, MeasureCase{"Rounded", 2.380952, "2,38"},
                                         MeasureCase{"ThreeDigitsFirst", 12.345, "12,30"},
                                         MeasureCase{"Hundreds", 123.456, "123,00"},
                                         MeasureCase{"Tiny", 0.0008, "0,00"}, MeasureCase{"Zero", 0, "0,00"},
                                         MeasureCase{"LastFixed", 999.4, "999,00"},
                                         MeasureCase{"RoundsUpToExponent", 999.6, "1,00E+03"},
                                         MeasureCase{"Exponent", 1234, "1,23E+03"}),
                         [](const testing::TestParamInfo<MeasureCase>& info) { return std::string(info.param.name); });

// The page's 4096 bytes plus pictures of 1024, 2048 and 1024 make 8192 bytes, shown as "8,00 Ko".
// The root text is the file name in lower case, without its folder.
TEST(DownloadEstimate, FourKilobytePageWithThreePictures) {
    const std::vector<qint64> sizes = {1024, 2048, 1024};
    const DownloadEstimate modem = downloadEstimate("/site/Index.htm", 4096, sizes, connectionSpeed(kDefaultConnection));
    EXPECT_EQ(modem.rootText, "index.htm (8,00 Ko)");
    EXPECT_EQ(modem.loadingText, " Chargement : 2,38s.");
    // At speed choice 5, the same 8192 bytes round to "0,00s".
    EXPECT_EQ(downloadEstimate("index.htm", 4096, sizes, connectionSpeed(5)).loadingText, " Chargement : 0,00s.");
    EXPECT_EQ(connectionSpeed(4), 64) << "Numéris is 64, not 6.4";
    EXPECT_EQ(connectionSpeed(-1), 1) << "no connection chosen";
}

TEST(ContentTree, GroupsCountedAndSizedPicturesAndSounds) {
    const QString page = QStringLiteral(
        R"(<img src="images/Logo.png"><IMG SRC="absente.gif"><embed src="son.wav"><bgsound src="fond.mid">)"
        R"(<a href="a.htm"><area href="b.htm"><img src="">)");
    // The callback gives a value's size, or -1 when the size is unknown. An unknown size is listed
    // without a size and left out of resourceSizes.
    const ContentTree tree = pageContentTree("pages\\index.htm", page, [](const QString& value) -> qint64 {
        if (value == "images/Logo.png")
            return 2048;
        return value == "son.wav" ? 512 : -1;
    });
    // The backslash of the page path is shown as a slash.
    EXPECT_EQ(tree.rootText, "pages/index.htm");
    EXPECT_FALSE(tree.hasFrames);
    // Names are listed in lower case, so Logo.png with 2048 bytes becomes "logo.png (2,00 Ko)".
    // The empty src gives no entry.
    EXPECT_EQ(tree.images, (QStringList{"images/logo.png (2,00 Ko)", "absente.gif"}));
    // embed and bgsound both count as sounds, and 512 bytes show as "0,50 Ko".
    EXPECT_EQ(tree.sounds, (QStringList{"son.wav (0,50 Ko)", "fond.mid"}));
    EXPECT_EQ(tree.links, (QStringList{"a.htm", "b.htm"}));
    EXPECT_EQ(tree.imagesGroup, "2 images");
    EXPECT_EQ(tree.linksGroup, "2 liens");
    EXPECT_EQ(tree.soundsGroup, "2 sons");
    // Only the two known sizes are kept here.
    EXPECT_EQ(tree.resourceSizes, (std::vector<qint64>{512, 2048}));

    const ContentTree single = pageContentTree("p.htm", R"(<frame src="menus/m.htm"><img src="i.gif"><a href="x">)",
                                               [](const QString&) { return qint64(-1); });
    EXPECT_TRUE(single.hasFrames);
    EXPECT_EQ(single.frames, QStringList{"menus/m.htm"});
    // One item takes the singular wording, and none at all takes the "pas de" form.
    EXPECT_EQ(single.imagesGroup, "1 image");
    EXPECT_EQ(single.linksGroup, "1 lien");
    EXPECT_EQ(single.soundsGroup, "pas de son");
    EXPECT_EQ(pageContentTree("p.htm", "", [](const QString&) { return qint64(-1); }).imagesGroup, "pas d'image");
    EXPECT_EQ(pageContentTree("p.htm", "", [](const QString&) { return qint64(-1); }).linksGroup, "pas de lien");
}

// A small site on disk: the links report resolves links from the page's own folder.
class SiteOnDisk : public testing::Test {
protected:
    // Photo.JPG is in upper case, and docs holds only index.html. The case and completion checks
    // below rely on both.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        for (const char* file : {"index.htm", "pages/page.htm", "pages/Photo.JPG", "docs/index.html"}) put(file, "x");
    }
    // Creates missing parent folders first. ASSERT_TRUE in this void helper returns only from put,
    // not from the test.
    void put(const QString& relative, const QByteArray& bytes) {
        const QString full = dir.filePath(relative);
        QDir().mkpath(QFileInfo(full).absolutePath());
        QFile f(full);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QTemporaryDir dir;
};

TEST_F(SiteOnDisk, LinksReportFromThePagesFolder) {
    // SiteFiles works over the temporary site, so the links report checks links against files that
    // really exist.
    const SiteFiles files(dir.path());
    const QString page = QStringLiteral(
        R"(<a href="page.htm#s">)"
        R"(<a href="page.htm?x=1"><a href="#haut"><a href="../index.htm"><a href="Page.htm"><a href="photo.jpg">)"
        R"(<a href="../docs/"><a href="manque.htm"><a href="http://ex.org/"><a href="mailto:l@j.fr">)");
    // Links keep their order. At index 6, "../docs/" is completed with index.html, the only index
    // in docs, seen from the page's own folder.
    const QStringList links = files.pageLinks("pages/page.htm", page);
    EXPECT_EQ(links.at(6), "../docs/index.html") << "completed from the page's folder";
    const std::vector<LinkRow> rows = linksReport(links, files.linkFiles("pages/page.htm"));
    ASSERT_EQ(rows.size(), 10u);
    const QStringList states = [&] {
        QStringList s;
        for (const LinkRow& r : rows) s << r.state;
        return s;
    }();
    // The fragment and query forms of page.htm, the bare "#haut", ../index.htm and the completed
    // docs link exist, so they are "OK". Page.htm and photo.jpg differ from the files on disk only
    // in case, so they are "Erroné". manque.htm is missing and also "Erroné". The web and mail
    // links get "?".
    EXPECT_EQ(states, (QStringList{"OK", "OK", "OK", "OK", "Erroné", "Erroné", "OK", "Erroné", "?", "?"}));
    EXPECT_EQ(rows[4].link, "page.htm") << "shown in lower case";
    // The note names both the link as written and the file's spelling on disk, each inside « ».
    EXPECT_TRUE(rows[4].note.contains("« Page.htm »") && rows[4].note.contains("« page.htm »")) << qPrintable(rows[4].note);
    EXPECT_TRUE(rows[5].note.contains("« Photo.JPG »"));
    EXPECT_TRUE(rows[7].note.isEmpty()) << "simply missing";
    EXPECT_EQ(rows[9].type, "Email");
}

// The added files give both extensions, a hidden folder, a hidden file and a deeper folder,
// together with the pages seeded in SetUp.
TEST_F(SiteOnDisk, SitePagesInPatternThenFolderOrder) {
    put("b.html", "x");
    put("a.HTM", "x");
    put(".cache/c.htm", "x");
    put(".cachee.htm", "x");
    put("pages/z/deep.html", "x");
    // The link points back to the top, so a walk that followed it would loop. The expected list
    // holds each page once.
    QFile::link(dir.path(), dir.filePath("pages/retour"));  // a loop back to the top
    const SitePages found = findSitePages(dir.path());
    QStringList relative;
    for (const QString& p : found.paths) relative << QDir(dir.path()).relativeFilePath(p);
    EXPECT_TRUE(found.readable);
    // .htm pages come before .html pages, and within each, root files come before deeper ones.
    // Names under a leading dot are not found, and a.HTM matches in any case.
    EXPECT_EQ(relative, (QStringList{"a.HTM", "index.htm", "pages/page.htm", "b.html", "docs/index.html",
                                     "pages/z/deep.html"}));
}

TEST_F(SiteOnDisk, AFolderThatCannotBeReadIsSaidSo) {
    // A folder that does not exist is reported unreadable, with no pages.
    EXPECT_FALSE(findSitePages(dir.filePath("nulle/part")).readable);
    EXPECT_TRUE(findSitePages(dir.filePath("nulle/part")).paths.isEmpty());
}

TEST_F(SiteOnDisk, PagesAreReadInTheirEncodingWithTheirLineBreaks) {
    // The lone byte 0xE9 is not valid UTF-8, so the page is read as Windows-1252. In utf.htm the
    // two bytes C3 A9 spell é in UTF-8. The line break of each file is taken as found.
    put("cp.htm", "<title>Caf\xe9</title>\r\nx");
    put("utf.htm", "<title>Caf\xc3\xa9</title>\nx");
    const auto cp = readPageFile(dir.filePath("cp.htm"));
    ASSERT_TRUE(cp);
    EXPECT_TRUE(cp->text.contains(QStringLiteral("Café")));
    EXPECT_EQ(cp->encoding, platform::TextEncoding::Windows1252);
    EXPECT_EQ(cp->lineBreak, "\r\n");
    const auto utf = readPageFile(dir.filePath("utf.htm"));
    ASSERT_TRUE(utf);
    EXPECT_TRUE(utf->text.contains(QStringLiteral("Café")));
    EXPECT_EQ(utf->encoding, platform::TextEncoding::Utf8);
    EXPECT_EQ(utf->lineBreak, "\n");
    // A missing file gives an empty optional.
    EXPECT_FALSE(readPageFile(dir.filePath("absente.htm")));
}

}  // namespace
