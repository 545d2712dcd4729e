// The markup of the form wizards and of the texts typed into attribute values: the plain and the
// e-mail form, the controls of the tool bar with their counters.
#include <gtest/gtest.h>

#include "wizards/attributetext.h"
#include "wizards/formmarkup.h"

using namespace wizards;

namespace {

// One row of a parameterised text test: name becomes the gtest case suffix, input is passed to the
// function under test, and expected must match it character for character.
struct TextCase {
    const char* name;
    QString input;
    QString expected;
};

// gtest uses the returned string as the case name, so each name in a table must be unique and made
// only of letters, digits and underscores.
std::string caseName(const testing::TestParamInfo<TextCase>& info) {
    return info.param.name;
}

}  // namespace

// ---- the plain form

struct PlainFormCase {
    const char* name;
    PlainForm form;
    QString expected;
};

class PlainFormTest : public testing::TestWithParam<PlainFormCase> {};

// The comparison is exact, line ends included. Every plain form ends with three CRLFs before the
// closing tag, which leaves two empty lines inside the form.
TEST_P(PlainFormTest, Markup) {
    EXPECT_EQ(plainFormMarkup(GetParam().form), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlainFormTest,
    testing::Values(
        PlainFormCase{"DefaultsPostToHttp", PlainForm{},
                      "<form action=\"http://\" method=\"post\">\r\n\r\n\r\n</form>\r\n"},
        PlainFormCase{
            "MailtoWithGetIsPlainText", PlainForm{"mailto:moi", FormMethod::Get},
            "<form action=\"mailto:moi\" method=\"get\" enctype=\"text/plain\">\r\n\r\n\r\n</form>\r\n"},
        PlainFormCase{
            "MailtoInCapitals", PlainForm{"MAILTO:Moi@Site.fr", FormMethod::Post},
            "<form action=\"MAILTO:Moi@Site.fr\" method=\"post\" enctype=\"text/plain\">\r\n\r\n\r\n"
            "</form>\r\n"},
        PlainFormCase{
            "QuotesAndAmpersandsCannotBreakTheTag",
            PlainForm{"cgi.pl?a=1&b=\"2\"&amp;c=<3>", FormMethod::Get},
            "<form action=\"cgi.pl?a=1&amp;b=&quot;2&quot;&amp;c=&lt;3&gt;\" method=\"get\">\r\n\r\n\r\n"
            "</form>\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the e-mail form

TEST(MailForm, CustomConfirmationPage) {
    // Only the address, recipient and colours are set, so the title input carries the default
    // confirmation text. Colours come out as upper-case #RRGGBB, for example QColor(0xFF, 0xFF,
    // 0xCC) gives "#FFFFCC". The hidden inputs follow a fixed order: recipient, title, bgcolor,
    // text_color.
    MailForm form;
    form.scriptAddress = "https://serveur.exemple/utilisateurs_tramelle/formmail.pl";
    form.recipient = "lucie@jardins.fr";
    form.background = QColor(0xFF, 0xFF, 0xCC);
    form.text = QColor(0x00, 0x33, 0x66);
    EXPECT_EQ(
        mailFormMarkup(form),
        "<form action=\"https://serveur.exemple/utilisateurs_tramelle/formmail.pl\" method=\"post\">\r\n"
        "<input type=\"hidden\" value=\"lucie@jardins.fr\" name=\"recipient\">\r\n"
        "<input type=\"hidden\" value=\"Merci d'avoir rempli ce formulaire !\" name=\"title\">\r\n"
        "<input type=\"hidden\" value=\"#FFFFCC\" name=\"bgcolor\">\r\n"
        "<input type=\"hidden\" value=\"#003366\" name=\"text_color\">\r\n"
        "\r\n\r\n\r\n</form>\r\n");
}

// With customConfirmation false, a single "redirect" input holding the escaped confirmationAddress
// replaces the title and colour inputs. mailFormStart stops after the hidden inputs, with no empty
// lines and no </form>.
TEST(MailForm, ConfirmationAddressAndTypedQuotes) {
    MailForm form;
    form.scriptAddress = "http://s/f.pl";
    form.recipient = "a\"b@c.d";
    form.customConfirmation = false;
    form.confirmationAddress = "http://site.fr/merci.htm?x=1&y=2";
    EXPECT_EQ(mailFormStart(form),
              "<form action=\"http://s/f.pl\" method=\"post\">\r\n"
              "<input type=\"hidden\" value=\"a&quot;b@c.d\" name=\"recipient\">\r\n"
              "<input type=\"hidden\" value=\"http://site.fr/merci.htm?x=1&amp;y=2\" name=\"redirect\">\r\n");
}

// The cases show that the check only asks for an '@' and a '.' somewhere in the text. ".@" passes,
// so neither their order nor what surrounds them is checked.
TEST(MailForm, RecipientNeedsAnAtAndADot) {
    EXPECT_TRUE(recipientLooksValid("moi@site.fr"));
    EXPECT_TRUE(recipientLooksValid(".@"));
    EXPECT_FALSE(recipientLooksValid("moi@site"));
    EXPECT_FALSE(recipientLooksValid("moi.site.fr"));
    EXPECT_FALSE(recipientLooksValid(""));
}

// ---- the controls

struct ControlCase {
    const char* name;
    FormControl control;
    QString expected;  // numbered 4
};

class FormControlTest : public testing::TestWithParam<ControlCase> {};

// The 4 passed here is the number appended to each kind's own name prefix, as in edition4 or
// envoi4.
TEST_P(FormControlTest, Text) {
    EXPECT_EQ(formControlText(GetParam().control, 4), GetParam().expected);
}

// Radio is the one kind whose name takes no number, so all radio buttons share the name "radio"
// and form one group. The multi-line controls use CRLF inside and indent their closing tag by two
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Controls, FormControlTest,
    testing::Values(
        ControlCase{"Edit", FormControl::Edit, "  <input type=\"text\" value=\"\" name=\"edition4\">"},
        ControlCase{"Password", FormControl::Password,
                    "  <input type=\"password\" value=\"\" name=\"mot_de_passe4\">"},
        ControlCase{"TextArea", FormControl::TextArea,
                    "  <textarea name=\"texte4\" rows=\"4\" cols=\"40\">\r\n\r\n  </textarea>"},
        ControlCase{"CheckBox", FormControl::CheckBox, "  <input type=\"checkbox\" name=\"case_a_cocher4\">"},
        ControlCase{"RadioButtonsShareOneName", FormControl::Radio,
                    "  <input type=\"radio\" name=\"radio\">"},
        ControlCase{"Submit", FormControl::Submit,
                    "  <input type=\"submit\" value=\"Envoyer\" name=\"envoi4\">"},
        ControlCase{"Reset", FormControl::Reset,
                    "  <input type=\"reset\" value=\"Effacer\" name=\"efface4\">"},
        ControlCase{"List", FormControl::List,
                    "  <select name=\"liste4\" multiple size=\"7\">\r\n    <OPTION> Premi&egrave;re option\r\n"
                    "    <OPTION> Seconde option\r\n    <OPTION> etc... \r\n  </select>"},
        ControlCase{
            "DropDownList", FormControl::DropDownList,
            "  <select name=\"menu4\">\r\n    <OPTION> Premi&egrave;re option\r\n    <OPTION> Seconde option\r\n"
            "    <OPTION> etc... \r\n  </select>"}),
    [](const auto& info) { return std::string(info.param.name); });

// Each kind keeps its own count starting at 1. Every control after the first starts with a CRLF,
// whatever its kind. A radio button uses no number, yet it still counts as an earlier control for
// the line break.
TEST(FormControlCounters, EachKindCountsItsOwnNamesAndLaterControlsStartANewLine) {
    FormControlCounters counters;
    EXPECT_EQ(counters.next(FormControl::Edit), "  <input type=\"text\" value=\"\" name=\"edition1\">");
    EXPECT_EQ(counters.next(FormControl::Edit), "\r\n  <input type=\"text\" value=\"\" name=\"edition2\">");
    EXPECT_EQ(counters.next(FormControl::Submit),
              "\r\n  <input type=\"submit\" value=\"Envoyer\" name=\"envoi1\">");
    // A radio button counts as a control though it has no number.
    EXPECT_EQ(counters.next(FormControl::Radio), "\r\n  <input type=\"radio\" name=\"radio\">");
    EXPECT_EQ(counters.next(FormControl::Edit), "\r\n  <input type=\"text\" value=\"\" name=\"edition3\">");
}

// reset() clears both every kind's count and the "first control" state, so the next control gets
// no leading CRLF and number 1 again.
TEST(FormControlCounters, ResetStartsEveryNameAtOneOnTheSameLine) {
    FormControlCounters counters;
    counters.next(FormControl::Reset);
    counters.next(FormControl::CheckBox);
    counters.reset();
    EXPECT_EQ(counters.next(FormControl::Reset),
              "  <input type=\"reset\" value=\"Effacer\" name=\"efface1\">");
    EXPECT_EQ(counters.next(FormControl::CheckBox),
              "\r\n  <input type=\"checkbox\" name=\"case_a_cocher1\">");
}

// ---- typed texts in attribute values

class AttributeTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(AttributeTextTest, Escaped) {
    EXPECT_EQ(attributeText(GetParam().input), GetParam().expected);
}

// Quote, < and > always become entities. An & stays only when it opens a complete named, decimal
// or hex reference ending in ';', so "&;", "&#;", "&x y;" and a trailing & are all escaped. CRLF,
// LF and CR each become one space, so "\r\n" gives a single space. Accented letters and % pass
// through unchanged.
INSTANTIATE_TEST_SUITE_P(
    Cases, AttributeTextTest,
    testing::Values(TextCase{"PlainTextUnchanged", "Été à Paris, 100 %", "Été à Paris, 100 %"},
                    TextCase{"Quote", "un \"mot\"", "un &quot;mot&quot;"},
                    TextCase{"AngleBrackets", "<b>", "&lt;b&gt;"},
                    TextCase{"BareAmpersand", "a & b&c", "a &amp; b&amp;c"},
                    TextCase{"ReferencesKept", "&eacute;&#233;&#xE9;", "&eacute;&#233;&#xE9;"},
                    TextCase{"NotQuiteReferences", "&;&#;&x y;&", "&amp;;&amp;#;&amp;x y;&amp;"},
                    TextCase{"LineBreaksBecomeSpaces", "a\r\nb\nc\rd", "a b c d"}),
    caseName);
