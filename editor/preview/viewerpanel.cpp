/*
 * ViewerPanel stacks a black bar (back, forward, refresh, caption), an editable address box and
 * the viewer's widget. Every page the viewer reports goes through pageShown, which records it in
 * ViewerHistory and adds each new entry to the box, so a box index always equals a history
 * position. With the built-in viewer, the bar's arrows step that history and show the page with
 * moving set, so it is not added again. With the web engine, they call the engine's own goBack and
 * goForward instead. Enter in the box, choosing an item and dropping a file all end in showFile.
 */
#include "viewerpanel.h"

#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/messagebox.h"

namespace preview {

namespace {

const QString kCaption = QStringLiteral("Tramelle");
const QString kEndOfHistory = QStringLiteral("Ceci est la page la plus avancée de l'historique...");

QToolButton* barButton(const char* name, const QString& hint, QStyle::StandardPixmap icon) {
    auto* button = new QToolButton;
    button->setObjectName(QString::fromLatin1(name));
    button->setIcon(QApplication::style()->standardIcon(icon));
    button->setToolTip(hint);
    button->setAccessibleName(hint);
    button->setAutoRaise(true);
    return button;
}

}  // namespace

ViewerPanel::ViewerPanel(std::unique_ptr<InternalViewer> viewer, QWidget* parent)
    : QWidget(parent), viewer_(std::move(viewer)) {
    setObjectName(QStringLiteral("viewerPanelContents"));
    addressBox_ = new QComboBox;
    addressBox_->setObjectName(QStringLiteral("addressBox"));
    addressBox_->setAccessibleName(QStringLiteral("Adresse"));
    addressBox_->setEditable(true);
    // Typed text is never added to the list; pageShown alone fills it, which keeps indices and
    // history positions aligned.
    addressBox_->setInsertPolicy(QComboBox::NoInsert);  // the list is the viewer's history
    addressBox_->setCompleter(nullptr);
    addressBox_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // The filter catches Enter in the line edit, and drag and drop on the box itself.
    addressBox_->lineEdit()->installEventFilter(this);
    addressBox_->setAcceptDrops(true);
    addressBox_->lineEdit()->setAcceptDrops(false);  // drops go to the box, which shows the file
    addressBox_->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(buildBar());
    layout->addWidget(addressBox_);
    layout->addWidget(viewer_->widget(), 1);

    // The web engine answers at either end of its history with a message, so its arrows start
    // enabled. The built-in viewer's arrows start disabled and are enabled as pages are reached.
    const bool ownHistory = viewer_->mode() == ViewerMode::WebEngine;
    previous_->setEnabled(ownHistory);
    next_->setEnabled(ownHistory);
    connect(previous_, &QToolButton::clicked, this, &ViewerPanel::previousPage);
    connect(next_, &QToolButton::clicked, this, &ViewerPanel::nextPage);
    connect(refresh_, &QToolButton::clicked, this, &ViewerPanel::refresh);
    connect(addressBox_, &QComboBox::activated, this, &ViewerPanel::addressChosen);
    connect(viewer_.get(), &InternalViewer::newPage, this, &ViewerPanel::pageShown);
    connect(viewer_.get(), &InternalViewer::prefixClicked, this, &ViewerPanel::prefixClicked);
}

ViewerPanel::~ViewerPanel() = default;

QWidget* ViewerPanel::buildBar() {
    auto* bar = new QWidget;
    bar->setObjectName(QStringLiteral("viewerBar"));
    bar->setAutoFillBackground(true);
    QPalette black = bar->palette();
    black.setColor(QPalette::Window, Qt::black);
    black.setColor(QPalette::WindowText, Qt::white);
    bar->setPalette(black);

    previous_ = barButton("previousPage", QStringLiteral("page précédente"), QStyle::SP_ArrowBack);
    next_ = barButton("nextPage", QStringLiteral("page suivante"), QStyle::SP_ArrowForward);
    refresh_ = barButton("refreshPage", QStringLiteral("actualiser"), QStyle::SP_BrowserReload);
    auto* caption = new QLabel(QStringLiteral(" Navigateur interne  "));
    caption->setObjectName(QStringLiteral("viewerCaption"));
    QFont font = caption->font();
    font.setBold(true);
    font.setItalic(true);
    caption->setFont(font);

    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(2, 1, 2, 1);
    row->setSpacing(2);
    row->addWidget(previous_);
    row->addWidget(next_);
    row->addWidget(refresh_);
    row->addStretch();
    row->addWidget(caption);
    return bar;
}

// Runs the event loop several times, so that a page the viewer reports after a delay is still seen
// while moving is set.
void ViewerPanel::letPendingEventsRun(int times) {
    for (int i = 0; i < times; ++i) QApplication::processEvents();
}

void ViewerPanel::setAddressText(const QString& text) {
    addressBox_->setEditText(text);
}

void ViewerPanel::showFile(const QString& address) {
    viewer_->showFile(address);
}

// Example: history [a,b] and a link back to a gives [a,b,a]; the loop adds "a" to the box at index
// 2, and index 2 becomes current.
void ViewerPanel::pageShown(const QString& address) {
    setAddressText(address);
    const int before = history_.count();
    const int position = history_.pageShown(address);
    for (int i = before; i < history_.count(); ++i) addressBox_->addItem(history_.items()[i]);
    addressBox_->setCurrentIndex(position);
    // A page reached by a link can be left the way it came.
    if (position > 0)
        previous_->setEnabled(true);
}

void ViewerPanel::prefixClicked(const QString& address) {
    previous_->setEnabled(true);
    setAddressText(address);
    // Mail and file transfer addresses are the desktop's to open.
    QDesktopServices::openUrl(QUrl(address));
}

// Example: items [a,b,c] at position 2, going back moves to 1 and shows b. pageShown then finds b
// known while moving, so nothing is appended. At either end nothing happens and no message is
// shown.
void ViewerPanel::moveThroughHistory(bool forward) {
    if (!(forward ? history_.stepForward() : history_.stepBack()))
        return;
    const QString address = history_.current();
    setAddressText(address);
    history_.setMoving(true);
    showFile(address);
    letPendingEventsRun(5);
    history_.setMoving(false);
    // Set again after the events have run, so the box ends on the history position even if
    // pageShown changed the current item.
    addressBox_->setCurrentIndex(history_.position());
}

void ViewerPanel::previousPage() {
    next_->setEnabled(true);
    if (viewer_->mode() == ViewerMode::WebEngine) {
        if (!viewer_->goBack())
            platform::information(kCaption, kEndOfHistory, this);
        return;
    }
    moveThroughHistory(false);
}

void ViewerPanel::nextPage() {
    previous_->setEnabled(true);
    if (viewer_->mode() == ViewerMode::WebEngine) {
        if (!viewer_->goForward())
            platform::information(kCaption, kEndOfHistory, this);
        return;
    }
    moveThroughHistory(true);
}

// Moving is set so that a reload reported as a new page does not append an address already in the
// list.
void ViewerPanel::refresh() {
    history_.setMoving(true);
    viewer_->refresh();
    letPendingEventsRun(5);
    history_.setMoving(false);
}

// Only an existing file, possibly followed by "#" and an anchor, is shown; any other text,
// including an address with a scheme, gets the not-found message.
void ViewerPanel::addressEntered() {
    const QString text = addressBox_->currentText();
    if (existingFileOf(text).isEmpty()) {
        platform::information(
            kCaption, QStringLiteral("Le fichier ") + text + QStringLiteral(" est introuvable..."), this);
        return;
    }
    showFile(text);
}

// A negative index leaves the typed text as it is.
void ViewerPanel::addressChosen(int index) {
    if (index >= 0)
        setAddressText(addressBox_->itemText(index));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    addressEntered();
    QApplication::restoreOverrideCursor();
    previous_->setEnabled(true);
}

bool ViewerPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == addressBox_->lineEdit() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Returning true keeps the combo box from handling Enter itself.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            addressEntered();
            return true;
        }
    }
    // The drag is accepted only when its first URL is a local file. The event is consumed either
    // way, so the box's default handling never runs.
    if (watched == addressBox_ && event->type() == QEvent::DragEnter) {
        auto* drag = static_cast<QDragEnterEvent*>(event);
        if (drag->mimeData()->hasUrls() && drag->mimeData()->urls().first().isLocalFile())
            drag->acceptProposedAction();
        return true;
    }
    // A drop without a local path shows nothing. Unlike typed text, the path is not checked for
    // existence first.
    if (watched == addressBox_ && event->type() == QEvent::Drop) {
        auto* drop = static_cast<QDropEvent*>(event);
        const QString path = drop->mimeData()->urls().value(0).toLocalFile();
        if (!path.isEmpty()) {
            setAddressText(path);
            showFile(path);
        }
        drop->acceptProposedAction();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace preview
