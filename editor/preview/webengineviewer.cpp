// The embedded web engine as internal viewer, built only when the system has Qt WebEngine.
#include <unistd.h>
#include <QPointer>
#include <QWebEngineHistory>
#include <QWebEngineView>

#include "viewer.h"

namespace preview {

namespace {

class WebEngineViewer : public InternalViewer {
public:
    WebEngineViewer() {
        // The engine refuses to start its sandbox for the superuser.
        if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
            qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        view_ = new QWebEngineView;
        view_->setObjectName(QStringLiteral("internalViewer"));
        view_->setAccessibleName(QStringLiteral("Aperçu de la page"));
    }
    ~WebEngineViewer() override {
        if (view_ && !view_->parent())
            delete view_;
    }

    ViewerMode mode() const override { return ViewerMode::WebEngine; }
    QWidget* widget() override { return view_; }
    void showFile(const QString& address) override { view_->setUrl(urlOfAddress(address)); }
    void refresh() override { view_->reload(); }
    bool goBack() override {
        if (!view_->history()->canGoBack())
            return false;
        view_->back();
        return true;
    }
    bool goForward() override {
        if (!view_->history()->canGoForward())
            return false;
        view_->forward();
        return true;
    }

private:
    QPointer<QWebEngineView> view_;
};

}  // namespace

bool webEngineBuilt() {
    return true;
}
std::unique_ptr<InternalViewer> createWebEngineViewer() {
    return std::make_unique<WebEngineViewer>();
}

}  // namespace preview
