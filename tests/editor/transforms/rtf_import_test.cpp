// The RTF converter on files: one small hand-written file per rule (rtf/rules/) and a few files in
// the layouts of word processors (rtf/writers/), each beside the HTML it must give (line breaks
// written "\n" there; the converter's own CR LF are checked on their own below).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "transforms/rtfimport.h"

using namespace transforms;

namespace {

const QString kFixtures = QStringLiteral(FIXTURES_DIR "/rtf/");

QByteArray readFixture(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Every "<name>.rtf" of the two folders, as "rules/<name>" and "writers/<name>".
std::vector<std::string> fixtureNames() {
    std::vector<std::string> names;
    for (const char* folder : {"rules", "writers"})
        for (const QString& file : QDir(kFixtures + folder).entryList({QStringLiteral("*.rtf")}, QDir::Files))
            names.push_back(std::string(folder) + "/" + QFileInfo(file).completeBaseName().toStdString());
    return names;
}

class RtfFixture : public testing::TestWithParam<std::string> {};

TEST_P(RtfFixture, GivesItsHtml) {
    const QString base = kFixtures + QString::fromStdString(GetParam());
    const QByteArray rtf = readFixture(base + ".rtf");
    ASSERT_FALSE(rtf.isEmpty()) << "missing " << base.toStdString() << ".rtf";
    QString html = rtfToHtml(rtf);
    html.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QByteArray expected = readFixture(base + ".htm");
    ASSERT_FALSE(expected.isEmpty()) << "missing " << base.toStdString() << ".htm; the converter gives:\n"
                                     << html.toStdString();
    EXPECT_EQ(html.toStdString(), QString::fromUtf8(expected).toStdString());
    // Whatever the layout, no control word reaches the page.
    EXPECT_FALSE(html.contains(QRegularExpression(QStringLiteral("\\\\[a-z]"))));
}

INSTANTIATE_TEST_SUITE_P(Files, RtfFixture, testing::ValuesIn(fixtureNames()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param;
                             for (char& c : name)
                                 if (!isalnum(uchar(c)))
                                     c = '_';
                             return name;
                         });

TEST(RtfConverter, WritesCrLfLineBreaks) {
    const QString html = rtfToHtml(
        "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1 Times;}}\\deflang1036\\pard\\plain\\f1 un\\par "
        "deux\\par}");
    EXPECT_EQ(html, QStringLiteral("\r\n<p><font face=\"Times\" size=\"3\">un</font>\r\n<p>deux"));
}

TEST(RtfConverter, AcceptsAnyBytes) {
    // Cut files, stray braces and backslashes, damaged escapes and numbers: the converter ends and
    // gives text a page can hold.
    const char* damaged[] = {
        "{\\rtf1",
        "}}}}{{{",
        "\\",
        "\\'",
        "\\'4",
        "\\'zz",
        "{\\*",
        "{\\fonttbl{\\f",
        "{\\colortbl\\red",
        "\\fs99999999999999999999 x",
        "\\f-2147483648 x",
        "\\u-99999999999 x",
        "\\uc99999999 \\u65 abc",
        "\\bin99999999 x",
        "{\\pict\\bin5 }}}}}x}y",
        "\\u55357 x",
        "\\'00\\u0 \\u13 x",
    };
    for (const char* rtf : damaged) {
        const QString html = rtfToHtml(QByteArrayView(rtf));
        EXPECT_TRUE(html.isValidUtf16()) << rtf;
        for (const QChar c : html)
            EXPECT_FALSE(c.unicode() < 32 && c != u'\t' && c != u'\r' && c != u'\n') << rtf;
    }
}

struct FontClosing {
    const char* name;
    const char* html;
    const char* expected;
};

class CloseLastFont : public testing::TestWithParam<FontClosing> {};

TEST_P(CloseLastFont, BeforeTheNextLineBreakOrAtTheEnd) {
    EXPECT_EQ(closeLastFont(QString::fromUtf8(GetParam().html)).toStdString(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CloseLastFont,
    testing::Values(
        FontClosing{"noFont", "\r\n<p>texte", "\r\n<p>texte"},
        FontClosing{"lineBreakAfter", "\r\n<p><font size=\"4\">a\r\n<p>b",
                    "\r\n<p><font size=\"4\">a</font>\r\n<p>b"},
        FontClosing{"lastOfSeveral", "<font size=\"2\">a</font>\r\n<font size=\"4\">b\r\n<p>c\r\n<p>d",
                    "<font size=\"2\">a</font>\r\n<font size=\"4\">b</font>\r\n<p>c\r\n<p>d"},
        FontClosing{"noLineBreakAfter", "\r\n<p><font size=\"4\">fin", "\r\n<p><font size=\"4\">fin</font>"}),
    [](const testing::TestParamInfo<FontClosing>& info) { return std::string(info.param.name); });

}  // namespace
