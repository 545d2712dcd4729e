/*
 * A thin facade in which every call goes straight to the MainWindow the host was built with,
 * reading some of the window's members directly as its friend. It keeps only three things of its
 * own: the address opener, the file-browser query and a flag that makes `windowShown` fire once.
 */
#include "editorhost.h"

#include <QEvent>
#include <QTimer>

#include "documents.h"
#include "mainwindow.h"

namespace shell {

EditorHost::EditorHost(MainWindow& window) : QObject(&window), window_(window) {
    setObjectName(QStringLiteral("editorHost"));
    window.installEventFilter(this);
}

bool EditorHost::eventFilter(QObject* watched, QEvent* event) {
    // Once `shownOnce_` is set, later Show events, such as when the window is shown again after
    // being hidden, never emit `windowShown` again.
    if (watched == &window_ && event->type() == QEvent::Show && !shownOnce_) {
        shownOnce_ = true;
        // Filters see the event before the window does: the window's first steps come first.
        QTimer::singleShot(0, this, &EditorHost::windowShown);
    }
    // The event is only watched here, never swallowed: the window still receives its Show.
    return QObject::eventFilter(watched, event);
}

PageEditor& EditorHost::editor() const {
    return *window_.editor();
}
Documents& EditorHost::documents() const {
    return window_.documents();
}
EditingFile* EditorHost::activeDocument() const {
    return window_.documents().active();
}
Settings& EditorHost::settings() const {
    return window_.settings();
}
QWidget* EditorHost::window() const {
    return &window_;
}

void EditorHost::backToPageView() {
    window_.backToPageView();
}
void EditorHost::showView(View view) {
    // The enum's value is passed as the view tab's index, so the order Page, Preview, Site must
    // match the order of the tabs.
    window_.onViewTabChanged(int(view));
}
View EditorHost::currentView() const {
    return window_.currentView();
}
void EditorHost::setViewAvailable(View view, bool available) {
    window_.setViewAvailable(view, available);
}
void EditorHost::showHelpTopic(const QString& topic) {
    window_.showHelpTopic(topic);
}

void EditorHost::openAddressExternally(const QString& address) {
    // Until a feature sets an opener, asking for an external address does nothing.
    if (addressOpener_)
        addressOpener_(address);
}
void EditorHost::setAddressOpener(std::function<void(const QString&)> opener) {
    addressOpener_ = std::move(opener);
}
void EditorHost::setCaption(const QString& caption) {
    window_.setWindowTitle(caption);
}

void EditorHost::setCommandHandler(const char* command, std::function<void()> handler,
                                   std::function<bool()> condition) {
    window_.setCommandHandler(command, std::move(handler), std::move(condition));
}
QAction* EditorHost::command(const char* name) const {
    return window_.command(QString::fromLatin1(name));
}
void EditorHost::refreshCommands() {
    window_.refreshCommands();
}
QDockWidget* EditorHost::toolWindow(ToolWindow which) const {
    return window_.toolWindows_.value(which);
}
void EditorHost::addSiteButton(QAction* button) {
    window_.addSiteButton(button);
}

QWidget* EditorHost::area(Area which) const {
    // Each value of the enum has a case; the final return covers a value outside the enum.
    switch (which) {
        case Area::Viewer:
            return window_.viewerArea_;
        case Area::SiteMap:
            return window_.siteMapArea_;
        case Area::FileBrowser:
            return window_.fileBrowserArea_;
    }
    return nullptr;
}

QToolBar* EditorHost::bar(BarId which) const {
    return window_.bar(which);
}
QWidget* EditorHost::barePageArea() const {
    return window_.bareArea_;
}

bool EditorHost::fileBrowserHasCurrentFile() const {
    // With no query set this is false, so dropped files other than images, video and sound are
    // never turned into links.
    return fileBrowserQuery_ && fileBrowserQuery_();
}
void EditorHost::setFileBrowserQuery(std::function<bool()> query) {
    fileBrowserQuery_ = std::move(query);
}

}  // namespace shell
