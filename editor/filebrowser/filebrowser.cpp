#include "filebrowser.h"

#include <QAction>
#include <QDir>
#include <QLayout>

#include "filebrowserpanel.h"
#include "foldertree.h"
#include "pagedrops.h"
#include "shell/editorhost.h"
#include "shell/settings.h"

namespace filebrowser {

namespace {

// The current site's folder when it exists, else the user's home folder.
QString startFolder(shell::Settings& settings) {
    const QString site = settings.read(shell::keys::kSiteFolder);
    if (!site.isEmpty() && QDir(site).exists())
        return QDir(site).absolutePath();
    return QDir::homePath();
}

}  // namespace

void install(shell::EditorHost& host) {
    QWidget* area = host.area(shell::Area::FileBrowser);
    auto* panel = new FileBrowserPanel(host);
    area->layout()->addWidget(panel);
    panel->selectPath(startFolder(host.settings()));
    new PageDrops(host, *panel);
    host.setFileBrowserQuery([panel] { return !panel->currentFile().isEmpty(); });

    // "Liste des &Documents" is checked at start: the panel shows, and hides with the check mark.
    QAction* documentList = host.command("siteDocumentList");
    area->setVisible(documentList->isChecked());
    host.setCommandHandler("siteDocumentList", [area, documentList] { area->setVisible(documentList->isChecked()); });

    QObject::connect(&host, &shell::EditorHost::windowShown, panel, [area, panel] {
        if (area->isVisible())
            panel->tree()->setFocus();
    });
    QObject::connect(&host, &shell::EditorHost::shuttingDown, panel, &FileBrowserPanel::stopMedia);
}

}  // namespace filebrowser
