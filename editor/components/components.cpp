#include "components.h"

#include "shell/editorhost.h"

namespace components {

void install(shell::EditorHost& host) {
    (void)host;
}

}  // namespace components
