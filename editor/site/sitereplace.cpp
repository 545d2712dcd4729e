/*
 * Replaces text in a string, as editor edits, in one page file and across many files.
 * replaceInFiles shares the paths out among worker threads that call replaceInFile, which reads a
 * page, gives the texts the page's own line breaks, runs replaceEverywhere and writes the file
 * back only when something changed.
 */
#include "sitereplace.h"

#include <QFileInfo>
#include <QMutex>
#include <thread>
#include <vector>

#include "platform/atomicfile.h"
#include "sitefiles.h"

namespace site {

int replaceEverywhere(QString* text, const QString& searched, const QString& replacement, Qt::CaseSensitivity cs) {
    // An empty searched text replaces nothing.
    if (searched.isEmpty())
        return 0;
    qsizetype at = text->indexOf(searched, 0, cs);
    if (at < 0)
        return 0;
    QString out;
    out.reserve(text->size());
    qsizetype from = 0;
    int count = 0;
    while (at >= 0) {
        out += QStringView(*text).mid(from, at - from);
        out += replacement;
        // Resuming after the match keeps matches from overlapping: "aaa" with "aa" replaced by "b"
        // gives "ba", with a count of 1.
        from = at + searched.size();
        ++count;
        at = text->indexOf(searched, from, cs);
    }
    out += QStringView(*text).mid(from);
    *text = std::move(out);
    return count;
}

shell::TextEdits replacementEdits(const QString& text, const QString& searched, const QString& replacement,
                                  Qt::CaseSensitivity cs) {
    shell::TextEdits edits;
    if (searched.isEmpty())
        return edits;
    // Each edit's offset counts in the text as the edits before it left it.
    const qsizetype shift = replacement.size() - searched.size();
    qsizetype done = 0;
    for (qsizetype at = text.indexOf(searched, 0, cs); at >= 0; at = text.indexOf(searched, at + searched.size(), cs))
        edits.push_back({int(at + shift * done++), int(searched.size()), replacement});
    return edits;
}

FileReplacement replaceInFile(const QString& path, const QString& searched, const QString& replacement,
                              Qt::CaseSensitivity cs) {
    FileReplacement result;
    const QFileInfo info(path);
    std::optional<PageFile> page = info.isFile() ? readPageFile(path) : std::nullopt;
    if (!page) {
        result.outcome = FileReplacement::Unreadable;
        // A file larger than kLargestPage gets its own message.
        result.error = info.size() > kLargestPage
                           ? QStringLiteral("« %1 » est trop volumineux pour être une page : il est laissé tel quel.")
                           : QStringLiteral("« %1 » ne peut pas être lu : il est laissé tel quel.");
        result.error = result.error.arg(path);
        return result;
    }
    // For a page with "\r\n" breaks, "a\nb" is searched as "a\r\nb".
    const auto inPage = [&page](QString text) { return text.replace(u'\n', page->lineBreak); };
    result.count = replaceEverywhere(&page->text, inPage(searched), inPage(replacement), cs);
    // When nothing is found, the outcome stays NotFound and the file is not written.
    if (result.count == 0)
        return result;
    QString why;
    if (!platform::writeFileAtomically(path, pageBytes(page->text, &page->encoding), &why)) {
        result.outcome = FileReplacement::Unwritable;
        result.error = QStringLiteral("« %1 » ne peut pas être enregistré (%2) : il est laissé tel quel.").arg(path, why);
        return result;
    }
    result.outcome = FileReplacement::Replaced;
    return result;
}

ReplaceRun replaceInFiles(const QStringList& paths, const QString& searched, const QString& replacement,
                          Qt::CaseSensitivity cs, const std::atomic<bool>* stop,
                          const std::function<void(int taken, const QString& path)>& progress) {
    ReplaceRun run;
    QMutex mutex;
    std::atomic<int> next{0};
    std::atomic<bool> failed{false};
    const auto work = [&] {
        for (;;) {
            if ((stop && stop->load()) || failed.load())
                return;
            // fetch_add hands each index to exactly one worker.
            const int index = next.fetch_add(1);
            if (index >= paths.size())
                return;
            if (progress)
                progress(index + 1, paths[index]);
            const FileReplacement r = replaceInFile(paths[index], searched, replacement, cs);
            // The mutex guards run; replaced follows the order in which files finished, not the
            // order of paths.
            const QMutexLocker lock(&mutex);
            if (r.outcome == FileReplacement::Replaced)
                run.replaced << paths[index];
            // Only the first failure's message is kept, and the flag stops every worker from
            // taking more files.
            if ((r.outcome == FileReplacement::Unreadable || r.outcome == FileReplacement::Unwritable) &&
                !failed.exchange(true))
                run.error = r.error;
        }
    };
    // Most of a file's time is the wait for its write to reach the disk: a few at once.
    const int workers = int(std::min<qsizetype>(8, std::max<qsizetype>(1, paths.size())));
    std::vector<std::thread> threads;
    // The calling thread is a worker too: 3 paths start 2 extra threads, and an empty list starts
    // none.
    for (int i = 1; i < workers; ++i) threads.emplace_back(work);
    work();
    for (std::thread& t : threads) t.join();
    // A stop set after every file was taken does not count as stopped, and a failure alone never
    // sets it.
    run.stopped = stop && stop->load() && next.load() < paths.size();
    return run;
}

}  // namespace site
