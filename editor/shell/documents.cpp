// The documents of the main window: one tab and one EditingFile per open page.
#include <Qsci/qsciprinter.h>

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPainter>
#include <QTabBar>

#include "filedialogs.h"
#include "mainwindow.h"
#include "pageeditor.h"
#include "platform/atomicfile.h"
#include "platform/messagebox.h"
#include "platform/paths.h"
#include "sitepaths.h"

namespace shell {

namespace {

const QString kTemporaryPageName = QStringLiteral("tramelle-temp.htm");
const QString kCaption = QStringLiteral("Tramelle");

// The hourglass for as long as a command runs.
struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

// Prints a page with its file name and the date above each page and the page number below.
class PagePrinter : public QsciPrinter {
public:
    explicit PagePrinter(QString fileName) : fileName_(std::move(fileName)) {}
    void formatPage(QPainter& painter, bool drawing, QRect& area, int pageNumber) override {
        const int band = painter.fontMetrics().height() * 2;
        if (drawing) {
            const QString date = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
            const QRect top(area.left(), area.top(), area.width(), band);
            painter.drawText(top, Qt::AlignLeft | Qt::AlignTop, fileName_);
            painter.drawText(top, Qt::AlignRight | Qt::AlignTop, date);
            const QRect bottom(area.left(), area.bottom() - band, area.width(), band);
            painter.drawText(bottom, Qt::AlignHCenter | Qt::AlignBottom,
                             QStringLiteral("Page %1").arg(pageNumber));
        }
        area.adjust(0, band, 0, -band);
    }

private:
    QString fileName_;
};

bool hasFolder(const QString& path) {
    return path != kUntitled && path.contains(u'/');
}

}  // namespace

EditingFile* MainWindow::activeDocument() const {
    return documentAt(active_);
}

EditingFile* MainWindow::documentAt(int index) const {
    return index >= 0 && index < int(files_.size()) ? files_[size_t(index)].get() : nullptr;
}

bool MainWindow::isChanged(const EditingFile* file) const {
    if (!file)
        return false;
    if (file == activeDocument())
        return editor_->isUndoAvailable();
    return file->changed;
}

void MainWindow::deactivate(EditingFile* file) {
    if (!file)
        return;
    file->anchor = editor_->anchorOffset();
    file->caret = editor_->caretOffset();
    file->document = editor_->document();
    file->changed = editor_->isUndoAvailable();
    file->searchText = editor_->lastSearchText();
    file->searchOptions = editor_->lastSearchOptions();
}

void MainWindow::activate(EditingFile* file) {
    if (!file)
        return;
    editor_->setUpdatesEnabled(false);
    editor_->setDocument(file->document);
    editor_->prepareDocument();
    editor_->setSelectionOffsets(file->anchor, file->caret);
    editor_->setUpdatesEnabled(true);
    editor_->setLastSearch(file->searchText, file->searchOptions);
    editor_->setAccessibleName(file->tabName);
    updateUndoState();
}

void MainWindow::onDocumentTabChanged(int index) {
    // Programmatic changes block the strip's signals and manage activation themselves.
    if (index == active_)
        return;
    // The page being left keeps its selection, search and changed state even when the editor is
    // not on screen (its text and undo history stay in its own document either way).
    deactivate(activeDocument());
    active_ = index;
    activate(activeDocument());
}

void MainWindow::addDocument(const QString& path, const QString& tabName) {
    QString searchText = editor_->lastSearchText();
    int searchOptions = editor_->lastSearchOptions();
    if (EditingFile* current = activeDocument()) {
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
        const QSignalBlocker block(documentTabs_);
        documentTabs_->addTab(tabName);
        documentTabs_->setCurrentIndex(documentTabs_->count() - 1);
    }
    active_ = int(files_.size()) - 1;
    activate(added);
    if (path != kUntitled)
        loadInto(added);
}

void MainWindow::loadInto(EditingFile* file) {
    QByteArray bytes;
    if (!platform::readWholeFile(file->path, &bytes)) {
        platform::error(kCaption, QStringLiteral("Impossible d'ouvrir le fichier \"%1\".").arg(file->path),
                        this);
        return;
    }
    const DecodedPage page = decodePage(bytes);
    file->format = page.format;
    editor_->setWholeText(page.text);
    lastLoadedName_ = fileNamePart(file->path);
}

void MainWindow::openFile(const QString& path) {
    const QString full = QFileInfo(path).absoluteFilePath();
    openFile(full, siteRelativePath(full, settings_.siteFolder()));
}

void MainWindow::openFile(const QString& given, const QString& tabName) {
    // One file, one path: "a/../b.htm" and "b.htm" find the same tab.
    const QString path = QFileInfo(given).absoluteFilePath();
    if (!QFileInfo(path).isFile())
        return;
    const WaitCursor wait;
    backToPageView();
    for (int i = int(files_.size()) - 1; i >= 0; --i) {
        if (files_[size_t(i)]->path != path)
            continue;
        if (i != active_) {
            deactivate(activeDocument());
            const QSignalBlocker block(documentTabs_);
            documentTabs_->setCurrentIndex(i);
            active_ = i;
            activate(activeDocument());
        }
        return;
    }
    if (settings_.writable())
        recent_.record(path);
    enableDocumentCommands();
    documentTabs_->show();
    addDocument(path, tabName.toLower());
    rememberFolder(path);
    QApplication::processEvents();
    markUnchanged();
}

void MainWindow::rememberFolder(const QString& path) {
    const QString folder = QFileInfo(path).absolutePath();
    if (settings_.writable())
        settings_.write(keys::kLastFolder, folder);
}

void MainWindow::markUnchanged() {
    editor_->SendScintilla(QsciScintilla::SCI_EMPTYUNDOBUFFER);
    updateUndoState();
}

bool MainWindow::writePage(EditingFile* file, const QString& path) {
    PageFormat format = file->format;
    const QByteArray bytes = encodePage(editor_->wholeText(), &format);
    QString why;
    if (!platform::writeFileAtomically(path, bytes, &why)) {
        platform::error(
            kCaption,
            QStringLiteral("Erreur d'entrée/sortie : impossible d'écrire \"%1\".\n%2").arg(path, why), this);
        return false;
    }
    file->format = format;
    return true;
}

bool MainWindow::saveAs() {
    backToPageView();
    EditingFile* file = activeDocument();
    if (!file)
        return false;
    const QString chosen = askSaveFile(
        this,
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
    documentTabs_->setTabText(active_, file->tabName);
    editor_->setAccessibleName(file->tabName);
    markUnchanged();
    return true;
}

bool MainWindow::save() {
    backToPageView();
    EditingFile* file = activeDocument();
    if (!file)
        return false;
    if (file->path == kUntitled)
        return saveAs();
    if (!QFileInfo::exists(file->path)) {
        platform::error(
            kCaption,
            QStringLiteral("Erreur : échec de la sauvegarde rapide !\nLe fichier \"%1\" n'existe plus. "
                           "Utilisez « Enregistrer sous... » ; si le problème persiste, merci de le "
                           "signaler au support technique de Tramelle.")
                .arg(file->path),
            this);
        return false;
    }
    if (!writePage(file, file->path))
        return false;
    markUnchanged();
    return true;
}

void MainWindow::removeTemporaryFileNextTo(const EditingFile* file) {
    if (!hasFolder(file->path))
        return;
    const QString temporary = folderPart(file->path) + kTemporaryPageName;
    if (QFileInfo::exists(temporary))
        QFile::remove(temporary);
}

void MainWindow::removeDocument(int index) {
    const QSignalBlocker block(documentTabs_);
    files_.erase(files_.begin() + index);
    documentTabs_->removeTab(index);
    if (index < active_)
        --active_;
    else if (index == active_)
        active_ = -1;
}

void MainWindow::closeDocument() {
    if (closing_)
        return;
    closing_ = true;
    const auto done = qScopeGuard([this] { closing_ = false; });
    backToPageView();
    EditingFile* file = activeDocument();
    if (!file)
        return;
    if (isChanged(file)) {
        const auto answer =
            platform::showBox(platform::BoxKind::Confirmation, kCaption,
                              QStringLiteral("Enregistrer les changements de \"%1\" ?").arg(file->tabName),
                              platform::BoxButtons::YesNoCancel, this);
        if (answer == platform::BoxAnswer::Cancel)
            return;
        // A page whose save was cancelled or failed stays open rather than being lost.
        if (answer == platform::BoxAnswer::Yes && !save())
            return;
    }
    removeTemporaryFileNextTo(file);
    const int index = active_;
    const bool hasRight = index + 1 < documentCount();
    removeDocument(index);
    editor_->setDocument(QsciDocument());
    editor_->prepareDocument();
    QApplication::processEvents();
    if (files_.empty()) {
        disableDocumentCommands();
        return;
    }
    const int next = hasRight ? index : index - 1;
    {
        const QSignalBlocker block(documentTabs_);
        documentTabs_->setCurrentIndex(next);
    }
    active_ = next;
    activate(activeDocument());
    QApplication::processEvents();
}

bool MainWindow::closeAll() {
    backToPageView();
    if (files_.empty()) {
        documentTabs_->hide();
        return false;
    }
    deactivate(activeDocument());
    active_ = -1;
    bool cancelled = false;
    while (!files_.empty()) {
        EditingFile* file = files_.front().get();
        if (isChanged(file)) {
            {
                const QSignalBlocker block(documentTabs_);
                documentTabs_->setCurrentIndex(0);
            }
            active_ = 0;
            activate(file);
            const auto answer = platform::showBox(
                platform::BoxKind::Confirmation, kCaption,
                QStringLiteral("Enregistrer les changements de \"%1\" ?").arg(file->path.toLower()),
                platform::BoxButtons::YesNoCancel, this);
            // A cancelled or failed save stops closing, so that no changed page is lost.
            if (answer == platform::BoxAnswer::Cancel || (answer == platform::BoxAnswer::Yes && !save())) {
                cancelled = true;
                break;
            }
            deactivate(file);
            active_ = -1;
        }
        removeTemporaryFileNextTo(file);
        removeDocument(0);
    }
    if (files_.empty()) {
        editor_->setDocument(QsciDocument());
        editor_->prepareDocument();
        disableDocumentCommands();
    } else if (active_ < 0) {
        const QSignalBlocker block(documentTabs_);
        documentTabs_->setCurrentIndex(0);
        active_ = 0;
        activate(activeDocument());
    }
    return cancelled;
}

void MainWindow::print() {
    backToPageView();
    if (!activeDocument())
        return;
    PagePrinter printer(lastLoadedName_.isEmpty() ? activeDocument()->tabName : lastLoadedName_);
    if (!askPrint(this, &printer))
        return;
    printer.setDocName(lastLoadedName_);
    printer.setWrapMode(QsciScintilla::WrapWord);
    // Line numbers are printed from a margin shown for the print only.
    const int oldType = editor_->marginType(0);
    const int oldWidth = editor_->marginWidth(0);
    editor_->setMarginType(0, QsciScintilla::NumberMargin);
    editor_->setMarginWidth(0, QStringLiteral("00000"));
    printer.printRange(editor_);
    editor_->setMarginType(0, QsciScintilla::MarginType(oldType));
    editor_->setMarginWidth(0, oldWidth);
}

QString MainWindow::writeTemporaryPageFile(const QString& text) {
    EditingFile* file = activeDocument();
    if (file && file->tabName != kUntitled && settings_.writable())
        settings_.write(keys::kLastFolder, QFileInfo(file->path).absolutePath());
    QString folder = settings_.read(keys::kLastFolder);
    if (folder.isEmpty())
        folder = platform::programFolder();
    if (!folder.endsWith(u'/'))
        folder += u'/';
    temporaryPagePath_ = folder + kTemporaryPageName;
    if (QFileInfo::exists(temporaryPagePath_))
        QFile::remove(temporaryPagePath_);
    PageFormat format = file ? file->format : newPageFormat();
    platform::writeFileAtomically(temporaryPagePath_, encodePage(text, &format));
    if (!QFileInfo::exists(temporaryPagePath_))
        platform::error(
            kCaption, QStringLiteral("Une erreur s'est produite durant la création du fichier temporaire..."),
            this);
    return temporaryPagePath_;
}

}  // namespace shell
