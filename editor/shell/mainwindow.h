#pragma once
// The main window TForm1: menus, tool bars, tool windows, the three views and the areas features
// fill. The open pages live in Documents, the editing commands in EditingCommands; features reach
// all of it through the EditorHost and never through this class.
#include <QHash>
#include <QMainWindow>
#include <functional>
#include <memory>
#include <vector>

#include "commands.h"
#include "editorhost.h"
#include "settings.h"

class QTabBar;
class QToolBar;
class QStackedWidget;
class QDockWidget;
class QLabel;
class QMenu;

namespace shell {

class ChannelListener;
class Documents;
class EditingCommands;
class PageEditor;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // arguments: the program's arguments after its name (an optional page to open).
    explicit MainWindow(const QStringList& arguments = {}, QWidget* parent = nullptr);
    ~MainWindow() override;

    EditorHost& host() { return *host_; }
    Documents& documents() const { return *documents_; }
    PageEditor* editor() const { return editor_; }
    Settings& settings() { return settings_; }
    View currentView() const { return view_; }

    QAction* command(const QString& objectName) const;
    QMenu* menu(MenuId id) const;
    QToolBar* bar(BarId id) const;
    QAction* button(const QString& objectName) const;
    // The recent-files submenu as the user would see it now.
    QMenu* reopenMenu() const { return reopenMenu_; }
    void rebuildReopenMenu();
    // The channel named after the window class, on which the validator announces finished checks.
    ChannelListener* channel() const { return channel_; }
    QString helpTopicForCurrentView() const;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    friend class EditorHost;

    // construction
    void buildMenus();
    void buildBars();
    void buildToolWindows();
    void buildKeys();
    void buildCentralArea();
    void connectCommands();
    void firstShow();
    void applyEditorSettings();

    // commands
    void setCommandHandler(const char* command, std::function<void()> handler, std::function<bool()> condition);
    void runCommand(const QString& name);
    void refreshCommands();
    bool ruleHolds(EnableRule rule) const;
    void chooseExternalBrowser(bool explorer);

    // views
    void backToPageView();
    void setView(View view);
    void onViewTabChanged(int index);
    void setViewAvailable(View view, bool available);
    void addSiteButton(QAction* button);
    void showDocumentArea(bool shown);
    void setPageMode();
    void setSiteMode();
    void showHelpTopic(const QString& topic);
    void switchPage(int step);
    void showViewFromKey(View view);
    void focusFindings();

    // recent files and tool bar pictures
    void buildInitialReopenMenu();
    void loadBarPictures();
    void showBarPicture(BarId id, const QString& path);
    void customizeBarPicture(BarId id);
    void removeBarPicture(BarId id);
    void defaultBarPicture(BarId id);
    void showBarMenu(BarId id, const QPoint& globalPos);

    Settings settings_;
    RecentFiles recent_{&settings_};
    QStringList arguments_;
    bool shown_ = false;

    QHash<QString, QAction*> commands_;
    QHash<QString, std::function<void()>> handlers_;
    QHash<QString, std::function<bool()>> conditions_;
    QHash<MenuId, QMenu*> menus_;
    QHash<QString, QAction*> buttons_;
    QHash<BarId, QToolBar*> bars_;
    QMenu* reopenMenu_ = nullptr;
    QAction* siteButtonsEnd_ = nullptr;  // the site buttons stand before it in the top bar
    std::vector<QAction*> siteButtons_;
    bool reopenDisabledForRun_ = false;

    PageEditor* editor_ = nullptr;
    Documents* documents_ = nullptr;
    EditorHost* host_ = nullptr;
    EditingCommands* editing_ = nullptr;

    QTabBar* viewTabs_ = nullptr;
    QTabBar* siteViewTabs_ = nullptr;
    QWidget* pageArea_ = nullptr;
    QWidget* siteArea_ = nullptr;
    QWidget* siteMapArea_ = nullptr;
    QStackedWidget* areas_ = nullptr;
    QStackedWidget* editorStack_ = nullptr;  // editor, viewer area or the bare page area
    QWidget* viewerArea_ = nullptr;
    QWidget* bareArea_ = nullptr;
    QWidget* fileBrowserArea_ = nullptr;
    QWidget* viewSpacer_ = nullptr;
    QWidget* separatorLine_ = nullptr;
    QLabel* animationPanel_ = nullptr;
    QHash<ToolWindow, QDockWidget*> toolWindows_;

    bool documentsOpen_ = false;
    bool siteMode_ = false;
    bool backInProgress_ = false;
    View view_ = View::Page;
    QPair<int, int> savedCaret_{0, 0};

    ChannelListener* channel_ = nullptr;
};

}  // namespace shell
