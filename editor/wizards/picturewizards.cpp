#include "picturewizards.h"

#include "imagewizard.h"
#include "shell/editorhost.h"

namespace wizards {

void insertImage(shell::EditorHost& host, const QString& picturePath) {
    (void)host;
    (void)picturePath;
}

void installPictureWizards(shell::EditorHost& host) {
    (void)host;
}

}  // namespace wizards
