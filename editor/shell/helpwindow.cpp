/*
 * Shows the help pages in one separate window per top-level window, reused for every topic.
 * showTopic checks that the page file exists, finds the window through of or makes it under the
 * parent's top-level window, and then show loads the page and brings the window forward. The
 * browser follows links between help pages itself and hands other links to the desktop. Its
 * history drives the back and forward buttons.
 */
#include "helpwindow.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "boxes.h"
#include "platform/paths.h"

namespace shell {

// Qt::Window makes this a window of its own while the parent stays its owner.
HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window), browser_(new QTextBrowser) {
    setObjectName(QStringLiteral("helpWindow"));
    setWindowTitle(QStringLiteral("Aide de Tramelle"));
    resize(720, 600);
    browser_->setObjectName(QStringLiteral("helpBrowser"));
    browser_->setAccessibleName(QStringLiteral("Page d'aide"));
    // Links are not followed automatically, so the handler below decides where each one goes.
    browser_->setOpenLinks(false);
    // Relative names in the pages resolve against the help folder.
    browser_->setSearchPaths({folder()});
    connect(browser_, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        if (url.isRelative() || url.isLocalFile())
            browser_->setSource(url);
        else
            QDesktopServices::openUrl(url);
    });

    const auto button = [this](const QString& text, const char* name) {
        auto* b = new QPushButton(text);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    QPushButton* back = button(QStringLiteral("&Précédent"), "helpBack");
    QPushButton* forward = button(QStringLiteral("&Suivant"), "helpForward");
    QPushButton* contents = button(QStringLiteral("S&ommaire"), "helpIndex");
    QPushButton* close = button(QStringLiteral("&Fermer"), "helpClose");
    // Both start disabled because a fresh browser has no history; the browser's availability
    // signals enable them afterwards.
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward, &QPushButton::clicked, browser_, &QTextBrowser::forward);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);
    connect(contents, &QPushButton::clicked, this, [this] { show(QStringLiteral("index.htm")); });
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {back, forward, contents}) buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(browser_, 1);
}

QString HelpWindow::folder() {
    return platform::resourcesFolder() + QStringLiteral("aide/");
}

HelpWindow* HelpWindow::of(QWidget* parent) {
    QWidget* top = parent ? parent->window() : nullptr;
    // Only a direct child named "helpWindow" counts, which matches showTopic creating the window
    // under the top-level window itself.
    return top ? top->findChild<HelpWindow*>(QStringLiteral("helpWindow"), Qt::FindDirectChildrenOnly)
               : nullptr;
}

void HelpWindow::show(const QString& topic) {
    browser_->setSource(QUrl::fromLocalFile(folder() + topic));
    QWidget::show();
    raise();
    activateWindow();
}

bool HelpWindow::showTopic(const QString& topic, QWidget* parent) {
    // The page is checked first, so a missing file gives an error box and no window is made or
    // shown.
    if (!QFileInfo(folder() + topic).isFile()) {
        errorBox(parent, QStringLiteral("La page d'aide « %1 » est introuvable. L'aide de Tramelle est "
                                        "peut-être mal installée.")
                             .arg(topic));
        return false;
    }
    HelpWindow* help = of(parent);
    if (!help)
        help = new HelpWindow(parent ? parent->window() : nullptr);
    help->show(topic);
    return true;
}

}  // namespace shell
