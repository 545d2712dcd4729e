/*
 * Loads an import file whole and checks it holds what the command expects, then turns plain-text
 * bytes into characters with one kind of line break and tidies those lines. loadImportFile comes
 * first and hands back either the bytes or a FileProblem, which problemMessage turns into an error
 * text. textOfFile decodes the bytes, and lineCount and tidyImportedText both split its result at
 * "\n", so their line counts agree.
 */
#include "textimport.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <optional>

#include "pagetransforms.h"
#include "platform/textcodec.h"

namespace transforms {

namespace {

// How many lines are tidied between two progress reports.
constexpr qsizetype kLinesPerReport = 8192;

// Notepad writes "Unicode" text files as UTF-16 with a byte-order mark.
std::optional<QStringConverter::Encoding> utf16Mark(const QByteArray& bytes) {
    if (bytes.startsWith("\xFF\xFE"))
        return QStringConverter::Utf16LE;
    if (bytes.startsWith("\xFE\xFF"))
        return QStringConverter::Utf16BE;
    return std::nullopt;
}

// Only ASCII spaces, tabs and line breaks are skipped before "{\rtf", so "\r\n{\rtf1" passes; a
// file of nothing but blanks leaves an empty slice and fails.
bool opensAsRtf(const QByteArray& bytes) {
    qsizetype i = 0;
    while (i < bytes.size() && (bytes[i] == ' ' || bytes[i] == '\t' || bytes[i] == '\r' || bytes[i] == '\n'))
        ++i;
    return bytes.sliced(i).startsWith("{\\rtf");
}

}  // namespace

LoadedFile loadImportFile(const QString& path, ImportKind kind) {
    LoadedFile loaded;
    const QFileInfo info(path);
    if (!info.exists()) {
        loaded.problem = FileProblem::Missing;
        return loaded;
    }
    QFile file(path);
    if (info.isDir() || !file.open(QIODevice::ReadOnly)) {
        loaded.problem = FileProblem::Unreadable;
        return loaded;
    }
    loaded.bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        loaded.problem = FileProblem::Unreadable;
        loaded.bytes.clear();
        return loaded;
    }
    // A text holds no NUL byte (unless it is UTF-16); a picture, a program or a word processor's
    // own format does.
    const bool utf16Text = kind == ImportKind::PlainText && utf16Mark(loaded.bytes);
    if (!utf16Text && loaded.bytes.contains('\0'))
        loaded.problem = kind == ImportKind::Rtf ? FileProblem::NotRtf : FileProblem::NotText;
    else if (kind == ImportKind::Rtf && !opensAsRtf(loaded.bytes))
        loaded.problem = FileProblem::NotRtf;
    // On any problem the bytes are dropped, so a caller gets content or a problem, never both.
    if (loaded.problem != FileProblem::None)
        loaded.bytes.clear();
    return loaded;
}

QString problemMessage(FileProblem problem, const QString& path) {
    switch (problem) {
        case FileProblem::None:
            break;
        case FileProblem::Missing:
            return QStringLiteral("Le fichier \"%1\" est introuvable.").arg(path);
        case FileProblem::Unreadable:
            return QStringLiteral("Impossible de lire le fichier \"%1\".").arg(path);
        case FileProblem::NotText:
            return QStringLiteral(
                       "Le fichier \"%1\" n'est pas un fichier texte : il ne peut pas être inséré.")
                .arg(path);
        case FileProblem::NotRtf:
            return QStringLiteral(
                       "Le fichier \"%1\" n'est pas un texte au format RTF : il ne peut pas être importé.")
                .arg(path);
    }
    return {};
}

QString textOfFile(const QByteArray& bytes) {
    QString text;
    // The two-byte mark is cut off before decoding; without a mark the bytes go to the platform
    // decoder.
    if (const auto encoding = utf16Mark(bytes))
        text = QStringDecoder(*encoding)(QByteArrayView(bytes).sliced(2));
    else
        text = platform::decodeText(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    // CR LF is replaced before lone CR, so "a\r\nb" gives one break ("a\nb") rather than two.
    text.replace(QLatin1StringView("\r\n"), QLatin1StringView("\n"));
    text.replace(u'\r', u'\n');
    text.remove(QChar(0));  // what a damaged UTF-16 file may still hold
    return text;
}

qsizetype lineCount(QStringView text) {
    if (text.isEmpty())
        return 0;
    // A final break does not open an empty line: "a\nb" and "a\nb\n" both count 2, and "\n" counts
    // 1.
    return text.count(u'\n') + (text.endsWith(u'\n') ? 0 : 1);
}

QString tidyImportedText(QStringView text, const TextImportOptions& options,
                         const std::function<void(qsizetype linesDone)>& progress) {
    const QStringView lineBreak = options.convertLineBreaks ? QStringView(u"<br>") : QStringView(u"\n");
    QString tidied;
    tidied.reserve(text.size() + text.size() / 8);
    qsizetype linesDone = 0;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf(u'\n', start);
        const bool lastLine = end < 0;
        if (lastLine)
            end = text.size();
        // A run of spaces never crosses a line break, so lines can be squeezed one by one.
        const QStringView line = text.sliced(start, end - start);
        if (options.removeExtraSpaces)
            tidied += squeezeSpaces(line);
        else
            tidied += line;
        // A last line without a trailing "\n" gets no break; when text ends in "\n", start lands
        // on text.size() and no empty line follows, so "a\nb\n" gives "a<br>b<br>" and two lines,
        // as lineCount says.
        if (!lastLine)
            tidied += lineBreak;
        start = end + 1;
        if (++linesDone % kLinesPerReport == 0 && progress)
            progress(linesDone);
    }
    // This call comes even for empty text (0 lines), and repeats the count when it is a multiple
    // of kLinesPerReport.
    if (progress)
        progress(linesDone);
    return tidied;
}

}  // namespace transforms
