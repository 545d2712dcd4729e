#include "filebrowser.h"

#include "shell/editorhost.h"

namespace filebrowser {

void install(shell::EditorHost& host) {
    (void)host;
}

}  // namespace filebrowser
