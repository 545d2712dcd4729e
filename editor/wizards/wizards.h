#pragma once
// The wizard commands of the main window. Each shows its dialog and, once it is confirmed,
// changes the page through the editing operations of the editor control.
namespace shell {
class MainWindow;
}

namespace wizards {

// Gives the main window's commands their handlers: "&Nouvelle page HTML...",
// "&Propriétés de la page...", "&Lien externe..." and "Lien interne...".
void install(shell::MainWindow& window);

// The commands themselves.
void newPage(shell::MainWindow& window);
void pageProperties(shell::MainWindow& window);
void externalLink(shell::MainWindow& window);
void internalLink(shell::MainWindow& window);

}  // namespace wizards
