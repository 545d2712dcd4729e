#pragma once
// The open pages: one EditingFile and one tab each, the one editor control showing the active
// page, and the flows that open, save, print and close pages with their questions.
#include <Qsci/qscidocument.h>

#include <QObject>
#include <memory>
#include <optional>
#include <vector>

#include "pagetext.h"

class QTabBar;
class QWidget;

namespace shell {

class PageEditor;
class RecentFiles;
class Settings;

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
    // The bytes the page was read from or last written as: saving a page whose text did not
    // change since writes them back as they are (mixed line ends included).
    std::optional<QByteArray> savedBytes;
};

class Documents : public QObject {
    Q_OBJECT
public:
    // dialogParent: the window boxes and file dialogs belong to.
    Documents(PageEditor& editor, Settings& settings, RecentFiles& recent, QWidget* dialogParent);
    ~Documents() override;

    QTabBar* tabs() const { return tabs_; }
    int count() const { return int(files_.size()); }
    bool anyOpen() const { return !files_.empty(); }
    EditingFile* active() const { return at(active_); }
    EditingFile* at(int index) const;
    int activeIndex() const { return active_; }
    // Whether the page has changes that are not saved (its undo history is not empty).
    bool isChanged(const EditingFile* file) const;

    // Opens path as a document, or selects its tab when it is already open. The tab shows the
    // path relative to the current site.
    void openFile(const QString& path);
    void openFile(const QString& path, const QString& tabName);
    // A new tab for path ("sans nom" for a page not yet saved), loading the file when it has one.
    void addDocument(const QString& path, const QString& tabName);
    // The active page counts as unchanged from here on (its undo history is emptied).
    void markUnchanged();
    bool save();
    bool saveAs();
    // Closes the active page, asking about its changes.
    void closeActive();
    // Closes every page with its questions; returns true when the user cancelled.
    bool closeAll();
    void print();

    // Writes text to "tramelle-temp.htm" beside the active page (or in the last folder) and
    // returns its path.
    QString writeTemporaryPageFile(const QString& text);
    QString temporaryPagePath() const { return temporaryPagePath_; }
    // The relative link to filePath from the active page, first offering to save an untitled page.
    QString relativeLinkTo(const QString& filePath);

    // Asked for the open dialog of "&Ouvrir une page...", remembers its folder.
    void askAndOpen();

signals:
    // Before any flow that works on the page as text: the page view must be on screen.
    void pageViewNeeded();
    // The first page was opened or the last one closed.
    void anyOpenChanged(bool anyOpen);
    // Another document became active (or none is).
    void activeChanged();
    void opened(const QString& path);
    // The page is about to close: whoever keeps something about it lets go of it.
    void closing(const EditingFile* file);
    // The undo state or selection may have changed: commands enable again.
    void stateChanged();

private:
    void deactivate(EditingFile* file);
    void activate(EditingFile* file);
    void select(int index);
    void onTabChanged(int index);
    void removeAt(int index);
    // The page at path read and decoded, or nothing after a box that says why it cannot be opened.
    std::optional<DecodedPage> readPage(const QString& path, QByteArray* bytes);
    void addLoaded(const QString& path, const QString& tabName, const DecodedPage& page, const QByteArray& bytes);
    bool writePage(EditingFile* file, const QString& path);
    void rememberFolder(const QString& path);
    void removeTemporaryFileNextTo(const EditingFile* file);
    void showNone();

    PageEditor& editor_;
    Settings& settings_;
    RecentFiles& recent_;
    QWidget* dialogParent_;
    QTabBar* tabs_;
    std::vector<std::unique_ptr<EditingFile>> files_;
    int active_ = -1;
    bool closing_ = false;
    QString lastSaveFolder_;
    QString lastOpenFolder_;
    QString temporaryPagePath_;
    QString lastLoadedName_;
};

}  // namespace shell
