#pragma once
// The picture and layout wizards: image, table, frames and image map.
namespace shell {
class EditorHost;
}

namespace wizards {

void installPictureWizards(shell::EditorHost& host);

}  // namespace wizards
