// The preview and page check rules that need no window: reading the validator's results file,
// the lines as the editor shows them, the built-in viewer's history, the viewer choice and the
// search for a browser on disk.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "preview/browsersearch.h"
#include "preview/checkresults.h"
#include "preview/displaylines.h"
#include "preview/viewer.h"
#include "preview/viewerhistory.h"

using namespace preview;

// Failures show texts as text.
void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

QStringList captions(const CheckOutcome& outcome) {
    QStringList out;
    for (const FindingEntry& e : outcome.entries) out << e.caption;
    return out;
}

// A results file as the validator writes it: counts, then each finding, CR LF line ends.
QString resultsFile(const QStringList& findings, const QString& counts =
                                                     "LINESCHECKED=11\r\n"
                                                     "PERCENTLINESCHECKED=100.0\r\n") {
    QString text = "VALIDATOR=Verimot\r\nVERSION=2.55\r\nFILENAME=/s/tramelle-temp.htm\r\n" + counts;
    for (const QString& f : findings) text += f;
    return text + "ENDOFFILE=YES\r\n";
}

QString finding(const QString& type, int number, const QString& line, const QString& message) {
    QString text = "MESSAGETYPE=" + type + "\r\nMESSAGENUMBER=" + QString::number(number) + "\r\n";
    if (!line.isNull())
        text += "LINENUMBER=" + line + "\r\n";
    return text + "MESSAGE=" + message + "\r\n";
}

}  // namespace

// Each finding becomes a numbered section, [0] then [1], counted from zero in file order, while
// the keys before the first finding go under an [info] header; the whole text gains one more CR LF
// at its end.
TEST(Results, FindingsBecomeNumberedSections) {
    const SectionedResults out =
        sectionResults(resultsFile({finding("ERROR", 1, "3", "a"), finding("COMMENT", 1, QString(), "b")}));
    EXPECT_EQ(out.sectionCount, 2);
    EXPECT_TRUE(out.text.startsWith("[info]\r\nVALIDATOR=Verimot\r\n"));
    EXPECT_TRUE(out.text.contains("\r\n[0]\r\nESSAGETYPE=ERROR\r\nMESSAGENUMBER=1\r\nLINENUMBER=3\r\n"));
    EXPECT_TRUE(out.text.contains("\r\n[1]\r\nESSAGETYPE=COMMENT\r\n"));
    EXPECT_TRUE(out.text.endsWith("ENDOFFILE=YES\r\n\r\n"));
    EXPECT_FALSE(out.text.contains("MESSAGETYPE"));
}

// COMMENT and MESSAGE findings are not listed. The lower-case "error" still counts as an error, so
// the six findings give four entries: three warnings and one error.
TEST(Results, ErrorsAndWarningsListedInFileOrder) {
    const CheckOutcome outcome = readCheckOutcome(resultsFile({
        finding("WARNING", 1, "6", "La balise \"img\" n'a pas l'attribut \"ALT\"."),
        finding("WARNING", 2, "7", "w2"),
        finding("COMMENT", 1, QString(), "un commentaire"),
        finding("WARNING", 3, "8", "w3"),
        finding("MESSAGE", 1, "8", "un message"),
        finding("error", 1, "9", "L'attribut \"align\" a une valeur invalide \"middle\"."),
    }));
    EXPECT_EQ(captions(outcome), QStringList({"Avertissement à la ligne 6.", "Avertissement à la ligne 7.",
                                              "Avertissement à la ligne 8.", "Erreur à la ligne 9."}));
    EXPECT_EQ(outcome.errors, 1);
    EXPECT_EQ(outcome.warnings, 3);
    // A count of 1 keeps the singular, while 3 takes the plural "avertissements".
    EXPECT_EQ(outcome.summary(), QString("1 erreur et 3 avertissements."));
    // The caption takes LINESCHECKED and PERCENTLINESCHECKED as written, so 11 and "100.0" appear
    // unchanged.
    EXPECT_EQ(outcome.windowCaption(), QString("11 lignes vérifiées (100.0%)"));
    const FindingEntry& error = outcome.entries.last();
    EXPECT_EQ(error.kind, QString("Erreur"));
    EXPECT_EQ(error.line, QString("9"));
    EXPECT_EQ(error.picture, FindingPicture::Error);
    EXPECT_EQ(error.message, QString("L'attribut \"align\" a une valeur invalide \"middle\"."));
    EXPECT_EQ(outcome.entries.first().picture, FindingPicture::Warning);
    EXPECT_EQ(outcome.entries.first().kind, QString("Avertissement"));
}

// Each MESSAGETYPE starts a new finding, so LINENUMBER=x belongs to the second one. The first,
// with no line and no message, falls back to "(?)" in its caption, "-1" as its line and a stock
// message.
TEST(Results, MissingKeysTakeTheirDefaults) {
    const CheckOutcome outcome =
        readCheckOutcome("MESSAGETYPE=ERROR\r\nMESSAGETYPE=WARNING\r\nLINENUMBER=x\r\n");
    ASSERT_EQ(outcome.entries.size(), 2);
    EXPECT_EQ(outcome.entries[0].caption, QString("Erreur à la ligne (?)."));
    EXPECT_EQ(outcome.entries[0].message, QString("Erreur inconnue..."));
    EXPECT_EQ(outcome.entries[0].line, QString("-1"));
    EXPECT_EQ(outcome.entries[1].caption, QString("Avertissement à la ligne x."));
    // No counts before the first finding.
    EXPECT_EQ(outcome.windowCaption(), QString("0 lignes vérifiées (0%)"));
}

// Counts are read only before the first finding. The same two keys give 40 and 9.5 when they come
// first, and the space before 9.5 does not reach the caption.
TEST(Results, CountsAfterTheFirstFindingAreNotFound) {
    const CheckOutcome outcome =
        readCheckOutcome(finding("WARNING", 1, "2", "w") + "LINESCHECKED=40\r\nPERCENTLINESCHECKED= 9.5\r\n");
    EXPECT_EQ(outcome.windowCaption(), QString("0 lignes vérifiées (0%)"));
    const CheckOutcome before = readCheckOutcome("LINESCHECKED=40\r\nPERCENTLINESCHECKED= 9.5\r\n");
    EXPECT_EQ(before.windowCaption(), QString("40 lignes vérifiées (9.5%)"));
}

// With no error or warning, the outcome holds a single success entry and conforms.
TEST(Results, CleanPageGetsTheSuccessEntry) {
    const CheckOutcome outcome = readCheckOutcome(resultsFile({finding("COMMENT", 1, QString(), "c")}));
    ASSERT_EQ(outcome.entries.size(), 1);
    EXPECT_TRUE(outcome.entries[0].isSuccess());
    EXPECT_EQ(outcome.entries[0].caption, QString("Page vérifiée avec succès."));
    EXPECT_EQ(outcome.summary(), QString("0 erreur et 0 avertissement."));
    EXPECT_TRUE(outcome.conforms());
}

// Both end-of-line findings are counted in leftOut and not listed, the capitalised one too. With
// leftOut at 2, conforms() is false even though both counts are 0.
TEST(Results, EndOfLineFindingsAreLeftOutButNeverPassForSuccess) {
    const CheckOutcome outcome = readCheckOutcome(resultsFile({
        finding("ERROR", 1, "6", "La fin de la ligne a été atteinte avant la quote de fermeture."),
        finding("WARNING", 1, "7", "LA FIN DE LA LIGNE A ÉTÉ ATTEINTE."),
    }));
    EXPECT_TRUE(outcome.entries.isEmpty());
    EXPECT_EQ(outcome.summary(), QString("0 erreur et 0 avertissement."));
    EXPECT_EQ(outcome.leftOut, 2);
    EXPECT_FALSE(outcome.conforms());
}

TEST(Results, MessageLinesAfterTheFirstAreNotTakenForFindings) {
    // A configuration message may hold line breaks; what follows is no key of the finding.
    const CheckOutcome outcome =
        readCheckOutcome(resultsFile({finding("ERROR", 1, "4", "premier\r\nLINENUMBER=99\r\n[7]\r\nsuite")}));
    // Only "premier" is kept as the message; the LINENUMBER=99 and [7] lines after it leave the
    // line at "4" and add no finding.
    ASSERT_EQ(outcome.entries.size(), 1);
    EXPECT_EQ(outcome.entries[0].line, QString("4"));
    EXPECT_EQ(outcome.entries[0].message, QString("premier"));
}

// The singular holds for 0 and 1, and the plural starts at 2, for each of the two counts on its
// own.
TEST(Results, SummaryForms) {
    const struct {
        int errors, warnings;
        const char* text;
    } cases[] = {
        {0, 0, "0 erreur et 0 avertissement."},     {1, 1, "1 erreur et 1 avertissement."},
        {2, 0, "2 erreurs et 0 avertissement."},    {1, 3, "1 erreur et 3 avertissements."},
        {12, 2, "12 erreurs et 2 avertissements."},
    };
    for (const auto& c : cases) EXPECT_EQ(summaryLine(c.errors, c.warnings), QString::fromUtf8(c.text));
}

// The decoder picks an encoding per line, so one file can mix a Windows-1252 line and a UTF-8
// line.
TEST(Results, EachLineDecodedOnItsOwn) {
    // The validator's French in Windows-1252, a page name in UTF-8.
    const QByteArray bytes =
        "MESSAGE=La fin de la ligne a \xE9t\xE9 atteinte\r\nFILENAME=/s/caf\xC3\xA9.htm\r\n";
    const QString text = decodeResults(bytes);
    EXPECT_TRUE(text.contains(QString::fromUtf8("a été atteinte\r\n")));
    EXPECT_TRUE(text.contains(QString::fromUtf8("café.htm\r\n")));
    // Any bytes at all read into something.
    QByteArray noise;
    // 4096 arbitrary byte values.
    for (int i = 0; i < 4096; ++i) noise += char((i * 7919) % 256);
    EXPECT_FALSE(readCheckOutcome(decodeResults(noise)).entries.isEmpty());
}

// Only the extension changes, from .htm to .val; the dot in "v1.2" and the space in the folder
// name stay as they are.
TEST(Results, ResultsFileBesideThePage) {
    EXPECT_EQ(resultsPathFor("/mon site/v1.2/tramelle-temp.htm"),
              QString("/mon site/v1.2/tramelle-temp.val"));
}

TEST(DisplayLinesTest, WrappedLinesBecomeLinesOfTheirOwn) {
    // "abc def" wraps after "abc ", "xy" does not; the final line break ends "xy".
    const DisplayLines lines("abc def\nxy\n", {4});
    EXPECT_EQ(lines.checkedText(), QString("abc \r\ndef\r\nxy\r\n"));
    EXPECT_EQ(lines.count(), 3);
    const int editorLines[] = {1, 1, 2};
    const int starts[] = {0, 4, 8};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(lines.editorLine(i + 1), editorLines[i]) << i;
        EXPECT_EQ(lines.startOffset(i + 1), starts[i]) << i;
    }
    // Display lines count from 1, so 0 and anything past count() give -1.
    EXPECT_EQ(lines.editorLine(0), -1);
    EXPECT_EQ(lines.editorLine(4), -1);
    EXPECT_EQ(lines.startOffset(4), -1);
    // An empty line before the final break stays a line.
    EXPECT_EQ(DisplayLines("a\n\n", {}).checkedText(), QString("a\r\n\r\n"));
}

TEST(DisplayLinesTest, WithoutWrapsEveryEditorLineIsOneLine) {
    const DisplayLines lines("<p>\n\n</p>", {});
    EXPECT_EQ(lines.checkedText(), QString("<p>\r\n\r\n</p>\r\n"));
    EXPECT_EQ(lines.count(), 3);
    EXPECT_EQ(lines.editorLine(3), 3);
    EXPECT_EQ(lines.startOffset(3), 5);
}

TEST(DisplayLinesTest, WrapPointsAtLineStartsAddNothing) {
    const DisplayLines lines("ab\ncd", {0, 3, 4, 4});
    EXPECT_EQ(lines.checkedText(), QString("ab\r\nc\r\nd\r\n"));
    EXPECT_EQ(lines.editorLine(3), 2);
}

TEST(History, FollowsTheAddressBoxRules) {
    // A new history is at position 0. pageShown appends the page and returns its index.
    ViewerHistory history;
    EXPECT_EQ(history.position(), 0);
    EXPECT_FALSE(history.stepBack());  // nothing before the first page
    EXPECT_EQ(history.pageShown("/s/tramelle-temp.htm"), 0);
    EXPECT_EQ(history.pageShown("/s/b.htm"), 1);
    // Following a link back to a known page appends it once more.
    EXPECT_EQ(history.pageShown("/s/tramelle-temp.htm"), 2);
    EXPECT_EQ(history.items(), QStringList({"/s/tramelle-temp.htm", "/s/b.htm", "/s/tramelle-temp.htm"}));

    // Moving through the history shows known pages without adding them.
    ASSERT_TRUE(history.stepBack());
    // While moving is set, pageShown returns the current position and appends nothing, so the
    // count stays 3.
    history.setMoving(true);
    EXPECT_EQ(history.pageShown(history.current()), 1);
    history.setMoving(false);
    EXPECT_EQ(history.count(), 3);
    ASSERT_TRUE(history.stepBack());
    EXPECT_EQ(history.current(), QString("/s/tramelle-temp.htm"));
    EXPECT_FALSE(history.stepBack());
    EXPECT_EQ(history.position(), 0);
    // Forward steps stop at the last index, 2.
    ASSERT_TRUE(history.stepForward());
    ASSERT_TRUE(history.stepForward());
    EXPECT_FALSE(history.stepForward());
    EXPECT_EQ(history.position(), 2);
}

// Choice 0 takes the web engine only when it is built, and choice 1 always takes the built-in
// viewer. Choice 2 falls back to the built-in viewer and reports a refusal when the engine is
// missing, while an unknown choice such as 7 falls back without a refusal.
TEST(ViewerChoice, WebEngineOnlyWhenBuilt) {
    const struct {
        int choice;
        bool built;
        ViewerMode mode;
        bool refused;
    } cases[] = {
        {0, true, ViewerMode::WebEngine, false}, {0, false, ViewerMode::BuiltIn, false},
        {1, true, ViewerMode::BuiltIn, false},   {2, true, ViewerMode::WebEngine, false},
        {2, false, ViewerMode::BuiltIn, true},   {7, false, ViewerMode::BuiltIn, false},
    };
    for (const auto& c : cases) {
        // The flag is preset to the opposite of the expected value, so the check proves
        // chooseViewerMode writes it in every case.
        bool refused = !c.refused;
        EXPECT_EQ(chooseViewerMode(c.choice, c.built, &refused), c.mode) << c.choice << c.built;
        EXPECT_EQ(refused, c.refused) << c.choice << c.built;
    }
}

// The fragment is stripped before checking the disk and is kept in the URL's fragment.
// addressOfUrl puts it back, so the address round-trips, space in the file name included.
TEST(Addresses, PathsAnchorsAndSchemes) {
    QTemporaryDir dir;
    const QString page = dir.filePath("a b.htm");
    // Opening for writing creates the empty page that existingFileOf must find.
    QFile(page).open(QIODevice::WriteOnly);
    EXPECT_EQ(existingFileOf(page + "#haut"), page);
    EXPECT_EQ(existingFileOf(dir.filePath("absent.htm")), QString());
    const QUrl anchored = urlOfAddress(page + "#haut");
    EXPECT_EQ(anchored.toLocalFile(), page);
    EXPECT_EQ(anchored.fragment(), QString("haut"));
    EXPECT_EQ(addressOfUrl(anchored), page + "#haut");
    EXPECT_EQ(urlOfAddress("http://exemple.fr/a.htm").host(), QString("exemple.fr"));
    EXPECT_EQ(urlOfAddress("mailto:lucie@exemple.fr").scheme(), QString("mailto"));
}

class BrowserSearch : public ::testing::Test {
protected:
    // Creates the parent folders, then an empty file. A failed ASSERT here ends only this helper.
    void file(const QString& relative) {
        QDir().mkpath(QFileInfo(dir.filePath(relative)).absolutePath());
        QFile f(dir.filePath(relative));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QString root() const { return dir.path(); }
    QTemporaryDir dir;
};

// The file is found three folders down, and the result names its folder with a trailing slash. The
// folder of the same name and the link back to the root do not stop or mislead the search.
TEST_F(BrowserSearch, FindsTheFileAndNamesItsFolder) {
    file("programmes/web/ancien/netscape");
    file("documents/lettre.txt");
    QDir().mkpath(dir.filePath("vide/netscape"));  // a folder of that name is not the file
    // A link back up the tree is not followed, so the search ends.
    ASSERT_TRUE(QFile::link(root(), dir.filePath("documents/boucle")));
    // A predicate that always answers true lets the search run to its end.
    const BrowserSearchResult found = searchDepthFirst(root(), kNetscapeExecutable, [] { return true; });
    EXPECT_EQ(found.folder, dir.filePath("programmes/web/ancien") + "/");
    EXPECT_FALSE(found.stopped);
}

// The file in "a" itself wins over the one in "a/b".
TEST_F(BrowserSearch, LooksInAFolderBeforeItsSubfolders) {
    file("a/netscape");
    file("a/b/netscape");
    EXPECT_EQ(searchDepthFirst(dir.filePath("a"), kNetscapeExecutable, [] { return true; }).folder,
              dir.filePath("a") + "/");
}

// Twenty folders with no match give an empty folder.
TEST_F(BrowserSearch, NotFoundAndStopped) {
    for (int i = 0; i < 20; ++i) file(QString("d%1/e/f.txt").arg(i));
    EXPECT_EQ(searchDepthFirst(root(), kNetscapeExecutable, [] { return true; }).folder, QString());
    int entries = 0;
    // The predicate is called once per entry. The third call returns false (++entries < 3 fails at
    // 3), so the search stops with no folder after exactly three calls.
    const BrowserSearchResult stopped =
        searchDepthFirst(root(), kNetscapeExecutable, [&] { return ++entries < 3; });
    EXPECT_TRUE(stopped.stopped);
    EXPECT_EQ(stopped.folder, QString());
    EXPECT_EQ(entries, 3);
    // A root that does not exist gives an empty result.
    EXPECT_EQ(searchDepthFirst(dir.filePath("absent"), kNetscapeExecutable, [] { return true; }).folder,
              QString());
}
