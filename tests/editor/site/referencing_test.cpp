// tramelle-ref: the sitemap and robots.txt it writes, as texts and as files of a real site
// folder written by the program itself.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "tramelle-ref/referencing.h"

using namespace referencing;

namespace {

void put(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(absent)");
}

}  // namespace

TEST(Referencing, SiteAddresses) {
    const struct {
        const char* typed;
        const char* address;  // empty: refused
    } cases[] = {
        {"https://www.jardin.fr", "https://www.jardin.fr/"},
        {" http://jardin.fr/lucie/ ", "http://jardin.fr/lucie/"},
        {"ftp://jardin.fr", ""},
        {"jardin.fr", ""},
        {"https://moi:secret@jardin.fr/", ""},
        {"https://jardin.fr/?x=1", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(siteAddress(QString::fromUtf8(c.typed)).value_or(QString()), QString::fromUtf8(c.address)) << c.typed;
}

TEST(Referencing, SitemapEscapesEachPart) {
    const QDateTime date(QDate(2026, 5, 4), QTime(23, 30), Qt::UTC);
    const QString xml = sitemapXml("https://jardin.fr/", {{"index.htm", date}, {"été/mes roses&co.htm", {}}});
    EXPECT_TRUE(xml.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<urlset"));
    EXPECT_TRUE(xml.contains("<url><loc>https://jardin.fr/index.htm</loc><lastmod>2026-05-04</lastmod></url>"));
    EXPECT_TRUE(xml.contains("<loc>https://jardin.fr/%C3%A9t%C3%A9/mes%20roses%26co.htm</loc></url>")) << qPrintable(xml);
}

TEST(Referencing, RobotsKeptAndCompleted) {
    const QString map = "https://jardin.fr/sitemap.xml";
    EXPECT_EQ(robotsText("", map), "User-agent: *\nDisallow:\n\nSitemap: https://jardin.fr/sitemap.xml\n");
    EXPECT_EQ(robotsText("User-agent: *\r\nDisallow: /prive/", map),
              "User-agent: *\r\nDisallow: /prive/\r\nSitemap: https://jardin.fr/sitemap.xml\r\n");
    const QString named = "User-agent: *\nSitemap: https://jardin.fr/sitemap.xml\n";
    EXPECT_EQ(robotsText(named, map), named);
}

TEST(Referencing, TheProgramWritesBothFilesOfTheCurrentSite) {
    QTemporaryDir dir;
    put(dir.filePath("site/index.htm"), "<title>x</title>");
    put(dir.filePath("site/sous/page.html"), "y");
    put(dir.filePath("site/robots.txt"), "User-agent: *\nDisallow: /prive/\n");
    put(dir.filePath("home/tramelle.cfg"), ("[WEB]\nnom=Jardin\nrepertoire=" + dir.filePath("site") + "\n").toUtf8());
    QProcess ref;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TRAMELLE_HOME", dir.filePath("home"));
    env.insert("QT_QPA_PLATFORM", "offscreen");
    ref.setProcessEnvironment(env);
    ref.start(QStringLiteral(TRAMELLE_REF_PROGRAM), {"--adresse", "https://jardin.fr", "--fermer-a-la-fin"});
    ASSERT_TRUE(ref.waitForFinished(60000));
    EXPECT_EQ(ref.exitCode(), 0) << ref.readAllStandardError().constData();
    const QByteArray sitemap = readAll(dir.filePath("site/sitemap.xml"));
    EXPECT_TRUE(sitemap.contains("<loc>https://jardin.fr/index.htm</loc>"));
    EXPECT_TRUE(sitemap.contains("<loc>https://jardin.fr/sous/page.html</loc>"));
    EXPECT_EQ(readAll(dir.filePath("site/robots.txt")),
              "User-agent: *\nDisallow: /prive/\nSitemap: https://jardin.fr/sitemap.xml\n");

    // A wrong address writes nothing.
    QFile::remove(dir.filePath("site/sitemap.xml"));
    ref.start(QStringLiteral(TRAMELLE_REF_PROGRAM), {"--adresse", "jardin", "--fermer-a-la-fin"});
    ASSERT_TRUE(ref.waitForFinished(60000));
    EXPECT_EQ(ref.exitCode(), 1);
    EXPECT_EQ(readAll(dir.filePath("site/sitemap.xml")), "(absent)");
}
