#include "viewer.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTextBrowser>

#include "platform/textcodec.h"

namespace preview {

namespace {

bool hasScheme(const QString& address) {
    const qsizetype colon = address.indexOf(u':');
    // One letter before the colon would be a drive, not a scheme.
    return colon > 1 && !address.startsWith(u'/') && !address.left(colon).contains(u'/');
}

bool isInterceptedPrefix(const QString& address) {
    return address.startsWith(QLatin1String("ftp:"), Qt::CaseInsensitive) ||
           address.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive);
}

// The text browser reads pages in the suite's two encodings: UTF-8 when valid, else
// Windows-1252, as pages written by the editor are.
class PageBrowser : public QTextBrowser {
public:
    PageBrowser() {
        setObjectName(QStringLiteral("internalViewer"));
        setAccessibleName(QStringLiteral("Aperçu de la page"));
        setOpenLinks(false);
        setOpenExternalLinks(false);
    }

protected:
    QVariant loadResource(int type, const QUrl& url) override {
        if (type == QTextDocument::HtmlResource && url.isLocalFile()) {
            QFile file(url.toLocalFile());
            if (!file.open(QIODevice::ReadOnly))
                return {};
            return platform::decodeText(file.readAll());
        }
        return QTextBrowser::loadResource(type, url);
    }
};

class BuiltInViewer : public InternalViewer {
public:
    BuiltInViewer() : browser_(new PageBrowser) {
        connect(browser_, &QTextBrowser::anchorClicked, this, &BuiltInViewer::followLink);
    }
    ~BuiltInViewer() override {
        if (browser_ && !browser_->parent())
            delete browser_;
    }

    ViewerMode mode() const override { return ViewerMode::BuiltIn; }
    QWidget* widget() override { return browser_; }

    void showFile(const QString& address) override {
        const QUrl url = urlOfAddress(address);
        const auto page = [](const QUrl& u) { return u.adjusted(QUrl::RemoveFragment); };
        if (page(url) == page(browser_->source()) && url.fragment().isEmpty())
            browser_->reload();  // the same file again: read it afresh, it may have changed
        else
            browser_->setSource(url);
        // The history is the address box's; the browser's own would answer Alt+Left on its own.
        browser_->clearHistory();
        emit newPage(addressOfUrl(url));
    }

    void refresh() override {
        if (!browser_->source().isEmpty())
            browser_->reload();
    }

private:
    void followLink(const QUrl& link) {
        const QUrl url = browser_->source().resolved(link);
        const QString address = addressOfUrl(url);
        if (isInterceptedPrefix(address)) {
            emit prefixClicked(address);
        } else if (url.isLocalFile()) {
            showFile(address);
        } else {
            // The built-in viewer reads local files only; the desktop shows the rest.
            QDesktopServices::openUrl(url);
        }
    }

    QPointer<PageBrowser> browser_;
};

}  // namespace

QString addressOfUrl(const QUrl& url) {
    if (!url.isLocalFile())
        return url.toString();
    QString address = url.toLocalFile();
    if (url.hasFragment())
        address += u'#' + url.fragment();
    return address;
}

QString existingFileOf(const QString& address) {
    if (address.isEmpty())
        return {};
    if (QFileInfo(address).isFile())
        return address;
    const qsizetype hash = address.lastIndexOf(u'#');
    if (hash > 0 && QFileInfo(address.left(hash)).isFile())
        return address.left(hash);
    return {};
}

QUrl urlOfAddress(const QString& address) {
    const QString file = existingFileOf(address);
    if (!file.isEmpty()) {
        QUrl url = QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath());
        if (file.size() < address.size())
            url.setFragment(address.mid(file.size() + 1));
        return url;
    }
    if (hasScheme(address))
        return QUrl(address);
    return QUrl::fromLocalFile(address);
}

ViewerMode chooseViewerMode(int choice, bool webEngineAvailable, bool* refused) {
    *refused = false;
    switch (choice) {
        case 1:
            return ViewerMode::BuiltIn;
        case 2:
            *refused = !webEngineAvailable;
            return webEngineAvailable ? ViewerMode::WebEngine : ViewerMode::BuiltIn;
        default:
            return webEngineAvailable ? ViewerMode::WebEngine : ViewerMode::BuiltIn;
    }
}

std::unique_ptr<InternalViewer> createBuiltInViewer() {
    return std::make_unique<BuiltInViewer>();
}

#ifndef TRAMELLE_WEB_ENGINE
bool webEngineBuilt() {
    return false;
}
std::unique_ptr<InternalViewer> createWebEngineViewer() {
    return nullptr;
}
#endif

}  // namespace preview
