// The file browser's rules as values: fitting a picture into the preview box, the information
// line, the type filter's masks, the markup of a file dragged onto the page and the double-click.
#include <gtest/gtest.h>

#include "filebrowser/browserrules.h"

using namespace filebrowser;

namespace {

struct FitCase {
    const char* name;
    QSize natural;
    QSize box;
    bool centre;
    QRect expected;
};

// Lets gtest print the case's name in failure messages and test listings instead of dumping the
// struct's bytes.
void PrintTo(const FitCase& c, std::ostream* os) {
    *os << c.name;
}

// Each FitCase row becomes one test instance. The expected rectangle is (left, top, width, height)
// inside a box whose corner is at 0,0.
class FitPicture : public testing::TestWithParam<FitCase> {};

// Centring splits the spare room and truncates. For the 50×40 picture: left (194 − 50) ÷ 2 = 72
// and top (102 − 40) ÷ 2 = 31. The same rectangle comes back with centre false, so a picture
// smaller than the box is centred either way.
TEST_P(FitPicture, PlacesThePictureInTheBox) {
    const FitCase& c = GetParam();
    // Tall case: the height fills 102, the width is trunc(300 × 102 ÷ 600) = 51, and the left is
    // trunc((194 − 51) ÷ 2) = 71. Huge case: the width first gives trunc(40000 × 194 ÷ 60000) =
    // 129 high, which is more than 102, so the height ends at 102 with width 153 and left 20.
    EXPECT_EQ(fitPicture(c.natural, c.box, c.centre), c.expected);
}

// The name generator turns each case's name into the test's name, so the names must be unique and
// use only letters, digits and underscores. In the 200×150 case, width first gives 145 high, which
// is too high; the result ends at 136 × 102 (102 × 200 ÷ 150) and left (194 − 136) ÷ 2 = 29. The
// 5000×1 line truncates to 0 high and sits at top 51. An empty picture or an empty box gives an
// empty rectangle.
INSTANTIATE_TEST_SUITE_P(
    Cases, FitPicture,
    testing::Values(
        // 194 wide, trunc(1000 × 194 ÷ 2000) = 97 high, centred vertically: top trunc(5 ÷ 2).
        FitCase{"wide_picture_of_the_preview_box", {2000, 1000}, {194, 102}, true, {0, 2, 194, 97}},
        FitCase{"small_picture_natural_size_centred", {50, 40}, {194, 102}, true, {72, 31, 50, 40}},
        FitCase{"small_picture_centred_even_without_centring", {50, 40}, {194, 102}, false, {72, 31, 50, 40}},
        // Tall: the height fills the box, the width follows.
        FitCase{"tall_picture", {300, 600}, {194, 102}, true, {71, 0, 51, 102}},
        // Square in a wide box: h ≥ w, so height first.
        FitCase{"square_picture", {500, 500}, {194, 102}, true, {46, 0, 102, 102}},
        // Wider than the box's shape, the height is reduced pixel by pixel until it fits.
        FitCase{"wide_but_too_high_after_width", {200, 150}, {194, 102}, true, {29, 0, 136, 102}},
        FitCase{"exactly_the_box", {194, 102}, {194, 102}, true, {0, 0, 194, 102}},
        FitCase{"one_side_reaching_the_box", {194, 50}, {194, 102}, true, {0, 26, 194, 50}},
        FitCase{"not_centred_stays_at_the_corner", {2000, 1000}, {194, 102}, false, {0, 0, 194, 97}},
        FitCase{"one_pixel_line", {5000, 1}, {194, 102}, true, {0, 51, 194, 0}},
        FitCase{"empty_picture", {0, 0}, {194, 102}, true, {}},
        FitCase{"empty_box", {100, 100}, {0, 0}, true, {}},
        FitCase{"huge_picture", {60000, 40000}, {194, 102}, true, {20, 0, 153, 102}}),
    [](const testing::TestParamInfo<FitCase>& info) { return std::string(info.param.name); });

TEST(InformationLine, SizeAndKilobytesInTheLocaleForm) {
    EXPECT_EQ(pictureInformation({2000, 1000}, 1536, QLocale(QLocale::French)),
              QStringLiteral("2000*1000 pixels (1,50 Ko)"));
    EXPECT_EQ(pictureInformation({50, 40}, 100, QLocale::c()), QStringLiteral("50*40 pixels (0.10 Ko)"));
    // Fixed notation: no thousands separator.
    EXPECT_EQ(pictureInformation({1, 1}, 2048000, QLocale(QLocale::French)),
              QStringLiteral("1*1 pixels (2000,00 Ko)"));
}

// Only entries 0, 2, 3 and 5 are checked. The first entry's mask also covers pictures and
// stylesheets, not only pages, and the label of the images entry repeats its patterns.
TEST(TypeFilter, EntriesAndTheirMasks) {
    const auto& filters = typeFilters();
    ASSERT_EQ(filters.size(), 6u);
    EXPECT_EQ(filters[0].label, QStringLiteral("Fichiers Web"));
    EXPECT_EQ(nameFiltersOf(filters[0].mask),
              QStringList({"*.htm", "*.html", "*.xhtml", "*.jpg", "*.jpeg", "*.gif", "*.png", "*.css"}));
    EXPECT_EQ(filters[2].label, QStringLiteral("Images (*.jpg; *.jpeg; *.gif; *.png)"));
    EXPECT_EQ(nameFiltersOf(filters[3].mask), QStringList({"*.css"}));
    EXPECT_EQ(filters[5].label, QStringLiteral("Tous les fichiers (*.*)"));
    // Every file, names without a dot too.
    EXPECT_EQ(nameFiltersOf(filters[5].mask), QStringList({"*"}));
}

// One pageDropFor call. The extension is given as text, and the picture size is left empty where
// it is unknown. The expected kind says where the markup goes. `close` is the closing markup,
// which is set only in the Wrap cases.
struct DropCase {
    const char* name;
    const char* extension;
    QSize size;
    PageDrop::Kind kind;
    QString text;
    QString close;
};

void PrintTo(const DropCase& c, std::ostream* os) {
    *os << c.name;
}

class PageDropMarkup : public testing::TestWithParam<DropCase> {};

// The same link, which ends in .gif, is used in every case, so only the extension argument picks
// the markup. Even the CSS and HTM rows get this gif link, which shows that the link's own suffix
// is not consulted.
TEST_P(PageDropMarkup, ByTheExtension) {
    const DropCase& c = GetParam();
    const PageDrop drop = pageDropFor(QString::fromLatin1(c.extension), QStringLiteral("../images/Logo.gif"), c.size);
    EXPECT_EQ(drop.kind, c.kind);
    EXPECT_EQ(drop.text, c.text);
    EXPECT_EQ(drop.close, c.close);
}

using K = PageDrop::Kind;
// The width and height attributes come from the 120×60 size given to the picture rows.
const QString kImg = QStringLiteral("<img alt=\"\" src=\"../images/Logo.gif\" width=\"120\" height=\"60\" border=\"0\">");
// Height comes before width here, and the width is 150 with a height of 60 even though these rows
// pass an empty size.
const QString kEmbed = QStringLiteral(
    "<embed src=\"../images/Logo.gif\" height=\"60\" width=\"150\" border=\"0\" autostart=\"false\">");

// Every extension here is upper case. A picture without a size loses its width and height
// attributes, and a stylesheet's link goes into the head ending in "\r\n". BMP becomes a link even
// with a size, and an empty extension also falls back to a link.
INSTANTIATE_TEST_SUITE_P(
    Cases, PageDropMarkup,
    testing::Values(
        DropCase{"gif", "GIF", {120, 60}, K::AfterSelection, kImg, {}},
        DropCase{"jpg", "JPG", {120, 60}, K::AfterSelection, kImg, {}},
        DropCase{"jpeg", "JPEG", {120, 60}, K::AfterSelection, kImg, {}},
        DropCase{"png", "PNG", {120, 60}, K::AfterSelection, kImg, {}},
        DropCase{"picture_of_unknown_size",
                 "PNG",
                 {},
                 K::AfterSelection,
                 "<img alt=\"\" src=\"../images/Logo.gif\" border=\"0\">",
                 {}},
        DropCase{"css",
                 "CSS",
                 {},
                 K::InHead,
                 "<link rel=\"StyleSheet\" type=\"text/css\" href=\"../images/Logo.gif\">\r\n",
                 {}},
        DropCase{"avi",
                 "AVI",
                 {},
                 K::ReplaceSelection,
                 "<img border=\"0\" alt=\"\" dynsrc=\"../images/Logo.gif\" loop=\"infinite\" start=\"fileopen\">",
                 {}},
        DropCase{"mov",
                 "MOV",
                 {},
                 K::ReplaceSelection,
                 "<img border=\"0\" alt=\"\" dynsrc=\"../images/Logo.gif\" loop=\"infinite\" start=\"fileopen\">",
                 {}},
        DropCase{"wav", "WAV", {}, K::ReplaceSelection, kEmbed, {}},
        DropCase{"mid", "MID", {}, K::ReplaceSelection, kEmbed, {}},
        DropCase{"wrl", "WRL", {}, K::ReplaceSelection, kEmbed, {}},
        DropCase{"au", "AU", {}, K::ReplaceSelection, kEmbed, {}},
        DropCase{"aiff", "AIFF", {}, K::ReplaceSelection, kEmbed, {}},
        DropCase{"mp3", "MP3", {}, K::ReplaceSelection, kEmbed, {}},
        DropCase{"page", "HTM", {}, K::Wrap, "<a href=\"../images/Logo.gif\">", "</a>"},
        DropCase{"bmp_is_a_link", "BMP", {10, 10}, K::Wrap, "<a href=\"../images/Logo.gif\">", "</a>"},
        DropCase{"no_extension", "", {}, K::Wrap, "<a href=\"../images/Logo.gif\">", "</a>"}),
    [](const testing::TestParamInfo<DropCase>& info) { return std::string(info.param.name); });

// A double quote in a file's name would end the attribute: it is written as an address writes it.
TEST(PageDropRule, AQuoteInTheLinkStaysInsideTheAttribute) {
    // The quotes are written as %22 in every kind of markup, while the space in the name is left
    // as it is.
    const QString link = QStringLiteral("../a \"b\".css");
    EXPECT_EQ(pageDropFor("CSS", link, {}).text,
              "<link rel=\"StyleSheet\" type=\"text/css\" href=\"../a %22b%22.css\">\r\n");
    EXPECT_EQ(pageDropFor("GIF", link, {}).text, "<img alt=\"\" src=\"../a %22b%22.css\" border=\"0\">");
    EXPECT_EQ(pageDropFor("HTM", link, {}).text, "<a href=\"../a %22b%22.css\">");
}

// The extension is matched without regard to case ("htm", "HTML", "JPEG"). PNG and XHTML get
// Nothing, even though the web-files filter lists them and the preview shows PNG as a picture.
TEST(DoubleClickRule, PagesOpenPicturesGoToTheWizardOthersNothing) {
    EXPECT_EQ(doubleClickOn("htm"), DoubleClick::OpenPage);
    EXPECT_EQ(doubleClickOn("HTML"), DoubleClick::OpenPage);
    for (const char* picture : {"jpg", "JPEG", "gif", "bmp"})
        EXPECT_EQ(doubleClickOn(picture), DoubleClick::InsertPicture) << picture;
    for (const char* other : {"png", "css", "xhtml", "txt", ""})
        EXPECT_EQ(doubleClickOn(other), DoubleClick::Nothing) << other;
}

// GIF has its own preview kind, apart from the other pictures, and a page gets no preview.
TEST(PreviewRule, ByTheExtension) {
    EXPECT_EQ(previewKindOf("JPG"), PreviewKind::Picture);
    EXPECT_EQ(previewKindOf("BMP"), PreviewKind::Picture);
    EXPECT_EQ(previewKindOf("PNG"), PreviewKind::Picture);
    EXPECT_EQ(previewKindOf("GIF"), PreviewKind::Gif);
    EXPECT_EQ(previewKindOf("AVI"), PreviewKind::Video);
    EXPECT_EQ(previewKindOf("WAV"), PreviewKind::Sound);
    EXPECT_EQ(previewKindOf("MID"), PreviewKind::Sound);
    EXPECT_EQ(previewKindOf("HTM"), PreviewKind::None);
}

}  // namespace
