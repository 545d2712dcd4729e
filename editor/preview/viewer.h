#pragma once
// The internal viewer: the page shown inside the window in the " Aperçu " view. Two kinds exist.
// The built-in viewer (a text browser) reports every page it shows and leaves its history to the
// address box; the embedded web engine, built only when the system has it, keeps its own
// history like a browser.
#include <QObject>
#include <QString>
#include <QUrl>
#include <memory>

class QWidget;

namespace preview {

enum class ViewerMode { BuiltIn, WebEngine };

class InternalViewer : public QObject {
    Q_OBJECT
public:
    virtual ViewerMode mode() const = 0;
    virtual QWidget* widget() = 0;
    // Shows a local file (a path, possibly followed by "#" and an anchor).
    virtual void showFile(const QString& address) = 0;
    virtual void refresh() = 0;
    // The web engine's own history; false when it has nowhere to go.
    virtual bool goBack() { return false; }
    virtual bool goForward() { return false; }

signals:
    // The viewer shows a new page (for the web engine: its address changed).
    void newPage(const QString& address);
    // A link to an "ftp:" or "mailto:" address was followed; the viewer itself did not go there.
    void prefixClicked(const QString& address);
};

// Whether this build holds the embedded web engine.
bool webEngineBuilt();

// Called once before the application object exists. Chromium's sandbox refuses to run for the
// superuser: for root only, and unless the user chose otherwise, it is turned off so that the
// web engine can start at all. Other users keep it.
void prepareWebEngine();

// What "options"/"nav_interne" asks for: 0 automatic (the web engine when it is built), 1 the
// built-in viewer, 2 the web engine. refused is set when the web engine was asked for and this
// build cannot give it, in which case the built-in viewer is used.
ViewerMode chooseViewerMode(int choice, bool webEngineAvailable, bool* refused);

std::unique_ptr<InternalViewer> createBuiltInViewer();
// Nothing when the web engine is not built.
std::unique_ptr<InternalViewer> createWebEngineViewer();

// A local path (with its anchor) for a file URL, the URL's text for any other.
QString addressOfUrl(const QUrl& url);
// The URL of an address: a local path, a path with an anchor, or an address with a scheme.
QUrl urlOfAddress(const QString& address);
// The local file an address names, or empty when it names none.
QString existingFileOf(const QString& address);

}  // namespace preview
