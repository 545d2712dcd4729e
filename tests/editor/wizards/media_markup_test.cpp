// The markup of the media wizards, of gradient text and the special characters' entities.
#include <gtest/gtest.h>

#include <QSet>

#include "wizards/gradientmarkup.h"
#include "wizards/mediamarkup.h"

using namespace wizards;

namespace {

// gtest names each instantiated case from the string returned here, so every row's name must be
// unique and made only of letters, digits and underscores.
template <typename Case>
std::string rowName(const testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

}  // namespace

// ---- media

struct MediaCase {
    const char* name;
    QString markup;
    QString expected;
};

class MediaMarkupTest : public testing::TestWithParam<MediaCase> {};

// The markup is built when the row list is made at instantiation, so the test body only compares
// two finished strings.
TEST_P(MediaMarkupTest, Markup) {
    EXPECT_EQ(GetParam().markup, GetParam().expected);
}

// In the odd-path row the quote and the ampersand in the source become entities while "%2" stays
// as typed, the second and third numbers come out as width 9999 and height 1, border 3 is written
// and autostart is left out. A sound's loop count is written bare, 0 included, and only the
// endless default gets the quoted "infinite". An animation with no loop delay keeps that empty
// slot, hence the two spaces before start.
INSTANTIATE_TEST_SUITE_P(
    Cases, MediaMarkupTest,
    testing::Values(
        MediaCase{"EmbedDefaults", embedMarkup(EmbedValues{"son/theme.mid"}),
                  "<embed src=\"son/theme.mid\" height=60 width=150 border=0 autostart=\"true\">"},
        MediaCase{"EmbedNotStartedWithOddPath",
                  embedMarkup(EmbedValues{"a \"%2\" & b.wrl", 9999, 1, 3, false}),
                  "<embed src=\"a &quot;%2&quot; &amp; b.wrl\" height=1 width=9999 border=3>"},
        MediaCase{"SoundThreeTimes", backgroundSoundMarkup(SoundValues{"fond.wav", false, 3}),
                  "<bgsound src=\"fond.wav\" loop=3>"},
        MediaCase{"SoundZeroTimes", backgroundSoundMarkup(SoundValues{"fond.wav", false, 0}),
                  "<bgsound src=\"fond.wav\" loop=0>"},
        MediaCase{"SoundEndless", backgroundSoundMarkup(SoundValues{"son/fond.mid"}),
                  "<bgsound src=\"son/fond.mid\" loop=\"infinite\">"},
        MediaCase{"AnimationDefaults", animationMarkup(AnimationValues{"video.avi"}),
                  "<img border=\"0\" alt=\"\" dynsrc=\"video.avi\" loop=infinite  start=fileopen>"},
        MediaCase{"AnimationTwiceWithDelayBothStartsAndControls",
                  animationMarkup(AnimationValues{"video.avi", true, VideoStart::Both, false, 2, 5}),
                  "<img border=\"0\" alt=\"\" dynsrc=\"video.avi\" loop=2 loopdelay=\"5\" "
                  "start=\"fileopen, mouseover\" controls>"},
        MediaCase{"AnimationOnMouseOver",
                  animationMarkup(AnimationValues{"v.mov", false, VideoStart::MouseOver}),
                  "<img border=\"0\" alt=\"\" dynsrc=\"v.mov\" loop=infinite  start=mouseover>"}),
    rowName<MediaCase>);

TEST(VideoSize, WholeKilobytes) {
    EXPECT_EQ(videoSizeLabel(0), "Taille : 0 Ko");
    EXPECT_EQ(videoSizeLabel(1023), "Taille : 0 Ko");
    EXPECT_EQ(videoSizeLabel(1024), "Taille : 1 Ko");
    EXPECT_EQ(videoSizeLabel(5'000'000'000LL), "Taille : 4882812 Ko");
}

// ---- gradient text

struct GradientCase {
    const char* name;
    QString text;
    QColor start;
    QColor end;
    QString expected;
};

class GradientTest : public testing::TestWithParam<GradientCase> {};

TEST_P(GradientTest, Markup) {
    EXPECT_EQ(gradientMarkup(GetParam().text, GetParam().start, GetParam().end), GetParam().expected);
}

// From pure red to pure blue each step shows plainly, red falling and blue rising by the same
// amount.
const QColor kRed(0xFF, 0, 0), kBlue(0, 0, 0xFF);

// Each channel's step is its difference divided by the number of letters, with the fraction
// dropped, so the last letter stops short of the end colour. For "ab", 255 ÷ 2 gives 127, so b is
// red 255 − 127 = 0x80 and blue 0x7F. With four letters from E31CE3 to 16E9E3 the steps are −51
// and +51, giving B04F, 7D82 and 4AB5. A blank or a CRLF becomes "\r\n\r\n" with no font element
// yet uses up a step. The four-byte UTF-8 letter gets one font and one step, so "!" takes the
// second colour, as in RedToBlue.
INSTANTIATE_TEST_SUITE_P(
    Cases, GradientTest,
    testing::Values(
        GradientCase{"RedToBlue", "ab", kRed, kBlue,
                     "<font color=\"#FF0000\">a</font><font color=\"#80007F\">b</font>"},
        // Three letters: steps of -85 and 85; the space takes the middle colour without showing it.
        GradientCase{"SpaceAdvancesTheColour", "a b", kRed, kBlue,
                     "<font color=\"#FF0000\">a</font>\r\n\r\n<font color=\"#5500AA\">b</font>"},
        GradientCase{"OneLetterInTheStartColour", "x", kRed, kBlue, "<font color=\"#FF0000\">x</font>"},
        GradientCase{"EmptyTextGivesNothing", "", kRed, kBlue, ""},
        GradientCase{"MarkupCharactersStayLetters", "<&", kRed, kRed,
                     "<font color=\"#FF0000\">&lt;</font><font color=\"#FF0000\">&amp;</font>"},
        GradientCase{"LettersBeyondTheBasicPlaneStayWhole", QString::fromUtf8("\xF0\x9F\x8C\xB7!"), kRed,
                     kBlue,
                     QString::fromUtf8("<font color=\"#FF0000\">\xF0\x9F\x8C\xB7</font><font "
                                       "color=\"#80007F\">!</font>")},
        GradientCase{"LineBreakIsOneBlank", "a\r\nb", kRed, kBlue,
                     "<font color=\"#FF0000\">a</font>\r\n\r\n<font color=\"#5500AA\">b</font>"},
        GradientCase{"DefaultColoursDownwardSteps", "abcd", QColor(0xE3, 0x1C, 0xE3),
                     QColor(0x16, 0xE9, 0xE3),
                     "<font color=\"#E31CE3\">a</font><font color=\"#B04FE3\">b</font>"
                     "<font color=\"#7D82E3\">c</font><font color=\"#4AB5E3\">d</font>"}),
    rowName<GradientCase>);

// Column x of a preview w columns wide takes start + (x + 1) × (end − start) ÷ w per channel,
// rounded half to even, so column w − 1 is the end colour. For x = 0 and w = 388, red is 227 − 205
// ÷ 388 ≈ 226.47, rounded to 226, and in the next check blue 5 ÷ 2 = 2.5 also goes to the even 2.
TEST(GradientPreview, LastColumnIsTheEndColourAndHalvesGoToEven) {
    const QColor start(0xE3, 0x1C, 0xE3), end(0x16, 0xE9, 0xE3);
    EXPECT_EQ(gradientPreviewColour(387, 388, start, end), end);
    EXPECT_EQ(gradientPreviewColour(0, 388, start, end), QColor(0xE3 - 1, 0x1C + 1, 0xE3));  // 226.47, 28.53
    // (x + 1) × 1 ÷ 2 = 0.5 rounds to 0, and 3 ÷ 2 = 1.5 rounds to 2.
    EXPECT_EQ(gradientPreviewColour(0, 2, QColor(0, 0, 0), QColor(1, 3, 5)), QColor(0, 2, 2));
    // With a single column, that column is also the last one, so it shows the end colour and not
    // the start colour.
    EXPECT_EQ(gradientPreviewColour(0, 1, QColor(0, 0, 0), QColor(10, 20, 30)), QColor(10, 20, 30));
}

// ---- special characters

TEST(SpecialCharacters, TableHasItsEntitiesInPlace) {
    // The grid is indexed by row and then column, and four cells are checked against fixed
    // entities.
    const auto& grid = specialCharacters();
    EXPECT_STREQ(grid[3][3].entity, "&euro;");
    EXPECT_EQ(grid[3][3].character, QChar(0x20AC));
    EXPECT_STREQ(grid[0][4].entity, "&nbsp;");
    EXPECT_STREQ(grid[0][0].entity, "&quot;");
    EXPECT_STREQ(grid[6][7].entity, "&Ocirc;");
    // Sets keep only distinct values, so reaching 56 of each means 56 different entities and 56
    // different characters across the grid.
    QSet<QString> entities;
    QSet<QChar> characters;
    for (const auto& row : grid)
        for (const SpecialCharacter& cell : row) {
            const QString entity = QString::fromLatin1(cell.entity);
            // Each entity must be a full reference running from "&" to ";", and the raw text is
            // streamed so that a failure names it.
            EXPECT_TRUE(entity.startsWith('&') && entity.endsWith(';')) << cell.entity;
            entities << entity;
            characters << cell.character;
        }
    EXPECT_EQ(entities.size(), 56);
    EXPECT_EQ(characters.size(), 56);
}
