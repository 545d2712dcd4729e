#pragma once
// The picture and layout wizards: image, table, frames and image map. Their commands insert what
// the dialogs make at the caret or in place of the selection, each as one undo step.
namespace shell {
class EditorHost;
}

namespace wizards {

void installPictureWizards(shell::EditorHost& host);

// "&Tableau...": a new table, or the selected table read back, edited and written again.
void insertTable(shell::EditorHost& host);
// "&Cadres...": a frameset, with the page's body moved into its noframes part if the user wishes.
void insertFrames(shell::EditorHost& host);
// "Image &réactive...": a picture with a map of zones, or the selected map edited.
void insertImageMap(shell::EditorHost& host);

}  // namespace wizards
