#pragma once
// Whole-page transforms and imports: character entities, code compaction, text to list, colours, text and RTF
// import.
#include <QString>

namespace shell {
class EditorHost;
class PageEditor;
}  // namespace shell

namespace transforms {

// Gives this folder's commands their handlers and fills the parts of the window it owns.
void install(shell::EditorHost& host);

// Puts text in the place of the page's whole text old as one undo step, so the page counts as
// changed and one undo brings old back, then puts the caret at column and line (from 1). Only the
// part that differs is replaced, so the rest of the page and the undo history stay light; the
// view keeps its first line and is not held up laying out the whole page.
void replaceWholeText(shell::PageEditor& editor, const QString& old, const QString& text, int column,
                      int line);

}  // namespace transforms
