#pragma once
// The file browser panel: the folder tree at the right of the page, its previews, and files dragged from it into the page.
namespace shell {
class EditorHost;
}

namespace filebrowser {

// Gives this folder's commands their handlers and fills the parts of the window it owns.
void install(shell::EditorHost& host);

}  // namespace filebrowser
