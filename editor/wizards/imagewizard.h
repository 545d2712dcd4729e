#pragma once
// The image wizard's command, also opened by the file browser with a picture already chosen.
#include <QString>

namespace shell {
class EditorHost;
}

namespace wizards {

// "&Image...": the image dialog, its picture field filled with picturePath when one is given;
// once confirmed, the img element is inserted at the caret.
void insertImage(shell::EditorHost& host, const QString& picturePath = QString());

}  // namespace wizards
