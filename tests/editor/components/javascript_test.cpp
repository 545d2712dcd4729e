// JavaScript components: reading and writing their files, the folder of them, and where their
// three pieces go in a page.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "components/javascript.h"
#include "platform/atomicfile.h"

using namespace components;

namespace {

// What a code section with no line, or with one empty line, reads as: the tests below expect it
// for an empty [page] line and for a [head] section that is absent.
const QString kCrLf = QStringLiteral("\r\n");

// Only the three pieces vary between rows; the name is fixed and every other field keeps its
// default, so an insertion can depend on nothing else.
Component component(const QString& head, const QString& attribute, const QString& body) {
    Component c;
    c.name = QStringLiteral("Essai");
    c.headCode = head;
    c.bodyAttribute = attribute;
    c.bodyCode = body;
    return c;
}

// The edits are worked out from the same text they are then applied to, so both calls must get the
// same page.
QString inserted(const QString& page, const Component& c) {
    return shell::applyEdits(page, componentInsertion(page, c));
}

const QString kScriptStart = "\r\n<script language=\"JavaScript\">\r\n<!--\r\n";
const QString kScriptEnd = "\r\n// -->\r\n</script>\r\n";

}  // namespace

// One row: page, head, body and expected are written with "\n" and turned into CRLF by the test,
// while the attribute is used as it stands; name becomes the row's test name, so it must be unique
// and made of letters only.
struct InsertionCase {
    const char* name;
    const char* page;
    const char* head;
    const char* attribute;
    const char* body;
    const char* expected;
};

class Insertion : public testing::TestWithParam<InsertionCase> {};

TEST_P(Insertion, PiecesGoWhereTheyBelong) {
    const InsertionCase& c = GetParam();
    // The attribute is a single line and so is not converted.
    const auto crlf = [](const char* text) { return QString::fromUtf8(text).replace("\n", "\r\n"); };
    const QString page = crlf(c.page);
    EXPECT_EQ(inserted(page, component(crlf(c.head), QString::fromUtf8(c.attribute), crlf(c.body))),
              crlf(c.expected));
}

// The rows show the rules: a new script goes just before </head> with a blank line after the code,
// and a second head code joins the first script just before its "// -->". With no head, a whole
// head is made before <body> or, with no body either, at the very start. The attribute follows the
// body tag's own attributes, except when <body> is at offset 0. Body code goes before </body>, and
// is dropped when there is none. Only a script inside the head is joined, and blank code adds
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Rows, Insertion,
    testing::Values(
        InsertionCase{"headWithoutScriptGetsOne", "<html><head><title>t</title></head><body></body></html>",
                      "f();\n", "", "\n",
                      "<html><head><title>t</title>\n<script language=\"JavaScript\">\n<!--\nf();\n\n// "
                      "-->\n</script>\n</head><body></body></html>"},
        InsertionCase{
            "secondTimeJoinsTheScript",
            "<html><head>\n<script language=\"JavaScript\">\n<!--\nf();\n\n// -->\n</script>\n</head>"
            "<body></body></html>",
            "g();\n", "", "",
            "<html><head>\n<script language=\"JavaScript\">\n<!--\nf();\n\ng();\n// -->\n</script>\n"
            "</head><body></body></html>"},
        InsertionCase{
            "noHeadGetsAWholeHeadBeforeBody", "<html>\n<body>\n</body>\n</html>", "f();\n", "", "",
            "<html>\n<head>\n<script language=\"JavaScript\">\n<!--\nf();\n\n// -->\n</script>\n</head>"
            "<body>\n</body>\n</html>"},
        InsertionCase{
            "noHeadNoBodyGoesAtTheStart", "texte", "f();\n", "", "",
            "<head>\n<script language=\"JavaScript\">\n<!--\nf();\n\n// -->\n</script>\n</head>texte"},
        InsertionCase{"attributeIntoBodyTag", "<html><body bgcolor=\"#FFFFFF\">\n</body></html>", "",
                      "onLoad=\"init()\"", "",
                      "<html><body bgcolor=\"#FFFFFF\" onLoad=\"init()\">\n</body></html>"},
        InsertionCase{"bodyAtTheVeryStartTakesNoAttribute", "<body>\n</body>", "", "onLoad=\"init()\"", "",
                      "<body>\n</body>"},
        InsertionCase{"bodyCodeBeforeBodyEnd", "<html><BODY>\n<p>x</p>\n</BODY></html>", "", "",
                      "<p>fin</p>\n", "<html><BODY>\n<p>x</p>\n<p>fin</p>\n</BODY></html>"},
        InsertionCase{"noBodyEndTakesNoBodyCode", "<html><body>\n<p>x</p>", "", "", "<p>fin</p>\n",
                      "<html><body>\n<p>x</p>"},
        InsertionCase{
            "scriptAfterTheHeadIsNotJoined",
            "<html><head></head><body>\n<script>\n<!--\n// -->\n</script>\n</body></html>", "f();\n", "", "",
            "<html><head>\n<script language=\"JavaScript\">\n<!--\nf();\n\n// -->\n</script>\n</head>"
            "<body>\n<script>\n<!--\n// -->\n</script>\n</body></html>"},
        InsertionCase{"blankCodeInsertsNothing", "<html><head></head><body></body></html>", "\n\n", "",
                      "  \n", "<html><head></head><body></body></html>"},
        InsertionCase{
            "allThree", "<html><head></head><body>\n</body></html>", "f();\n", "onLoad=\"f()\"", "<p>x</p>\n",
            "<html><head>\n<script language=\"JavaScript\">\n<!--\nf();\n\n// -->\n</script>\n</head>"
            "<body onLoad=\"f()\">\n<p>x</p>\n</body></html>"}),
    [](const testing::TestParamInfo<InsertionCase>& info) { return std::string(info.param.name); });

// The sections read as follows: [identification] gives the name and the numbered description
// lines, [head] the head code, [page] the body code, and the "source" key of [body] the attribute.
TEST(ComponentFile, ReadsItsSectionsWithTheirDefaults) {
    const auto read = readComponent(
        "[identification]\r\nnom=Horloge\r\nn=2\r\nl1=Affiche l'heure\r\nl2=dans la "
        "barre\r\n[head]\r\nn=2\r\n"
        "l1=function f() {\r\nl2=  return 1; "
        "}\r\n[page]\r\nn=1\r\nl1=\r\n[body]\r\nsource=onLoad=\"f()\"\r\n",
        "/x/horloge.jck");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->name, "Horloge");
    // Each description line is followed by one space, so two lines give this text with its
    // trailing space.
    EXPECT_EQ(read->description, "Affiche l'heure dans la barre ");
    // The path comes from the second argument, not from the file's text.
    EXPECT_EQ(read->file, "/x/horloge.jck");
    // Indentation of code lines is kept.
    EXPECT_EQ(read->headCode, "function f() {\r\n  return 1; }\r\n");
    // One empty [page] line reads as a lone CRLF, which hasCode counts as no code.
    EXPECT_EQ(read->bodyCode, kCrLf);
    EXPECT_FALSE(hasCode(read->bodyCode));
    // Only the first "=" separates key from value, so the attribute keeps its own "=" and quotes.
    EXPECT_EQ(read->bodyAttribute, "onLoad=\"f()\"");

    // Nothing but a section: every default.
    const auto bare = readComponent("[identification]\r\n", "/x/vide.jck");
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->name, "sans nom");
    EXPECT_EQ(bare->description, kNoDescription);
    // The head code is a lone CRLF even when there is no [head] section at all.
    EXPECT_EQ(bare->headCode, kCrLf);
    EXPECT_EQ(bare->bodyAttribute, "");

    // A name left blank reads as the default too.
    EXPECT_EQ(readComponent("[identification]\r\nnom=  \r\n", "/x/blanc.jck")->name, "sans nom");
}

TEST(ComponentFile, DamagedFilesAreRefused) {
    // Binary bytes, text without any section and empty input all give no component.
    EXPECT_FALSE(readComponent(QByteArray("GIF89a\0\0\x01", 9), "a.jck"));
    EXPECT_FALSE(readComponent("juste du texte sans section", "a.jck"));
    EXPECT_FALSE(readComponent("", "a.jck"));
    // A count of lines no script has: refused rather than read key by key.
    EXPECT_FALSE(readComponent("[head]\r\nn=2000000000\r\n", "a.jck"));
    // A negative count reads no line.
    const auto negative = readComponent("[head]\r\nn=-5\r\n", "a.jck");
    // A negative count still gives a component; only its code is empty.
    ASSERT_TRUE(negative);
    EXPECT_FALSE(hasCode(negative->headCode));
}

TEST(ComponentFile, WrittenFieldsReadBackAndOldKeysStay) {
    // The aggregate's order is name, description, head code, attribute, body code. Quotes and
    // accents in the name, and a "\n" that splits the description into two lines, must survive the
    // round trip.
    ComponentFields fields{QStringLiteral("Nom \"cité\""), QStringLiteral("Ligne 1\nLigne 2"),
                           QStringLiteral("var a = \"x\";\n  a += 1;"), QStringLiteral("onLoad=\"f()\""),
                           QString()};
    const QString old = "[head]\r\nn=4\r\nl1=a\r\nl2=b\r\nl3=c\r\nl4=d\r\n";
    // The old text is rewritten rather than replaced, which is why the keys it held beyond the new
    // count are still there.
    const QString text = componentFileText(old, fields);
    // "n" bounds what is read: the fourth line of the longer earlier version stays in the file.
    EXPECT_TRUE(text.contains("l4=d"));
    const auto read = readComponent(text.toUtf8(), "f.jck");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->name, fields.name);
    EXPECT_EQ(read->description, "Ligne 1 Ligne 2 ");
    // Head code is read back with CRLF after every line, the last one included.
    EXPECT_EQ(read->headCode, "var a = \"x\";\r\n  a += 1;\r\n");
    EXPECT_EQ(read->bodyAttribute, fields.bodyAttribute);
    EXPECT_FALSE(hasCode(read->bodyCode));
    // fieldsOf undoes the reading: the trailing space of the description goes, and the code comes
    // back with "\n" and no final line break, equal to what was written.
    const ComponentFields again = fieldsOf(*read);
    EXPECT_EQ(again.description, "Ligne 1 Ligne 2");
    EXPECT_EQ(again.headCode, fields.headCode);
    // A blank body code reads back as an empty field.
    EXPECT_EQ(again.bodyCode, "");
}

TEST(ComponentFile, PlainFileNamesOnly) {
    // Spaces, inner dots and accented letters are accepted.
    for (const char* good : {"horloge.jck", "mon composant.jck", "a.b.jck", "été.jck"})
        EXPECT_TRUE(isPlainFileName(QString::fromUtf8(good))) << good;
    // Refused: empty or blank names, "." and "..", a ".." anywhere as in "x..jck", either path
    // separator, absolute paths and a tab.
    for (const char* bad :
         {"", "  ", ".", "..", "../x.jck", "a/b.jck", "a\\b.jck", "/etc/x.jck", "x..jck", "a\tb"})
        EXPECT_FALSE(isPlainFileName(QString::fromUtf8(bad))) << bad;
}

TEST(ComponentFolderTest, EveryFileInNameOrderFaultyOnesApart) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.path() + "/";
    // More than a hundred components.
    for (int i = 0; i < 130; ++i)
        ASSERT_TRUE(
            platform::writeFileAtomically(folder + QString("c%1.jck").arg(i, 3, 10, QChar('0')),
                                          QString("[identification]\r\nnom=C%1\r\n").arg(i).toUtf8()));
    ASSERT_TRUE(platform::writeFileAtomically(folder + "B.jck", "[identification]\r\nnom=Bé\r\n"));
    ASSERT_TRUE(platform::writeFileAtomically(folder + "abime.jck", QByteArray("\0\0\0", 3)));
    // Only .jck files are read, so this file counts neither as a component nor as faulty.
    ASSERT_TRUE(platform::writeFileAtomically(folder + "autre.txt", "[identification]\r\nnom=Non\r\n"));
    const ComponentFolder loaded = loadComponents(folder);
    // 130 numbered files plus B.jck; the damaged file is left out of the list.
    ASSERT_EQ(loaded.components.size(), 131u);
    EXPECT_EQ(loaded.components.front().name, "Bé");
    EXPECT_EQ(loaded.components[1].name, "C0");
    EXPECT_EQ(loaded.components.back().name, "C129");
    // Damaged files are reported by full path, apart from the components.
    EXPECT_EQ(loaded.faulty, QStringList(folder + "abime.jck"));
}
