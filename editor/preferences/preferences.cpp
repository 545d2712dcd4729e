#include "preferences.h"

#include "shell/editorhost.h"

namespace preferences {

void install(shell::EditorHost& host) {
    (void)host;
}

}  // namespace preferences
