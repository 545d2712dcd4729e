// The page check itself on a generated page of about 10 MB: a realistic body (tables, links,
// images, entities, comments, scripts) with faults sprinkled in, repeated, checked with the
// shipped HTML Configuration and the default options (error and warning limits raised so that
// the whole page is checked).
#include <benchmark/benchmark.h>

#include "validator/app/resultsfile.h"
#include "validator/core/cfgstore.h"
#include "validator/core/checks.h"
#include "validator/core/options.h"

namespace {

// Starts from the fixed head and appends whole blocks until the target is reached, so the page
// overshoots by less than one block plus the closing tags; asking 10 * 1024 * 1024 gives just over
// 10,485,760 bytes.
QByteArray generatedPage(qsizetype targetBytes) {
    const QByteArray block =
        "<h2 align=\"center\">Chapitre</h2>\r\n"
        "<p>Caf&eacute; &amp; cr&egrave;me, <b>gras</b> et <i>italique</i> &#233; &nbsp;</p>\r\n"
        "<table border=\"1\" width=\"100%\" cellpadding=\"2\"><tr><td "
        "valign=\"top\">A</td><td>B</td></tr></table>\r\n"
        "<ul><li><a href=\"page.htm#ancre\">lien</a><li><a href=\"autre.htm\" "
        "target=\"_blank\">autre</a></ul>\r\n"
        "<img src=\"images/photo.gif\" width=\"120\" height=\"80\" alt=\"photo\">\r\n"
        "<!-- un commentaire -->\r\n"
        "<p align=middle>mauvaise valeur <font color=\"red\" size=\"+1\">rouge</font></p>\r\n"
        "<script type=\"text/javascript\">if (a < b && c > d) { x = \"<p>\"; }</script>\r\n"
        "<p>Texte avec un \"guillemet\" et AT&T sans point-virgule > fin\r\n"
        "<blockquote><p>citation<br>sur deux lignes</p></blockquote>\r\n";
    QByteArray page =
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\r\n<html>\r\n<head>\r\n"
        "<title>Banc d'essai</title>\r\n</head>\r\n<body bgcolor=\"#FFFFFF\">\r\n";
    while (page.size() < targetBytes) page += block;
    // The closing tags come after the loop, so they appear once, after the last block.
    page += "</body>\r\n</html>\r\n";
    return page;
}

void BM_CheckTenMegabytePage(benchmark::State& state) {
    validator::CfgStore store;
    // If the configuration fails to load, the benchmark is skipped with an error instead of timing
    // anything.
    if (store.loadFile(QStringLiteral(SHIPPED_CONFIGURATION)) != validator::CfgLoadStatus::Loaded) {
        state.SkipWithError("the shipped configuration cannot be loaded");
        return;
    }
    validator::Options options;
    options.MaximumErrors = options.MaximumWarnings = 1000000000;
    // The page is generated and converted once, outside the timed loop.
    const validator::PageText page(generatedPage(10 * 1024 * 1024).toStdString());
    validator::PageCheck check(options, store.contents());
    std::size_t resultsBytes = 0;
    // Each iteration times both the check and the formatting of its report. DoNotOptimize keeps
    // the formatted size from being dropped as unused.
    for (auto _ : state) {
        const validator::CheckReport report = check.run(page);
        resultsBytes = validator::resultsBody(report, options).size();
        benchmark::DoNotOptimize(resultsBytes);
    }
    // Throughput counts page bytes, not results: 20 iterations over a 10.5 MB page count 210 MB.
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(page.size()));
    // This is the results size from the last iteration, in decimal megabytes, while the page was
    // sized in units of 1024 * 1024.
    state.counters["results_MB"] = double(resultsBytes) / 1e6;
}
// Results are reported in milliseconds, with iterations running for at least two seconds.
BENCHMARK(BM_CheckTenMegabytePage)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
