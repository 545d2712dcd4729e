#pragma once
// Custom tags: the tree of the user's tag pairs that wrap the selection, and the text shortcuts of F4 to F9.
namespace shell {
class EditorHost;
}

namespace customtags {

// Gives this folder's commands their handlers and fills the parts of the window it owns.
void install(shell::EditorHost& host);

}  // namespace customtags
