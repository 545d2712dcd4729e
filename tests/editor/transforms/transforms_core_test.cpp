// The page transforms without the editor: entities both ways, compaction, text to list, colours and
// the tidying of imported text, each against its cases and, where the work is meant as a loop of
// first-occurrence replacements, against that loop written out plainly on random texts.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <random>
#include <set>

#include "platform/textcodec.h"
#include "transforms/entities.h"
#include "transforms/pagetransforms.h"
#include "transforms/textimport.h"

using namespace transforms;

namespace {

// gtest prints std::string readably on failure, so QStrings are compared as UTF-8.
std::string utf8(const QString& s) {
    return s.toStdString();
}

// ---- the loops as they are described: replace the first occurrence until there is none

int replaceFirstUntilNone(QString& text, const QString& from, const QString& to) {
    // Searches again from the start after each replacement, so text that a replacement forms with
    // its neighbours is found too; "éé" with é replaced gives a count of 2.
    int count = 0;
    for (qsizetype i = text.indexOf(from); i >= 0; i = text.indexOf(from)) {
        text.replace(i, from.size(), to);
        ++count;
    }
    return count;
}

// Goes through the list pair by pair, each pair replaced completely before the next, so what an
// earlier pair writes can be matched by a later one; the count adds up every replacement.
Conversion entitiesByLoop(QString text, bool back) {
    int count = 0;
    for (const EntityPair& pair : entityPairs()) {
        const QString character(QChar(pair.character));
        const QString entity = QString::fromLatin1(pair.entity);
        count += back ? replaceFirstUntilNone(text, entity, character)
                      : replaceFirstUntilNone(text, character, entity);
    }
    // Only the way back also turns the spelling &Aelig; into Æ (0xC6), after the list.
    if (back)
        count += replaceFirstUntilNone(text, QStringLiteral("&Aelig;"), QString(QChar(0xC6)));
    return {text, count};
}

// On the text as a Windows page holds it, CR LF line breaks.
Compaction compactionByLoop(QString text) {
    // Lengths and removals are counted on CR LF text. Spaces are squeezed first, one per removal
    // ("   " takes two), then every CR LF is deleted, so spaces that meet across a deleted break
    // stay doubled.
    Compaction c;
    c.lengthBefore = text.size();
    for (qsizetype i = text.indexOf(QStringLiteral("  ")); i >= 0; i = text.indexOf(QStringLiteral("  "))) {
        text.remove(i, 1);
        c.removed += 1;
    }
    for (qsizetype i = text.indexOf(QStringLiteral("\r\n")); i >= 0;
         i = text.indexOf(QStringLiteral("\r\n"))) {
        text.remove(i, 2);
        c.removed += 2;
    }
    c.text = text;
    c.lengthAfter = text.size();
    return c;
}

QString tidyByLoop(QString text, const TextImportOptions& options) {
    // Spaces are squeezed before breaks become <br>, the order the options are described in.
    if (options.removeExtraSpaces)
        for (qsizetype i = text.indexOf(QStringLiteral("  ")); i >= 0; i = text.indexOf(QStringLiteral("  ")))
            text.remove(i, 1);
    if (options.convertLineBreaks)
        text.replace(QStringLiteral("\r\n"), QStringLiteral("<br>"));
    return text;
}

QString crLf(QString text) {
    // RandomPages pieces hold no CR, so each break becomes exactly one CR LF.
    return text.replace(u'\n', QStringLiteral("\r\n"));
}

// Random page texts built from the pieces that matter: characters of the list and outside it,
// entities of the list and near misses, markup, spaces and line breaks.
class RandomPages {
public:
    // A fixed seed makes every run draw the same texts.
    explicit RandomPages(unsigned seed) : random_(seed) {}

    // Concatenates pieces drawn uniformly from the list; zero pieces gives empty text.
    QString next(int pieces) {
        // Characters in and out of the list, entities and near misses such as &EACUTE; or a
        // missing semicolon, and lone "&" and ";" that can join with the next piece, as "&" +
        // "eacute;" forms an entity across the boundary.
        static const QStringList kPieces = {
            "é",        "è",
            "à",        "É",
            "Æ",        "ç",
            "ñ",        "ß",
            "\u00A0",   "©",
            "«",        "»",
            "½",        "á",
            "ö",        "ÿ",
            "€",        "ý",
            "¡",        "&eacute;",
            "&Eacute;", "&AElig;",
            "&Aelig;",  "&aelig;",
            "&nbsp;",   "&frac12;",
            "&aacute;", "&EACUTE;",
            "&eacute",  "&amp;",
            "&",        ";",
            "&&",       "&;",
            "eacute;",  "&eth;",
            "&ETH;",    "&oslash;",
            "&Oslash;", "<p class=\"é\">",
            "</p>",     "<a href=\"page.htm?a=1&b=2\">",
            "a",        "b",
            "mot",      " ",
            "  ",       "   ",
            "\t",       "\n",
            "\n\n",     " \n ",
        };
        QString text;
        std::uniform_int_distribution<int> piece(0, int(kPieces.size()) - 1);
        for (int i = 0; i < pieces; ++i) text += kPieces[piece(random_)];
        return text;
    }
    // Bytes of any value as a page file may hold them, read as pages are read.
    QString randomBytesRead(int length) {
        // Any byte values, decoded by platform::decodeText as a page file would be.
        std::uniform_int_distribution<int> byte(0, 255);
        QByteArray bytes;
        for (int i = 0; i < length; ++i) bytes += char(byte(random_));
        return platform::decodeText(bytes);
    }

private:
    std::mt19937 random_;
};

// The same page as it arrives from a Windows-1252 file and from a UTF-8 file.
QStringList asReadFromFiles(const QString& text) {
    // The UTF-8 reading is always kept; the Windows-1252 one only when encodeWindows1252 reports
    // every character fits.
    QByteArray windows;
    const bool representable = platform::encodeWindows1252(text, &windows);
    QStringList read{platform::decodeText(text.toUtf8())};
    if (representable)
        read << platform::decodeText(windows);
    return read;
}

// ---------------------------------------------------------------------------------------------
// Entities

TEST(EntityList, SeventyEightDistinctPairsOfHtmlEntities) {
    const auto pairs = entityPairs();
    // 78 pairs, with no character and no entity used twice, each entity between & and ; and each
    // character at 0xA0 or above.
    ASSERT_EQ(pairs.size(), 78u);
    std::set<char16_t> characters;
    std::set<std::string> entities;
    for (const EntityPair& pair : pairs) {
        characters.insert(pair.character);
        entities.insert(pair.entity);
        const std::string entity = pair.entity;
        EXPECT_TRUE(entity.front() == '&' && entity.back() == ';') << entity;
        EXPECT_GE(pair.character, 0xA0) << entity;
    }
    EXPECT_EQ(characters.size(), 78u);
    EXPECT_EQ(entities.size(), 78u);
    // Left alone both ways.
    for (char16_t kept : {0x20AC, 0xA1, 0xA7, 0xA8, 0xAA, 0xAC, 0xB4, 0xB5, 0xE1, 0xE3, 0xEC, 0xED, 0xF2,
                          0xF5, 0xF6, 0xFA, 0xFD, 0xFE, 0xFF})
        EXPECT_EQ(characters.count(kept), 0u) << int(kept);
    // The list order is checked at both ends, since the replacement loops follow it.
    EXPECT_STREQ(pairs.front().entity, "&nbsp;");
    EXPECT_STREQ(pairs.back().entity, "&oslash;");
}

struct EntityCase {
    const char* name;
    const char* characters;
    const char* entities;
    int count;
};

class EntityConversion : public testing::TestWithParam<EntityCase> {};

TEST_P(EntityConversion, BothWays) {
    const EntityCase& c = GetParam();
    // Each case goes there and back: the entities side must turn into the characters side and back
    // again with the same count.
    const Conversion there = toEntities(QString::fromUtf8(c.characters));
    EXPECT_EQ(utf8(there.text), c.entities);
    EXPECT_EQ(there.count, c.count);
    const Conversion back = fromEntities(QString::fromUtf8(c.entities));
    EXPECT_EQ(utf8(back.text), c.characters);
    EXPECT_EQ(back.count, c.count);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EntityConversion,
    testing::Values(EntityCase{"accentedWords", "Élève à l'école",
                               "&Eacute;l&egrave;ve &agrave; l'&eacute;cole", 4},
                    EntityCase{"outsideTheList", "á ö € ÿ", "á ö € ÿ", 0},
                    EntityCase{"markupStays", "<p class=\"a\">&amp; x &lt; y</p>",
                               "<p class=\"a\">&amp; x &lt; y</p>", 0},
                    EntityCase{"insideTagsAndValues", "<img alt=\"Été\" title='è'>",
                               "<img alt=\"&Eacute;t&eacute;\" title='&egrave;'>", 3},
                    EntityCase{"caseCounts", "Æ æ Ð ð Þ", "&AElig; &aelig; &ETH; &eth; &THORN;", 5},
                    EntityCase{"symbols", "© ½ ¼ ¾ × ÷ « »",
                               "&copy; &frac12; &frac14; &frac34; &times; &divide; &laquo; &raquo;", 8},
                    EntityCase{"noBreakSpaces", "a\u00A0\u00A0b", "a&nbsp;&nbsp;b", 2},
                    EntityCase{"oneCharacter", "é", "&eacute;", 1}, EntityCase{"empty", "", "", 0}),
    [](const testing::TestParamInfo<EntityCase>& info) { return std::string(info.param.name); });

struct OneWayCase {
    const char* name;
    const char* entities;
    const char* characters;
    int count;
};

class EntitiesBackOnly : public testing::TestWithParam<OneWayCase> {};

// Cases that only the way back handles: extra spellings, near misses and entities joined to other
// text.
TEST_P(EntitiesBackOnly, ToCharacters) {
    const Conversion back = fromEntities(QString::fromUtf8(GetParam().entities));
    EXPECT_EQ(utf8(back.text), GetParam().characters);
    EXPECT_EQ(back.count, GetParam().count);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EntitiesBackOnly,
    testing::Values(OneWayCase{"aeligWithSmallE", "&Aelig;", "Æ", 1},
                    OneWayCase{"aacuteIsNotInTheList", "&aacute;", "&aacute;", 0},
                    OneWayCase{"upperCaseNameStays", "&EACUTE;", "&EACUTE;", 0},
                    OneWayCase{"withoutSemicolon", "&eacute &eacute", "&eacute &eacute", 0},
                    OneWayCase{"ampersandBefore", "&&eacute;", "&é", 1},
                    OneWayCase{"entityAfterNearMiss", "&eacu&eacute;", "&eacué", 1},
                    OneWayCase{"cutAtTheEnd", "a&eacu", "a&eacu", 0},
                    OneWayCase{"joinedEntities", "&eacute;&egrave;&agrave;", "éèà", 3}),
    [](const testing::TestParamInfo<OneWayCase>& info) { return std::string(info.param.name); });

TEST(EntityMessages, NoneOneAndMany) {
    // The count picks the no-conversion text for 0, the singular for 1 and the plural above.
    EXPECT_EQ(utf8(toEntitiesMessage(0)), "Il n'y a aucun caractère accentué à convertir dans cette page...");
    EXPECT_EQ(utf8(toEntitiesMessage(1)),
              "Conversion des caractères accentués effectuée :\n1 caractère converti.");
    EXPECT_EQ(utf8(toEntitiesMessage(4)),
              "Conversion des caractères accentués effectuée :\n4 caractères convertis.");
    EXPECT_EQ(utf8(fromEntitiesMessage(0)), "Aucun code HTML à convertir en caractère accentué...");
    EXPECT_EQ(utf8(fromEntitiesMessage(1)),
              "Retour vers caractères accentués effectué :\n1 caractère retrouvé.");
    EXPECT_EQ(utf8(fromEntitiesMessage(12)),
              "Retour vers caractères accentués effectué :\n12 caractères retrouvés.");
}

// The one-scan conversions give exactly what the pair-by-pair replacement loops give.
TEST(EntityConversion, SameAsTheReplacementLoopsOnRandomPages) {
    RandomPages pages(20240312);
    for (int round = 0; round < 400; ++round) {
        // Up to 59 pieces, read both as UTF-8 and, when it fits, as Windows-1252, plus up to 89
        // random bytes.
        QStringList texts = asReadFromFiles(pages.next(round % 60));
        texts << pages.randomBytesRead(round % 90);
        for (const QString& text : texts) {
            const Conversion there = toEntities(text);
            const Conversion thereByLoop = entitiesByLoop(text, false);
            ASSERT_EQ(utf8(there.text), utf8(thereByLoop.text)) << utf8(text);
            ASSERT_EQ(there.count, thereByLoop.count) << utf8(text);
            // The way back is checked on the original and on its converted form; ASSERT stops at
            // the first difference and prints the text.
            for (const QString& way : {text, there.text}) {
                const Conversion back = fromEntities(way);
                const Conversion backByLoop = entitiesByLoop(way, true);
                ASSERT_EQ(utf8(back.text), utf8(backByLoop.text)) << utf8(way);
                ASSERT_EQ(back.count, backByLoop.count) << utf8(way);
            }
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Compaction, text to list, colours

struct CompactionCase {
    const char* name;
    // Written with "\n"; lineBreakLength is how many characters each break counts as in the file,
    // 2 for CR LF and 1 for LF.
    const char* text;  // line breaks "\n"
    int lineBreakLength;
    const char* compacted;
    int removed;
    int before;
    int after;
};

class Compacting : public testing::TestWithParam<CompactionCase> {};

TEST_P(Compacting, SqueezesSpacesThenJoinsLines) {
    const CompactionCase& c = GetParam();
    const Compaction result = compact(QString::fromUtf8(c.text), c.lineBreakLength);
    EXPECT_EQ(utf8(result.text), c.compacted);
    EXPECT_EQ(result.removed, c.removed);
    EXPECT_EQ(result.lengthBefore, c.before);
    EXPECT_EQ(result.lengthAfter, c.after);
    // Every case must satisfy removed = before - after.
    EXPECT_EQ(result.lengthBefore - result.lengthAfter, result.removed);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Compacting,
    testing::Values(CompactionCase{"twoLinesWithTwoSpaces", "un  deux\ntrois", 2, "un deuxtrois", 3, 15, 12},
                    CompactionCase{"nothingLeft", "un deuxtrois", 2, "un deuxtrois", 0, 12, 12},
                    CompactionCase{"linesOfAnLfPage", "a\nb\nc", 1, "abc", 2, 5, 3},
                    CompactionCase{"longRunsEverywhere", "<p  class=\"a     b\">   x</p>", 2,
                                   "<p class=\"a b\"> x</p>", 7, 28, 21},
                    CompactionCase{"tabsStay", "a\t\tb \t c", 2, "a\t\tb \t c", 0, 8, 8},
                    CompactionCase{"spacesMeetAcrossJoinedLines", "a \n b", 2, "a  b", 2, 6, 4},
                    CompactionCase{"blankLines", "\n\n\n", 2, "", 6, 6, 0},
                    CompactionCase{"empty", "", 2, "", 0, 0, 0}),
    [](const testing::TestParamInfo<CompactionCase>& info) { return std::string(info.param.name); });

TEST(Compacting, SameAsTheDeletionLoopsOnRandomPages) {
    RandomPages pages(7);
    for (int round = 0; round < 300; ++round) {
        const QString text = pages.next(round % 80);
        // compact is given "\n" text with breaks counted as 2, the loop the same text written with
        // CR LF.
        const Compaction result = compact(text, 2);
        const Compaction byLoop = compactionByLoop(crLf(text));
        ASSERT_EQ(utf8(result.text), utf8(byLoop.text)) << utf8(text);
        ASSERT_EQ(result.removed, byLoop.removed) << utf8(text);
        ASSERT_EQ(result.lengthBefore, byLoop.lengthBefore) << utf8(text);
        ASSERT_EQ(result.lengthAfter, byLoop.lengthAfter) << utf8(text);
    }
}

TEST(Compacting, Messages) {
    EXPECT_EQ(utf8(compactionMessage(compact(u"un  deux\ntrois", 2))),
              "Compactage du code HTML terminé :\n3 espaces et retours à la ligne supprimés.\n\nBilan :\n"
              "15 caractères avant compression.\n12 caractères après compression.");
    // With nothing to remove the message is the short one, with no summary.
    EXPECT_EQ(utf8(compactionMessage(compact(u"un deux", 2))), "On ne peut pas plus compacter...");
    EXPECT_EQ(utf8(compactionQuestion()),
              "Le compactage du code HTML supprime tous les espaces et les retours à la ligne \"inutiles\" "
              "de votre "
              "page afin de rendre votre fichier HTML de moindre taille. Ce processus est irréversible. "
              "Voulez vous "
              "compacter le code HTML ?");
}

TEST(TextToList, EachLineAnItem) {
    // Each line becomes an <li> line; a final "\n" gives an empty last item and empty text gives
    // one empty item.
    EXPECT_EQ(utf8(textToList(u"a\nb\nc")), "<ul>\n<li>a\n<li>b\n<li>c\n</ul>");
    EXPECT_EQ(utf8(textToList(u"a\nb\n")), "<ul>\n<li>a\n<li>b\n<li>\n</ul>");  // last item empty
    EXPECT_EQ(utf8(textToList(u"")), "<ul>\n<li>\n</ul>");
    EXPECT_EQ(utf8(textToList(u"une seule")), "<ul>\n<li>une seule\n</ul>");
}

TEST(ColourValue, SixUpperCaseDigitsRedGreenBlue) {
    EXPECT_EQ(utf8(colourValue(255, 0, 0)), "#FF0000");
    EXPECT_EQ(utf8(colourValue(0x0A, 0xBC, 0x0D)), "#0ABC0D");
    // Each part is clamped to 0..255: -5 gives 00, 300 gives FF, 16 gives 10.
    EXPECT_EQ(utf8(colourValue(-5, 300, 16)), "#00FF10");
}

// ---------------------------------------------------------------------------------------------
// Text import

struct TidyCase {
    const char* name;
    const char* text;
    bool lineBreaks;
    bool spaces;
    const char* tidied;
};

class TidyingImportedText : public testing::TestWithParam<TidyCase> {};

TEST_P(TidyingImportedText, ByTheOptions) {
    const TidyCase& c = GetParam();
    // The options are built as {line breaks, spaces}, the order the lineBreaksOnly and spacesOnly
    // cases bear out.
    EXPECT_EQ(utf8(tidyImportedText(QString::fromUtf8(c.text), {c.lineBreaks, c.spaces})), c.tidied);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TidyingImportedText,
    testing::Values(TidyCase{"bothOptions", "un  deux\ntrois", true, true, "un deux<br>trois"},
                    TidyCase{"noOption", "un  deux\ntrois", false, false, "un  deux\ntrois"},
                    TidyCase{"spacesOnly", "un  deux\ntrois   quatre", false, true, "un deux\ntrois quatre"},
                    TidyCase{"lineBreaksOnly", "un  deux\ntrois\n", true, false, "un  deux<br>trois<br>"},
                    TidyCase{"blankLines", "a\n\n\nb", true, true, "a<br><br><br>b"},
                    TidyCase{"spacesAroundBreaksStay", "a \n b", true, true, "a <br> b"},
                    TidyCase{"accentsIntact", "Noël  à  l'école", true, true, "Noël à l'école"},
                    TidyCase{"empty", "", true, true, ""}),
    [](const testing::TestParamInfo<TidyCase>& info) { return std::string(info.param.name); });

TEST(TidyingImportedText, SameAsTheDescribedLoopsOnRandomTexts) {
    RandomPages pages(99);
    for (int round = 0; round < 200; ++round) {
        const QString text = pages.next(round % 70);
        for (const TextImportOptions options :
             {TextImportOptions{true, true}, TextImportOptions{true, false}, TextImportOptions{false, true},
              TextImportOptions{false, false}}) {
            // The loop works on CR LF text; when breaks are not converted its CR LF go back to
            // "\n", as tidyImportedText keeps the "\n" it was given.
            QString expected = tidyByLoop(crLf(text), options);
            if (!options.convertLineBreaks)
                expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            ASSERT_EQ(utf8(tidyImportedText(text, options)), utf8(expected)) << utf8(text);
        }
    }
}

TEST(TidyingImportedText, ReportsProgressUpToEveryLine) {
    QString text;
    // 20000 lines, each with a double space and ending in "\n".
    for (int i = 0; i < 20000; ++i) text += QStringLiteral("ligne  %1\n").arg(i);
    std::vector<qsizetype> reports;
    // Default options; the callback gets the number of lines done so far, which must never go down
    // and must end at the line count.
    tidyImportedText(text, {}, [&](qsizetype done) { reports.push_back(done); });
    ASSERT_GE(reports.size(), 3u);
    EXPECT_TRUE(std::is_sorted(reports.begin(), reports.end()));
    EXPECT_EQ(reports.back(), 20000);
    // A final "\n" starts no new line and empty text has none, while "a\nb" has two.
    EXPECT_EQ(lineCount(text), 20000);
    EXPECT_EQ(lineCount(u"a\nb"), 2);
    EXPECT_EQ(lineCount(u""), 0);
}

struct FileTextCase {
    const char* name;
    QByteArray bytes;
    const char* text;
};

class TextFiles : public testing::TestWithParam<FileTextCase> {};

TEST_P(TextFiles, ReadInTheirOwnEncoding) {
    // The encoding is found from the bytes, a byte-order mark is dropped, and CR, LF and CR LF all
    // become "\n".
    EXPECT_EQ(utf8(textOfFile(GetParam().bytes)), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextFiles,
    testing::Values(FileTextCase{"utf8",
                                 QByteArray("No\xC3\xABl \xC3\xA0 l'\xC3\xA9"
                                            "cole\r\n"),
                                 "Noël à l'école\n"},
                    FileTextCase{"windows1252",
                                 QByteArray("No\xEBl \xE0 l'\xE9"
                                            "cole \x80\r\n"),
                                 "Noël à l'école €\n"},
                    FileTextCase{"utf8WithMark", QByteArray("\xEF\xBB\xBF\xC3\xA9t\xC3\xA9"), "été"},
                    FileTextCase{"utf16WithMark", QByteArray("\xFF\xFE\xE9\x00t\x00\r\x00\n\x00", 10),
                                 "ét\n"},
                    FileTextCase{"lineBreaksOfAnyKind", QByteArray("a\rb\nc\r\nd"), "a\nb\nc\nd"}),
    [](const testing::TestParamInfo<FileTextCase>& info) { return std::string(info.param.name); });

TEST(ImportFiles, ProblemsAreNamed) {
    QTemporaryDir dir;
    // Writes the bytes to a file in the temporary folder, removed when dir goes out of scope, and
    // returns its path.
    const auto file = [&](const char* name, const QByteArray& bytes) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    };
    const QString text = file("texte.txt", "Un texte.\r\n");
    // 12 binary bytes with an explicit length, since they contain NUL bytes.
    const QString picture = file("image.txt", QByteArray("GIF89a\x01\x00\x01\x00\x00\x00", 12));
    // A line break before the opening brace still counts as RTF.
    const QString rtf = file("texte.rtf", "\r\n{\\rtf1 x}");
    // A file with NUL bytes is still accepted as text here.
    const QString unicode = file("unicode.txt", QByteArray("\xFF\xFEx\x00", 4));

    EXPECT_EQ(loadImportFile(text, ImportKind::PlainText).bytes, QByteArray("Un texte.\r\n"));
    EXPECT_EQ(loadImportFile(unicode, ImportKind::PlainText).problem, FileProblem::None);
    EXPECT_EQ(loadImportFile(rtf, ImportKind::Rtf).problem, FileProblem::None);
    EXPECT_EQ(loadImportFile(dir.filePath("absent.txt"), ImportKind::PlainText).problem,
              FileProblem::Missing);
    // A folder exists but cannot be read, which is a problem of its own, distinct from Missing.
    EXPECT_EQ(loadImportFile(dir.path(), ImportKind::PlainText).problem, FileProblem::Unreadable);
    // The same binary file is NotText for the text import and NotRtf for the RTF import; a plain
    // text file is NotRtf too.
    EXPECT_EQ(loadImportFile(picture, ImportKind::PlainText).problem, FileProblem::NotText);
    EXPECT_EQ(loadImportFile(picture, ImportKind::Rtf).problem, FileProblem::NotRtf);
    EXPECT_EQ(loadImportFile(text, ImportKind::Rtf).problem, FileProblem::NotRtf);
    // When a problem is found no bytes are returned.
    EXPECT_TRUE(loadImportFile(picture, ImportKind::PlainText).bytes.isEmpty());

    EXPECT_EQ(utf8(problemMessage(FileProblem::Missing, "/a/b.txt")),
              "Le fichier \"/a/b.txt\" est introuvable.");
    EXPECT_EQ(utf8(problemMessage(FileProblem::NotText, "/a/b.txt")),
              "Le fichier \"/a/b.txt\" n'est pas un fichier texte : il ne peut pas être inséré.");
}

}  // namespace
