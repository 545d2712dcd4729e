// The editor's rules that need no window: settings and their defaults, colour names, recent
// files, site-relative names, relative links, and the bytes of a page on disk.
#include <QStringEncoder>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/profile.h"
#include "shell/pagetext.h"
#include "shell/settings.h"
#include "shell/sitepaths.h"
#include "shell/textsearch.h"

using namespace shell;

namespace {

// Reads a whole file for byte comparisons; a file that cannot be opened gives an empty array, so a
// missing or unreadable file makes the comparison fail instead of stopping the test.
QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Writes raw bytes so a test controls a file's exact content. The ASSERT_TRUE inside this void
// helper only leaves the helper when the open fails, so the calling test carries on and fails
// later at its own checks.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

}  // namespace

// A settings path in a fresh temporary folder that nothing has written: every key must answer its
// default, and merely reading must not create the file.
TEST(Settings, MissingFileGivesEveryDefault) {
    QTemporaryDir dir;
    Settings settings(dir.filePath("tramelle.cfg"));
    const QList<QPair<SettingKey, QString>> expected = {
        {keys::kInternalViewer, "0"},   {keys::kLastBrowser, "1"},
        {keys::kNetscapePath, ""},      {keys::kLastFolder, ""},
        {keys::kGutter, "0"},           {keys::kHideBarsInPreview, "0"},
        {keys::kDragFollowsMouse, "0"}, {keys::kColourPageText, "clblack"},
        {keys::kColourTags, "clnavy"},  {keys::kColourImages, "clpurple"},
        {keys::kColourLinks, "clteal"}, {keys::kColourComments, "clgray"},
        {keys::kTopBarPicture, ""},     {keys::kLeftBarPicture, ""},
        {keys::kRightBarPicture, ""},   {keys::kSiteFolder, "_"},
    };
    // Ties the table to allSettingKeys(): a key added to the settings without a row here changes
    // the count and fails this line before any value is compared.
    ASSERT_EQ(size_t(expected.size()), allSettingKeys().size());
    // Streaming key.key into the failure message names the entry whose default differs.
    for (const auto& [key, value] : expected) EXPECT_EQ(settings.read(key), value) << key.key;
    // Booleans are read from the same stored text: the default "1" for kLastBrowser reads true and
    // "0" for kGutter reads false.
    EXPECT_TRUE(settings.readBool(keys::kLastBrowser));
    EXPECT_FALSE(settings.readBool(keys::kGutter));
    // The stored default "_" is not taken as a folder: siteFolder() turns it into an empty string,
    // the same answer it gives for an empty value further down.
    EXPECT_EQ(settings.siteFolder(), QString());  // no site defined
    EXPECT_FALSE(QFile::exists(settings.path()));
}

// writable() follows the file's permission bits, and once they forbid writing every write returns
// false, leaving both the file and the value read back as they were.
TEST(Settings, WritesOnlyWhileWritable) {
    QTemporaryDir dir;
    Settings settings(dir.filePath("tramelle.cfg"));
    ASSERT_TRUE(settings.writable());
    EXPECT_TRUE(settings.writeBool(keys::kGutter, true));  // the first write creates the file
    EXPECT_TRUE(settings.readBool(keys::kGutter));
    // A write may name any section and key as raw text; shortcutText(5) reads back the entry "F5"
    // of section "raccourcis", so the number given is the function key's number.
    EXPECT_TRUE(settings.write("raccourcis", "F5", "<br>"));
    EXPECT_EQ(settings.shortcutText(5), QString("<br>"));

    // A read-only file silences every write, even for a user allowed to override it.
    const QByteArray before = fileBytes(settings.path());
    QFile::setPermissions(settings.path(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    EXPECT_FALSE(settings.writable());
    EXPECT_FALSE(settings.writeBool(keys::kGutter, false));
    // The bytes captured before the permission change come back identical: the refused write
    // touches nothing on disk.
    EXPECT_EQ(fileBytes(settings.path()), before);
    // The refused false is not kept in memory either: the value read is still the true written
    // earlier.
    EXPECT_TRUE(settings.readBool(keys::kGutter));
}

// siteFolder() appends the missing separator, "/srv/site" becoming "/srv/site/", while an empty
// value stays empty rather than turning into "/".
TEST(Settings, SiteFolderGetsItsSlash) {
    QTemporaryDir dir;
    Settings settings(dir.filePath("tramelle.cfg"));
    settings.write(keys::kSiteFolder, "/srv/site");
    EXPECT_EQ(settings.siteFolder(), QString("/srv/site/"));
    settings.write(keys::kSiteFolder, "");
    EXPECT_EQ(settings.siteFolder(), QString());
}

// Names match without regard to case ("clTeal", "CLNAVY"), and numbers may be written with "$",
// "0x" or in decimal. The expected values show the number's lowest byte becoming red: "255" and
// "$000000FF" both give 0xFF0000, and "$00FF8000" gives 0x0080FF.
TEST(ColourNames, ReadInAnyCaseAndWrittenBack) {
    const QList<QPair<QString, QRgb>> cases = {
        {"clblack", 0x000000},   {"clTeal", 0x008080},     {"CLNAVY", 0x000080},   {"clpurple", 0x800080},
        {"clGray", 0x808080},    {"clRed", 0xFF0000},      {"clLtGray", 0xC0C0C0}, {"$00FF8000", 0x0080FF},
        {"$000000FF", 0xFF0000}, {"0x00008000", 0x008000}, {"255", 0xFF0000},
    };
    // QColor::rgb() carries an opaque alpha byte, so the mask keeps only the 24 colour bits being
    // compared.
    for (const auto& [name, rgb] : cases)
        EXPECT_EQ(colourFromName(name).rgb() & 0xFFFFFF, rgb) << name.toStdString();
    // A name that is neither known nor a number gives back the fallback passed as second argument,
    // here blue.
    EXPECT_EQ(colourFromName("vert pomme", Qt::blue), QColor(Qt::blue));
    EXPECT_EQ(colourFromName("$80000005", Qt::blue), QColor(Qt::blue));  // not a plain colour number

    // A colour that has a name is written as that name in its mixed-case form; any other is
    // written as "$00" followed by blue, green and red in hex, so 0x0080FF becomes "$00FF8000".
    EXPECT_EQ(colourToName(QColor(0x008080)), QString("clTeal"));
    EXPECT_EQ(colourToName(QColor(0x0080FF)), QString("$00FF8000"));
    // Round trip: two unnamed colours go through the "$" form and 0x808080 through its name, and
    // each comes back to the same RGB value.
    for (QRgb rgb : {0x123456u, 0xFEC87Eu, 0x808080u})
        EXPECT_EQ(colourFromName(colourToName(QColor(rgb))).rgb() & 0xFFFFFF, rgb);
}

// With three entries, recording fills the empty ones in order and, once all are filled, overwrites
// from entry 1 onward: c takes 3, then d, e, f, g and h take 1, 2, 3, 1 and 2.
TEST(RecentFiles, FillsEmptyEntriesThenRotatesFromOne) {
    QTemporaryDir dir;
    Settings settings(dir.filePath("tramelle.cfg"));
    RecentFiles recent(&settings);
    recent.record("/p/a.htm");
    recent.record("/p/b.htm");
    EXPECT_EQ(recent.entry(1), QString("/p/a.htm"));
    EXPECT_EQ(recent.entry(2), QString("/p/b.htm"));
    EXPECT_EQ(recent.entry(3), QString());
    recent.record("/p/c.htm");
    const QStringList next = {"/p/d.htm", "/p/e.htm", "/p/f.htm", "/p/g.htm", "/p/h.htm"};
    const int expectedEntry[] = {1, 2, 3, 1, 2};
    for (int i = 0; i < next.size(); ++i) {
        recent.record(next[i]);
        EXPECT_EQ(recent.entry(expectedEntry[i]), next[i]) << i;
    }
    // A second run starts its rotation at 1 again.
    RecentFiles laterRun(&settings);
    // A new RecentFiles over the same settings starts its rotation at entry 1 even though all
    // three are filled, so Z replaces whatever entry 1 held.
    laterRun.record("/p/Z.htm");
    EXPECT_EQ(laterRun.entry(1), QString("/p/Z.htm"));
}

// With a read-only configuration, record neither keeps the name in memory nor changes the file on
// disk.
TEST(RecentFiles, NothingRecordedInAReadOnlyConfiguration) {
    QTemporaryDir dir;
    const QString path = dir.filePath("tramelle.cfg");
    // The file has to exist before it can be made read-only.
    writeBytes(path, "[options]\ngutter=1\n");
    QFile::setPermissions(path, QFile::ReadOwner);
    Settings settings(path);
    RecentFiles recent(&settings);
    recent.record("/p/a.htm");
    EXPECT_EQ(recent.entry(1), QString());
    EXPECT_EQ(fileBytes(path), QByteArray("[options]\ngutter=1\n"));
}

// existingEntries() keeps only entries whose file is on disk and reports each with its own number,
// so the missing entry 2 leaves a gap (1 then 3) rather than a renumbering; filledEntries() counts
// every non-empty entry whether or not its file exists.
TEST(RecentFiles, ExistingEntriesSkipMissingFiles) {
    QTemporaryDir dir;
    Settings settings(dir.filePath("tramelle.cfg"));
    writeBytes(dir.filePath("a.htm"), "a");
    writeBytes(dir.filePath("c.htm"), "c");
    settings.write("reouvrir", "1", dir.filePath("a.htm"));
    settings.write("reouvrir", "2", dir.filePath("gone.htm"));
    settings.write("reouvrir", "3", dir.filePath("c.htm"));
    RecentFiles recent(&settings);
    const auto existing = recent.existingEntries();
    ASSERT_EQ(existing.size(), 2);
    EXPECT_EQ(existing[0].first, 1);
    EXPECT_EQ(existing[1].first, 3);
    EXPECT_EQ(recent.filledEntries().size(), 3);
}

// Results are lower-cased. A page inside the site gives its path below the site folder, with or
// without a trailing slash on the site; a page outside climbs with "../". Folders are compared
// whole, so "/Site/pages" is no prefix of "/Site/pagesX". With no site, or a site on another root,
// only the bare file name is left.
TEST(SitePaths, SiteRelativeNames) {
    struct Case {
        const char* path;
        const char* site;
        const char* expected;
    };
    // Worked climb: "/home/u/Site" is the longest common folder and the site lies two levels below
    // it (x/y), hence two "../" before a/b/c.htm; the site folder itself, given as "/Site/",
    // leaves an empty name.
    const Case cases[] = {
        {"/Site/pages/A.htm", "/Site", "pages/a.htm"},
        {"/Site/pages/A.htm", "/Site/", "pages/a.htm"},
        {"/Autre/b.htm", "/Site", "../autre/b.htm"},
        {"/Site/Index.HTM", "/Site", "index.htm"},
        {"/Site/pagesX/a.htm", "/Site/pages", "../pagesx/a.htm"},
        {"/home/u/Site/a/b/c.htm", "/home/u/Site/x/y", "../../a/b/c.htm"},
        {"/Site/", "/Site", ""},
        {"/Site/pages/A.htm", "", "a.htm"},
        {"/Site/pages/A.htm", "C:/Site", "a.htm"},  // another root
        // Folders that differ only in case are different folders.
        {"/site/a.htm", "/Site", "../site/a.htm"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(siteRelativePath(c.path, c.site), QString::fromUtf8(c.expected))
            << c.path << " in " << c.site;
}

// Unlike siteRelativePath, links keep the letter case of both names. The link starts from the
// page's folder: a file beside the page gives its bare name, one in a subfolder a path down, one
// elsewhere a climb with "../". A page without a folder ("sans nom") or on another root gives the
// bare file name, and "images" and "Images" count as different folders, so that case climbs.
TEST(SitePaths, RelativeLinksKeepLetterCase) {
    struct Case {
        const char* file;
        const char* page;
        const char* expected;
    };
    const Case cases[] = {
        {"/Site/Images/Logo.gif", "/Site/pages/a.htm", "../Images/Logo.gif"},
        {"/Site/pages/Photo.JPG", "/Site/pages/a.htm", "Photo.JPG"},
        {"/Site/pages/img/x.png", "/Site/pages/a.htm", "img/x.png"},
        {"/Site/pages/a.htm", "/Site/index.htm", "pages/a.htm"},
        {"/Site/a/b/c/d.css", "/Site/x/y/p.htm", "../../a/b/c/d.css"},
        {"/Site/Images/Logo.gif", "sans nom", "Logo.gif"},
        {"/Site/images/Logo.gif", "/Site/Images/a.htm", "../images/Logo.gif"},
        {"/Site/Images/Logo.gif", "C:/Site/a.htm", "Logo.gif"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(relativeLink(c.file, c.page), QString::fromUtf8(c.expected))
            << c.file << " from " << c.page;
}

// decodePage reports the encoding and line end it found and returns the text with "\n" breaks;
// encodePage rebuilds the bytes from the same PageFormat. The first case holds bytes that are not
// valid UTF-8 (0xE9, 0x80), so it is read as Windows-1252, where 0x80 is the euro sign. "plain"
// has no break at all and reports CrLf.
TEST(PageText, KeepsEncodingAndLineEnds) {
    struct Case {
        QByteArray bytes;
        platform::TextEncoding encoding;
        LineEnd lineEnd;
        QString text;
    };
    const Case cases[] = {
        {"<p>caf\xE9</p>\r\n<p>\x80</p>\r\n", platform::TextEncoding::Windows1252, LineEnd::CrLf,
         QString::fromUtf8("<p>café</p>\n<p>€</p>\n")},
        {"<p>caf\xC3\xA9</p>\n<p>\xE2\x82\xAC</p>\n", platform::TextEncoding::Utf8, LineEnd::Lf,
         QString::fromUtf8("<p>café</p>\n<p>€</p>\n")},
        {"a\rb\r", platform::TextEncoding::Utf8, LineEnd::Cr, "a\nb\n"},
        {"plain", platform::TextEncoding::Utf8, LineEnd::CrLf, "plain"},
    };
    for (const Case& c : cases) {
        const DecodedPage page = decodePage(c.bytes);
        EXPECT_EQ(page.text, c.text);
        EXPECT_EQ(page.format.encoding, c.encoding);
        EXPECT_EQ(page.format.lineEnd, c.lineEnd);
        PageFormat format = page.format;
        // encodePage takes the format by pointer because it may change it, as the UTF-8 switch
        // further down shows.
        const QByteArray written = encodePage(page.text, &format);
        // A page that ended with a line break comes back byte for byte; one without gets one.
        EXPECT_EQ(written, c.bytes.endsWith('\r') || c.bytes.endsWith('\n') ? c.bytes : c.bytes + "\r\n");
        // Saving again adds nothing.
        EXPECT_EQ(encodePage(decodePage(written).text, &format), written);
    }
}

// Every byte value except NUL, CR and LF, read as Windows-1252 and written back, must give the
// same bytes, the values the standard Windows-1252 table leaves unassigned included.
TEST(PageText, NoByteIsLostFromAWindows1252Page) {
    QByteArray bytes;
    for (int b = 1; b < 256; ++b)  // NUL aside: a page holding one is no text
        if (b != '\r' && b != '\n')
            bytes += char(b);
    bytes += QByteArray(600, 'a') + "\r\n";  // control characters stay a small part of the page
    const DecodedPage page = decodePage(bytes);
    ASSERT_EQ(page.format.encoding, platform::TextEncoding::Windows1252);
    PageFormat format = page.format;
    // The bytes already end with "\r\n", so no break is added and the comparison is exact.
    EXPECT_EQ(encodePage(page.text, &format), bytes);
}

// newPageFormat() starts as Windows-1252 with CRLF, so "é\n" is written as 0xE9 and "\r\n". Text
// holding characters Windows-1252 lacks (the two CJK characters and the omega) is written whole in
// UTF-8 instead, and the format is switched to UTF-8 through the pointer.
TEST(PageText, TextWindows1252CannotHoldIsWrittenInUtf8) {
    PageFormat format = newPageFormat();
    EXPECT_EQ(encodePage(QString::fromUtf8("é\n"), &format), QByteArray("\xE9\r\n"));
    EXPECT_EQ(format.encoding, platform::TextEncoding::Windows1252);
    const QString text = QString::fromUtf8("é — 漢字\nΩ");
    // The final "Ω" had no break, so one CRLF is added after it, as for any page.
    EXPECT_EQ(encodePage(text, &format), QString::fromUtf8("é — 漢字\r\nΩ\r\n").toUtf8());
    EXPECT_EQ(format.encoding, platform::TextEncoding::Utf8);
}

// Reading records which byte-order mark was found in format.mark and keeps it out of the text;
// writing puts the same mark back, so every case must round-trip byte for byte.
TEST(PageText, ByteOrderMarksAreReadAndWrittenBack) {
    const QString text = QString::fromUtf8("<p>Café €</p>\r\n<p>fin</p>\r\n");
    // Returns the text encoded in the given form with a leading byte-order mark.
    auto in = [&](QStringConverter::Encoding encoding) {
        QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
        return QByteArray(encoder(text));
    };
    struct Case {
        const char* name;
        QByteArray bytes;
        ByteOrderMark mark;
    };
    const Case cases[] = {
        {"UTF-8", in(QStringConverter::Utf8), ByteOrderMark::Utf8},
        {"UTF-16 LE", in(QStringConverter::Utf16LE), ByteOrderMark::Utf16LE},
        {"UTF-16 BE", in(QStringConverter::Utf16BE), ByteOrderMark::Utf16BE},
        {"UTF-32 LE", in(QStringConverter::Utf32LE), ByteOrderMark::Utf32LE},
        {"UTF-32 BE", in(QStringConverter::Utf32BE), ByteOrderMark::Utf32BE},
        // A second mark is part of the text and stays.
        {"two marks", QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF<p>x</p>\n"), ByteOrderMark::Utf8},
    };
    // In the two-mark case only the first three bytes are the mark; the second mark stays in the
    // text and is written after the restored one, giving back both.
    for (const Case& c : cases) {
        const DecodedPage page = decodePage(c.bytes);
        // ASSERT stops the test at the first marked page refused as non-text, since the checks
        // after it would mean nothing.
        ASSERT_TRUE(page.isText) << c.name;
        EXPECT_EQ(page.format.mark, c.mark) << c.name;
        PageFormat format = page.format;
        EXPECT_EQ(encodePage(page.text, &format), c.bytes) << c.name;
    }
    // Whatever the form, the decoded text is the same, with CRLF turned into "\n" and no mark in
    // it.
    for (auto encoding : {QStringConverter::Utf8, QStringConverter::Utf16LE, QStringConverter::Utf32BE})
        EXPECT_EQ(decodePage(in(encoding)).text, QString::fromUtf8("<p>Café €</p>\n<p>fin</p>\n"));
}

// isText is false for a NUL anywhere, a picture, a page made mostly of control characters, or
// UTF-16 without a mark, whose ASCII halves are NULs. Of the two 5-byte files starting with the
// UTF-16 little-endian mark, the one holding a NUL is refused and the one without is read as a
// Windows-1252 page. Tab, escape and an empty file count as text.
TEST(PageText, BytesThatAreNoTextAreRefused) {
    QByteArray picture("GIF89a\x01\x00\x01\x00\x80\x00\x00", 13);
    // 200 control characters against seven bytes of markup are most of the page, unlike the
    // earlier test where 600 letters keep them a small share.
    QByteArray controls(200, '\x02');
    struct Case {
        const char* name;
        QByteArray bytes;
        bool isText;
    };
    const Case cases[] = {
        {"NUL inside a page", QByteArray("<p>a\0b</p>", 10), false},
        {"picture", picture, false},
        {"control characters", "<p>" + controls + "</p>", false},
        {"UTF-16 without a mark", QByteArray("<\0p\0>\0", 6), false},
        {"UTF-16 mark, odd length", QByteArray("\xFF\xFE<\0p", 5), false},
        {"a Windows-1252 page that starts like a mark", QByteArray("\xFF\xFE<p>", 5), true},
        {"escape and tab", "<p>\t\x1B</p>", true},
        {"empty", QByteArray(), true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(decodePage(c.bytes).isText, c.isText) << c.name;
    // The page that only looks marked keeps its first two bytes as ordinary characters, so writing
    // gives them back unchanged, followed by the CRLF added to a page without a final break.
    const DecodedPage looksLikeMark = decodePage(QByteArray("\xFF\xFE<p>", 5));
    PageFormat format = looksLikeMark.format;
    EXPECT_EQ(encodePage(looksLikeMark.text, &format), QByteArray("\xFF\xFE<p>\r\n"));
}

// Each CRLF pair counts as one break and a lone CR or LF as one each: "\r\n\r\n" gives two breaks,
// not four.
TEST(PageText, LineBreaksOfAnyFormBecomeOne) {
    EXPECT_EQ(normalizeLineBreaks("a\r\nb\rc\nd\r\n\r\n"), QString("a\nb\nc\nd\n\n"));
    EXPECT_EQ(normalizeLineBreaks("\r"), QString("\n"));
}

// Without MatchCase, É matches é; MatchCase skips "ÉTÉ" at 3 and finds "été" at 14. WholeWords
// rejects "été" inside "étés" and "étéa", so the matches are at 12 (after the apostrophe) and at
// 5. A start position skips earlier text, and starting at the end finds nothing. Patterns follow
// the same case rule and "^" matches after a line break; an invalid pattern or an empty search
// finds nothing.
TEST(TextSearch, FindsWithFrenchCaseFoldingAndWordRules) {
    struct Case {
        const char* text;
        qsizetype from;
        const char* searched;
        int options;
        qsizetype start;  // -1: not found
        qsizetype length;
    };
    const Case cases[] = {
        {"Un ÉTÉ chaud", 0, "été", 0, 3, 3},
        {"Un ÉTÉ chaud, été", 0, "été", MatchCase, 14, 3},
        {"les étés, l'été", 0, "été", WholeWords, 12, 3},
        {"étéa été", 0, "été", WholeWords, 5, 3},
        {"abc abc", 1, "abc", 0, 4, 3},
        {"abc", 3, "abc", 0, -1, 0},
        {"<P>Ça</p>", 0, "<p>(ç|x)a", RegularExpression, 0, 5},
        {"<P>Ça</p>", 0, "<p>(ç|x)a", RegularExpression | MatchCase, -1, 0},
        {"un\ndeux", 1, "^d", RegularExpression, 3, 1},
        {"texte", 0, "(non fermée", RegularExpression, -1, 0},
        {"texte", 0, "", 0, -1, 0},
    };
    for (const Case& c : cases) {
        const auto found =
            findInText(QString::fromUtf8(c.text), c.from, QString::fromUtf8(c.searched), c.options);
        // A start of -1 in the table marks a case that must find nothing; its length is not
        // checked.
        if (c.start < 0) {
            EXPECT_FALSE(found.has_value()) << c.text << " / " << c.searched;
            continue;
        }
        // ASSERT stops the case before the empty optional would be read.
        ASSERT_TRUE(found.has_value()) << c.text << " / " << c.searched;
        EXPECT_EQ(found->start, c.start) << c.text << " / " << c.searched;
        EXPECT_EQ(found->length, c.length) << c.text << " / " << c.searched;
    }
}

// Each search resumes after the text just inserted, so replacing "a" by "aa" cannot loop: "a ba"
// becomes "aa baa" with two replacements, and end 6 is the position after the last inserted "aa".
TEST(TextSearch, ReplaceAllNeverSearchesItsOwnReplacement) {
    const Replaced doubled = replaceAllInText("a ba", 0, "a", "aa", 0);
    EXPECT_EQ(doubled.text, QString("aa baa"));
    EXPECT_EQ(doubled.count, 2);
    EXPECT_EQ(doubled.end, 6);
    // Only the text after `from` is returned, and the end of the last replacement is within it.
    const Replaced tail = replaceAllInText("xx-yy-zz", 3, "-", "+-+", 0);
    // From 3, "xx-yy-zz" is cut to "yy-zz"; its single "-" becomes "+-+", giving "yy+-+zz", and
    // end 5 is 2 + 3 counted within that tail.
    EXPECT_EQ(tail.text, QString("yy+-+zz"));
    EXPECT_EQ(tail.end, 5);
    // Empty matches advance by one character each time.
    const Replaced marks = replaceAllInText("abc", 0, "", "", 0);
    // An empty plain search replaces nothing at all, unlike the empty pattern matches below.
    EXPECT_EQ(marks.count, 0);
    // The lookahead matches the empty spot before a, b and c, and "$" the one at the end: four
    // empty matches, each followed by a step of one character, give "|a|b|c|".
    const Replaced between = replaceAllInText("abc", 0, "(?=.)|$", "|", RegularExpression);
    EXPECT_EQ(between.text, QString("|a|b|c|"));
    EXPECT_EQ(between.count, 4);
    // A long text with many matches is handled in one pass.
    const QString many = QString("a").repeated(200000);
    // 200000 searches, each resuming after its own "aa", must finish and double the length.
    EXPECT_EQ(replaceAllInText(many, 0, "a", "aa", 0).text.size(), 400000);
}
