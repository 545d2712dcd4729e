#pragma once
// The preferences dialog: internal viewer, highlighting colours, gutter and drag behaviour.
namespace shell {
class EditorHost;
}

namespace preferences {

// Gives this folder's commands their handlers and fills the parts of the window it owns.
void install(shell::EditorHost& host);

// "&Préférences générales..": the dialog, then its choices applied and stored.
void showPreferences(shell::EditorHost& host);

}  // namespace preferences
