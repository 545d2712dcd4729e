// The whole-page transforms on a page of about 5 MB (accented French text in markup, some
// entities already there): both entity conversions alone and as the command applies them to the
// real page editor (one undo step, undone between runs), compaction, the tidying of a 20 MB text
// import, and the RTF converter on about 5 MB of word-processor RTF. The replace-first loop the
// conversions stand for is timed beside them on a 100 KB page, for scale.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "shell/pageeditor.h"
#include "transforms/entities.h"
#include "transforms/pagetransforms.h"
#include "transforms/rtfimport.h"
#include "transforms/textimport.h"
#include "transforms/transforms.h"

namespace {

QString generatedPage(qsizetype targetCharacters) {
    const QString block = QStringLiteral(
        "<h2 align=\"center\">Les légumes de l'été</h2>\n"
        "<p>Élève à l'école, Noël &amp; Pâques : la crème brûlée du maître d'hôtel coûte 5 € "
        "&eacute;tonnamment, « déjà » vu ; señor, ½ tasse, 30 °C.</p>\n"
        "<table border=\"1\"><tr><td title=\"été\">Ça</td><td>garçon   naïf</td></tr></table>\n"
        "<p>Texte    sans accents, avec des espaces   en trop et <a href=\"page.htm?a=1&b=2\">un "
        "lien</a>.</p>\n");
    QString page = QStringLiteral("<html>\n<head>\n<title>Banc d'essai</title>\n</head>\n<body>\n");
    while (page.size() < targetCharacters) page += block;
    return page + QStringLiteral("</body>\n</html>\n");
}

const QString& fiveMegabytePage() {
    static const QString page = generatedPage(5 * 1024 * 1024);
    return page;
}

const QString& fiveMegabytePageInEntities() {
    static const QString page = transforms::toEntities(fiveMegabytePage()).text;
    return page;
}

void reportSize(benchmark::State& state, qsizetype characters) {
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(characters));
}

void BM_ToEntities5MB(benchmark::State& state) {
    const QString& page = fiveMegabytePage();
    for (auto _ : state) benchmark::DoNotOptimize(transforms::toEntities(page));
    reportSize(state, page.size());
}
BENCHMARK(BM_ToEntities5MB)->Unit(benchmark::kMillisecond);

void BM_FromEntities5MB(benchmark::State& state) {
    const QString& page = fiveMegabytePageInEntities();
    for (auto _ : state) benchmark::DoNotOptimize(transforms::fromEntities(page));
    reportSize(state, page.size());
}
BENCHMARK(BM_FromEntities5MB)->Unit(benchmark::kMillisecond);

// What the F2 and Ctrl+F2 commands do on the page editor: read the page, convert it, put the
// result in as one undo step. Undoing between runs is not timed.
void convertInEditor(benchmark::State& state, bool toEntities) {
    shell::PageEditor editor;
    editor.resize(1000, 700);
    editor.show();
    editor.setWholeText(toEntities ? fiveMegabytePage() : fiveMegabytePageInEntities());
    // The caret far down the page, where it costs the most to bring back into view.
    editor.setCaretColumnLine(10, editor.lines() - 10);
    QApplication::processEvents();
    for (auto _ : state) {
        const auto [column, line] = editor.caretColumnLine();
        const QString old = editor.wholeText();
        const transforms::Conversion conversion =
            toEntities ? transforms::toEntities(old) : transforms::fromEntities(old);
        transforms::replaceWholeText(editor, old, conversion.text, column, line);
        // Until the screen shows the new text.
        editor.repaint();
        state.PauseTiming();
        QApplication::processEvents();
        // Undone with wrap paused too, so that setting up the next run stays short.
        editor.setWrapMode(QsciScintilla::WrapNone);
        editor.undo();
        editor.setCaretColumnLine(column, line);
        editor.setWrapMode(QsciScintilla::WrapWord);
        QApplication::processEvents();
        state.ResumeTiming();
    }
    reportSize(state, editor.wholeText().size());
}
void BM_ToEntitiesCommand5MB(benchmark::State& state) {
    convertInEditor(state, true);
}
void BM_FromEntitiesCommand5MB(benchmark::State& state) {
    convertInEditor(state, false);
}
BENCHMARK(BM_ToEntitiesCommand5MB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FromEntitiesCommand5MB)->Unit(benchmark::kMillisecond);

// The conversion written as the pair-by-pair replace-first loop, on a page 50 times smaller.
void BM_ToEntitiesByReplaceLoop100KB(benchmark::State& state) {
    const QString page = generatedPage(100 * 1024);
    for (auto _ : state) {
        QString text = page;
        int count = 0;
        for (const transforms::EntityPair& pair : transforms::entityPairs()) {
            const QString character(QChar(pair.character));
            const QString entity = QString::fromLatin1(pair.entity);
            for (qsizetype i = text.indexOf(character); i >= 0; i = text.indexOf(character)) {
                text.replace(i, 1, entity);
                ++count;
            }
        }
        benchmark::DoNotOptimize(count);
    }
    reportSize(state, page.size());
}
BENCHMARK(BM_ToEntitiesByReplaceLoop100KB)->Unit(benchmark::kMillisecond);

void BM_Compact5MB(benchmark::State& state) {
    const QString& page = fiveMegabytePage();
    for (auto _ : state) benchmark::DoNotOptimize(transforms::compact(page, 2));
    reportSize(state, page.size());
}
BENCHMARK(BM_Compact5MB)->Unit(benchmark::kMillisecond);

void BM_TidyTextImport20MB(benchmark::State& state) {
    QString text;
    const QString line = QStringLiteral("Une ligne de texte   avec des espaces en trop, été comme hiver.\n");
    while (text.size() < 20 * 1024 * 1024) text += line;
    qsizetype reports = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(transforms::tidyImportedText(text, {}, [&](qsizetype) { ++reports; }));
    reportSize(state, text.size());
}
BENCHMARK(BM_TidyTextImport20MB)->Unit(benchmark::kMillisecond);

void BM_RtfToHtml5MB(benchmark::State& state) {
    QByteArray rtf =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\froman "
        "Times New Roman;}}\r\n{\\colortbl ;\\red255\\green0\\blue0;}\r\n\\viewkind4\\uc1\\pard\\lang1036\\f0"
        "\\fs20\r\n";
    const QByteArray paragraph =
        "\\pard\\plain\\f0\\fs20 Le potager est pr\\'eat au printemps : on y s\\'e8me les {\\i l\\'e9gumes} "
        "d\\'e9j\\'e0 en mars, {\\b\\cf1 les fraises} ensuite.\\par\r\n"
        "{\\pntext\\f1\\'b7\\tab}\\pard\\fi-360\\li720\\f1\\fs24 Les tomates \\u8364?\\par\r\n";
    while (rtf.size() < 5 * 1024 * 1024) rtf += paragraph;
    rtf += "}";
    for (auto _ : state) benchmark::DoNotOptimize(transforms::rtfToHtml(rtf));
    reportSize(state, rtf.size());
}
BENCHMARK(BM_RtfToHtml5MB)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // The page editor is a widget: it needs an application, not a screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
