/*
 * Builds the pieces that the step wizards share: a page headed by a black band, a row of step
 * buttons, a colour button with its own painting and chooser, and helpers that decide on, create
 * and drive an embedded web-engine preview. The button row wires only Cancel; the dialog that gets
 * the row connects the other buttons and enables them. The preview helpers work as a pair:
 * showInPreviewBrowser acts only on a widget that createPreviewBrowser made, and ignores any
 * other.
 */
#include "widgets.h"

#include <unistd.h>

#include <QColorDialog>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEngineView>

#include "preview/viewer.h"
#include "shell/settings.h"

namespace components {

// The band is named after the page, so a page "fontPage" gets a band "fontPageBand". Auto-fill is
// needed for the black Window colour to be painted at all. The content gets stretch 1, so it takes
// all the height under the band.
QWidget* bandedPage(const QString& band, QWidget* content, const QString& objectName) {
    auto* page = new QWidget;
    page->setObjectName(objectName);
    auto* title = new QLabel(band);
    title->setObjectName(objectName + QStringLiteral("Band"));
    title->setAutoFillBackground(true);
    QPalette colours = title->palette();
    colours.setColor(QPalette::Window, Qt::black);
    colours.setColor(QPalette::WindowText, Qt::white);
    title->setPalette(colours);
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(12);
    font.setBold(true);
    font.setItalic(true);
    title->setFont(font);
    title->setContentsMargins(8, 4, 8, 4);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(title);
    layout->addWidget(content, 1);
    return page;
}

StepButtons makeStepButtons(QDialog* dialog, const QString& previousText, const QString& nextText) {
    StepButtons b;
    b.row = new QHBoxLayout;
    const auto button = [dialog](const QString& text, const char* name) {
        auto* made = new QPushButton(text, dialog);
        made->setObjectName(QString::fromLatin1(name));
        // Without this, a focused button in a dialog becomes the default one, and Enter would
        // press it instead of Next.
        made->setAutoDefault(false);
        return made;
    };
    b.cancel = button(QStringLiteral("A&nnuler"), "cancelButton");
    b.previous = button(previousText, "previousButton");
    b.next = button(nextText, "nextButton");
    b.finish = button(QStringLiteral("&Terminer"), "finishButton");
    b.help = button(QStringLiteral("&Aide"), "helpButton");
    // Only Next can be used at first: the first page has no step before it, and Finish waits for
    // the wizard.
    b.previous->setEnabled(false);
    b.finish->setEnabled(false);
    b.next->setDefault(true);
    b.row->addWidget(b.cancel);
    b.row->addStretch();
    b.row->addWidget(b.previous);
    b.row->addWidget(b.next);
    b.row->addWidget(b.finish);
    b.row->addSpacing(12);
    b.row->addWidget(b.help);
    QObject::connect(b.cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    return b;
}

ColourSwatch::ColourSwatch(const QColor& colour, const QString& accessibleName, QWidget* parent)
    : QPushButton(parent), colour_(colour) {
    // paintEvent fills the whole 48x22 button with the Mid colour and then a rect 2 pixels in with
    // the colour, so the colour shows as 44x18 inside a 2-pixel frame.
    setFixedSize(48, 22);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(accessibleName);
    setToolTip(accessibleName);
    connect(this, &QPushButton::clicked, this, &ColourSwatch::choose);
}

void ColourSwatch::setColour(const QColor& colour) {
    colour_ = colour;
    update();
}

void ColourSwatch::choose() {
    QColorDialog chooser(colour_, this);
    chooser.setObjectName(QStringLiteral("colourChooser"));
    chooser.setOption(QColorDialog::DontUseNativeDialog);
    // A cancelled chooser leaves the colour unchanged and emits nothing.
    if (chooser.exec() != QDialog::Accepted)
        return;
    // Only a choice made here emits colourChosen; setColour alone is silent, so colours set from
    // code do not trigger the handlers.
    setColour(chooser.selectedColor());
    emit colourChosen(colour_);
}

// The button's own drawing is replaced entirely. Focus is shown by a dotted frame, drawn on a rect
// one pixel smaller at the right and bottom so that its edges stay inside the widget.
void ColourSwatch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Mid));
    painter.fillRect(rect().adjusted(2, 2, -2, -2), colour_);
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

// chooseViewerMode needs the refused out-parameter, but its value is dropped here. The preview is
// embedded only when the mode chosen from the setting and from the build is WebEngine.
bool embeddedBrowserChosen(const shell::Settings& settings) {
    bool refused = false;
    return preview::chooseViewerMode(settings.readInt(shell::keys::kInternalViewer),
                                     preview::webEngineBuilt(), &refused) == preview::ViewerMode::WebEngine;
}

QWidget* createPreviewBrowser(const QString& objectName, const QString& accessibleName) {
    // The engine refuses to start its sandbox for the superuser.
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    auto* view = new QWebEngineView;
    view->setObjectName(objectName);
    view->setAccessibleName(accessibleName);
    return view;
}

// The qobject_cast drops any widget that is not a web view, null included. An unchanged URL is
// reloaded so that a preview file rewritten under the same path is fetched again.
void showInPreviewBrowser(QWidget* browser, const QString& file) {
    auto* view = qobject_cast<QWebEngineView*>(browser);
    if (!view)
        return;
    const QUrl url = QUrl::fromLocalFile(file);
    if (view->url() == url)
        view->reload();
    else
        view->setUrl(url);
}

}  // namespace components
