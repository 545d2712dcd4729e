#include "picturewizards.h"

#include "shell/editorhost.h"

namespace wizards {

void installPictureWizards(shell::EditorHost& host) {
    (void)host;
}

}  // namespace wizards
