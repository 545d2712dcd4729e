#pragma once
// Every feature of the editor, installed into its window: the program and the window tests both
// call this, so tests run the editor as users get it.
namespace shell {
class MainWindow;
}

namespace editor {

void installFeatures(shell::MainWindow& window);

}  // namespace editor
