#include "pagedrops.h"

#include <QDropEvent>
#include <QFileInfo>
#include <QImageReader>
#include <QTimer>

#include "browserrules.h"
#include "filebrowserpanel.h"
#include "shell/documents.h"
#include "shell/editorhost.h"
#include "shell/pageeditor.h"
#include "shell/settings.h"

namespace filebrowser {

namespace {

// The path a drag from the browser carries; empty for any other drag.
QString browserPathOf(QEvent* event) {
    switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            return FileBrowserPanel::draggedPath(static_cast<QDropEvent*>(event)->mimeData());
        default:
            return {};
    }
}

}  // namespace

PageDrops::PageDrops(shell::EditorHost& host, FileBrowserPanel& panel)
    : QObject(&panel), host_(host), panel_(panel) {
    host_.editor().viewport()->installEventFilter(this);
    QWidget* bare = host_.barePageArea();
    bare->setAcceptDrops(true);
    bare->installEventFilter(this);
}

bool PageDrops::eventFilter(QObject* watched, QEvent* event) {
    if (browserPathOf(event).isEmpty())
        return false;
    if (watched == host_.editor().viewport())
        return onPage(event);
    if (watched == host_.barePageArea())
        return onBareArea(event);
    return false;
}

bool PageDrops::onPage(QEvent* event) {
    auto* drop = static_cast<QDropEvent*>(event);
    shell::PageEditor& page = host_.editor();
    page.setFocus();
    drop->acceptProposedAction();
    if (event->type() == QEvent::DragMove)
        followMouse(drop->position().toPoint());
    if (event->type() == QEvent::Drop) {
        // Markup goes in once the drag is over: making the link may ask to save the page first.
        const QString path = browserPathOf(event);
        QTimer::singleShot(0, this, [this, path] { insertMarkup(path); });
    }
    return true;
}

// With "glisser_lacher" on, the caret follows the mouse over the page, so the markup goes where
// the file is dropped; a caret at the very start stays there.
void PageDrops::followMouse(const QPoint& position) {
    if (!host_.settings().readBool(shell::keys::kDragFollowsMouse))
        return;
    shell::PageEditor& page = host_.editor();
    const int caret = page.caretOffset();
    const int end = page.offsetFromPosition(page.length());
    if (caret <= 0 || caret > end || !page.viewport()->rect().contains(position))
        return;
    const long under =
        page.SendScintilla(QsciScintilla::SCI_POSITIONFROMPOINT, long(position.x()), long(position.y()));
    if (under >= 0)
        page.setCaretOffset(page.offsetFromPosition(int(under)));
}

void PageDrops::insertMarkup(const QString& draggedPath) {
    const QString current = panel_.currentFile();
    if (current.isEmpty() || !host_.activeDocument())
        return;
    shell::PageEditor& page = host_.editor();
    page.setFocus();
    const QString link = host_.documents().relativeLinkTo(draggedPath);
    // The size of the current file's picture, as its preview shows it.
    const PageDrop drop = pageDropFor(panel_.currentExtension(), link, QImageReader(current).size());
    page.beginUndoAction();
    switch (drop.kind) {
        case PageDrop::Kind::AfterSelection:
            page.replaceSelection(page.selectedText() + drop.text);
            break;
        case PageDrop::Kind::ReplaceSelection:
            page.replaceSelection(drop.text);
            break;
        case PageDrop::Kind::InHead: {
            const int caret = page.caretOffset();
            const int head = int(page.wholeText().indexOf(QLatin1String("</head>"), 0, Qt::CaseInsensitive));
            page.setCaretOffset(head >= 0 ? head : caret);
            page.replaceSelection(drop.text);
            if (head >= 0)
                page.setCaretOffset(caret);
            break;
        }
        case PageDrop::Kind::Wrap: {
            const QString selected = page.selectedText();
            const int start = page.selectionStartOffset();
            page.wrapSelection(drop.text, drop.close);
            if (!selected.isEmpty()) {
                const int selectedStart = start + int(drop.text.size());
                page.setSelectionOffsets(selectedStart, selectedStart + int(selected.size()));
            }
            break;
        }
    }
    page.endUndoAction();
}

// While no page is open, a file dropped on the bare area opens the browser's current file.
bool PageDrops::onBareArea(QEvent* event) {
    auto* drop = static_cast<QDropEvent*>(event);
    drop->acceptProposedAction();
    if (event->type() == QEvent::Drop && !host_.activeDocument() && !panel_.currentFile().isEmpty()) {
        const QString current = panel_.currentFile();
        QTimer::singleShot(0, this, [this, current] { host_.documents().openFile(current); });
    }
    return true;
}

}  // namespace filebrowser
