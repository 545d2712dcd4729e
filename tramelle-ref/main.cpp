// tramelle-ref: presents the current site to search engines by writing "sitemap.xml" and
// "robots.txt" at the top of its folder. The site is the one of section "WEB" of tramelle.cfg;
// the site's address on the Web is asked once and kept there ("WEB"/"adresse").
//   tramelle-ref [--adresse URL --fermer-a-la-fin]   writes at once and ends (for scripts)
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/atomicfile.h"
#include "platform/paths.h"
#include "platform/profile.h"
#include "referencing.h"
#include "site/sitefiles.h"

namespace {

// Writes both files; what was done, in French, or the reason it could not be.
bool writeFiles(const QString& folder, const QString& address, QString* report) {
    // The root ends with "/" so that mid(root.size()) at the loop below leaves a path relative to
    // the site; for example, with root "/home/x/site/", "/home/x/site/a/b.htm" becomes "a/b.htm".
    const QString root = QDir(folder).absolutePath() + u'/';
    const site::SitePages found = site::findSitePages(root);
    // When the folder cannot be read, nothing is written.
    if (!found.readable) {
        *report = QStringLiteral("Le dossier du site « %1 » ne peut pas être lu.").arg(folder);
        return false;
    }
    std::vector<referencing::SitemapPage> pages;
    // Each page keeps its site-relative path, with "/" separators, and its file's modification
    // time, which becomes its lastmod.
    for (const QString& path : found.paths)
        pages.push_back({path.mid(root.size()), QFileInfo(path).lastModified()});
    QString why;
    // The sitemap is written first; when that fails, robots.txt is not touched.
    if (!platform::writeFileAtomically(root + QStringLiteral("sitemap.xml"), referencing::sitemapXml(address, pages).toUtf8(), &why)) {
        *report = QStringLiteral("« sitemap.xml » ne peut pas être écrit (%1).").arg(why);
        return false;
    }
    QByteArray old;
    const QString robots = root + QStringLiteral("robots.txt");
    // A missing robots.txt leaves old empty, which robotsText treats as a new file; an existing
    // one that cannot be read is left alone rather than replaced.
    if (QFileInfo::exists(robots) && !platform::readWholeFile(robots, &old)) {
        *report = QStringLiteral("« robots.txt » ne peut pas être lu : il est laissé tel quel.");
        return false;
    }
    const QString oldText = QString::fromUtf8(old);
    const QString text = referencing::robotsText(oldText, address + QStringLiteral("sitemap.xml"));
    // When robotsText returns the text unchanged, because the file already names the sitemap, the
    // file is not rewritten.
    if (text != oldText && !platform::writeFileAtomically(robots, text.toUtf8(), &why)) {
        *report = QStringLiteral("« robots.txt » ne peut pas être écrit (%1).").arg(why);
        return false;
    }
    *report = QStringLiteral("« sitemap.xml » écrit avec %1 page(s) ; « robots.txt » %2.")
                  .arg(pages.size())
                  .arg(text == oldText ? QStringLiteral("le nommait déjà") : QStringLiteral("le nomme"));
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tramelle-ref"));
    QStringList args = QApplication::arguments().mid(1);
    // removeAll takes the flag out wherever it stands, so it cannot be mistaken for the value
    // after --adresse.
    const bool closeAtEnd = args.removeAll(QStringLiteral("--fermer-a-la-fin")) > 0;
    // "--adresse" as the last argument gives an empty address, which siteAddress rejects.
    const qsizetype at = args.indexOf(QStringLiteral("--adresse"));
    const QString givenAddress = at >= 0 ? args.value(at + 1) : QString();

    platform::ProfileFile cfg(platform::programFolder() + QStringLiteral("tramelle.cfg"));
    const QString folder = cfg.readString(QStringLiteral("WEB"), QStringLiteral("repertoire"));
    const QString name = cfg.readString(QStringLiteral("WEB"), QStringLiteral("nom"));
    // A site is usable only when a folder is configured and it exists as a directory.
    const bool folderOk = !folder.isEmpty() && QFileInfo(folder).isDir();

    // Script mode opens no window: it writes once, prints the report to stdout on success or to
    // stderr on failure, and exits with 0 or 1.
    if (closeAtEnd) {
        const auto address = referencing::siteAddress(givenAddress);
        // The site folder is checked before the address, and only the first problem is reported;
        // an empty report means both passed, and writeFiles then fills it in.
        QString report = !folderOk ? QStringLiteral("Aucun site en cours : définissez-en un dans Tramelle.")
                                   : !address ? QStringLiteral("L'adresse « %1 » n'est pas une adresse Web.").arg(givenAddress)
                                              : QString();
        const bool ok = report.isEmpty() && writeFiles(folder, *address, &report);
        fprintf(ok ? stdout : stderr, "%s\n", qPrintable(report));
        return ok ? 0 : 1;
    }

    QWidget window;
    window.setObjectName(QStringLiteral("referencement"));
    window.setWindowTitle(QStringLiteral("Référencement aux moteurs de recherche"));
    // The field starts with the --adresse value when one is given, otherwise with the address kept
    // in tramelle.cfg.
    auto* address = new QLineEdit(givenAddress.isEmpty() ? cfg.readString(QStringLiteral("WEB"), QStringLiteral("adresse")) : givenAddress);
    address->setPlaceholderText(QStringLiteral("https://www.monsite.fr/"));
    auto* log = new QPlainTextEdit;
    log->setReadOnly(true);
    auto* write = new QPushButton(QStringLiteral("&Écrire sitemap.xml et robots.txt"));
    auto* close = new QPushButton(QStringLiteral("&Fermer"));
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(folderOk ? QStringLiteral("Site « %1 » : %2").arg(name, folder)
                                          : QStringLiteral("Aucun site en cours : définissez-en un dans Tramelle.")));
    layout->addWidget(new QLabel(QStringLiteral("Adresse du site sur le Web :")));
    layout->addWidget(address);
    layout->addWidget(write);
    layout->addWidget(log, 1);
    layout->addWidget(close, 0, Qt::AlignRight);
    // Without a usable folder the button stays disabled, so the handler below only runs with a
    // folder that was found to exist.
    write->setEnabled(folderOk);
    QObject::connect(close, &QPushButton::clicked, &window, &QWidget::close);
    // Everything is captured by reference; cfg, folder and the widgets all live in main until exec
    // returns.
    QObject::connect(write, &QPushButton::clicked, &window, [&] {
        const auto valid = referencing::siteAddress(address->text());
        if (!valid) {
            log->appendPlainText(QStringLiteral("Indiquez l'adresse du site, commençant par http:// ou https://."));
            return;
        }
        // Only a valid address is kept, in its normalised form; when the configuration cannot be
        // written, the files are still written but the address is not kept.
        if (cfg.isWritable())
            cfg.writeString(QStringLiteral("WEB"), QStringLiteral("adresse"), *valid);
        QString report;
        // The result is not needed here: success and failure both end up as a line in the log.
        writeFiles(folder, *valid, &report);
        log->appendPlainText(report);
    });
    window.resize(520, 320);
    window.show();
    return QApplication::exec();
}
