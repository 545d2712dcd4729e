// The frames wizard's markup: the frameset of the three-frame layout for every slider position
// that leaves frames, the frame lines with their margins and scrolling, and where a page's body
// and head end lie.
#include <gtest/gtest.h>

#include "wizards/framesmarkup.h"

using namespace wizards;

namespace {

// Every non-empty frameset ends with an empty noframes block and the closing tag, with no CRLF
// after it.
const QString kTail = "\r\n<noframes>\r\n</noframes>\r\n</frameset>";
// Line of a frame not yet set: default name cadreN, empty src, and an unquoted scrolling value.
const QString kF1 = "  <frame name=\"cadre1\" src=\"\" scrolling=auto>";
const QString kF2 = "  <frame name=\"cadre2\" src=\"\" scrolling=auto>";
const QString kF3 = "  <frame name=\"cadre3\" src=\"\" scrolling=auto>";

// Only the slider positions are set; the three frames keep their defaults.
FrameLayout layout(int top, int left) {
    FrameLayout l;
    l.topHeight = top;
    l.leftWidth = left;
    return l;
}

}  // namespace

TEST(Frameset, LayoutsBySliderPosition) {
    struct Row {
        const char* name;
        int top, left;
        QString markup;
    };
    // The rows imply a truncated share of 360 for the top and of 480 for the left: 100 gives 27%
    // and 20%, and 359 gives 99%, not 100%. A frame at zero or under one percent drops out, as
    // with left 479 (right frame) or 4 (left frame). When fewer than two frames remain, the markup
    // is empty.
    const std::vector<Row> rows = {
        {"start layout", 100, 100,
         "\r\n<frameset rows=\"27%,*\">\r\n" + kF1 + "\r\n  <frameset cols=\"20%,*\">\r\n  " + kF2 + "\r\n  " + kF3 +
             "\r\n  </frameset>" + kTail},
        {"horizontal slider at 0", 100, 0, "\r\n<frameset rows=\"27%,*\">\r\n" + kF1 + "\r\n" + kF3 + kTail},
        {"vertical slider at 0", 0, 100, "\r\n<frameset cols=\"20%,*\">\r\n" + kF2 + "\r\n" + kF3 + kTail},
        {"horizontal slider at the end", 100, 480, "\r\n<frameset rows=\"27%,*\">\r\n" + kF1 + "\r\n" + kF2 + kTail},
        {"right frame under one percent", 100, 479,
         "\r\n<frameset rows=\"27%,*\">\r\n" + kF1 + "\r\n" + kF2 + kTail},
        {"vertical slider at the end", 360, 100, QString()},
        {"top frame alone", 359, 100,
         "\r\n<frameset rows=\"99%,*\">\r\n" + kF1 + "\r\n  <frameset cols=\"20%,*\">\r\n  " + kF2 + "\r\n  " + kF3 +
             "\r\n  </frameset>" + kTail},
        {"no top, left at 0", 0, 0, QString()},
        {"no top, left at the end", 0, 480, QString()},
        {"no top, right frame under one percent", 0, 479, QString()},
        {"no top, left frame under one percent", 0, 4, QString()},
    };
    // The row name is streamed into the failure message, so a failing row can be told apart from
    // the others.
    for (const Row& row : rows) EXPECT_EQ(framesetMarkup(layout(row.top, row.left)), row.markup) << row.name;
}

TEST(Frameset, FrameLinesAndCaptions) {
    // The caption of a frame that is not set is only its name.
    FrameSettings frame = startingFrames()[1];
    EXPECT_EQ(frameCaption(frame), "cadre2");
    EXPECT_EQ(frameLine(frame), kF2);

    // Once set is true, the caption lists name, page and scrolling separated by "/ ", and the line
    // uses the typed values.
    frame.set = true;
    frame.name = "menu";
    frame.page = "pages/menu d'été.htm";
    frame.scrolling = Scrolling::No;
    EXPECT_EQ(frameCaption(frame), "Nom : menu/ Page HTML : pages/menu d'été.htm/ Défilement : Non");
    // Margins 16 and 10 are the defaults: no attribute.
    EXPECT_EQ(frameLine(frame), "  <frame name=\"menu\" src=\"pages/menu d'été.htm\" scrolling=no>");
    // Margins of 0 differ from the defaults, so both attributes appear, placed before scrolling.
    frame.marginHeight = 0;
    frame.marginWidth = 0;
    frame.scrolling = Scrolling::Yes;
    EXPECT_EQ(frameLine(frame),
              "  <frame name=\"menu\" src=\"pages/menu d'été.htm\" marginheight=\"0\" marginwidth=\"0\" scrolling=yes>");
    frame.scrolling = Scrolling::Auto;
    EXPECT_EQ(frameCaption(frame), "Nom : menu/ Page HTML : pages/menu d'été.htm/ Défilement : Automatique");
    // A quote typed into a field stays inside the value.
    frame.name = "a\"b";
    EXPECT_TRUE(frameLine(frame).startsWith("  <frame name=\"a&quot;b\""));
}

// With all frames set, frame 0 comes before the nested cols frameset, and frames 1 and 2 sit
// inside it in that order.
TEST(Frameset, SetFramesInTheirPlaces) {
    FrameLayout l = layout(100, 100);
    for (int i = 0; i < 3; ++i) {
        l.frames[size_t(i)].set = true;
        l.frames[size_t(i)].name = QString("f%1").arg(i);
        l.frames[size_t(i)].page = QString("p%1.htm").arg(i);
    }
    const QString markup = framesetMarkup(l);
    EXPECT_LT(markup.indexOf("name=\"f0\" src=\"p0.htm\""), markup.indexOf("cols="));
    EXPECT_LT(markup.indexOf("cols="), markup.indexOf("name=\"f1\" src=\"p1.htm\""));
    EXPECT_LT(markup.indexOf("name=\"f1\""), markup.indexOf("name=\"f2\" src=\"p2.htm\""));
}

// The span runs from "<BODY" to the end of "</Body >", which shows that tags are matched without
// regard to case and allow a space before '>'. afterHeadEnd returns the index just past "</HEAD>",
// or -1 when there is none.
TEST(PageParts, BodyAndHeadEnd) {
    const QString page = "<html><HEAD><title>t</title></HEAD>\r\n<BODY bgcolor=\"#FFFFFF\">\r\n<p>x</p>\r\n</Body >\r\n</html>";
    const std::optional<BodySpan> body = findBody(page);
    ASSERT_TRUE(body);
    EXPECT_EQ(page.mid(body->start, body->end - body->start),
              "<BODY bgcolor=\"#FFFFFF\">\r\n<p>x</p>\r\n</Body >");
    EXPECT_EQ(page.left(afterHeadEnd(page)), "<html><HEAD><title>t</title></HEAD>");

    EXPECT_FALSE(findBody("<p>pas de corps</p>"));
    EXPECT_FALSE(findBody("</body><body>"));  // closing tag first: no body to move
    EXPECT_EQ(afterHeadEnd("<body></body>"), -1);
}
