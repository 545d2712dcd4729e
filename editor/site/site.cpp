#include "site.h"

#include "publishing.h"
#include "secretstore.h"
#include "shell/editorhost.h"
#include "sitedefinitiondialog.h"
#include "sitetable.h"

namespace site {

bool defineSites(shell::EditorHost& host, bool addSite) {
    SiteDefinitionDialog dialog(host.settings(), ftpClientInstalled(), host.window());
    if (addSite)
        dialog.addSiteWhenShown();
    shell::connectHelp(dialog, host);
    QObject::connect(&dialog, &SiteDefinitionDialog::siteFolderChosen, &host, &shell::EditorHost::siteFolderChosen);
    return dialog.exec() == QDialog::Accepted;
}

void install(shell::EditorHost& host) {
    registerShippedFtpClient();
    // An old site list may still hold passwords in clear: they go to the secret store now.
    movePasswordsToStore(sitesFilePath());

    host.setCommandHandler("siteDefine", [&host] { defineSites(host); });
    host.setCommandHandler("fileNewSite", [&host] { defineSites(host, true); });
    new Publishing(host);
}

}  // namespace site
