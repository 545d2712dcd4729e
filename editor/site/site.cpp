#include "site.h"

#include "shell/editorhost.h"

namespace site {

void install(shell::EditorHost& host) {
    (void)host;
}

}  // namespace site
