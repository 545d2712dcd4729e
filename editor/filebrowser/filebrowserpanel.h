#pragma once
// The file browser panel at the right of the window: a type filter, the tree of folders and
// files, and a preview box with the selected picture, animation or video, its information line
// and a player bar for sound and video. Files are put to use from here: a page opens on a
// double-click, a picture goes through the image wizard, and a file dragged onto the page inserts
// its markup (see pagedrops.h).
#include <QString>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QFileSystemModel;
class QLabel;
class QMediaPlayer;
class QMimeData;
class QModelIndex;
class QStackedWidget;
class QToolButton;
class QVideoWidget;

namespace shell {
class EditorHost;
}

namespace filebrowser {

class FolderTree;
class PicturePreview;

// The format that marks a drag as coming from the file browser; it holds the dragged path.
inline const QString kBrowserDragFormat = QStringLiteral("application/x-tramelle-browser-file");

class FileBrowserPanel : public QWidget {
    Q_OBJECT
public:
    explicit FileBrowserPanel(shell::EditorHost& host, QWidget* parent = nullptr);

    // What a drag of path from the tree carries: the file as an address, for any target, and the
    // browser's own format, by which the page knows the drag comes from here.
    static QMimeData* dragData(const QString& path);
    // The dragged path of a drag that comes from the browser, else empty.
    static QString draggedPath(const QMimeData* data);

    // The browser's current file: recorded when the selection moves to a file while the automatic
    // preview is on; empty at start.
    QString currentFile() const { return currentFile_; }
    QString currentExtension() const;  // upper case, without the dot
    // The path selected in the tree, folder or file.
    QString selectedPath() const;

    // Selects path in the tree, opening its folders (the start folder, tests).
    void selectPath(const QString& path);
    // Reads the folders again (F5 in the tree).
    void refresh();
    // Stops what plays (the window closes).
    void stopMedia();

    FolderTree* tree() const { return tree_; }

private:
    void buildPreviewArea();
    QWidget* buildMediaBar();
    void installModel();
    void applyTypeFilter(int entry);
    void onSelectionChanged(const QString& path);
    void clearPreview();
    void previewPicture(const QString& path);
    void previewGif(const QString& path);
    void previewMedia(const QString& path, bool video);
    void onDoubleClicked(const QModelIndex& index);
    void onAutomaticPreviewClicked(bool ticked);
    void play();
    void step(int direction);
    QMediaPlayer* player();

    shell::EditorHost& host_;
    QComboBox* typeFilter_;
    FolderTree* tree_;
    QFileSystemModel* model_ = nullptr;
    QStackedWidget* previewStack_;
    PicturePreview* picture_;
    QVideoWidget* video_ = nullptr;
    QCheckBox* automaticPreview_;
    QLabel* information_;
    QWidget* mediaBar_;
    QMediaPlayer* player_ = nullptr;
    QString currentFile_;
};

}  // namespace filebrowser
