/*
 * Keeps the open pages as a list of EditingFile records beside a tab strip, all shown through one
 * shared PageEditor. Switching pages goes through deactivate, which copies the editor's selection,
 * search, document and changed state into the page being left, then activate, which loads the next
 * page's state back. active_ indexes both the list and the strip, with -1 for none; programmatic
 * tab changes block the strip's signals so onTabChanged handles only the user's picks. Opening
 * reads and decodes a file and refuses binary content, saving goes through
 * platform::writeFileAtomically, and closing asks before dropping changes.
 */
#include "documents.h"

#include <Qsci/qsciprinter.h>

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPainter>
#include <QTabBar>

#include "boxes.h"
#include "filedialogs.h"
#include "pageeditor.h"
#include "platform/atomicfile.h"
#include "platform/paths.h"
#include "settings.h"
#include "sitepaths.h"

namespace shell {

namespace {

// Name of the preview copy that writeTemporaryPageFile writes into the last folder and
// removeTemporaryFileNextTo deletes beside a page as it closes.
const QString kTemporaryPageName = QStringLiteral("tramelle-temp.htm");
// Prints a page with its file name and the date above each page and the page number below.
class PagePrinter : public QsciPrinter {
public:
    explicit PagePrinter(QString fileName) : fileName_(std::move(fileName)) {}
    // Called for every page both when the printer measures and when it draws; the area must shrink
    // the same way each time, so the adjust at the end runs whether or not drawing is set. band is
    // two text lines: with a 14-pixel font it is 28, and a 1000-pixel area leaves 944 for the page
    // text.
    void formatPage(QPainter& painter, bool drawing, QRect& area, int pageNumber) override {
        const int band = painter.fontMetrics().height() * 2;
        if (drawing) {
            // The date is taken in the user's locale and short form each time a page is drawn.
            const QString date = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
            const QRect top(area.left(), area.top(), area.width(), band);
            painter.drawText(top, Qt::AlignLeft | Qt::AlignTop, fileName_);
            painter.drawText(top, Qt::AlignRight | Qt::AlignTop, date);
            // The footer band sits at the bottom of the full area, before the area is reduced
            // below.
            const QRect bottom(area.left(), area.bottom() - band, area.width(), band);
            painter.drawText(bottom, Qt::AlignHCenter | Qt::AlignBottom,
                             QStringLiteral("Page %1").arg(pageNumber));
        }
        area.adjust(0, band, 0, -band);
    }

private:
    QString fileName_;
};

// True only for a real path with a folder in it: the untitled name and a bare "page.htm" give
// false, "/site/page.htm" gives true; so no temporary file is looked for beside an untitled page.
bool hasFolder(const QString& path) {
    return path != kUntitled && path.contains(u'/');
}

}  // namespace

Documents::Documents(PageEditor& editor, Settings& settings, RecentFiles& recent, QWidget* dialogParent)
    : QObject(dialogParent),
      editor_(editor),
      settings_(settings),
      recent_(recent),
      dialogParent_(dialogParent),
      tabs_(new QTabBar) {
    tabs_->setObjectName(QStringLiteral("documentTabs"));
    tabs_->setAccessibleName(QStringLiteral("Pages ouvertes"));
    tabs_->setExpanding(false);
    tabs_->setDocumentMode(true);
    connect(tabs_, &QTabBar::currentChanged, this, &Documents::onTabChanged);
}

Documents::~Documents() = default;

// Bounds-checked lookup: any index outside the list, such as the -1 that active_ holds when no
// page is active, gives null.
EditingFile* Documents::at(int index) const {
    return index >= 0 && index < int(files_.size()) ? files_[size_t(index)].get() : nullptr;
}

// The active page's changed state is read live from the editor, because edits since activation are
// not yet copied into the record; other pages use the flag saved by deactivate. Changed here means
// undo is available, so a page whose undo buffer was emptied by markUnchanged counts as unchanged.
bool Documents::isChanged(const EditingFile* file) const {
    if (!file)
        return false;
    if (file == active())
        return editor_.isUndoAvailable();
    return file->changed;
}

// Must run while the editor still shows this page's document: it captures the editor's current
// state, so calling it after switching would store another page's selection and text. Null is
// ignored, which lets callers pass active() when nothing is open.
void Documents::deactivate(EditingFile* file) {
    if (!file)
        return;
    file->anchor = editor_.anchorOffset();
    file->caret = editor_.caretOffset();
    file->document = editor_.document();
    file->changed = editor_.isUndoAvailable();
    file->searchText = editor_.lastSearchText();
    file->searchOptions = editor_.lastSearchOptions();
}

// Counterpart of deactivate. Screen updates are off while the document and selection are swapped,
// so the old selection is never drawn on the new text; prepareDocument runs after showDocument and
// before the selection is set. Both signals go out last, once the editor is fully on the page.
void Documents::activate(EditingFile* file) {
    if (!file)
        return;
    editor_.setUpdatesEnabled(false);
    editor_.showDocument(file->document);
    editor_.prepareDocument();
    editor_.setSelectionOffsets(file->anchor, file->caret);
    editor_.setUpdatesEnabled(true);
    editor_.setLastSearch(file->searchText, file->searchOptions);
    editor_.setAccessibleName(file->tabName);
    emit stateChanged();
    emit activeChanged();
}

// Makes the page at index the active one, its tab selected without running the tab's change.
void Documents::select(int index) {
    // The outgoing page is saved first, while active_ still points at it; with active_ at -1 this
    // does nothing.
    deactivate(active());
    {
        // Without the blocker currentChanged would reach onTabChanged with the old active_ still
        // set, and the pages would be switched twice.
        const QSignalBlocker block(tabs_);
        tabs_->setCurrentIndex(index);
    }
    active_ = index;
    activate(active());
}

void Documents::onTabChanged(int index) {
    // Programmatic changes block the strip's signals and manage activation themselves.
    if (index == active_)
        return;
    // The page being left keeps its selection, search and changed state even when the editor is
    // not on screen (its text and undo history stay in its own document either way).
    deactivate(active());
    active_ = index;
    activate(active());
}

// Appends and activates a new empty record; going from no pages to one emits anyOpenChanged(true).
// The new page inherits the search text and options of the page being left, or the editor's last
// search when none is open, so a search carries on across pages.
void Documents::addDocument(const QString& path, const QString& tabName) {
    if (files_.empty())
        emit anyOpenChanged(true);
    QString searchText = editor_.lastSearchText();
    int searchOptions = editor_.lastSearchOptions();
    if (EditingFile* current = active()) {
        deactivate(current);
        searchText = current->searchText;
        searchOptions = current->searchOptions;
    }
    auto file = std::make_unique<EditingFile>();
    file->path = path;
    file->tabName = tabName;
    file->searchText = searchText;
    file->searchOptions = searchOptions;
    EditingFile* added = file.get();
    files_.push_back(std::move(file));
    {
        const QSignalBlocker block(tabs_);
        tabs_->addTab(tabName);
        tabs_->setCurrentIndex(tabs_->count() - 1);
    }
    // The new record is last in both the list and the strip, so their indices stay aligned.
    active_ = int(files_.size()) - 1;
    activate(added);
}

// Fills bytes with the raw file and returns the decoded text, or shows an error box and returns
// nothing. Two cases fail: a file that cannot be read, with the reason appended when one is given,
// and content that decodePage does not judge to be text.
std::optional<DecodedPage> Documents::readPage(const QString& path, QByteArray* bytes) {
    QString why;
    if (!platform::readWholeFile(path, bytes, &why)) {
        QString text = QStringLiteral("Impossible d'ouvrir le fichier \"%1\".").arg(path);
        if (!why.isEmpty())
            text += u'\n' + why;
        errorBox(dialogParent_, text);
        return std::nullopt;
    }
    DecodedPage page = decodePage(*bytes);
    if (!page.isText) {
        errorBox(dialogParent_,
                 QStringLiteral("Le fichier \"%1\" n'est pas une page de texte : il contient des caractères "
                                "binaires. Il n'a pas été ouvert, afin de ne pas l'abîmer.")
                     .arg(path));
        return std::nullopt;
    }
    return page;
}

// savedBytes keeps the exact bytes read and the save point marks the editor unmodified, so
// writePage can write the file back unchanged if the user never edits it. lastLoadedName_ feeds
// the printed header.
void Documents::addLoaded(const QString& path, const QString& tabName, const DecodedPage& page,
                          const QByteArray& bytes) {
    addDocument(path, tabName);
    EditingFile* file = active();
    file->format = page.format;
    file->savedBytes = bytes;
    editor_.setWholeText(page.text);
    editor_.SendScintilla(QsciScintilla::SCI_SETSAVEPOINT);
    lastLoadedName_ = fileNamePart(path);
}

void Documents::openFile(const QString& path) {
    const QString full = QFileInfo(path).absoluteFilePath();
    openFile(full, siteRelativePath(full, settings_.siteFolder()));
}

void Documents::openFile(const QString& given, const QString& tabName) {
    // One file, one path: "a/../b.htm" and "b.htm" find the same tab.
    const QString path = QFileInfo(given).absoluteFilePath();
    // Anything that is not an existing regular file is ignored without a message.
    if (!QFileInfo(path).isFile())
        return;
    const WaitCursor wait;
    emit pageViewNeeded();
    // An already open file is only brought forward, searching from the newest tab; opening it
    // again would give two records writing to one file.
    for (int i = int(files_.size()) - 1; i >= 0; --i) {
        if (files_[size_t(i)]->path != path)
            continue;
        if (i != active_)
            select(i);
        return;
    }
    QByteArray bytes;
    const std::optional<DecodedPage> page = readPage(path, &bytes);
    if (!page)
        return;  // nothing opened: no tab that a save could write over the file with
    if (settings_.writable())
        recent_.record(path);
    // The tab name is lower-cased; the record keeps the real path.
    addLoaded(path, tabName.toLower(), *page, bytes);
    rememberFolder(path);
    QApplication::processEvents();
    // setWholeText left an undo step behind; emptying the undo buffer makes the freshly loaded
    // page count as unchanged, since isChanged reads undo availability.
    markUnchanged();
    emit opened(path);
}

// The filter lists pairs of label and patterns separated by "|". Several files can be chosen; they
// open in the order returned, so the last one ends up active, and the next dialogue starts in the
// folder of the first.
void Documents::askAndOpen() {
    const QStringList paths = askOpenFiles(
        dialogParent_,
        {QStringLiteral("Ouvrir"), lastOpenFolder_,
         QStringLiteral("Pages HTML (.htm;*.html;*.xhtml)|*.htm;*.html;*.xhtml|Feuilles de Style "
                        "(*.css)|*.css|Texte seulement (*.txt)|*.txt|Sources java (*.java)|*.java|"
                        "Script de passerelle (*.cgi;*.pl)|*.cgi;*.pl|Tous (*.*)|*"),
         QString()});
    if (paths.isEmpty())
        return;
    lastOpenFolder_ = QFileInfo(paths.first()).absolutePath();
    for (const QString& path : paths) openFile(path);
}

// The folder is stored only when the settings are writable; otherwise nothing is kept.
void Documents::rememberFolder(const QString& path) {
    const QString folder = QFileInfo(path).absolutePath();
    if (settings_.writable())
        settings_.write(keys::kLastFolder, folder);
}

// Clearing the undo history is what makes isChanged false for the active page; stateChanged lets
// listeners refresh.
void Documents::markUnchanged() {
    editor_.SendScintilla(QsciScintilla::SCI_EMPTYUNDOBUFFER);
    emit stateChanged();
}

// If the editor is unmodified since its save point and the original bytes are kept, those bytes
// are written as they are, so an untouched page keeps its exact encoding and line endings;
// otherwise encodePage re-encodes the text and may update format. The record's format and bytes
// change only after a successful write, so a failed save leaves them as they were.
bool Documents::writePage(EditingFile* file, const QString& path) {
    PageFormat format = file->format;
    const bool unchanged = !editor_.isModified() && file->savedBytes;
    const QByteArray bytes = unchanged ? *file->savedBytes : encodePage(editor_.wholeText(), &format);
    QString why;
    if (!platform::writeFileAtomically(path, bytes, &why)) {
        errorBox(dialogParent_,
                 QStringLiteral("Erreur d'entrée/sortie : impossible d'écrire \"%1\".\n%2").arg(path, why));
        return false;
    }
    file->format = format;
    file->savedBytes = bytes;
    editor_.SendScintilla(QsciScintilla::SCI_SETSAVEPOINT);
    return true;
}

// lastSaveFolder_ is updated even when the write then fails. Path, tab name and accessible name
// change only after a successful write, the tab name made relative to the site folder.
bool Documents::saveAs() {
    emit pageViewNeeded();
    EditingFile* file = active();
    if (!file)
        return false;
    const QString chosen = askSaveFile(
        dialogParent_,
        {QStringLiteral("Enregistrer sous"), lastSaveFolder_,
         QStringLiteral("Pages HTML (*.htm;*.html)|*.htm;*.html|Pages HTML (*.xml)|*.xml|Pages HTML "
                        "(*.sgml)|*.sgml|Pages HTML (*.shtml)|*.shtml|Texte seulement (*.txt)|*.txt|Tous "
                        "(*.*)|*"),
         QStringLiteral("htm")});
    if (chosen.isEmpty())
        return false;
    const QString path = QFileInfo(chosen).absoluteFilePath();
    lastSaveFolder_ = QFileInfo(path).absolutePath();
    if (!writePage(file, path))
        return false;
    rememberFolder(path);
    file->path = path;
    file->tabName = siteRelativePath(path, settings_.siteFolder());
    tabs_->setTabText(active_, file->tabName);
    editor_.setAccessibleName(file->tabName);
    markUnchanged();
    return true;
}

// An untitled page goes to saveAs. A page whose file has vanished is refused rather than
// recreated, and the user is pointed to Save As.
bool Documents::save() {
    emit pageViewNeeded();
    EditingFile* file = active();
    if (!file)
        return false;
    if (file->path == kUntitled)
        return saveAs();
    if (!QFileInfo::exists(file->path)) {
        errorBox(dialogParent_,
                 QStringLiteral("Erreur : échec de la sauvegarde rapide !\nLe fichier \"%1\" n'existe plus. "
                                "Utilisez « Enregistrer sous... » ; si le problème persiste, merci de le "
                                "signaler au support technique de Tramelle.")
                     .arg(file->path));
        return false;
    }
    if (!writePage(file, file->path))
        return false;
    markUnchanged();
    return true;
}

// Deletes the preview copy from the page's folder if one is there; pages without a folder are
// skipped.
void Documents::removeTemporaryFileNextTo(const EditingFile* file) {
    if (!hasFolder(file->path))
        return;
    const QString temporary = folderPart(file->path) + kTemporaryPageName;
    if (QFileInfo::exists(temporary))
        QFile::remove(temporary);
}

// closing is emitted before erasing, while the record still exists. active_ keeps pointing at the
// same record: removing index 1 with active_ 3 gives 2, and removing the active one gives -1,
// leaving reactivation to the caller.
void Documents::removeAt(int index) {
    emit closing(files_[size_t(index)].get());
    const QSignalBlocker block(tabs_);
    files_.erase(files_.begin() + index);
    tabs_->removeTab(index);
    if (index < active_)
        --active_;
    else if (index == active_)
        active_ = -1;
}

void Documents::closeActive() {
    if (closing_)
        return;
    // closing_ stops a second close while this one waits in a dialogue, and the scope guard clears
    // it on every return path.
    closing_ = true;
    const auto done = qScopeGuard([this] { closing_ = false; });
    emit pageViewNeeded();
    EditingFile* file = active();
    if (!file)
        return;
    if (isChanged(file)) {
        const auto answer =
            askBox(dialogParent_, platform::BoxKind::Confirmation,
                              QStringLiteral("Enregistrer les changements de \"%1\" ?").arg(file->tabName),
                              platform::BoxButtons::YesNoCancel);
        if (answer == platform::BoxAnswer::Cancel)
            return;
        // A page whose save was cancelled or failed stays open rather than being lost.
        if (answer == platform::BoxAnswer::Yes && !save())
            return;
    }
    removeTemporaryFileNextTo(file);
    const int index = active_;
    // The neighbour is chosen before removal: with three tabs, closing index 1 selects the tab
    // that moved into 1, and closing index 2 selects 1.
    const bool hasRight = index + 1 < count();
    removeAt(index);
    // The editor gets an empty document so the closed page's text is no longer shown; since
    // active_ is -1 after removeAt, select's deactivate stores nothing from it.
    editor_.setDocument(QsciDocument());
    editor_.prepareDocument();
    QApplication::processEvents();
    if (files_.empty()) {
        showNone();
        return;
    }
    select(hasRight ? index : index - 1);
    QApplication::processEvents();
}

// Returns true when the user cancels or a save fails, false when everything closed or nothing was
// open. Pages are taken from the front; only changed ones are selected and asked about, by
// lower-cased path. active_ goes back to -1 after each question so removeAt(0) never shifts it and
// no state is copied into a removed record.
bool Documents::closeAll() {
    emit pageViewNeeded();
    if (files_.empty())
        return false;
    // The current page's editor state is stored first, so isChanged below reads each page's saved
    // flag.
    deactivate(active());
    active_ = -1;
    bool cancelled = false;
    while (!files_.empty()) {
        EditingFile* file = files_.front().get();
        if (isChanged(file)) {
            select(0);
            const auto answer = askBox(
                dialogParent_, platform::BoxKind::Confirmation,
                QStringLiteral("Enregistrer les changements de \"%1\" ?").arg(file->path.toLower()),
                platform::BoxButtons::YesNoCancel);
            // A cancelled or failed save stops closing, so that no changed page is lost.
            if (answer == platform::BoxAnswer::Cancel || (answer == platform::BoxAnswer::Yes && !save())) {
                cancelled = true;
                break;
            }
            deactivate(file);
            active_ = -1;
        }
        removeTemporaryFileNextTo(file);
        removeAt(0);
    }
    // On cancel the page that was asked about stays selected and the rest remain open.
    if (files_.empty()) {
        editor_.setDocument(QsciDocument());
        editor_.prepareDocument();
        showNone();
    } else if (active_ < 0) {
        select(0);
    }
    return cancelled;
}

void Documents::print() {
    emit pageViewNeeded();
    if (!active())
        return;
    // The header shows the last loaded file's name, or the tab name while none has been loaded,
    // whereas the document name set below is always lastLoadedName_. Declining the print dialogue
    // prints nothing.
    PagePrinter printer(lastLoadedName_.isEmpty() ? active()->tabName : lastLoadedName_);
    if (!askPrint(dialogParent_, &printer))
        return;
    printer.setDocName(lastLoadedName_);
    printer.setWrapMode(QsciScintilla::WrapWord);
    // Line numbers are printed from a margin shown for the print only.
    const int oldType = editor_.marginType(0);
    const int oldWidth = editor_.marginWidth(0);
    editor_.setMarginType(0, QsciScintilla::NumberMargin);
    // "00000" sizes the margin for line numbers of up to five digits.
    editor_.setMarginWidth(0, QStringLiteral("00000"));
    printer.printRange(&editor_);
    // Type and width are put back from the values saved before printing.
    editor_.setMarginType(0, QsciScintilla::MarginType(oldType));
    editor_.setMarginWidth(0, oldWidth);
}

// Writes text, encoded like the active page or as a new page, to the temporary file and returns
// its path even when writing failed. The folder is the active titled page's own folder, stored as
// the last folder when settings are writable, else the last stored folder, else the program
// folder: a page at /site/a.htm gives /site/tramelle-temp.htm.
QString Documents::writeTemporaryPageFile(const QString& text) {
    EditingFile* file = active();
    if (file && file->tabName != kUntitled && settings_.writable())
        settings_.write(keys::kLastFolder, QFileInfo(file->path).absolutePath());
    QString folder = settings_.read(keys::kLastFolder);
    if (folder.isEmpty())
        folder = platform::programFolder();
    // A slash is added only when missing, so "/site" and "/site/" both give
    // "/site/tramelle-temp.htm".
    if (!folder.endsWith(u'/'))
        folder += u'/';
    temporaryPagePath_ = folder + kTemporaryPageName;
    if (QFileInfo::exists(temporaryPagePath_))
        QFile::remove(temporaryPagePath_);
    PageFormat format = file ? file->format : newPageFormat();
    platform::writeFileAtomically(temporaryPagePath_, encodePage(text, &format));
    // Success is judged by the file existing afterwards rather than by the write's return value.
    if (!QFileInfo::exists(temporaryPagePath_))
        errorBox(dialogParent_,
                 QStringLiteral("Une erreur s'est produite durant la création du fichier temporaire..."));
    return temporaryPagePath_;
}

// Signals the empty state; callers have already cleared the editor.
void Documents::showNone() {
    emit anyOpenChanged(false);
    emit activeChanged();
    emit stateChanged();
}

// With no page open only the file name is returned. An untitled page has no folder to link from,
// so the user is offered a save first; if they decline, the link is computed against the untitled
// path.
QString Documents::relativeLinkTo(const QString& filePath) {
    EditingFile* file = active();
    if (!file)
        return fileNamePart(filePath);
    if (file->tabName == kUntitled &&
        askBox(dialogParent_, platform::BoxKind::Information,
               QStringLiteral("Il est recommandé d'enregistrer votre page HTML en cours d'édition avant "
                              "de procéder à l'insertion de fichiers attachés, pour que les liens "
                              "relatifs puissent être corrects. Voulez-vous enregistrer votre page "
                              "maintenant ?"),
               platform::BoxButtons::YesNo) == platform::BoxAnswer::Yes)
        saveAs();
    return relativeLink(filePath, active()->path);
}

}  // namespace shell
