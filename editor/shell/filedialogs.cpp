/*
 * Shows Qt's own (non-native) file and print dialogs, each of which can be answered ahead of time.
 * Answers wait in first-in-first-out queues: one for open dialogs, one for save dialogs and one
 * for print dialogs. Every ask function first builds and sets up its dialog, then takes the oldest
 * queued answer if there is one, and runs the dialog only otherwise. Both open functions draw from
 * the same open queue. The set-up step records the request, so lastFileDialogRequest reports the
 * latest file dialog whether it was shown or answered.
 */
#include "filedialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <deque>
#include <optional>

namespace shell {

namespace {

std::deque<QStringList> gOpenAnswers;
std::deque<QString> gSaveAnswers;
std::deque<QString> gPrintAnswers;
FileDialogRequest gLastRequest;

// Pops the oldest answer; nullopt on an empty queue tells the caller to run the real dialog.
template <typename T>
std::optional<T> takeAnswer(std::deque<T>& queue) {
    if (queue.empty())
        return std::nullopt;
    T answer = queue.front();
    queue.pop_front();
    return answer;
}

void setUp(QFileDialog& dialog, const FileDialogRequest& request) {
    // Recorded first, so a dialog that gets a queued answer still leaves its request for
    // lastFileDialogRequest.
    gLastRequest = request;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setWindowTitle(request.caption);
    // An empty or nonexistent folder leaves the dialog in its own starting directory.
    if (!request.folder.isEmpty() && QDir(request.folder).exists())
        dialog.setDirectory(request.folder);
    dialog.setNameFilters(dialogFilters(request.pipeFilter));
    if (!request.defaultSuffix.isEmpty())
        dialog.setDefaultSuffix(request.defaultSuffix);
}

}  // namespace

QStringList dialogFilters(const QString& pipeFilter) {
    QStringList filters;
    const QStringList parts = pipeFilter.split(u'|');
    // Parts are taken in label and pattern pairs, and a trailing label with no pattern is dropped.
    // For "Pages HTML (*.htm)|*.htm;*.html|Tous|*.*" this gives "Pages HTML (*.htm *.html)" and
    // "Tous (*.*)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString label = parts[i];
        const qsizetype paren = label.indexOf(u'(');
        // The parenthesised tail of a label is cut off, but a label that starts with "(" is kept
        // whole, since the index is then 0.
        if (paren > 0)
            label = label.left(paren).trimmed();
        QString patterns = parts[i + 1];
        patterns.replace(u';', u' ');
        filters.append(QStringLiteral("%1 (%2)").arg(label, patterns));
    }
    return filters;
}

QStringList askOpenFiles(QWidget* parent, const FileDialogRequest& request) {
    QFileDialog dialog(parent);
    setUp(dialog, request);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    if (auto answer = takeAnswer(gOpenAnswers))
        return *answer;
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles() : QStringList();
}

QString askOpenFile(QWidget* parent, const FileDialogRequest& request) {
    QFileDialog dialog(parent);
    setUp(dialog, request);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (auto answer = takeAnswer(gOpenAnswers))
        return answer->value(0);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

QString askSaveFile(QWidget* parent, const FileDialogRequest& request) {
    QFileDialog dialog(parent);
    setUp(dialog, request);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    if (auto answer = takeAnswer(gSaveAnswers))
        return *answer;
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

bool askPrint(QWidget* parent, QPrinter* printer) {
    QPrintDialog dialog(printer, parent);
    // A queued answer skips the dialog: a non-empty path switches the printer to PDF output into
    // that file and counts as confirmed.
    if (auto answer = takeAnswer(gPrintAnswers)) {
        if (answer->isEmpty())
            return false;
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(*answer);
        return true;
    }
    return dialog.exec() == QDialog::Accepted;
}

void answerNextOpenDialog(const QStringList& paths) {
    gOpenAnswers.push_back(paths);
}
void answerNextSaveDialog(const QString& path) {
    gSaveAnswers.push_back(path);
}
void answerNextPrintDialog(const QString& pdfPath) {
    gPrintAnswers.push_back(pdfPath);
}
FileDialogRequest lastFileDialogRequest() {
    return gLastRequest;
}

}  // namespace shell
