// The image wizard's element and size text, and the fit-picture rule its preview (and the file
// browser's) places pictures by.
#include <gtest/gtest.h>

#include "wizards/fitpicture.h"
#include "wizards/imagemarkup.h"

using namespace wizards;

namespace {

// Fills every optional setting so a test only has to vary the alignment. The size is 120 by 60,
// the horizontal margin 5, the vertical margin 1 and the border 0. The strings expected from it
// show which of these appear and where.
ImageValues logo(ImageAlignment alignment) {
    ImageValues v;
    v.source = "../img/logo.gif";
    v.description = "Logo";
    v.border = 0;
    v.alignment = alignment;
    v.horizontalMargin = 5;
    v.verticalMargin = 1;
    v.sizeGiven = true;
    v.width = 120;
    v.height = 60;
    return v;
}

// The rule as the preview has always stated it, step by step, to hold the library's against.
QRect fitByTheSteps(int w, int h, int W, int H, bool centre) {
    // This is the reference placing. A picture strictly smaller than the box on both sides is
    // returned unscaled and centred, even when centre is false. If it touches or passes the box on
    // either side, it is scaled: the longer side (height when h >= w) takes the box's size and the
    // other side follows by integer division.
    if (w < W && h < H)
        return {(W - w) / 2, (H - h) / 2, w, h};
    int width, height;
    if (h >= w) {
        height = H;
        // The product is formed in 64 bits so that large sides times the box size cannot overflow
        // int before the division.
        width = int(qint64(w) * H / h);
        // The other side may still be too big. Each pass shrinks it by one pixel and recomputes
        // the long side from it, keeping the ratio. Example: 300x400 in 100x400 starts at width
        // 300, ends at width 100 and height 400*100/300 = 133.
        while (width > W) {
            --width;
            height = int(qint64(h) * width / w);
        }
    } else {
        width = W;
        height = int(qint64(h) * W / w);
        while (height > H) {
            --height;
            width = int(qint64(w) * height / h);
        }
    }
    // Offsets stay 0 unless centring was asked and that side is short of the box. In the 300x400
    // example, top = (400 - 133) / 2 = 133.
    int left = 0, top = 0;
    if (centre && width < W)
        left = (W - width) / 2;
    if (centre && height < H)
        top = (H - height) / 2;
    return {left, top, width, height};
}

}  // namespace

// Default values yield a bare element with only src. Middle is written as a center wrapper rather
// than an align attribute. With sizeGiven false, width and height are left out even though they
// still hold 120 and 60.
TEST(ImageElement, Examples) {
    ImageValues typed;
    typed.source = "images/logo.gif";
    EXPECT_EQ(imageElement(typed), "<img src=\"images/logo.gif\">");
    EXPECT_EQ(imageElement(logo(ImageAlignment::Right)),
              "<img width=\"120\" height=\"60\" align=\"right\" hspace=5 alt=\"Logo\" src=\"../img/logo.gif\" "
              "border=\"0\">");
    EXPECT_EQ(imageElement(logo(ImageAlignment::Middle)),
              "<center><img width=\"120\" height=\"60\" hspace=5 alt=\"Logo\" src=\"../img/logo.gif\" "
              "border=\"0\"></center>");
    ImageValues unticked = logo(ImageAlignment::None);
    unticked.sizeGiven = false;
    EXPECT_EQ(imageElement(unticked), "<img hspace=5 alt=\"Logo\" src=\"../img/logo.gif\" border=\"0\">");
}

// Each row changes one field of values that hold only src="a.gif". The expected text pins the
// attribute order: vspace before hspace, both before alt, alt before src, and border after src. In
// the description, double quotes become &quot; while <, > and & are written as typed. A very large
// width is written unchanged.
TEST(ImageElement, EachSettingInItsPlace) {
    struct Row {
        const char* name;
        std::function<void(ImageValues&)> set;
        QString element;
    };
    const std::vector<Row> rows = {
        {"top", [](ImageValues& v) { v.alignment = ImageAlignment::Top; }, "<img align=\"top\" src=\"a.gif\">"},
        {"bottom", [](ImageValues& v) { v.alignment = ImageAlignment::Bottom; },
         "<img align=\"bottom\" src=\"a.gif\">"},
        {"left", [](ImageValues& v) { v.alignment = ImageAlignment::Left; }, "<img align=\"left\" src=\"a.gif\">"},
        {"vertical margin", [](ImageValues& v) { v.verticalMargin = 12; }, "<img vspace=12 src=\"a.gif\">"},
        {"both margins", [](ImageValues& v) { v.verticalMargin = 3, v.horizontalMargin = 4; },
         "<img vspace=3 hspace=4 src=\"a.gif\">"},
        {"border 10", [](ImageValues& v) { v.border = 10; }, "<img src=\"a.gif\" border=\"10\">"},
        {"quote in description", [](ImageValues& v) { v.description = "Un \"beau\" <logo> & co"; },
         "<img alt=\"Un &quot;beau&quot; <logo> & co\" src=\"a.gif\">"},
        {"empty path", [](ImageValues& v) { v.source.clear(); }, "<img src=\"\">"},
        {"spaces and accents", [](ImageValues& v) { v.source = "Images/Été 2024/Plage.JPG"; },
         "<img src=\"Images/Été 2024/Plage.JPG\">"},
        {"huge size", [](ImageValues& v) { v.sizeGiven = true, v.width = 999999, v.height = 1; },
         "<img width=\"999999\" height=\"1\" src=\"a.gif\">"},
    };
    for (const Row& row : rows) {
        ImageValues values;
        values.source = "a.gif";
        row.set(values);
        // The row's name is streamed into the failure message so a failing row can be told apart
        // from the others.
        EXPECT_EQ(imageElement(values), row.element) << row.name;
    }
}

// The count is the byte total divided by 1024, rounded down: 1023 gives 0 and 2047 gives 1.
// 5*1024^3 bytes gives 5242880, a value passed as a 64-bit long long.
TEST(ImageElement, SizeText) {
    EXPECT_EQ(pictureSizeText(2047), "Taille : 1 Ko");
    EXPECT_EQ(pictureSizeText(0), "Taille : 0 Ko");
    EXPECT_EQ(pictureSizeText(1023), "Taille : 0 Ko");
    EXPECT_EQ(pictureSizeText(1024), "Taille : 1 Ko");
    EXPECT_EQ(pictureSizeText(5LL * 1024 * 1024 * 1024), "Taille : 5242880 Ko");
}

// Traces: tall 100x200 in 150x100 gets height 100 and width 100*100/200 = 50, then left (150-50)/2
// = 50 when centred. Wide 400x100 in 200x200 gets width 200 and height 100*200/400 = 50, then top
// 75.
TEST(FitPicture, Examples) {
    // Smaller both ways: unscaled and centred, with or without centring asked.
    EXPECT_EQ(fitPicture({40, 20}, {100, 80}, false), QRect(30, 30, 40, 20));
    // Tall: the height fills the box.
    EXPECT_EQ(fitPicture({100, 200}, {150, 100}, true), QRect(50, 0, 50, 100));
    // Without centring the same scaled picture sits at the top left corner.
    EXPECT_EQ(fitPicture({100, 200}, {150, 100}, false), QRect(0, 0, 50, 100));
    // Wide: the width fills the box.
    EXPECT_EQ(fitPicture({400, 100}, {200, 200}, true), QRect(0, 75, 200, 50));
    // Tall but the box is narrower still: the width takes the box's width.
    EXPECT_EQ(fitPicture({300, 400}, {100, 400}, true), QRect(0, 133, 100, 133));
    // As large as the box on one side only is not "smaller": it is scaled (here to itself).
    EXPECT_EQ(fitPicture({100, 50}, {100, 80}, true), QRect(0, 15, 100, 50));
    // A zero side in the picture or in the box gives an empty rectangle. The sweep below starts
    // its sides at 1, so these two lines are the only zero cases.
    EXPECT_TRUE(fitPicture({0, 10}, {100, 100}, true).isEmpty());
    EXPECT_TRUE(fitPicture({10, 10}, {0, 100}, true).isEmpty());
    // A picture tens of thousands of pixels across does not overflow.
    EXPECT_EQ(fitPicture({60000, 40000}, {300, 200}, true), QRect(0, 0, 300, 200));
}

// The sweep compares the library with fitByTheSteps in 2250 cases: 15 sides squared, times 5
// boxes, times 2 centring flags. Sides such as 99/100/101 and 159/160/161 straddle the box sides.
// The 1x1 and 300x7 boxes force long shrinking loops.
TEST(FitPicture, AgreesWithTheStepsEverywhere) {
    const int sides[] = {1, 2, 3, 7, 50, 99, 100, 101, 159, 160, 161, 240, 333, 1000, 4097};
    const QSize boxes[] = {{160, 120}, {100, 100}, {120, 160}, {1, 1}, {300, 7}};
    for (const QSize box : boxes)
        for (int w : sides)
            for (int h : sides)
                for (bool centre : {false, true})
                    EXPECT_EQ(fitPicture({w, h}, box, centre),
                              fitByTheSteps(w, h, box.width(), box.height(), centre))
                        << w << "x" << h << " in " << box.width() << "x" << box.height() << " centre " << centre;
}
