#pragma once
// The editing commands of the page: clipboard, undo, find and replace, go to line, files dropped
// on the page and the page's context menu. They work on the editor control through the host like
// any other feature.
#include <QObject>
#include <QPoint>
#include <QStringList>

class QAction;
class QMenu;

namespace shell {

class EditorHost;
class PageEditor;

class EditingCommands : public QObject {
    Q_OBJECT
public:
    explicit EditingCommands(EditorHost& host);

    void find();
    void replace();
    void findNext();
    void goToLine();
    void dropFiles(const QStringList& paths, const QPoint& point);

private:
    void cut();
    void copy();
    void paste();
    void undo();
    void redo();
    void selectAllText();
    void buildContextMenu();
    void replaceOneByOne(const QString& searched, const QString& replacement, int options);
    void replaceAll(const QString& searched, const QString& replacement, int options);
    void setFindNextAvailable(bool available);

    EditorHost& host_;
    PageEditor& editor_;
    QMenu* contextMenu_ = nullptr;
    QAction* contextCut_ = nullptr;
    QAction* contextCopy_ = nullptr;
    // "&Occurence suivante" waits for a first search and stops after a failed repeat.
    bool findNextAvailable_ = false;
};

}  // namespace shell
