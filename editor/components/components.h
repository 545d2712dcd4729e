#pragma once
// Stylesheets, the HTML 4.0 reference, Java text effects and JavaScript components.
namespace shell {
class EditorHost;
}

namespace components {

// Gives this folder's commands their handlers and fills the parts of the window it owns.
void install(shell::EditorHost& host);

}  // namespace components
