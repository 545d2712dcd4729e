// The Java text effects: the applet element the wizard writes for its messages.
#include <gtest/gtest.h>

#include "components/javaeffects.h"

using namespace components;

namespace {

// Returns the value of one param line, cut between `value="` and the next `">\r\n`. When the param
// is absent it returns "(absent)", which matches no expected value, so the check fails.
QString paramValue(const QString& applet, const QString& name) {
    const QString start = "<param name=\"" + name + "\" value=\"";
    const qsizetype at = applet.indexOf(start);
    if (at < 0)
        return "(absent)";
    const qsizetype from = at + start.size();
    return applet.mid(from, applet.indexOf("\">\r\n", from) - from);
}

}  // namespace

// With one default message every parameter comes from the defaults, the messages value is the
// placeholder text alone, and no emboss parameter is written.
TEST(Applet, SingleInitialMessage) {
    const QString applet = appletText({Message()});
    EXPECT_EQ(
        applet,
        "<applet code=\"Tramellemsgs.class\" width=\"300\" height=\"150\">\r\n"
        "<param name=\"fps\" value=\"20\">\r\n<param name=\"align\" value=\"Center\">\r\n"
        "<param name=\"cpf\" value=\"2\">\r\n<param name=\"size\" value=\"32\">\r\n"
        "<param name=\"enter\" value=\"zoomIn\">\r\n<param name=\"exit\" value=\"fade\">\r\n"
        "<param name=\"textColor\" value=\"808080\">\r\n<param name=\"bgColor\" value=\"FFFFFF\">\r\n"
        "<param name=\"font\" value=\"TimesRoman\">\r\n<param name=\"style\" value=\"Default\">\r\n"
        "<param name=\"pause\" value=\"1\">\r\n<param name=\"messages\" value=\"(Votre texte ici...)\">\r\n"
        "</applet>\r\n");
}

// Each case has a name that becomes the test name, a change applied to a two-message vector, and
// the expected value of the messages parameter.
struct DifferenceCase {
    const char* name;
    void (*change)(std::vector<Message>&);
    const char* messages;
};

class Differences : public testing::TestWithParam<DifferenceCase> {};

// Both messages start from defaults, with texts "A" and "Salut", and each message text in the
// value is followed by " |". Only fields of a later message that differ from the first message are
// appended, as "{key=value}  " entries.
TEST_P(Differences, LaterMessagesCarryWhatDiffers) {
    std::vector<Message> messages(2);
    messages[0].text = "A";
    messages[1].text = "Salut";
    GetParam().change(messages);
    EXPECT_EQ(paramValue(appletText(messages), "messages"), QString::fromUtf8(GetParam().messages));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, Differences,
    testing::Values(
        DifferenceCase{"sizeOnly", [](std::vector<Message>& m) { m[1].size = 20; }, "A |Salut {size=20}  |"},
        DifferenceCase{"nothing", [](std::vector<Message>&) {}, "A |Salut |"},
        DifferenceCase{"thirdMessage",
                       [](std::vector<Message>& m) {
                           m[1].text = "A2";
                           m.push_back(Message());
                           m[2].text = "B";
                       },
                       "A |A2 | |B |"},
        DifferenceCase{"everyField",
                       [](std::vector<Message>& m) {
                           // Every field differs here, so every key appears, always in the order
                           // size, font, style, bgColor, textColor, emboss, enter, exit, pause,
                           // each followed by two spaces.
                           m[1].size = 10;
                           m[1].font = "Courier";
                           m[1].style = "BoldItalic";
                           // Both the colour and its digit string are set. The expected value
                           // shows the strings "000000" and "FF0000".
                           m[1].bgColour = Qt::black;
                           m[1].bgColor = "000000";
                           m[1].textColour = Qt::red;
                           m[1].textColor = "FF0000";
                           m[1].aspect = kEmbossed;
                           m[1].enter = "scrollLeft";
                           m[1].exit = "none";
                           m[1].pause = 5;
                       },
                       "A |Salut {size=10}  {font=Courier}  {style=BoldItalic}  {bgColor=000000}  "
                       "{textColor=FF0000}  {emboss=true}  {enter=scrollLeft}  {exit=none}  {pause=5}  |"},
        // The first message's relief is the banner's: a later one in relief differs in nothing.
        DifferenceCase{"bothEmbossed",
                       [](std::vector<Message>& m) {
                           m[0].aspect = kEmbossed;
                           m[1].aspect = kEmbossed;
                       },
                       "A |Salut |"},
        // Back to flat from a relief banner is no entry either.
        DifferenceCase{"flatAfterEmbossed", [](std::vector<Message>& m) { m[0].aspect = kEmbossed; },
                       "A |Salut |"},
        DifferenceCase{"quotesCannotEndTheValue",
                       [](std::vector<Message>& m) { m[1].text = "Dites \"oui\" & \"non\""; },
                       "A |Dites &quot;oui&quot; &amp; &quot;non&quot; |"}),
    [](const testing::TestParamInfo<DifferenceCase>& info) { return std::string(info.param.name); });

// The emboss parameter is written only when the first message is embossed, and then it sits
// between pause and messages.
TEST(Applet, EmbossedFirstMessageAddsTheParameter) {
    std::vector<Message> messages(1);
    messages[0].aspect = kEmbossed;
    const QString applet = appletText(messages);
    EXPECT_TRUE(
        applet.contains("<param name=\"pause\" value=\"1\">\r\n<param name=\"emboss\" value=\"true\">\r\n"
                        "<param name=\"messages\""));
    EXPECT_FALSE(appletText({Message()}).contains("emboss"));
}

TEST(Animations, PositionsGiveKeywords) {
    const QStringList keywords = {"none",   "none",     "scrollLeft", "scrollRight", "scrollUp", "scrollDown",
                                  "none",   "wipeLeft", "wipeRight",  "wipeUp",      "wipeDown", "none",
                                  "zoomIn", "zoomOut",  "none",       "fade"};
    // ASSERT rather than EXPECT: if the counts differ, the loop below would index past the end of
    // keywords.
    ASSERT_EQ(animationChoices().size(), size_t(keywords.size()));
    // The index is streamed into the failure message, so a mismatch names its position.
    for (int i = 0; i < keywords.size(); ++i) EXPECT_EQ(animationKeyword(i), keywords[i]) << i;
    // Separators store "none".
    for (int separator : {1, 6, 11, 14}) EXPECT_EQ(animationChoices()[size_t(separator)].shown, "-");
    // A position past the end gives "none", as the separators do.
    EXPECT_EQ(animationKeyword(99), "none");
    // "none" appears at several positions, and the lookup gives the first one, 0.
    EXPECT_EQ(animationPosition("none"), 0);
    EXPECT_EQ(animationPosition("fade"), 15);
    // Each channel becomes two uppercase hex digits: 0 gives 00, 128 gives 80, 255 gives FF.
    EXPECT_EQ(colourDigits(QColor(0, 128, 255)), "0080FF");
}
