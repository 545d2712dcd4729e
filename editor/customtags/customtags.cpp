#include "customtags.h"

#include "shell/editorhost.h"

namespace customtags {

void install(shell::EditorHost& host) {
    (void)host;
}

}  // namespace customtags
