// The site list file "sites.dat": what is read from it, what a confirmation writes back, and what
// survives (sections beyond the count, unknown keys, line ends), on real files and damaged ones.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/textcodec.h"
#include "site/sitetable.h"

using namespace site;

namespace {

// Turns the test text's LF line ends into CR LF, the form of the files these tests mimic.
QString crlf(const char* text) {
    return QString::fromUtf8(text).replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
}

}  // namespace

TEST(SiteTable, CountDecidesWhichSectionsAreSites) {
    // nb_sites=2 makes only [0] and [1] sites. [2] is still present in the text but is not read as
    // a site.
    const SiteTable table = siteTableFromText(crlf(
        "[info]\nnb_sites=2\nactuellement_selectionne=1\n"
        "[0]\nnom=Jardin\nrepertoire=/srv/jardin\nserveur=ftp.jardin.fr\nuser=lucie\ndistant=/www\n"
        "[1]\nrepertoire=/srv/sans\n"
        "[2]\nnom=Ancien\n"));
    ASSERT_EQ(table.sites.size(), 2u);
    EXPECT_EQ(table.selected, 1);
    EXPECT_EQ(table.sites[0].name, "Jardin");
    EXPECT_EQ(table.sites[0].folder, "/srv/jardin");
    EXPECT_EQ(table.sites[0].server, "ftp.jardin.fr");
    EXPECT_EQ(table.sites[0].user, "lucie");
    EXPECT_EQ(table.sites[0].remoteFolder, "/www");
    // Section [1] has no nom, so it gets kUnnamedSite. Its missing server reads as empty.
    EXPECT_EQ(table.sites[1].name, kUnnamedSite) << "a section without \"nom\"";
    EXPECT_TRUE(table.sites[1].server.isEmpty());
}

TEST(SiteTable, MissingOrDamagedFilesReadAsSmallTables) {
    // Empty text and a negative count both give no sites.
    EXPECT_TRUE(siteTableFromText(QString()).sites.empty());
    EXPECT_TRUE(siteTableFromText(QStringLiteral("[info]\nnb_sites=-4\n")).sites.empty());
    // A count far beyond any real list is clamped instead of filling memory.
    EXPECT_EQ(siteTableFromText(QStringLiteral("[info]\nnb_sites=2147483647\n")).sites.size(), size_t(kMostSites));
    // Sections named again: the first one counts, as with the profile functions.
    const SiteTable twice = siteTableFromText(QStringLiteral("[info]\nnb_sites=1\n[0]\nnom=A\n[0]\nnom=B\n"));
    EXPECT_EQ(twice.sites.at(0).name, "A");
    QByteArray noise;
    // 4096 bytes from a fixed formula, decoded as any file would be. The parser must not throw on
    // them, whatever it makes of them.
    for (int i = 0; i < 4096; ++i) noise += char((i * 7919) % 256);
    EXPECT_NO_THROW(siteTableFromText(platform::decodeText("[info]\nnb_sites=3\n" + noise)));
}

TEST(SiteTable, WritingKeepsHigherSectionsUnknownKeysAndLineEnds) {
    const QString old = crlf(
        "; liste des sites\n[info]\nnb_sites=2\nactuellement_selectionne=0\n"
        "[0]\nnom=A\nrepertoire=/a\ncouleur=verte\n"
        "[1]\nnom=B\n"
        "[2]\nnom=Ancien\nrepertoire=/ancien\n");
    Site a{.name = "A2", .folder = "/a2"};
    // Only one site is written, while the old text had two sites plus a higher section.
    const QString text = siteTableText(old, {a}, 0);
    // The leading comment and the CR LF line ends of the old text are kept.
    EXPECT_TRUE(text.startsWith(QStringLiteral("; liste des sites\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("[2]\r\nnom=Ancien\r\nrepertoire=/ancien\r\n"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("couleur=verte"))) << "a key of another program stays";
    EXPECT_TRUE(text.contains(QStringLiteral("[1]\r\nnom=B\r\n"))) << "a removed site's section stays";
    const SiteTable back = siteTableFromText(text);
    ASSERT_EQ(back.sites.size(), 1u);
    // Reading the written text back gives exactly the one site that was written.
    EXPECT_EQ(back.sites[0], a);
}

TEST(SiteTable, KeysInTheirOrderAndNeverAPassword) {
    Site s{.name = "Jardin", .folder = "/srv", .server = "sftp://hote", .user = "lucie",
           .password = "secret", .remoteFolder = "/www", .secretKey = "site-1"};
    // With no old text, the output uses LF and leaves a blank line after [info]. The keys follow a
    // fixed order, the password is written empty, and the secret key goes under cle.
    const QString text = siteTableText(QString(), {s}, 0);
    EXPECT_EQ(text, QStringLiteral("[info]\nnb_sites=1\nactuellement_selectionne=0\n\n[0]\nnom=Jardin\nrepertoire=/srv\n"
                                   "serveur=sftp://hote\nuser=lucie\ndistant=/www\npassword=\ncle=site-1\n"));
}

TEST(SiteTable, AnEmptyListLeavesTheSelectionAsItWas) {
    // std::nullopt keeps the old selection, 3 here, while the count drops to 0.
    const QString text = siteTableText(QStringLiteral("[info]\nnb_sites=1\nactuellement_selectionne=3\n[0]\nnom=A\n"),
                                       {}, std::nullopt);
    EXPECT_TRUE(text.contains(QStringLiteral("nb_sites=0")));
    EXPECT_TRUE(text.contains(QStringLiteral("actuellement_selectionne=3")));
}

TEST(SiteTable, ManySitesRoundTripInOnePass) {
    std::vector<Site> sites;
    for (int i = 0; i < 1500; ++i)
        sites.push_back({.name = QStringLiteral("Site %1").arg(i), .folder = QStringLiteral("/srv/%1").arg(i)});
    QTemporaryDir dir;
    const QString file = dir.filePath("sites.dat");
    // A full write then read of 1500 sites and their selection through a real file.
    ASSERT_TRUE(writeSiteTable(file, sites, 1499));
    const SiteTable back = readSiteTable(file);
    EXPECT_EQ(back.sites.size(), 1500u);
    EXPECT_EQ(back.selected, 1499);
    EXPECT_EQ(back.sites[1234].folder, "/srv/1234");
}

TEST(SiteTable, OldWindowsFilesAreReadInTheirCodePage) {
    QTemporaryDir dir;
    const QString file = dir.filePath("sites.dat");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The bytes are written raw and are not valid UTF-8, so the reader has to decode them in the
    // Windows code page.
    f.write("[info]\r\nnb_sites=1\r\n[0]\r\nnom=Th\xe9\xe2tre\r\n");
    f.close();
    EXPECT_EQ(readSiteTable(file).sites.at(0).name, QStringLiteral("Théâtre"));
}

TEST(SiteTable, PasswordsInClearAreFoundInEverySectionAndMovedOut) {
    const QString old = QStringLiteral(
        "[info]\nnb_sites=1\n[0]\nnom=A\npassword=\"un secret\"\n[1]\nnom=Ancien\npassword=vieux\ncle=site-9\n"
        "[2]\nnom=Sans\npassword=\n");
    // Section [1] lies beyond nb_sites=1, yet its password is found too. The empty password in [2]
    // is not reported, and the quotes are removed from the first one.
    const std::vector<PasswordInFile> found = passwordsInFile(old);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].section, "0");
    EXPECT_EQ(found[0].password, "un secret");
    EXPECT_TRUE(found[0].secretKey.isEmpty());
    EXPECT_EQ(found[1].secretKey, "site-9") << "a key already given is kept";

    std::vector<PasswordInFile> moved = found;
    // Only section 0 gets a new key, and section [1] keeps the one it had.
    moved[0].secretKey = QStringLiteral("site-1");
    const QString text = textWithPasswordsMoved(old, moved);
    EXPECT_TRUE(passwordsInFile(text).empty());
    EXPECT_FALSE(text.contains(QStringLiteral("secret")));
    EXPECT_FALSE(text.contains(QStringLiteral("vieux")));
    EXPECT_EQ(siteTableFromText(text).sites.at(0).secretKey, "site-1");
    // The higher section keeps its place and its cle, with the password left empty.
    EXPECT_TRUE(text.contains(QStringLiteral("[1]\nnom=Ancien\npassword=\ncle=site-9\n")));
}

TEST(SiteTable, AFailedWriteSaysWhyAndLeavesTheFile) {
    QTemporaryDir dir;
    QString error;
    // The folder does not exist, so the write fails, and the error text starts with the given
    // message.
    EXPECT_FALSE(writeSiteTable(dir.filePath("pas/de/dossier/sites.dat"), {Site{.name = "A"}}, 0, &error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("Impossible d'enregistrer la liste des sites"))) << qPrintable(error);
}
