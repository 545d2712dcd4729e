#pragma once
// What a feature of the editor (a wizard, the preview, the page check, a site tool...) may use of
// the editor: the page being edited and its editing operations, the open documents, the settings,
// help, the views, the commands it gives handlers to, and the places of the window it fills.
// Features include this header, never the main window's. What happens in the editor that several
// features may care about arrives as signals, so that any number of them can listen.
#include <QObject>
#include <QString>
#include <functional>

#include "commands.h"

class QAction;
class QDockWidget;
class QToolBar;
class QWidget;

namespace shell {

class Documents;
class MainWindow;
class PageEditor;
class Settings;
struct EditingFile;

enum class View { Page, Preview, Site };

// The floating tool windows of the main window, hidden until a feature fills and shows one.
enum class ToolWindow {
    Forms,                 // "Création de formulaires"
    InteractiveReference,  // "Référence HTML interactive"
    CheckResults,          // the page check's findings
    PageCheck,             // the site map's "Vérification de la page"
    Properties,            // the site map's "Propriétés"
    CustomTags,            // "Balises personnalisées"
    SpecialCharacters,     // "Caractères spéciaux"
};

// Empty areas of the window that a feature fills with its widgets.
enum class Area {
    Viewer,       // covers the page editor in the " Aperçu " view
    SiteMap,      // the " Site " view above its view tabs
    FileBrowser,  // the panel at the right of the page and site views
};

class EditorHost : public QObject {
    Q_OBJECT
public:
    explicit EditorHost(MainWindow& window);

    // ---- the page
    // The one editor control; it shows the active document, or an empty one when none is open.
    PageEditor& editor() const;
    // The open pages, their tabs, opening, saving, closing, the temporary page file.
    Documents& documents() const;
    // The active document, or nullptr when no page is open.
    EditingFile* activeDocument() const;

    // ---- the editor's settings file (tramelle.cfg)
    Settings& settings() const;

    // ---- the window
    // The parent of every dialog and box of a feature.
    QWidget* window() const;
    // Commands that work on the page first leave the preview.
    void backToPageView();
    void showView(View view);
    View currentView() const;
    // Whether the " Aperçu " or " Site " tab can be chosen (each feature enables its own view).
    void setViewAvailable(View view, bool available);
    // The page of the help that explains topic ("liens_externes.htm").
    void showHelpTopic(const QString& topic);
    // Shows an address in the external browser chosen in the "Options" menu.
    void openAddressExternally(const QString& address);
    // Given by the feature that knows the external browsers.
    void setAddressOpener(std::function<void(const QString&)> opener);
    // The main window's caption, exactly as given.
    void setCaption(const QString& caption);

    // ---- commands, tool windows, areas
    // Gives a command of the table its handler; from then on the command is enabled according to
    // its rule and, when given, condition. Naming a command the table does not hold is a fault of
    // the program: it stops debug builds and test runs at once.
    void setCommandHandler(const char* command, std::function<void()> handler,
                           std::function<bool()> condition = {});
    QAction* command(const char* name) const;
    // Enables or disables the commands again after a condition of a feature changed.
    void refreshCommands();
    QDockWidget* toolWindow(ToolWindow which) const;
    // A button of the top bar that stands after the page buttons and shows in the " Site " view only.
    void addSiteButton(QAction* button);
    QWidget* area(Area which) const;
    // The top bar or a tag bar (the preferences show and hide the tag bars for the run).
    QToolBar* bar(BarId which) const;
    // What stands in place of the page editor while no page is open; files from the file
    // browser may be dropped on it.
    QWidget* barePageArea() const;

    // ---- the file browser's part in file drops on the page
    // Whether the file browser has a file chosen (drops of other files then become links).
    bool fileBrowserHasCurrentFile() const;
    void setFileBrowserQuery(std::function<bool()> query);

signals:
    // The window was shown for the first time and has opened the page named on its command line:
    // features load what the start shows (sent once, after the window's own first steps).
    void windowShown();
    // The " Aperçu " view was chosen; the page's text is in temporaryPage.
    void previewRequested(const QString& temporaryPage);
    // The " Site " view was chosen.
    void siteViewShown();
    // Another document became active, or the last one closed.
    void activeDocumentChanged();
    // A page was opened in a tab, or saved under a new name.
    void documentOpened(const QString& path);
    // The settings that shape the page editor (colours, gutter) were changed in tramelle.cfg: the
    // window applies them to the editor at once. Emitted by whoever changed them.
    void editorSettingsChanged();
    void siteFolderChosen(const QString& folder);  // the site definitions made folder the current site's
    // The window is closing, every document closed: features save what they keep for the run.
    void shuttingDown();
    // A help topic was asked for (shown in the help window, or said to be missing).
    void helpTopicShown(const QString& topic);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class MainWindow;
    MainWindow& window_;
    std::function<void(const QString&)> addressOpener_;
    std::function<bool()> fileBrowserQuery_;
    bool shownOnce_ = false;
};

}  // namespace shell
