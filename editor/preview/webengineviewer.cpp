// The embedded web engine as internal viewer, built only when the system has Qt WebEngine. Pages
// preview as browsers show them: style sheets, scripts, the body's colours.
#include <unistd.h>

#include <QAction>
#include <QCoreApplication>
#include <QPointer>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

#include "viewer.h"

namespace preview {

namespace {

bool isInterceptedScheme(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("mailto") || scheme == QLatin1String("ftp");
}

// Mail and file transfer addresses are not pages: the viewer reports them instead of going there.
class PreviewPage : public QWebEnginePage {
    Q_OBJECT
public:
    explicit PreviewPage(QObject* parent) : QWebEnginePage(parent) {}

signals:
    void interceptedLink(const QUrl& url);

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override {
        if (isInterceptedScheme(url)) {
            emit interceptedLink(url);
            return false;
        }
        return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
    }
};

// The engine's context menu in French: Qt WebEngine has no French catalogue of its own.
void frenchActions(QWebEnginePage* page) {
    const struct {
        QWebEnginePage::WebAction action;
        const char* text;
    } texts[] = {
        {QWebEnginePage::Back, "Page précédente"},
        {QWebEnginePage::Forward, "Page suivante"},
        {QWebEnginePage::Reload, "Actualiser"},
        {QWebEnginePage::Stop, "Arrêter"},
        {QWebEnginePage::Cut, "Couper"},
        {QWebEnginePage::Copy, "Copier"},
        {QWebEnginePage::Paste, "Coller"},
        {QWebEnginePage::Undo, "Annuler"},
        {QWebEnginePage::Redo, "Rétablir"},
        {QWebEnginePage::SelectAll, "Tout sélectionner"},
        {QWebEnginePage::CopyLinkToClipboard, "Copier l'adresse du lien"},
        {QWebEnginePage::OpenLinkInThisWindow, "Suivre le lien"},
        {QWebEnginePage::CopyImageToClipboard, "Copier l'image"},
        {QWebEnginePage::CopyImageUrlToClipboard, "Copier l'adresse de l'image"},
        {QWebEnginePage::ViewSource, "Afficher le code source"},
        {QWebEnginePage::SavePage, "Enregistrer la page"},
        {QWebEnginePage::InspectElement, "Examiner l'élément"},
    };
    for (const auto& row : texts)
        if (QAction* action = page->action(row.action))
            action->setText(QString::fromUtf8(row.text));
}

class WebEngineViewer : public InternalViewer {
public:
    WebEngineViewer() {
        prepareWebEngine();  // a viewer made without the program's start (tests) needs it too
        view_ = new QWebEngineView;
        view_->setObjectName(QStringLiteral("internalViewer"));
        view_->setAccessibleName(QStringLiteral("Aperçu de la page"));
        auto* page = new PreviewPage(view_);
        page->profile()->setHttpAcceptLanguage(QStringLiteral("fr-FR,fr;q=0.9,en;q=0.5"));
        view_->setPage(page);
        frenchActions(page);
        connect(page, &PreviewPage::interceptedLink, this,
                [this](const QUrl& url) { emit prefixClicked(url.toString()); });
        connect(view_, &QWebEngineView::urlChanged, this, [this](const QUrl& url) {
            if (!url.isEmpty())
                emit newPage(addressOfUrl(url));
        });
    }
    ~WebEngineViewer() override {
        if (view_ && !view_->parent())
            delete view_;
    }

    ViewerMode mode() const override { return ViewerMode::WebEngine; }
    QWidget* widget() override { return view_; }
    void showFile(const QString& address) override {
        const QUrl url = urlOfAddress(address);
        // The same page again is read afresh: the editor has just rewritten it. Its address does
        // not change, so the engine does not report it: the viewer does.
        if (url == view_->url()) {
            view_->reload();
            emit newPage(addressOfUrl(url));
        } else {
            view_->setUrl(url);
        }
    }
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

void prepareWebEngine() {
    // The engine draws through OpenGL contexts shared with the application's; this must be
    // asked for before the application object exists.
    if (!QCoreApplication::instance())
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

bool webEngineBuilt() {
    return true;
}
std::unique_ptr<InternalViewer> createWebEngineViewer() {
    return std::make_unique<WebEngineViewer>();
}

}  // namespace preview

#include "webengineviewer.moc"
