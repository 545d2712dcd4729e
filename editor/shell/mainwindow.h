#pragma once
// The main window TForm1: menus, tool bars, docks, the three views and the document tabs, and the
// shell operations every other command of the editor uses.
#include <Qsci/qscidocument.h>

#include <QHash>
#include <QMainWindow>
#include <functional>
#include <memory>
#include <vector>

#include "commands.h"
#include "pagetext.h"
#include "settings.h"

class QTabBar;
class QToolBar;
class QStackedWidget;
class QDockWidget;
class QSplitter;
class QLabel;
class QMenu;

namespace shell {

class PageEditor;
class ChannelListener;

// One open page (TEditingFile): its text and undo history travel in its own editor document.
struct EditingFile {
    QsciDocument document;
    int anchor = 0;  // saved selection, offsets
    int caret = 0;
    QString path;     // full path with its letter case, or "sans nom"
    QString tabName;  // shown on the tab, lower case
    QString searchText;
    int searchOptions = 0;
    PageFormat format = newPageFormat();
    bool changed = false;  // whether it could undo when it was left (an inactive page cannot change)
};

enum class View { Page, Preview, Site };

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // arguments: the program's arguments after its name (an optional page to open).
    explicit MainWindow(const QStringList& arguments = {}, QWidget* parent = nullptr);
    ~MainWindow() override;

    // ---- commands
    QAction* command(const QString& objectName) const;
    // Gives a command its handler; the command is enabled from then on according to its rule.
    void setCommandHandler(const QString& objectName, std::function<void()> handler);
    QMenu* menu(MenuId id) const;
    QToolBar* bar(BarId id) const;
    QAction* button(const QString& objectName) const;

    // ---- shell operations
    void backToPageView();
    void enableDocumentCommands();
    void disableDocumentCommands();
    void setPageMode();
    void setSiteMode();
    bool configurationWritable() const { return settings_.writable(); }
    void showHelpTopic(const QString& topic);
    QString helpTopicForCurrentView() const;
    Settings& settings() { return settings_; }
    View currentView() const { return view_; }

    // ---- documents
    PageEditor* editor() const { return editor_; }
    int documentCount() const { return int(files_.size()); }
    EditingFile* activeDocument() const;
    EditingFile* documentAt(int index) const;
    int activeIndex() const { return active_; }
    QTabBar* documentTabs() const { return documentTabs_; }
    bool isChanged(const EditingFile* file) const;
    // Opens path as a document, or selects its tab when it is already open.
    void openFile(const QString& path, const QString& tabName);
    void openFile(const QString& path);
    void addDocument(const QString& path, const QString& tabName);
    void markUnchanged();
    bool save();
    bool saveAs();
    void closeDocument();
    // Closes every document with its questions; returns true when the user cancelled.
    bool closeAll();
    void print();
    // Writes text to "tramelle-temp.htm" beside the active page (or in the last folder) and
    // returns its path.
    QString writeTemporaryPageFile(const QString& text);
    QString temporaryPagePath() const { return temporaryPagePath_; }

    // ---- editing commands
    // The relative link to filePath from the active page, first offering to save an untitled page.
    QString relativeLinkTo(const QString& filePath);
    void find();
    void replace();
    void findNext();
    void goToLine();
    void dropFiles(const QStringList& paths, const QPoint& point);

    // ---- hooks for the features that come with later parts of the editor
    void setPreviewHandler(std::function<void(const QString& temporaryPage)> handler);
    void setSiteViewHandler(std::function<void()> handler);
    void setFileBrowserHasCurrentFile(std::function<bool()> query) { browserHasFile_ = std::move(query); }
    void setShutdownHandler(std::function<void()> handler) { shutdownHandler_ = std::move(handler); }

    // The recent-files submenu as the user would see it now.
    QMenu* reopenMenu() const { return reopenMenu_; }
    void rebuildReopenMenu();
    // The channel named after the window class, on which the validator announces finished checks.
    ChannelListener* channel() const { return channel_; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // construction
    void buildMenus();
    void buildBars();
    void buildDocks();
    void buildCentralArea();
    void buildContextMenu();
    void connectCommands();
    void firstShow();
    void applyEditorSettings();
    void loadBarPictures();
    void showBarPicture(BarId id, const QString& path);
    void customizeBarPicture(BarId id);
    void removeBarPicture(BarId id);
    void defaultBarPicture(BarId id);
    void showBarMenu(BarId id, const QPoint& globalPos);
    void buildInitialReopenMenu();
    void refreshCommands();
    bool ruleHolds(EnableRule rule) const;
    void setView(View view);
    void onViewTabChanged(int index);
    void chooseExternalBrowser(bool explorer);

    // documents
    void deactivate(EditingFile* file);
    void activate(EditingFile* file);
    void onDocumentTabChanged(int index);
    void removeDocument(int index);
    void loadInto(EditingFile* file);
    bool writePage(EditingFile* file, const QString& path);
    void rememberFolder(const QString& path);
    void showDocumentArea(bool shown);
    void updateUndoState();
    void removeTemporaryFileNextTo(const EditingFile* file);

    // editing
    void cut();
    void copy();
    void paste();
    void undo();
    void redo();
    void selectAllText();
    void replaceOneByOne(const QString& searched, const QString& replacement, int options);
    void replaceAll(const QString& searched, const QString& replacement, int options);

    Settings settings_;
    RecentFiles recent_{&settings_};
    QStringList arguments_;
    bool shown_ = false;

    QHash<QString, QAction*> commands_;
    QHash<QString, std::function<void()>> handlers_;
    QHash<MenuId, QMenu*> menus_;
    QHash<QString, QAction*> buttons_;
    QHash<BarId, QToolBar*> bars_;
    QMenu* reopenMenu_ = nullptr;
    bool reopenDisabledForRun_ = false;
    QMenu* contextMenu_ = nullptr;
    QAction* contextCut_ = nullptr;
    QAction* contextCopy_ = nullptr;

    PageEditor* editor_ = nullptr;
    QTabBar* documentTabs_ = nullptr;
    QTabBar* viewTabs_ = nullptr;
    QTabBar* siteViewTabs_ = nullptr;
    QWidget* pageArea_ = nullptr;
    QWidget* siteArea_ = nullptr;
    QStackedWidget* areas_ = nullptr;
    QStackedWidget* editorStack_ = nullptr;  // editor, viewer panel or the bare page area
    QWidget* viewerPanel_ = nullptr;
    QWidget* bareArea_ = nullptr;
    QWidget* fileBrowserPanel_ = nullptr;
    QWidget* viewSpacer_ = nullptr;
    QWidget* separatorLine_ = nullptr;
    QSplitter* splitter_ = nullptr;
    QLabel* animationPanel_ = nullptr;
    std::vector<QDockWidget*> toolWindows_;

    std::vector<std::unique_ptr<EditingFile>> files_;
    int active_ = -1;
    bool documentsOpen_ = false;
    bool siteMode_ = false;
    bool findNextEnabled_ = false;
    bool closing_ = false;
    bool backInProgress_ = false;
    View view_ = View::Page;
    QPair<int, int> savedCaret_{0, 0};
    QString lastSaveFolder_;
    QString lastOpenFolder_;
    QString temporaryPagePath_;
    QString lastLoadedName_;

    ChannelListener* channel_ = nullptr;
    std::function<void(const QString&)> previewHandler_;
    std::function<void()> siteViewHandler_;
    std::function<bool()> browserHasFile_;
    std::function<void()> shutdownHandler_;
};

}  // namespace shell
