#pragma once
// The tool window "Balises personnalisées": the tree of the user's custom tags (a root, folders,
// tags), its context menu and commands, and a double-click on a tag that wraps the page's
// selection in the tag's start and end texts. The tree is read from "perso/index.dat" at start
// and written back, in one piece, each time it changes.
#include <QWidget>

#include "tagfiles.h"
#include "treemenu.h"

class QAction;
class QMenu;
class QTreeWidget;
class QTreeWidgetItem;

namespace shell {
class EditorHost;
}

namespace customtags {

// The pictures of the nodes, numbered as in the picture list the tree shares with the site tree.
enum Picture { TagPicture = 7, FolderClosedPicture = 8, FolderOpenPicture = 9, RootPicture = 10 };
// Each node keeps its picture number under this role.
inline constexpr int kPictureRole = Qt::UserRole + 1;

class CustomTagsPanel : public QWidget {
    Q_OBJECT
public:
    explicit CustomTagsPanel(shell::EditorHost& host, QWidget* parent = nullptr);

    // The "perso/" folder of the program folder, ending with "/".
    static QString folder();

    // Loads the tree at start, offering to rebuild a missing or empty tree file.
    void loadAtStart();
    // Writes the tree to its file when it has a node; false when the write failed.
    bool save();

    // "Balises &personnalisées...": shows the tool window, or hides it.
    void toggleWindow();

    QTreeWidget* tree() const { return tree_; }

    // The commands of the context menu, on the current node.
    void newFolder();
    void renameFolder();
    void deleteFolder();
    void newTag();
    void editTag();
    void removeTag();
    // Wraps the page's selection in the tag's texts.
    void useTag(QTreeWidgetItem* tag);

private:
    void buildContextMenu();
    void showContextMenu(const QPoint& position);
    void load();
    void fill(const TreeLines& lines);
    TreeLines lines() const;
    bool rebuildDefaultFile();
    void changed();
    void onItemChanged(QTreeWidgetItem* item);
    QTreeWidgetItem* addNode(QTreeWidgetItem* parent, const QString& name);
    void setPicture(QTreeWidgetItem* item, Picture picture);
    bool tagNameUsedElsewhere(const QString& name, const QTreeWidgetItem* except) const;

    shell::EditorHost& host_;
    QTreeWidget* tree_;
    QMenu* menu_;
    struct MenuActions {
        QAction* newFolder;
        QAction* deleteFolder;
        QAction* renameFolder;
        QAction* separator;
        QAction* newTag;
        QAction* edit;
        QAction* remove;
    } actions_{};
    bool filling_ = false;  // the tree is being built: its item changes are not edits
};

// The level of a node: 0 for a top-level node.
int levelOf(const QTreeWidgetItem* item);

}  // namespace customtags
