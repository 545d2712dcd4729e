// What the form wizards, lists, rules, text look, simple insertions, media wizards, gradient text
// and special characters write checks without error with the real validator, in French, against
// the shipped HTML Configuration, as the editor runs it on a page.
#include <QtTest>

#include "editorwindow.h"
#include "validatorcheck.h"
#include "platform/paths.h"
#include "preview/checkresults.h"
#include "shell/channellistener.h"
#include "shell/pagetext.h"
#include "shell/startup.h"
#include "wizards/formmarkup.h"
#include "wizards/gradientmarkup.h"
#include "wizards/listmarkup.h"
#include "wizards/mediamarkup.h"
#include "wizards/textlookmarkup.h"

using namespace wizards;

namespace {

// Every generated page shares this HTML 4.01 Transitional doctype and head, so each page is
// checked against the same rules. Lines are joined with CRLF, as the editor writes them.
const QString kHead = "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\r\n<html>\r\n<head>\r\n"
                      "<title>Essai</title>\r\n</head>\r\n";

// Puts the lines one per line between body tags, so the generators below can return bare
// fragments.
QString bodyPage(const QStringList& lines) {
    return kHead + "<body>\r\n" + lines.join("\r\n") + "\r\n</body>\r\n</html>\r\n";
}

// Each kind of form with every control of the tool bar inside, as the tool bar puts them.
QStringList everyForm() {
    // Two rounds over every control kind, so each control appears twice. The second copy comes
    // from counters that have already moved on once for that kind.
    FormControlCounters counters;
    QString controls;
    for (int round = 0; round < 2; ++round)
        for (int c = 0; c < kFormControlCount; ++c) controls += counters.next(FormControl(c));

    // Inserts the controls right after the first CRLF, so they land inside the form just after its
    // opening line. Only the first three forms get controls; redirect and awkward are checked
    // bare.
    const auto withControls = [&controls](const QString& form) {
        QString text = form;
        text.insert(text.indexOf("\r\n") + 2, controls);
        return text;
    };
    MailForm custom;
    custom.scriptAddress = "https://tramelle.vaudrel.example" + kFormMailScriptPath;
    custom.recipient = "lucie@jardins.fr";
    custom.background = QColor(0xFF, 0xFF, 0xCC);
    // Same values as custom, but with an address to go to in place of the built-in confirmation
    // page.
    MailForm redirect = custom;
    redirect.customConfirmation = false;
    redirect.confirmationAddress = "http://www.jardins.fr/merci.htm";
    // Typed values that could break the page: they stay inside their attribute value.
    MailForm awkward = custom;
    // An ampersand in the recipient, and quotes, angle brackets and a line break in the title.
    awkward.recipient = "a&b@exemple.fr";
    awkward.confirmationTitle = "Merci \"beaucoup\" <vraiment>\r\n!";
    return {withControls(plainFormMarkup(PlainForm{})),
            withControls(plainFormMarkup(PlainForm{"mailto:lucie@jardins.fr", FormMethod::Get})),
            withControls(mailFormMarkup(custom)), mailFormMarkup(redirect), mailFormMarkup(awkward)};
}

QStringList everyList() {
    QStringList lists;
    // One ordered list per style, from the first enum value up to UpperRoman. The first style
    // starts at 1 and every other at 3, so a non-default start is also checked.
    for (int s = 0; s <= int(OrderedStyle::UpperRoman); ++s)
        lists << listMarkup(ListValues{ListKind::Ordered, OrderedStyle(s), s == 0 ? 1 : 3, {"un", "deux"}, {}});
    // The empty middle item and the entity in the last one check blank and pre-escaped items.
    lists << listMarkup(ListValues{ListKind::Bullet, {}, 1, {"semis", "", "r&eacute;colte"}, {}});
    // The second pair has an empty term and an empty definition.
    lists << listMarkup(ListValues{ListKind::Definition, {}, 1, {}, {{"Semis", "mise en terre"}, {"", ""}}});
    return lists;
}

QStringList everyRuleAndLook() {
    QStringList lines;
    RuleValues rule;
    // Default rule values first, then a right-aligned 50% rule, 3 high, unshaded and coloured,
    // then the same rule aligned left.
    lines << ruleMarkup(rule);
    rule.alignment = RuleAlignment::Right;
    rule.widthPercent = 50;
    rule.height = 3;
    rule.shaded = false;
    rule.colour = QColor(0x12, 0xAB, 0xEF);
    lines << ruleMarkup(rule);
    rule.alignment = RuleAlignment::Left;
    lines << ruleMarkup(rule);

    // Every flag of the text look at once, with a set size, justified alignment, a face and a
    // colour.
    TextLook all;
    all.italic = all.bold = all.underline = all.strike = true;
    all.aspect = TextAspect::Superscript;
    all.specificSize = true;
    all.size = 7;
    all.positioned = true;
    all.alignment = TextAlignment::Justify;
    all.face = "DejaVu Sans";
    all.colour = QColor(Qt::red);
    // Heading output goes into the body as it is, without the <p> wrapper the other looks get
    // below.
    TextLook heading;
    heading.heading = true;
    heading.size = 7;
    heading.italic = true;
    heading.aspect = TextAspect::Subscript;
    heading.positioned = true;
    heading.alignment = TextAlignment::Centre;
    TextLook bold;
    bold.bold = true;
    // Each look is written both with touched true and false, giving four paragraphs here plus two
    // headings below.
    for (const TextLook& look : {all, bold})
        for (bool touched : {true, false}) lines << "<p>" + textLookMarkup(look, touched, "Texte").value() + "</p>";
    for (bool touched : {true, false}) lines << textLookMarkup(heading, touched, "Titre").value();

    // centreMarkup is given an empty string as well as text, so empty content is also validated.
    lines << "<p>" + commentMarkup("note") + centreMarkup("au centre") + centreMarkup(QString()) +
                 lineBreakMarkup("suite") + "</p>";
    return lines;
}

QStringList everyMedia() {
    // Counted loop (twice, 5 s delay), controls shown, start on both events; mouse copies it but
    // starts on mouse over with no delay.
    AnimationValues both;
    both.path = "video/jardin.avi";
    both.controls = true;
    both.start = VideoStart::Both;
    both.endless = false;
    both.times = 2;
    both.delaySeconds = 5;
    AnimationValues mouse = both;
    mouse.start = VideoStart::MouseOver;
    mouse.delaySeconds = 0;
    // Endless background sound next to one looped 3 times.
    return {backgroundSoundMarkup(SoundValues{"son/fond.wav", true, 0}),
            backgroundSoundMarkup(SoundValues{"son/fond.wav", false, 3}),
            "<p>" + embedMarkup(EmbedValues{"son/theme.mid", 150, 60, 0, true}) +
                embedMarkup(EmbedValues{"monde.wrl", 400, 300, 2, false}) + "</p>",
            "<p>" + animationMarkup(AnimationValues{"video.avi"}) + animationMarkup(both) +
                animationMarkup(mouse) + "</p>"};
}

QStringList gradientAndCharacters() {
    QString characters;
    // Every entity of the special-characters table, row by row, in one paragraph.
    for (const auto& row : specialCharacters())
        for (const SpecialCharacter& cell : row) characters += QLatin1String(cell.entity);
    // Text with <, & and > to escape, drawn with the same two colours the gradient wizard starts
    // with.
    return {"<p>" + gradientMarkup("Bonjour a tous <&> !", QColor(0xE3, 0x1C, 0xE3), QColor(0x16, 0xE9, 0xE3)) +
                "</p>",
            "<p>" + characters + "</p>"};
}

}  // namespace

class InsertionValidityTest : public QObject {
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

    // Built fresh for each test function in init and dropped in cleanup.
    std::unique_ptr<test_support::EditorWindow> env;
    std::unique_ptr<test_support::ValidatorCheck> validator;
};

void InsertionValidityTest::init() {
    env = std::make_unique<test_support::EditorWindow>();
    // The validator is built on env's sandbox, so env must exist first.
    validator = std::make_unique<test_support::ValidatorCheck>(env->sandbox);
}

void InsertionValidityTest::cleanup() {
    // Released in reverse order of init, so the validator goes before the window whose sandbox it
    // was built on.
    validator.reset();
    env.reset();
}

QString InsertionValidityTest::check(const QString& name, const QString& text) {
    return validator->check(name, text);
}

// Static: it only reads the results text returned by check.
QStringList InsertionValidityTest::errorsIn(const QString& results) {
    return test_support::ValidatorCheck::errorsIn(results);
}

void InsertionValidityTest::theCheckFindsFaults() {
    // Without this, a configuration that failed to load would pass every page below.
    const QString results = check("faute.htm", bodyPage({"<form action=\"a\" method=\"envoyer\">",
                                                          "<input type=\"bouton\"></form>"}));
    // The ENDOFFILE=YES marker is required here just as for the generated pages below.
    QVERIFY2(results.contains("ENDOFFILE=YES"), qPrintable(results));
    QVERIFY2(errorsIn(results).size() >= 2, qPrintable(results));
}

void InsertionValidityTest::generatedPagesHaveNoError_data() {
    // One row per group of wizards, each a whole page built by bodyPage, so a failure names its
    // group.
    QTest::addColumn<QString>("page");
    QTest::newRow("forms") << bodyPage(everyForm());
    QTest::newRow("lists") << bodyPage(everyList());
    QTest::newRow("rules, text look, simple insertions") << bodyPage(everyRuleAndLook());
    QTest::newRow("media") << bodyPage(everyMedia());
    QTest::newRow("gradient text, special characters") << bodyPage(gradientAndCharacters());
}

void InsertionValidityTest::generatedPagesHaveNoError() {
    QFETCH(QString, page);
    const QString results = check("page.htm", page);
    QVERIFY2(results.contains("ENDOFFILE=YES"), qPrintable(results));
    const QStringList errors = errorsIn(results);
    // On failure, prints the errors and then the full page that produced them.
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n') + "\n\n" + page));
}

QTEST_MAIN(InsertionValidityTest)
#include "insertion_validity_test.moc"
