/*
 * Installs the site commands and runs the site-wide search and replace. install first registers
 * the shipped FTP client and moves any clear passwords into the secret store, then binds three
 * command names and creates the publishing and site-map parts. The search and replace asks the
 * user to save changed tabs, finds the site folder, and lists the site's pages on a worker thread
 * while a local event loop keeps the window drawing. It then shows the replace dialog, whose
 * replaced signal repeats each replacement in the open tabs so that they match the files on disk.
 */
#include "site.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QTabBar>
#include <QtConcurrent/QtConcurrentRun>

#include "publishing.h"
#include "secretstore.h"
#include "shell/boxes.h"
#include "shell/documents.h"
#include "shell/editorhost.h"
#include "shell/pageeditor.h"
#include "shell/settings.h"
#include "shell/sitepaths.h"
#include "sitedefinitiondialog.h"
#include "sitefiles.h"
#include "sitemapview.h"
#include "sitereplace.h"
#include "sitereplacedialog.h"
#include "sitetable.h"

namespace site {

namespace {

// The folder of the last site scan of the search and replace, kept for the run.
QString& lastScanFolder() {
    // Function-local static: empty until the first scan with a usable folder, then kept for the
    // rest of the run.
    static QString folder;
    return folder;
}

// Asks to save the open pages that have changes, from the last tab to the first. False when the
// user cancels.
bool offerToSaveOpenPages(shell::EditorHost& host) {
    shell::Documents& documents = host.documents();
    bool anyUnsaved = false;
    // Untitled pages count as unsaved even when unchanged, because they have no file on disk.
    for (int i = 0; i < documents.count(); ++i)
        anyUnsaved = anyUnsaved || documents.isChanged(documents.at(i)) || documents.at(i)->path == shell::kUntitled;
    if (!anyUnsaved)
        return true;
    shell::informationBox(host.window(),
                          QStringLiteral("Avant de procéder à une recherche et remplacement automatique dans les "
                                         "pages du site, il est préférable d'enregistrer les pages en cours "
                                         "d'édition, pour ne pas perdre les modifications apportées..."));
    // Each tab is made current before it is asked about, so the user sees the page in question. A
    // Cancel leaves pages saved up to that point saved.
    for (int i = documents.count() - 1; i >= 0; --i) {
        documents.tabs()->setCurrentIndex(i);
        const shell::EditingFile* file = documents.at(i);
        if (!documents.isChanged(file) && file->path != shell::kUntitled)
            continue;
        const platform::BoxAnswer answer =
            shell::askBox(host.window(), platform::BoxKind::Confirmation,
                          QStringLiteral("Enregistrer les changements de \"%1\" ?").arg(documents.tabs()->tabText(i)),
                          platform::BoxButtons::YesNoCancel);
        if (answer == platform::BoxAnswer::Cancel)
            return false;
        if (answer == platform::BoxAnswer::Yes)
            documents.save();
    }
    return true;
}

// The site page list, searched away from the window's thread (the window keeps drawing).
SitePages scanSitePages(const QString& folder) {
    shell::WaitCursor wait;
    // The watcher and the loop live on this thread, and the scan runs through QtConcurrent::run on
    // the global pool; user input stays blocked until the result arrives.
    QFutureWatcher<SitePages> watcher;
    QEventLoop loop;
    QObject::connect(&watcher, &QFutureWatcher<SitePages>::finished, &loop, &QEventLoop::quit);
    watcher.setFuture(QtConcurrent::run([folder] { return findSitePages(folder); }));
    // The loop is entered only while the scan is still running.
    if (!watcher.isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    return watcher.result();
}

// The open pages among files get the same replacement, one undo step each, so that what the
// tabs show matches the files.
void replaceInOpenPages(shell::EditorHost& host, const QStringList& files, const QString& searched,
                        const QString& replacement, Qt::CaseSensitivity cs) {
    QStringList canonical;
    // Canonical paths let two spellings of the same file match. A file that does not exist gives
    // an empty path.
    for (const QString& f : files) canonical << QFileInfo(f).canonicalFilePath();
    shell::Documents& documents = host.documents();
    const int active = documents.activeIndex();
    for (int i = 0; i < documents.count(); ++i) {
        const QString path = documents.at(i)->path;
        if (path == shell::kUntitled || !canonical.contains(QFileInfo(path).canonicalFilePath()))
            continue;
        documents.tabs()->setCurrentIndex(i);
        shell::PageEditor& editor = host.editor();
        const QString text = editor.wholeText();
        // The dialog's texts use "\n" between lines. Each page gets its own first line break, so
        // in a page that uses "\r\n", "a\nb" is searched as "a\r\nb".
        const QString lineBreak = firstLineBreak(text);
        const auto inPage = [&lineBreak](QString t) { return t.replace(u'\n', lineBreak); };
        const shell::TextEdits edits = replacementEdits(text, inPage(searched), inPage(replacement), cs);
        // Each page with at least one match gets a single applyEdits call.
        if (!edits.empty())
            editor.applyEdits(edits);
    }
    // The tab that was active before the loop is made current again, as long as it still exists.
    if (active >= 0 && active < documents.count())
        documents.tabs()->setCurrentIndex(active);
}

void searchAndReplaceInSite(shell::EditorHost& host) {
    // The editor is brought back to the page view before any question is asked.
    host.backToPageView();
    if (!offerToSaveOpenPages(host))
        return;
    const QString configured = host.settings().siteFolder();
    // A configured folder that is missing or is not a directory opens the site definition dialog
    // instead. The scan then uses the folder kept from an earlier scan of this run, and is skipped
    // when there is none.
    if (!configured.isEmpty() && QFileInfo(configured).isDir())
        lastScanFolder() = configured;
    else
        defineSites(host);
    const QString folder = lastScanFolder();
    if (folder.isEmpty())
        return;
    const SitePages pages = scanSitePages(folder);
    if (!pages.readable) {
        shell::errorBox(host.window(),
                        QStringLiteral("Une erreur s'est produite durant la recherche de toutes les pages du site"));
        return;
    }
    // Pages under the site folder are listed relative to it: with folder "/w/site",
    // "/w/site/a/index.htm" becomes "a/index.htm". Any other path stays absolute.
    const QString root = QDir(folder).absolutePath() + u'/';
    QStringList entries;
    for (const QString& page : pages.paths)
        entries << (page.startsWith(root) ? page.mid(root.size()) : page);
    SiteReplaceDialog dialog(root, entries, host.window());
    shell::connectHelp(dialog, host);
    // The dialog rewrites files on disk, and this connection repeats each replacement in the open
    // tabs.
    QObject::connect(&dialog, &SiteReplaceDialog::replaced, &host,
                     [&host](const QStringList& files, const QString& searched, const QString& replacement,
                             Qt::CaseSensitivity cs) { replaceInOpenPages(host, files, searched, replacement, cs); });
    dialog.exec();
}

}  // namespace

bool defineSites(shell::EditorHost& host, bool addSite) {
    // The publishing fields show only when the FTP client named in the registry exists.
    SiteDefinitionDialog dialog(host.settings(), ftpClientInstalled(), host.window());
    if (addSite)
        dialog.addSiteWhenShown();
    shell::connectHelp(dialog, host);
    // The folder chosen at "&OK" is passed on through the host's own siteFolderChosen.
    QObject::connect(&dialog, &SiteDefinitionDialog::siteFolderChosen, &host, &shell::EditorHost::siteFolderChosen);
    return dialog.exec() == QDialog::Accepted;
}

void install(shell::EditorHost& host) {
    // Done before the commands are bound, so the client can be found and stored passwords are in
    // place before any site dialog opens.
    registerShippedFtpClient();
    // An old site list may still hold passwords in clear: they go to the secret store now.
    movePasswordsToStore(sitesFilePath());

    host.setCommandHandler("siteDefine", [&host] { defineSites(host); });
    host.setCommandHandler("fileNewSite", [&host] { defineSites(host, true); });
    host.setCommandHandler("siteSearchReplace", [&host] { searchAndReplaceInSite(host); });
    auto* publishing = new Publishing(host);
    // The site map gets the FTP menu only when the client is installed, and otherwise gets null.
    new SiteMap(host, publishing->clientInstalled() ? publishing->ftpMenu() : nullptr);
}

}  // namespace site
