#include "pagecheck.h"

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "displaylines.h"
#include "platform/messagebox.h"
#include "platform/paths.h"
#include "shell/documents.h"
#include "shell/editorhost.h"
#include "shell/pageeditor.h"
#include "shell/pagelexer.h"
#include "shell/startup.h"

namespace preview {

namespace {

const QString kCaption = QStringLiteral("Tramelle");

enum Role { KindRole = Qt::UserRole, MessageRole, LineRole, PictureRole };

shell::LineMark markOf(FindingPicture picture) {
    switch (picture) {
        case FindingPicture::Error:
            return shell::LineMark::Error;
        case FindingPicture::Warning:
            return shell::LineMark::Warning;
        case FindingPicture::Success:
            return shell::LineMark::Success;
    }
    return shell::LineMark::Error;
}

QFont arial(int points, bool bold) {
    QFont font(QStringLiteral("Arial"), points);
    font.setBold(bold);
    return font;
}

// The widest a character of the page can be drawn: the editor's font is fixed-width, so a line of
// n bytes (a character takes at least one byte) is at most n times this wide unless it holds tabs
// or control characters, which are drawn wider.
int widestCharacter(shell::PageEditor* editor) {
    int widest = 1;
    for (int style = 0; style < shell::PageLexer::kStyleCount; ++style)
        for (const char* sample : {"W", "M", "@", "m"})
            widest = std::max(widest, int(editor->SendScintilla(QsciScintilla::SCI_TEXTWIDTH, style, sample)));
    return widest;
}

// The width the editor wraps lines at: its text area.
int wrapWidth(shell::PageEditor* editor) {
    int margins = 0;
    for (int margin = 0; margin < 5; ++margin)
        margins += int(editor->SendScintilla(QsciScintilla::SCI_GETMARGINWIDTHN, margin));
    return editor->viewport()->width() - margins -
           int(editor->SendScintilla(QsciScintilla::SCI_GETMARGINLEFT)) -
           int(editor->SendScintilla(QsciScintilla::SCI_GETMARGINRIGHT));
}

// The offsets where a line of the editor continues on the next line of the screen. The wrap
// points of a line are read from the editor's own layout of it: the height of a position grows
// by one line at every wrap, so each wrap is found by halving the line. Laying a line out is
// costly, so only lines that could be wider than the text area are laid out.
QList<int> wrapOffsets(shell::PageEditor* editor) {
    QList<int> offsets;
    if (editor->wrapMode() == QsciScintilla::WrapNone)
        return offsets;
    const auto heightAt = [editor](long position) {
        return editor->SendScintilla(QsciScintilla::SCI_POINTYFROMPOSITION, 0UL, position);
    };
    const long width = wrapWidth(editor);
    const long widest = widestCharacter(editor);
    const char* bytes =
        reinterpret_cast<const char*>(editor->SendScintilla(QsciScintilla::SCI_GETCHARACTERPOINTER));
    const auto fitsForSure = [&](long start, long end) {
        if ((end - start) * widest >= width)
            return false;
        for (long i = start; i < end; ++i)
            if (uchar(bytes[i]) < 0x20)
                return false;  // a tab or a control character shown as a wider box
        return true;
    };
    long countedPosition = 0;
    int countedOffset = 0;
    const int lines = editor->lines();
    for (int line = 0; line < lines; ++line) {
        const long start = editor->SendScintilla(QsciScintilla::SCI_POSITIONFROMLINE, line);
        const long end = editor->SendScintilla(QsciScintilla::SCI_GETLINEENDPOSITION, line);
        if (fitsForSure(start, end))
            continue;
        const long endHeight = heightAt(end);
        long from = start;
        for (long height = heightAt(start); height < endHeight;) {
            // The first position after from whose height is greater: the start of the next line
            // on screen.
            long low = from, high = end;
            while (high - low > 1) {
                const long middle = low + (high - low) / 2;
                (heightAt(middle) > height ? high : low) = middle;
            }
            countedOffset +=
                int(editor->SendScintilla(QsciScintilla::SCI_COUNTCODEUNITS, countedPosition, high));
            countedPosition = high;
            offsets.append(countedOffset);
            from = high;
            height = heightAt(high);
        }
    }
    return offsets;
}

}  // namespace

// ---------------------------------------------------------------------------------------------

ResultsPanel::ResultsPanel() {
    setObjectName(QStringLiteral("checkResults"));
    list_ = new QTreeWidget;
    list_->setObjectName(QStringLiteral("findingsList"));
    list_->setAccessibleName(QStringLiteral("Erreurs et avertissements"));
    list_->setColumnCount(1);
    list_->setHeaderLabels({QStringLiteral("Type")});
    list_->setHeaderHidden(true);
    list_->setColumnWidth(0, 250);
    list_->setRootIsDecorated(false);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setIconSize(QSize(14, 14));
    // The selected finding stays marked in the list while the user works in the page.
    QPalette palette = list_->palette();
    for (auto role : {QPalette::Highlight, QPalette::HighlightedText})
        palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
    list_->setPalette(palette);

    message_ = new QLabel;
    message_->setObjectName(QStringLiteral("messageArea"));
    message_->setAccessibleName(QStringLiteral("Message"));
    message_->setWordWrap(true);
    message_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    message_->setFont(arial(13, false));
    message_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QPalette navy = message_->palette();
    navy.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0x80));
    message_->setPalette(navy);
    auto* messageText = new QWidget;
    messageText->setBackgroundRole(QPalette::Base);
    messageText->setAutoFillBackground(true);
    auto* messageLayout = new QVBoxLayout(messageText);
    messageLayout->setContentsMargins(4, 4, 4, 4);
    messageLayout->addWidget(message_, 1);
    // A long message scrolls rather than being cut at the window's edge.
    auto* messagePanel = new QScrollArea;
    messagePanel->setObjectName(QStringLiteral("messageScroll"));
    messagePanel->setWidgetResizable(true);
    messagePanel->setWidget(messageText);

    auto* splitter = new QSplitter(Qt::Vertical);
    splitter->setObjectName(QStringLiteral("resultsSplitter"));
    splitter->addWidget(list_);
    splitter->addWidget(messagePanel);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({150, 150});  // room for a message of several lines

    summary_ = new QLabel;
    summary_->setObjectName(QStringLiteral("summaryLine"));
    summary_->setFont(arial(10, true));
    summary_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QPalette black = summary_->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    summary_->setPalette(black);

    auto* page = new QWidget;
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(2, 2, 2, 2);
    pageLayout->addWidget(splitter, 1);
    pageLayout->addWidget(summary_);
    auto* tabs = new QTabWidget;
    tabs->setObjectName(QStringLiteral("resultsTabs"));
    tabs->addTab(page, QStringLiteral("Vérification"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tabs);
}

void ResultsPanel::clear() {
    list_->clear();
}

void ResultsPanel::addEntry(const FindingEntry& entry) {
    auto* item = new QTreeWidgetItem(list_, {entry.caption});
    item->setIcon(0, QIcon(shell::lineMarkPicture(markOf(entry.picture))));
    item->setData(0, KindRole, entry.kind);
    item->setData(0, MessageRole, entry.message);
    item->setData(0, LineRole, entry.line);
    item->setData(0, PictureRole, int(entry.picture));
}

FindingEntry ResultsPanel::entryOf(const QTreeWidgetItem* item) {
    FindingEntry entry;
    entry.caption = item->text(0);
    entry.kind = item->data(0, KindRole).toString();
    entry.message = item->data(0, MessageRole).toString();
    entry.line = item->data(0, LineRole).toString();
    entry.picture = FindingPicture(item->data(0, PictureRole).toInt());
    return entry;
}

// ---------------------------------------------------------------------------------------------

PageCheck::PageCheck(shell::EditorHost& host)
    : QObject(&host),
      host_(host),
      resultsWindow_(*host.toolWindow(shell::ToolWindow::CheckResults)),
      panel_(new ResultsPanel),
      validatorPath_(platform::executableFolder() + QStringLiteral("tramellehtml")) {
    resultsWindow_.setWidget(panel_);
    resultsWindow_.setFloating(true);
    resultsWindow_.resize(440, 400);
    resultsWindow_.installEventFilter(this);
    attachSelection(true);
    connect(&host_, &shell::EditorHost::activeDocumentChanged, this, &PageCheck::unmarkShownPage);
    connect(&host_.documents(), &shell::Documents::closing, this, &PageCheck::forgetPage);
    // The check's button stays disabled while a check runs.
    host_.setCommandHandler("toolsCheckPage", [this] { run(); }, [this] { return !running_; });
}

void PageCheck::setRunning(bool running) {
    running_ = running;
    host_.refreshCommands();
}

void PageCheck::letPendingEventsRun(int times) {
    // The window takes in the validator's notice and redraws. On a big page the editor is still
    // wrapping lines in the background, a slice at each pass: a tenth of a second is enough for
    // the rest and keeps the check from waiting on the wrapping.
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < times && clock.elapsed() < 100; ++i) QApplication::processEvents();
}

void PageCheck::attachSelection(bool attached) {
    QObject::disconnect(selection_);
    if (attached)
        selection_ =
            connect(panel_->list(), &QTreeWidget::itemSelectionChanged, this, &PageCheck::selectFinding);
}

DisplayLines PageCheck::linesOnScreen() const {
    shell::PageEditor* editor = &host_.editor();
    return DisplayLines(editor->wholeText(), wrapOffsets(editor));
}

void PageCheck::run() {
    host_.backToPageView();
    attachSelection(false);
    panel_->messageArea()->clear();
    panel_->clear();
    removeMarks();
    checkedPage_ = host_.activeDocument();

    shell::PageEditor* editor = &host_.editor();
    const QString text =
        editor->wrapMode() == QsciScintilla::WrapNone ? editor->wholeText() : linesOnScreen().checkedText();
    const QString page = host_.documents().writeTemporaryPageFile(text);

    setRunning(true);
    panel_->summaryLine()->setText(QStringLiteral("Analyse en cours..."));
    resultsWindow_.setWindowTitle(QStringLiteral("Vérification de la syntaxe..."));
    placeResultsWindow();
    letPendingEventsRun(1);

    if (!QFileInfo(validatorPath_).isFile()) {
        stop(QStringLiteral(
            "Le module de vérification syntaxique de Tramelle n'a pas été trouvé ! Impossible de "
            "vérifier la page en cours..."));
        return;
    }
    // The validator takes its switch and the page as one command line: the page path follows the
    // switch word whole, spaces included.
    shell::runAndWait(validatorPath_, {QStringLiteral("-e,TForm1,80,"), page});
    letPendingEventsRun(100);

    const QString resultsPath = resultsPathFor(page);
    QFile results(resultsPath);
    if (!results.exists() || !results.open(QIODevice::ReadOnly)) {
        stop(QStringLiteral(
            "Erreur dans le module de vérification syntaxique de Tramelle. Impossible de terminer la "
            "vérification la page..."));
        return;
    }
    const QString resultsText = decodeResults(results.readAll());
    results.close();
    showOutcome(readCheckOutcome(resultsText));
    QFile::remove(resultsPath);
    setRunning(false);
    attachSelection(true);
}

void PageCheck::stop(const QString& message) {
    platform::error(kCaption, message, host_.window());
    resultsWindow_.hide();
    setRunning(false);
    attachSelection(true);
}

void PageCheck::placeResultsWindow() {
    if (resultsWindow_.isVisible())
        return;
    if (resultsWindow_.isFloating()) {
        const QRect screen =
            (host_.window()->screen() ? host_.window()->screen() : QApplication::primaryScreen())->geometry();
        resultsWindow_.move(screen.width() / 2, screen.height() / 3 - 50);
    }
    resultsWindow_.show();
}

void PageCheck::showOutcome(const CheckOutcome& outcome) {
    markedLine_ = -1;
    QTreeWidget* list = panel_->list();
    list->setUpdatesEnabled(false);
    for (const FindingEntry& entry : outcome.entries) panel_->addEntry(entry);
    resultsWindow_.setWindowTitle(outcome.windowCaption());
    panel_->summaryLine()->setText(outcome.summary());
    if (outcome.conforms()) {
        const shell::EditingFile* page = host_.activeDocument();
        panel_->messageArea()->setText(conformityText(page ? page->tabName : QString()));
    }
    list->setUpdatesEnabled(true);
}

void PageCheck::removeMarks() {
    if (!markedPage_)
        return;
    if (markedPage_ == host_.activeDocument())
        host_.editor().clearCheckMarks();
    else
        pagesToUnmark_.insert(markedPage_);
    markedPage_ = nullptr;
}

void PageCheck::unmarkShownPage() {
    const shell::EditingFile* shown = host_.activeDocument();
    if (shown && pagesToUnmark_.remove(shown))
        host_.editor().clearCheckMarks();
}

void PageCheck::forgetPage(const shell::EditingFile* page) {
    pagesToUnmark_.remove(page);
    if (page == markedPage_)
        markedPage_ = nullptr;
    if (page == checkedPage_)
        clearFindings();  // findings of a page that is no longer open lead nowhere
}

void PageCheck::clearFindings() {
    attachSelection(false);
    panel_->clear();
    panel_->messageArea()->clear();
    panel_->summaryLine()->clear();
    attachSelection(true);
    checkedPage_ = nullptr;
    markedLine_ = -1;
    resultsWindow_.hide();
}

// A finding leads to the page it was found in: its tab is chosen when another page is shown.
bool PageCheck::showCheckedPage() {
    if (!checkedPage_)
        return false;
    shell::Documents& documents = host_.documents();
    for (int i = 0; i < documents.count(); ++i) {
        if (documents.at(i) != checkedPage_)
            continue;
        if (i != documents.activeIndex())
            documents.tabs()->setCurrentIndex(i);
        return host_.activeDocument() == checkedPage_;
    }
    return false;
}

void PageCheck::selectFinding() {
    const QList<QTreeWidgetItem*> selected = panel_->list()->selectedItems();
    if (selected.isEmpty())
        return;
    const FindingEntry entry = ResultsPanel::entryOf(selected.first());
    if (entry.isSuccess())
        return;
    panel_->messageArea()->setText(entry.message);
    removeMarks();

    bool whole = false;
    const int line = entry.line.toInt(&whole);
    markedLine_ = whole ? line : -1;
    if (markedLine_ < 0 || !showCheckedPage())
        return;

    const DisplayLines lines = linesOnScreen();
    const int editorLine = lines.editorLine(markedLine_);
    if (editorLine < 1)
        return;  // no such line in the page any more
    const bool error = entry.picture == FindingPicture::Error;
    shell::PageEditor* editor = &host_.editor();
    editor->setLineMark(editorLine, error ? shell::LineMark::Error : shell::LineMark::Warning);
    editor->setLineColours(editorLine, error ? QColor(0xFF, 0x00, 0x00) : QColor(0xFE, 0xC8, 0x7E),
                           Qt::white);
    markedPage_ = checkedPage_;
    if (markedLine_ == 1 || lines.editorLine(markedLine_ - 1) != editorLine)
        editor->goToLine(editorLine);
    else
        editor->setCaretOffset(lines.startOffset(markedLine_));  // a line the editor wrapped
}

bool PageCheck::eventFilter(QObject* watched, QEvent* event) {
    // Closing the results window takes the mark off the page; the marked line is remembered.
    if (watched == &resultsWindow_ && event->type() == QEvent::Close)
        removeMarks();
    return QObject::eventFilter(watched, event);
}

}  // namespace preview
