#include "transforms.h"

#include "shell/editorhost.h"

namespace transforms {

void install(shell::EditorHost& host) {
    (void)host;
}

}  // namespace transforms
