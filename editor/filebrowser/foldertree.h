#pragma once
// The tree of folders and files of the file browser. A file or folder dragged from it carries the
// browser's drag data; F5 reads the folders again.
#include <QTreeView>
#include <functional>

namespace filebrowser {

class FolderTree : public QTreeView {
    Q_OBJECT
public:
    explicit FolderTree(QWidget* parent = nullptr);

    // The path of the item a drag starts from.
    std::function<QString()> draggedPath;

signals:
    void refreshRequested();

protected:
    void startDrag(Qt::DropActions supportedActions) override;
    void keyReleaseEvent(QKeyEvent* event) override;
};

}  // namespace filebrowser
