#pragma once
// The wizard commands. Each shows its dialog and, once it is confirmed, changes the page through
// the editing operations of the editor control. Adding a wizard: its builder and dialog in this
// folder, and one line in install().
namespace shell {
class EditorHost;
}

namespace wizards {

// Gives the wizards' commands their handlers.
void install(shell::EditorHost& host);

// The commands themselves.
void newPage(shell::EditorHost& host);
void pageProperties(shell::EditorHost& host);
void externalLink(shell::EditorHost& host);
void internalLink(shell::EditorHost& host);

}  // namespace wizards
