#include "foldertree.h"

#include <QDrag>
#include <QKeyEvent>

#include "filebrowserpanel.h"

namespace filebrowser {

// A drag starts once the mouse has moved a little with the button down, as everywhere on the
// desktop: a click or a double-click never starts one.
FolderTree::FolderTree(QWidget* parent) : QTreeView(parent) {
    setObjectName(QStringLiteral("folderTree"));
    setAccessibleName(QStringLiteral("Liste des documents"));
    setHeaderHidden(true);
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformRowHeights(true);
}

void FolderTree::startDrag(Qt::DropActions) {
    const QString path = draggedPath ? draggedPath() : QString();
    if (path.isEmpty())
        return;
    auto* drag = new QDrag(this);
    drag->setMimeData(FileBrowserPanel::dragData(path));
    drag->exec(Qt::CopyAction | Qt::LinkAction, Qt::CopyAction);
}

void FolderTree::keyReleaseEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F5 && event->modifiers() == Qt::NoModifier) {
        emit refreshRequested();
        return;
    }
    QTreeView::keyReleaseEvent(event);
}

}  // namespace filebrowser
