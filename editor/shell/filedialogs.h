#pragma once
// The file, print and input dialogs of the editor. Each can be answered once in advance (tests
// do so): the dialog is still built and set up, but its answer is taken instead of showing it.
#include <QString>
#include <QStringList>

class QWidget;
class QPrinter;

namespace shell {

// Filters in the form "label|patterns|label|patterns" turned into the dialog's own form.
QStringList dialogFilters(const QString& pipeFilter);

struct FileDialogRequest {
    QString caption;
    QString folder;      // where the dialog starts; ignored when it does not exist
    QString pipeFilter;  // "label|patterns|..."
    QString defaultSuffix;
};

// Several files may be chosen; an empty list means cancelled.
QStringList askOpenFiles(QWidget* parent, const FileDialogRequest& request);
// One file; empty when cancelled.
QString askOpenFile(QWidget* parent, const FileDialogRequest& request);
// Asks before overwriting; empty when cancelled.
QString askSaveFile(QWidget* parent, const FileDialogRequest& request);
// Shows the print dialog for printer; false when cancelled.
bool askPrint(QWidget* parent, QPrinter* printer);

// One-shot answers. An empty answer cancels the dialog.
void answerNextOpenDialog(const QStringList& paths);
void answerNextSaveDialog(const QString& path);
// The next print dialog confirms printing into this PDF file (empty: cancels).
void answerNextPrintDialog(const QString& pdfPath);

// What the last file dialog was set up with (folder it started in, its filters).
FileDialogRequest lastFileDialogRequest();

}  // namespace shell
