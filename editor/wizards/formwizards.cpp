#include "formwizards.h"

#include "shell/editorhost.h"

namespace wizards {

void installFormWizards(shell::EditorHost& host) {
    (void)host;
}

}  // namespace wizards
