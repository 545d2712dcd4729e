#include "viewer.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <functional>
#include <vector>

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

// The colours a page's body gives its text and links (text, link, vlink, alink), read from the
// first body tag. Values are colour names or hexadecimal, with or without "#".
struct BodyColours {
    QColor text, link, visited, active;
};

QColor colourOfAttribute(QString value) {
    value = value.trimmed();
    static const QRegularExpression bareHex(QStringLiteral("^[0-9A-Fa-f]{6}$"));
    if (bareHex.match(value).hasMatch())
        value.prepend(u'#');
    QColor colour(value);
    return colour.isValid() ? colour : QColor();
}

BodyColours bodyColoursOf(const QString& html) {
    BodyColours colours;
    static const QRegularExpression body(QStringLiteral("<body\\b([^>]*)>"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch tag = body.match(html);
    if (!tag.hasMatch())
        return colours;
    static const QRegularExpression attribute(
        QStringLiteral("(?:^|\\s)(text|link|vlink|alink)\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)'|([^\\s>]+))"),
        QRegularExpression::CaseInsensitiveOption);
    for (auto it = attribute.globalMatch(tag.captured(1)); it.hasNext();) {
        const QRegularExpressionMatch found = it.next();
        QString value = found.captured(2);
        if (value.isEmpty()) value = found.captured(3);
        if (value.isEmpty()) value = found.captured(4);
        const QString name = found.captured(1).toLower();
        QColor* target = name == QLatin1String("text")    ? &colours.text
                         : name == QLatin1String("link")  ? &colours.link
                         : name == QLatin1String("vlink") ? &colours.visited
                                                          : &colours.active;
        if (!target->isValid())  // the first of a repeated attribute counts, as in browsers
            *target = colourOfAttribute(value);
    }
    return colours;
}

// The text browser reads pages in the suite's two encodings: UTF-8 when valid, else
// Windows-1252, as pages written by the editor are. Its HTML reader ignores the body's text and
// link colours, so they are applied here once a page is read: the text's colour through the
// palette, each link's colour on the link itself, visited links in the vlink colour and the link
// being clicked in the alink colour.
class PageBrowser : public QTextBrowser {
public:
    PageBrowser() {
        setObjectName(QStringLiteral("internalViewer"));
        setAccessibleName(QStringLiteral("Aperçu de la page"));
        setOpenLinks(false);
        setOpenExternalLinks(false);
        plainPalette_ = palette();
        document()->setUndoRedoEnabled(false);
    }

    void markVisited(const QUrl& url) { visited_.insert(url.adjusted(QUrl::RemoveFragment)); }

protected:
    QVariant loadResource(int type, const QUrl& url) override {
        if (type == QTextDocument::HtmlResource && url.isLocalFile()) {
            QFile file(url.toLocalFile());
            if (!file.open(QIODevice::ReadOnly))
                return {};
            const QString text = platform::decodeText(file.readAll());
            colours_ = bodyColoursOf(text);
            return text;
        }
        return QTextBrowser::loadResource(type, url);
    }

    void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override {
        QTextBrowser::doSetSource(name, type);
        QPalette shown = plainPalette_;
        if (colours_.text.isValid())
            shown.setColor(QPalette::Text, colours_.text);
        if (colours_.link.isValid())
            shown.setColor(QPalette::Link, colours_.link);
        if (colours_.visited.isValid())
            shown.setColor(QPalette::LinkVisited, colours_.visited);
        setPalette(shown);
        colourLinks();
    }

    void mousePressEvent(QMouseEvent* event) override {
        QTextBrowser::mousePressEvent(event);
        if (event->button() != Qt::LeftButton || !colours_.active.isValid())
            return;
        const QString href = anchorAt(event->position().toPoint());
        if (href.isEmpty())
            return;
        // The pressed link is every piece of it in the paragraph under the mouse.
        const QTextBlock pressedBlock = cursorForPosition(event->position().toPoint()).block();
        colourLinks([&](const QTextFragment& fragment, const QString& fragmentHref) -> QColor {
            const bool pressed = fragmentHref == href && pressedBlock.contains(fragment.position());
            return pressed ? colours_.active : QColor();
        });
        activeShown_ = true;
    }

    void mouseReleaseEvent(QMouseEvent* event) override {
        QTextBrowser::mouseReleaseEvent(event);  // may follow the link and show another page
        if (activeShown_) {
            activeShown_ = false;
            colourLinks();
        }
    }

private:
    // Gives every link its colour: the one choose() returns, else vlink for a page already shown,
    // else link. A link whose colour the page set itself keeps it.
    void colourLinks(const std::function<QColor(const QTextFragment&, const QString&)>& choose = {}) {
        const QColor plainLink = QGuiApplication::palette().color(QPalette::Link);
        // Gathered first, changed after: a change splits the fragments being walked.
        struct Span {
            int start, end;
            QColor colour;
        };
        std::vector<Span> spans;
        for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                const QTextCharFormat format = fragment.charFormat();
                // A link's first letter may carry its name (id) as well; the address marks it all.
                if (format.anchorHref().isEmpty())
                    continue;
                const bool ownColour = format.hasProperty(QTextFormat::ForegroundBrush) &&
                                       format.foreground().color() != plainLink &&
                                       !linkColours_.contains(format.foreground().color().rgba());
                if (ownColour)
                    continue;
                QColor colour = choose ? choose(fragment, format.anchorHref()) : QColor();
                if (!colour.isValid()) {
                    const bool seen = visited_.contains(
                        source().resolved(QUrl(format.anchorHref())).adjusted(QUrl::RemoveFragment));
                    colour = seen && colours_.visited.isValid() ? colours_.visited
                             : colours_.link.isValid()          ? colours_.link
                                                                : plainLink;
                }
                linkColours_.insert(colour.rgba());
                spans.push_back({fragment.position(), fragment.position() + fragment.length(), colour});
            }
        }
        for (const Span& span : spans) {
            QTextCursor cursor(document());
            cursor.setPosition(span.start);
            cursor.setPosition(span.end, QTextCursor::KeepAnchor);
            QTextCharFormat coloured;
            coloured.setForeground(span.colour);
            cursor.mergeCharFormat(coloured);
        }
    }

    QPalette plainPalette_;
    BodyColours colours_;
    QSet<QUrl> visited_;
    // The colours this viewer gave links, told apart from those the page gave them.
    QSet<QRgb> linkColours_;
    bool activeShown_ = false;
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
        browser_->markVisited(url);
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
void prepareWebEngine() {}
std::unique_ptr<InternalViewer> createWebEngineViewer() {
    return nullptr;
}
#endif

}  // namespace preview
