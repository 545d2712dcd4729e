#include "installfeatures.h"

#include "components/components.h"
#include "customtags/customtags.h"
#include "filebrowser/filebrowser.h"
#include "preferences/preferences.h"
#include "preview/preview.h"
#include "shell/mainwindow.h"
#include "site/site.h"
#include "transforms/transforms.h"
#include "wizards/wizards.h"

namespace editor {

// One line per feature folder; each folder's install() gives its commands their handlers and
// fills the parts of the window it owns.
void installFeatures(shell::MainWindow& window) {
    shell::EditorHost& host = window.host();
    preview::install(host);
    wizards::install(host);
    transforms::install(host);
    site::install(host);
    components::install(host);
    customtags::install(host);
    filebrowser::install(host);
    preferences::install(host);
}

}  // namespace editor
