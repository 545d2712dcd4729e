#pragma once
// Reading the files the import commands bring into a page, and tidying imported plain text.
// Nothing here shows a window: the commands turn problems into boxes.
#include <QByteArray>
#include <QString>
#include <QStringView>
#include <functional>

namespace transforms {

enum class FileProblem { None, Missing, Unreadable, NotText, NotRtf };

struct LoadedFile {
    QByteArray bytes;
    FileProblem problem = FileProblem::None;
};

// The whole file, or why it cannot be imported. kind says what the file must hold: plain text
// (no NUL byte, unless it is UTF-16 with its byte-order mark) or RTF (it opens with "{\rtf").
enum class ImportKind { PlainText, Rtf };
LoadedFile loadImportFile(const QString& path, ImportKind kind);
// The French sentence of the error box for a problem with path.
QString problemMessage(FileProblem problem, const QString& path);

// A text file's characters: UTF-16 after its byte-order mark, UTF-8 when the bytes are valid UTF-8
// (a byte-order mark dropped), else Windows-1252; every line break as "\n".
QString textOfFile(const QByteArray& bytes);

// Lines as the import dialog's progress bar counts them: a final line break ends the last line.
qsizetype lineCount(QStringView text);

struct TextImportOptions {
    bool convertLineBreaks = true;  // "\n" becomes "<br>": the text becomes one line
    bool removeExtraSpaces = true;  // runs of spaces become one space
};
// Tidies text line by line. progress, when given, is called now and then with the number of lines
// done so far, and once at the end with them all.
QString tidyImportedText(QStringView text, const TextImportOptions& options,
                         const std::function<void(qsizetype linesDone)>& progress = {});

}  // namespace transforms
