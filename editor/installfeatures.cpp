#include "installfeatures.h"

#include "preview/preview.h"
#include "shell/mainwindow.h"
#include "wizards/wizards.h"

namespace editor {

// One line per feature folder; each folder's install() gives its commands their handlers and
// fills the parts of the window it owns.
void installFeatures(shell::MainWindow& window) {
    shell::EditorHost& host = window.host();
    preview::install(host);
    wizards::install(host);
}

}  // namespace editor
