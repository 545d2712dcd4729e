#pragma once
// Preview and page checking in the editor: the internal viewer of the " Aperçu " view, the
// external browsers, the browser path dialog and the page check, given to the main window.
#include <QObject>
#include <memory>

#include "externalbrowser.h"

namespace shell {
class EditorHost;
}

namespace preview {

class PageCheck;
class ViewerPanel;

class PreviewFeatures : public QObject {
    Q_OBJECT
public:
    explicit PreviewFeatures(shell::EditorHost& host);
    ~PreviewFeatures() override;

    ViewerPanel* viewerPanel() const { return viewerPanel_; }
    PageCheck* pageCheck() const { return pageCheck_; }
    ExternalBrowsers& browsers() { return browsers_; }

private:
    void createViewer();
    void showPreview(const QString& temporaryPage);

    shell::EditorHost& host_;
    ViewerPanel* viewerPanel_ = nullptr;
    PageCheck* pageCheck_ = nullptr;
    ExternalBrowsers browsers_;
};

// Creates the internal viewer chosen in tramelle.cfg (with its message when the choice cannot be
// had), fills the viewer panel and the results window, and gives the window its preview, external
// preview, browser path and page check commands. Called once, right after the window is made.
PreviewFeatures* install(shell::EditorHost& host);

}  // namespace preview
