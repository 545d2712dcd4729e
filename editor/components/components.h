#pragma once
// Stylesheets, the HTML 4.0 reference, Java text effects and JavaScript components.
#include <QString>

namespace shell {
class EditorHost;
class PageEditor;
}  // namespace shell

namespace components {

// Gives this folder's commands their handlers and fills the parts of the window it owns.
void install(shell::EditorHost& host);

// "Feuilles de &style...": the stylesheet wizard.
void stylesheet(shell::EditorHost& host);
// A stylesheet file dropped on the page: a link to it goes before "</head>" (at the caret when
// the page has none).
void linkStylesheet(shell::EditorHost& host, const QString& stylesheetPath);
// "Référence HTML 4.0 hiérarchique...": the tree of tags by category.
void hierarchicalReference(shell::EditorHost& host);
// "Référence HTML 4.0 interactive...": the tool window, the keyboard in its input field.
void interactiveReference(shell::EditorHost& host);
// "Effets spéciau&x de texte (JAVA)...": the text effects wizard, its applet inserted at the caret.
void javaEffects(shell::EditorHost& host);
// "Composants &Javascripts...": the assistant, which puts a component's pieces into the page.
void javascriptAssistant(shell::EditorHost& host);
// The folder of the component files: "jscript" in the program folder, with its final "/".
QString componentFolder();
// Puts text where head material goes (see headInsertionOffset), as one undoable change.
void insertBeforeHeadEnd(shell::PageEditor& page, const QString& text);

}  // namespace components
