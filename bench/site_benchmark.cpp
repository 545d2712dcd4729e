// The site tools on a generated site of 5,000 pages and 20,000 links, written once into a
// temporary folder: the site scan with the first row of the map (every page linked from the home
// page read for its title and links), the analyses of the largest page (the home page, 5,000
// links) and the replacement in every page.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "site/linkscan.h"
#include "site/mapmodel.h"
#include "site/pageanalysis.h"
#include "site/sitefiles.h"
#include "site/sitereplace.h"

namespace {

constexpr int kPages = 5000;

QString pageName(int i) {
    return QStringLiteral("rubrique%1/page%2.htm").arg(i % 50).arg(i);
}

// index.htm links to every page; each page links to three others: 20,000 links in all.
const QString& generatedSite() {
    static QTemporaryDir dir;
    static bool written = false;
    if (!written) {
        written = true;
        QByteArray index = "<html><head><title>Accueil</title></head><body>\r\n";
        for (int i = 0; i < kPages; ++i)
            index += "<a href=\"" + pageName(i).toUtf8() + "\">page " + QByteArray::number(i) + "</a><br>\r\n";
        index += "<img src=\"logo.gif\"></body></html>\r\n";
        QFile f(dir.filePath("index.htm"));
        f.open(QIODevice::WriteOnly);
        f.write(index);
        for (int i = 0; i < kPages; ++i) {
            QByteArray page = "<html><head><title>Page " + QByteArray::number(i) + " de l'&eacute;t&eacute;</title></head><body>\r\n";
            for (int k = 1; k <= 3; ++k)
                page += "<a href=\"../" + pageName((i + k * 7) % kPages).toUtf8() + "\">voisine</a>\r\n";
            page += QByteArray("<p>Texte de la page, avec un mot A remplacer.</p>\r\n").repeated(20);
            page += "</body></html>\r\n";
            QDir().mkpath(QFileInfo(dir.filePath(pageName(i))).absolutePath());
            QFile p(dir.filePath(pageName(i)));
            p.open(QIODevice::WriteOnly);
            p.write(page);
        }
    }
    static const QString path = dir.path();
    return path;
}

void BM_SiteScanAndFirstRow(benchmark::State& state) {
    const QString root = generatedSite();
    for (auto _ : state) {
        const site::SitePages pages = site::findSitePages(root);
        const site::SiteFiles files(root);
        const auto entries = site::mapEntries(files, QStringLiteral("index.htm"), site::linksOfPage(files, QStringLiteral("index.htm")));
        if (pages.paths.size() != kPages + 1 || entries.size() != size_t(kPages))
            state.SkipWithError("unexpected site");
        benchmark::DoNotOptimize(entries.data());
    }
}
BENCHMARK(BM_SiteScanAndFirstRow)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LargestPageAnalysis(benchmark::State& state) {
    const QString root = generatedSite();
    const site::SiteFiles files(root);
    const QString text = site::readPageFile(files.absolute(QStringLiteral("index.htm")))->text;
    for (auto _ : state) {
        const QStringList links = files.pageLinks(QStringLiteral("index.htm"), text);
        const site::ContentTree tree =
            site::pageContentTree(QStringLiteral("index.htm"), text, files.referenceSizes(QStringLiteral("index.htm")));
        const auto rows = site::linksReport(links, files.linkFiles(QStringLiteral("index.htm")));
        if (rows.size() != size_t(kPages))
            state.SkipWithError("unexpected links");
        benchmark::DoNotOptimize(tree.links.size());
    }
}
BENCHMARK(BM_LargestPageAnalysis)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ReplaceInEveryPage(benchmark::State& state) {
    const QString root = generatedSite();
    const QStringList pages = site::findSitePages(root).paths;
    bool forth = true;
    for (auto _ : state) {
        // Back and forth, so that every run rewrites every page.
        const QString from = forth ? QStringLiteral("mot A") : QStringLiteral("mot B");
        const QString to = forth ? QStringLiteral("mot B") : QStringLiteral("mot A");
        forth = !forth;
        int replaced = 0;
        for (const QString& page : pages)
            replaced += site::replaceInFile(page, from, to, Qt::CaseSensitive).outcome == site::FileReplacement::Replaced;
        if (replaced != kPages)
            state.SkipWithError("unexpected replacement");
    }
}
BENCHMARK(BM_ReplaceInEveryPage)->Unit(benchmark::kMillisecond)->Iterations(2);

// The same through the dialog's path: several files at once, as the writes wait on the disk.
void BM_ReplaceInEveryPageConcurrently(benchmark::State& state) {
    const QString root = generatedSite();
    const QStringList pages = site::findSitePages(root).paths;
    bool forth = true;
    for (auto _ : state) {
        const QString from = forth ? QStringLiteral("mot A") : QStringLiteral("mot B");
        const QString to = forth ? QStringLiteral("mot B") : QStringLiteral("mot A");
        forth = !forth;
        const site::ReplaceRun run = site::replaceInFiles(pages, from, to, Qt::CaseSensitive, nullptr, {});
        if (run.replaced.size() != kPages)
            state.SkipWithError("unexpected replacement");
    }
}
BENCHMARK(BM_ReplaceInEveryPageConcurrently)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
