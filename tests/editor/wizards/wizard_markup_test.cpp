// The markup the page-properties and link wizards build, from plain values: new pages, reading a
// page's properties and rewriting them in place, link texts and prefixes.
#include <gtest/gtest.h>

#include "wizards/linkmarkup.h"
#include "wizards/pagemarkup.h"

using namespace wizards;

namespace {

// A page the way users write them: CR LF, a head with a title, a bare body tag.
const QString kPlainPage = QStringLiteral(
    "<html>\r\n<head>\r\n<title>Accueil</title>\r\n</head>\r\n<body>\r\n<p>Bonjour</p>\r\n</body>\r\n</"
    "html>\r\n");

// Confirming the dialog as it was filled from the page.
QString rewriteUnchanged(const QString& page) {
    // Reads the page and feeds those same properties straight back with caret 0, so any difference
    // in the output is something the rewrite adds on its own. The returned caret is dropped, and
    // only the edits are applied to the original text.
    const PageReading reading = readPageProperties(page);
    return applyEdits(page, rewritePageProperties(page, reading.properties, 0).edits);
}

// Works like rewriteUnchanged, but with properties the test has set by hand. Caret 0 is passed and
// the caret that comes back is ignored.
QString rewrite(const QString& page, const PageProperties& properties) {
    return applyEdits(page, rewritePageProperties(page, properties, 0).edits);
}

}  // namespace

// ---- new pages

TEST(NewPage, DefaultsGiveTheBareSkeleton) {
    // With default properties the head holds only the generator line, and the body holds two empty
    // lines. The date string goes verbatim into the opening comment, and every line ends in CR LF.
    const QString text = newPageText(PageProperties{}, QStringLiteral("13/12/2026"));
    EXPECT_EQ(text,
              "<!-- Editeur Tramelle\r\n"
              "   Date de creation : 13/12/2026-->\r\n"
              "<html>\r\n"
              "<head>\r\n"
              "<meta name=\"generator\" content=\"Tramelle 4.1\">\r\n"
              "</head>\r\n"
              "<body>\r\n"
              "\r\n"
              "\r\n"
              "</body>\r\n"
              "</html>\r\n");
}

// Every property is set here, so the expectation fixes the order of the head lines: title, base,
// author link, description, keywords, refresh, then generator.
TEST(NewPage, EveryValueInItsPlace) {
    PageProperties p;
    p.title = QStringLiteral("Été à Paris");
    p.baseAddress = QStringLiteral("http://exemple.fr/");
    p.email = QStringLiteral("moi@exemple.fr");
    p.description = QStringLiteral("Une page");
    p.keywords = QStringLiteral("un,deux");
    p.redirection = true;
    p.redirectionAddress = QStringLiteral("suite.htm");
    p.redirectionDelay = 5;
    p.noBackground = false;
    p.backgroundPicture = QStringLiteral("fond.gif");
    p.fixedBackground = true;
    // A colour is written only when its chosen flag is true. Its value is written as upper-case
    // hex, so 0x12, 0xab, 0x0f is expected as #12AB0F.
    p.colour(PageColour::Background) = {QColor(0xff, 0xff, 0xcc), true};
    p.colour(PageColour::VisitedLink) = {QColor(0x12, 0xab, 0x0f), true};
    p.colour(PageColour::Text).colour = QColor(Qt::green);  // shown but never picked: not written
    p.fontFace = QStringLiteral("Verdana");
    p.fontSize = 4;
    p.fontSizeChosen = true;
    // newPageLines gives the page as a list of lines, and the expected entries hold no line-break
    // characters.
    const QStringList lines = newPageLines(p, QStringLiteral("1/2/26"));
    const QStringList expected{
        "<!-- Editeur Tramelle",
        "   Date de creation : 1/2/26-->",
        "<html>",
        "<head>",
        "<title>Été à Paris</title>",
        "<base href=\"http://exemple.fr/\">",
        "<link rev=\"made\" href=\"mailto:moi@exemple.fr\">",
        "<meta name=\"description\" content=\"Une page\">",
        "<meta name=\"keywords\" content=\"un,deux\">",
        "<meta http-equiv=\"Refresh\" content=\"5;url=suite.htm\">",
        "<meta name=\"generator\" content=\"Tramelle 4.1\">",
        "</head>",
        "<body background=\"fond.gif\" bgproperties=fixed bgcolor=\"#FFFFCC\" vlink=\"#12AB0F\">",
        "<font face=\"Verdana\" size=4>",
        "",
        "",
        "</font>",
        "</body>",
        "</html>",
    };
    // Comparing whole lists also fixes the body tag's attribute order: the picture first, then
    // bgproperties=fixed unquoted, then the chosen colours in colour order.
    EXPECT_EQ(lines, expected);
}

// A font line is written for a chosen size alone or for a face alone. A size counts only with
// fontSizeChosen, and the part not given is left out of the tag.
TEST(NewPage, FontLineForASizeOrAFaceAlone) {
    PageProperties sized;
    sized.fontSize = 3;
    sized.fontSizeChosen = true;
    const QStringList a = newPageLines(sized, "d");
    // indexOf returns -1 when "<body>" is missing, so the assertion stops the test before slicing
    // from -1.
    const int body = int(a.indexOf("<body>"));
    ASSERT_GE(body, 0);
    // The size is written unquoted, and the font element wraps the two empty body lines, closing
    // just before </body>.
    EXPECT_EQ(a.mid(body), QStringList({"<body>", "<font size=3>", "", "", "</font>", "</body>", "</html>"}));

    PageProperties faced;
    faced.fontFace = QStringLiteral("Courier New");
    EXPECT_TRUE(newPageLines(faced, "d").contains("<font face=\"Courier New\">"));
}

// Marking every colour chosen without changing its value writes the defaults. The expected tag
// fixes the order: background, text, link, visited link, active link.
TEST(NewPage, AllColoursInTheirOrder) {
    PageProperties p;
    for (ColourChoice& c : p.colours) c.chosen = true;
    EXPECT_TRUE(newPageLines(p, "d").contains(
        "<body bgcolor=\"#FFFFFF\" text=\"#000000\" link=\"#0000FF\" vlink=\"#800080\" alink=\"#FF0000\">"));
}

// In a new page the tick box alone decides the refresh line. Ticked with no address, it writes
// delay 0 and an empty url.
TEST(NewPage, RedirectionTickedWithoutAddressStillWritten) {
    PageProperties p;
    p.redirection = true;
    EXPECT_TRUE(newPageLines(p, "d").contains("<meta http-equiv=\"Refresh\" content=\"0;url=\">"));
    p.redirection = false;
    p.redirectionAddress = QStringLiteral("ailleurs.htm");
    // newPageText is searched here because QString::contains finds "Refresh" anywhere in the text,
    // while a list would only match whole lines.
    EXPECT_FALSE(newPageText(p, "d").contains("Refresh"));
}

// ---- reading

TEST(ReadProperties, EveryValueOfAFullPage) {
    // The page mixes upper-case tags, an unquoted text colour, a body tag split over two lines, an
    // invalid visited-link value and a named active-link colour. It also has a table bgcolor after
    // the body tag, which the background check below shows is not read.
    const QString page = QStringLiteral(
        "<HTML><HEAD><TITLE>Mon site</TITLE>\r\n"
        "<link rev=\"made\" href=\"mailto:auteur@site.fr\">\r\n"
        "<base href=\"http://site.fr/\">\r\n"
        "<meta name=\"description\" content=\"Des pages\">\r\n"
        "<meta name=\"keywords\" content=\"a,b,c\">\r\n"
        "<meta http-equiv=\"refresh\" content=\"15;url=suite.htm\">\r\n"
        "</HEAD>\r\n"
        "<BODY BACKGROUND=\"img/fond.jpg\" bgproperties=fixed bgcolor=\"#FFFFCC\" text=#102030\r\n"
        " link=\"#0000ff\" vlink=\"#zzzzzz\" alink=\"red\">\r\n"
        "<table bgcolor=\"#00FF00\"><tr><td>x</td></tr></table></BODY></HTML>");
    const PageReading r = readPageProperties(page);
    const PageProperties& p = r.properties;
    EXPECT_EQ(p.title, "Mon site");
    EXPECT_EQ(p.email, "auteur@site.fr");
    EXPECT_EQ(p.baseAddress, "http://site.fr/");
    EXPECT_EQ(p.description, "Des pages");
    EXPECT_EQ(p.keywords, "a,b,c");
    // The number before ';' becomes the delay and the text after "url=" becomes the address. A
    // refresh line in lower case still sets redirection.
    EXPECT_EQ(p.redirectionDelay, 15);
    EXPECT_EQ(p.redirectionAddress, "suite.htm");
    EXPECT_TRUE(p.redirection);
    EXPECT_EQ(p.backgroundPicture, "img/fond.jpg");
    // A background attribute turns noBackground off, and an unquoted bgproperties=fixed turns
    // fixedBackground on.
    EXPECT_FALSE(p.noBackground);
    EXPECT_TRUE(p.fixedBackground);

    using F = ColourFound;
    // The array follows PageColour order. "#zzzzzz" on vlink reads as No, as if absent, while the
    // name "red" on alink reads as NotHexadecimal. The active link still keeps its default colour.
    const std::array<F, kPageColourCount> found{F::Hexadecimal, F::Hexadecimal, F::Hexadecimal, F::No,
                                                F::NotHexadecimal};
    EXPECT_EQ(r.found, found);
    EXPECT_EQ(hexColour(p.colour(PageColour::Background).colour), "FFFFCC");
    EXPECT_EQ(hexColour(p.colour(PageColour::Text).colour), "102030");
    // The page's lower-case "#0000ff" comes back from hexColour as upper-case "0000FF".
    EXPECT_EQ(hexColour(p.colour(PageColour::Link).colour), "0000FF");
    EXPECT_EQ(p.colour(PageColour::ActiveLink).colour, defaultPageColour(PageColour::ActiveLink));
    // Reading never marks a colour chosen, not even one found with a valid hex value.
    for (const ColourChoice& c : p.colours) EXPECT_FALSE(c.chosen);
}

// Each input lacks a complete value: empty, no tags, an unclosed title, a close before the open,
// and an unterminated colour. Every one must give an empty title, noBackground on, no redirection
// and every colour No.
TEST(ReadProperties, NothingFoundGivesTheDefaults) {
    for (const QString& page :
         {QString(), QStringLiteral("texte seul"), QStringLiteral("<title>sans fin"),
          QStringLiteral("</title>avant<title>"), QStringLiteral("<body bgcolor=\"#123")}) {
        const PageReading r = readPageProperties(page);
        EXPECT_TRUE(r.properties.title.isEmpty()) << page.toStdString();
        EXPECT_TRUE(r.properties.noBackground);
        EXPECT_FALSE(r.properties.redirection);
        for (ColourFound f : r.found) EXPECT_EQ(f, ColourFound::No);
    }
}

// A delay that is not a number reads as 0, yet the address is still taken, here after an
// upper-case "URL=".
TEST(ReadProperties, RefreshDelayThatIsNoNumberGivesZero) {
    const PageReading r = readPageProperties(
        QStringLiteral("<head><meta http-equiv=\"Refresh\" content=\"bientot;URL=x.htm\"></head>"));
    EXPECT_EQ(r.properties.redirectionDelay, 0);
    EXPECT_EQ(r.properties.redirectionAddress, "x.htm");
}

// Only the body tag's own attributes count. A table's bgcolor and background after it leave the
// background colour unfound and the picture empty.
TEST(ReadProperties, AttributesAfterTheBodyTagAreNotThePage) {
    const QString page = QStringLiteral("<body>\r\n<table bgcolor=\"#00FF00\" background=\"t.gif\">");
    const PageReading r = readPageProperties(page);
    EXPECT_EQ(r.found[size_t(index(PageColour::Background))], ColourFound::No);
    EXPECT_TRUE(r.properties.backgroundPicture.isEmpty());
}

// ---- rewriting

TEST(RewriteProperties, BareBodyGetsTheFiveColoursAndNothingElseChanges) {
    // Writing back the unchanged reading of a bare body tag inserts all five colour attributes
    // with their defaults, in the order shown. Every other character, CR LF included, stays as it
    // was.
    QString expected = kPlainPage;
    expected.replace(
        "<body>",
        "<body alink=\"#FF0000\" text=\"#000000\" bgcolor=\"#FFFFFF\" vlink=\"#800080\" link=\"#0000FF\">");
    EXPECT_EQ(rewriteUnchanged(kPlainPage), expected);
}

TEST(RewriteProperties, ConfirmingTwiceChangesNothingMore) {
    // After the first confirm all five colours are found with the same values. The second rewrite
    // yields an empty edit list, not just the same text.
    const QString once = rewriteUnchanged(kPlainPage);
    EXPECT_EQ(rewriteUnchanged(once), once);
    EXPECT_TRUE(rewritePageProperties(once, readPageProperties(once).properties, 0).edits.empty());
}

TEST(RewriteProperties, PickedColoursReplaceValuesInPlace) {
    // Quoted, unquoted, last before ">" and followed by a line break.
    const QString page = QStringLiteral(
        "<head><title>t</title></head>\r\n<body bgcolor=\"#FFFFCC\" text=#000000\r\nlink=\"#0000FF\" "
        "vlink=\"#800080\" "
        "alink=\"#FF0000\">\r\n</body>");
    PageProperties p = readPageProperties(page).properties;
    EXPECT_EQ(hexColour(p.colour(PageColour::Background).colour), "FFFFCC");
    // The colours here are quoted (background), unquoted (text) and last before ">" (active link),
    // and each picked one gets a quoted upper-case value. Link and visited link are not picked and
    // keep their exact text.
    p.colour(PageColour::Background) = {QColor(0x11, 0x22, 0x33), true};
    p.colour(PageColour::ActiveLink) = {QColor(0x00, 0x80, 0x00), true};
    p.colour(PageColour::Text) = {QColor(0xAA, 0xBB, 0xCC), true};
    EXPECT_EQ(
        rewrite(page, p),
        "<head><title>t</title></head>\r\n<body bgcolor=\"#112233\" text=\"#AABBCC\"\r\nlink=\"#0000FF\" "
        "vlink=\"#800080\" alink=\"#008000\">\r\n</body>");
}

TEST(RewriteProperties, NamedColoursStayUnlessAnotherIsPicked) {
    const QString page = QStringLiteral(
        "<body bgcolor=\"yellow\" text=\"red\" link=\"#0000FF\" vlink=\"#800080\" "
        "alink=\"#FF0000\">");
    PageProperties p = readPageProperties(page).properties;
    // Named colours that are not picked are left as written, so confirming gives back the page
    // unchanged. Picking text alone replaces only "red".
    EXPECT_EQ(rewrite(page, p), page);
    p.colour(PageColour::Text) = {QColor(Qt::black), true};
    EXPECT_EQ(rewrite(page, p), QString(page).replace("text=\"red\"", "text=\"#000000\""));
}

TEST(RewriteProperties, TitleCases) {
    struct Case {
        const char* page;
        const char* title;
        const char* expected;
    };
    // An empty title empties the tags but keeps them. A non-empty title goes right after an
    // existing "<head>", or a whole head is built right after "<html>", ahead of the page's own CR
    // LF. Pages with an unclosed head, no html tag or tags out of order are left alone.
    const Case cases[] = {
        {"<head><title>Ancien</title></head>", "Nouveau", "<head><title>Nouveau</title></head>"},
        {"<head><title>Ancien</title></head>", "", "<head><title></title></head>"},
        {"<html>\r\n<head>\r\n</head>\r\n</html>", "T",
         "<html>\r\n<head><title>T</title>\r\n</head>\r\n</html>"},
        {"<html>\r\n<head>\r\n</head>\r\n</html>", "", "<html>\r\n<head>\r\n</head>\r\n</html>"},
        {"<html>\r\n</html>", "T", "<html><head>\r\n<title>T</title>\r\n</head>\r\n</html>"},
        {"<html>\r\n<head>\r\n</html>", "T", "<html>\r\n<head>\r\n</html>"},  // half a head: left alone
        {"texte", "T", "texte"},
        {"</title>x<title>", "T", "</title>x<title>"},
    };
    for (const Case& c : cases) {
        PageProperties p;
        p.title = QString::fromUtf8(c.title);
        EXPECT_EQ(rewrite(QString::fromUtf8(c.page), p), QString::fromUtf8(c.expected)) << c.page;
    }
}

TEST(RewriteProperties, HtmlOnlyPageGetsAHeadAndItsValuesButNoColours) {
    PageProperties p;
    p.title = "T";
    p.email = "a@b.fr";
    p.baseAddress = "http://b.fr/";
    p.description = "D";
    p.keywords = "K";
    p.redirectionAddress = "fin.htm";
    p.redirectionDelay = 3;
    // Caret 6 sits right after "<html>", where the head is inserted, and the returned caret moves
    // past it. Head lines come in the reverse of a new page's order, title last, and the refresh
    // uses "URL=". It is written even though redirection is not ticked, because an address is set.
    const PageRewrite r = rewritePageProperties("<html>\r\n</html>", p, 6);
    EXPECT_EQ(applyEdits("<html>\r\n</html>", r.edits),
              "<html><head>\r\n"
              "<meta http-equiv=\"Refresh\" content=\"3;URL=fin.htm\">\r\n"
              "<meta name=\"keywords\" content=\"K\">\r\n"
              "<meta name=\"description\" content=\"D\">\r\n"
              "<base href=\"http://b.fr/\">\r\n"
              "<link rev=\"made\" href=\"mailto:a@b.fr\">\r\n"
              "<title>T</title>\r\n"
              "</head>\r\n"
              "</html>");
    // No body: the caret stays on the text it was before ("\r\n</html>" moved down).
    EXPECT_EQ(applyEdits("<html>\r\n</html>", r.edits).mid(r.caret), "\r\n</html>");
}

TEST(RewriteProperties, HeadValuesReplacedInPlaceOrEmptied) {
    const QString page = QStringLiteral(
        "<head><link rev=\"made\" href=\"mailto:old@x.fr\"><base href=\"http://old/\">"
        "<meta name=\"Description\" content=\"old\"><meta name=\"keywords\" content=\"old\"></head><body>");
    // Each value is replaced inside its own tag, and the tag's own spelling, such as
    // "Description", is kept. An emptied base address leaves href="" rather than dropping the tag.
    // startsWith is used because the bare body tag also receives colours.
    PageProperties p = readPageProperties(page).properties;
    p.email = "new@x.fr";
    p.baseAddress.clear();
    p.description = "neuf";
    p.keywords = "k1,k2";
    const QString out = rewrite(page, p);
    EXPECT_TRUE(out.startsWith(
        "<head><link rev=\"made\" href=\"mailto:new@x.fr\"><base href=\"\">"
        "<meta name=\"Description\" content=\"neuf\"><meta name=\"keywords\" content=\"k1,k2\">"
        "</head><body"))
        << out.toStdString();
}

TEST(RewriteProperties, RefreshDelayAndAddressReplaced) {
    const QString page =
        QStringLiteral("<head>\r\n<meta http-equiv=\"Refresh\" content=\"5;url=suite.htm\">\r\n</head>");
    PageProperties p = readPageProperties(page).properties;
    p.redirectionDelay = 10;
    p.redirectionAddress = "fin.htm";
    // The delay and the address are replaced separately, and the page's own "url=" spelling is
    // kept.
    EXPECT_EQ(rewrite(page, p),
              "<head>\r\n<meta http-equiv=\"Refresh\" content=\"10;url=fin.htm\">\r\n</head>");
    // The tick box takes no part: an address typed is written, an emptied one is emptied.
    p.redirection = false;
    p.redirectionAddress.clear();
    EXPECT_EQ(rewrite(page, p), "<head>\r\n<meta http-equiv=\"Refresh\" content=\"10;url=\">\r\n</head>");
}

TEST(RewriteProperties, RefreshWithoutDelaySeparatorLeavesThePageWhole) {
    // The next ";" belongs to an entity further down: nothing between must be replaced.
    const QString page = QStringLiteral(
        "<head><meta http-equiv=\"Refresh\" content=\"5\"></head><body><p>&eacute;t&eacute;</p>");
    // With no ';' in content the delay reads as 0. Even after changing it to 7, the rewrite leaves
    // the meta tag and the entities after it untouched.
    PageProperties p = readPageProperties(page).properties;
    EXPECT_EQ(p.redirectionDelay, 0);
    p.redirectionDelay = 7;
    const QString out = rewrite(page, p);
    EXPECT_TRUE(out.contains("content=\"5\"></head>"));
    EXPECT_TRUE(out.endsWith("<p>&eacute;t&eacute;</p>"));
}

TEST(RewriteProperties, BackgroundPictureAndFixedBackground) {
    const QString bare = QStringLiteral(
        "<body text=\"#000000\" link=\"#0000FF\" vlink=\"#800080\" alink=\"#FF0000\" "
        "bgcolor=\"#FFFFFF\">\r\n<td background=\"cell.gif\">");
    PageProperties p = readPageProperties(bare).properties;
    p.backgroundPicture = "fond.gif";
    p.fixedBackground = true;
    const QString added = rewrite(bare, p);
    // A new picture puts bgproperties=fixed and background right after "<body", ahead of the
    // attributes already there. The td's background further down is left alone.
    EXPECT_TRUE(added.startsWith("<body bgproperties=fixed background=\"fond.gif\" text="))
        << added.toStdString();
    EXPECT_TRUE(added.endsWith("<td background=\"cell.gif\">"));

    // Reading the rewritten page gives the picture and the fixed flag back, which shows the
    // insertion is readable.
    PageProperties q = readPageProperties(added).properties;
    EXPECT_EQ(q.backgroundPicture, "fond.gif");
    EXPECT_TRUE(q.fixedBackground);
    q.backgroundPicture.clear();
    q.fixedBackground = false;
    // Clearing the picture and the fixed flag removes bgproperties=fixed but leaves background=""
    // in place, as an emptied head value does.
    EXPECT_EQ(rewrite(added, q), QString(bare).replace("<body ", "<body background=\"\" "));
}

TEST(RewriteProperties, CaretEndsAfterTheBodyTag) {
    // With a body tag present, the returned caret lands just after the rewritten tag's ">",
    // whatever length the added colours gave it.
    const PageRewrite r = rewritePageProperties(kPlainPage, readPageProperties(kPlainPage).properties, 0);
    const QString out = applyEdits(kPlainPage, r.edits);
    EXPECT_EQ(out.mid(r.caret), "\r\n<p>Bonjour</p>\r\n</body>\r\n</html>\r\n");
}

TEST(RewriteProperties, LineBreakOfTheEditor) {
    PageProperties p;
    p.email = "a@b.fr";
    // The default break is CR LF, even in a page that uses LF alone. Passing "\n" as the fourth
    // argument makes the inserted line end with LF instead.
    EXPECT_EQ(rewrite("<head>\n</head>", p), "<head>\r\n<link rev=\"made\" href=\"mailto:a@b.fr\">\n</head>");
    EXPECT_EQ(applyEdits("<head>\n</head>", rewritePageProperties("<head>\n</head>", p, 0, "\n").edits),
              "<head>\n<link rev=\"made\" href=\"mailto:a@b.fr\">\n</head>");
}

// ---- links

TEST(LinkMarkup, PrefixesSwapWhateverTheirCase) {
    struct Case {
        const char* link;
        const char* prefix;
        const char* expected;
    };
    const Case cases[] = {
        {"HTTP://serveur/a", "ftp://", "ftp://serveur/a"},
        {"ftp://serveur/a", "mailto:", "mailto:serveur/a"},
        {"Mailto:moi@x.fr", "news:", "news:moi@x.fr"},
        {"News:groupe", "file://", "file://groupe"},
        {"FILE://c/a.htm", "http://", "http://c/a.htm"},
        {"page.htm", "http://", "http://page.htm"},
        {"", "mailto:", "mailto:"},
        {"https://x", "http://", "http://https://x"},  // not one of the known prefixes
    };
    for (const Case& c : cases)
        EXPECT_EQ(withLinkPrefix(c.link, c.prefix), QString::fromLatin1(c.expected))
            << c.link << " " << c.prefix;
}

TEST(LinkMarkup, Fragments) {
    EXPECT_EQ(externalLinkOpening("page2.htm", targetAttribute("_blank")),
              "<a href=\"page2.htm\" target=\"_blank\">");
    // An empty target gives no target attribute at all, while an empty address still writes
    // href="". An internal link puts '#' before the anchor name.
    EXPECT_EQ(externalLinkOpening("", targetAttribute("")), "<a href=\"\">");
    EXPECT_EQ(internalLinkOpening("haut"), "<a href=\"#haut\">");
    EXPECT_EQ(anchorOpeningLine("haut"), "<a name=\"haut\">");
    EXPECT_EQ(kLinkClosing, "</a>");
}
