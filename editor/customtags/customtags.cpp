/*
 * Mounts the custom-tags panel in its dock and gives the two commands their handlers. It then ties
 * the panel to the host's signals: it loads when the window is first shown, its tree is usable
 * only while a page is open, and it saves at shutdown.
 */
#include "customtags.h"

#include <QDockWidget>
#include <QTreeWidget>

#include "customtagspanel.h"
#include "shell/editorhost.h"
#include "shell/wizardrun.h"
#include "shortcutsdialog.h"

namespace customtags {

void install(shell::EditorHost& host) {
    QDockWidget* dock = host.toolWindow(shell::ToolWindow::CustomTags);
    auto* panel = new CustomTagsPanel(host);
    dock->setWidget(panel);
    dock->resize(240, 320);

    host.setCommandHandler("pageCustomTags", [panel] { panel->toggleWindow(); });
    // The handler captures host by reference, so the host must outlive it.
    host.setCommandHandler("optionsShortcuts", [&host] {
        ShortcutsDialog dialog(host.settings(), host.window());
        dialog.exec();
    });
    QObject::connect(&host, &shell::EditorHost::windowShown, panel, &CustomTagsPanel::loadAtStart);
    // The tree works on the page: it waits for one.
    QObject::connect(&host, &shell::EditorHost::activeDocumentChanged, panel,
                     [&host, panel] { panel->tree()->setEnabled(host.activeDocument() != nullptr); });
    // The result of save is dropped here, so a failed write at shutdown is not reported.
    QObject::connect(&host, &shell::EditorHost::shuttingDown, panel, &CustomTagsPanel::save);
}

}  // namespace customtags
