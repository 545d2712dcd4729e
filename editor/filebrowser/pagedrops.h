#pragma once
// Files dragged from the file browser and dropped on the page: the markup that fits the file's
// type, with a link relative to the page; dropped on the bare area while no page is open, the
// browser's current file opens as a page. Drags from elsewhere (the desktop) are left to the
// page editor.
#include <QObject>

namespace shell {
class EditorHost;
}

namespace filebrowser {

class FileBrowserPanel;

class PageDrops : public QObject {
    Q_OBJECT
public:
    // Watches the page editor and the bare page area of host for drags from panel.
    PageDrops(shell::EditorHost& host, FileBrowserPanel& panel);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool onPage(QEvent* event);
    bool onBareArea(QEvent* event);
    void followMouse(const QPoint& position);
    void insertMarkup(const QString& draggedPath);

    shell::EditorHost& host_;
    FileBrowserPanel& panel_;
};

}  // namespace filebrowser
