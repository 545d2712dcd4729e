#pragma once
// Whole-page transforms and imports: character entities, code compaction, text to list, colours, text and RTF
// import.
namespace shell {
class EditorHost;
}

namespace transforms {

// Gives this folder's commands their handlers and fills the parts of the window it owns.
void install(shell::EditorHost& host);

}  // namespace transforms
