#pragma once
// The text tools of the command line. Each works on the bytes of one file: the file is first
// renamed with the extension ".bak", the processed text is then written under the file's own
// name, and the ".bak" file is deleted unless CreateBAKFiles is on.
//
//   -L  tag and attribute names in lower case (values, text, comments and blocks untouched)
//   -U  the same in upper case
//   -S  strips the tags, comments and blocks, keeping the text
//   -T  fills the placeholders %DATE% and %TIME% with the current date and time in the forms of
//       DefaultDateFormat and DefaultTimeFormat
//   -C  converts every line end to the kind of ConvertToFileType (0 CR LF, 1 CR, 2 LF)
// -L, -U and -S also write their line ends in the kind of FileType.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <string>

namespace validator {

class Options;

enum class TextTool { Lowercase, Uppercase, StripTags, Template, ConvertLineEnds };

// The processed text; pure, for tests.
QByteArray changeNameCase(const QByteArray& page, bool upper);
QByteArray stripTags(const QByteArray& page);
QByteArray convertLineEnds(const QByteArray& text, int fileType);
QByteArray fillTemplate(const QByteArray& page, const QDateTime& now, const QString& dateFormat,
                        const QString& timeFormat);
// A date or time in a Windows picture form: d dd ddd dddd, M MM MMM MMMM, y yy yyyy, h hh H HH,
// m mm, s ss, t tt, and 'quoted' literal text.
QString formatWindowsPicture(const QDateTime& when, const QString& picture);

// The ".bak" path of a file: its extension replaced, or added when it has none.
QString backupPathFor(const QString& path);

// Runs a tool on a file, with its boxes; false when it failed.
bool runTextTool(TextTool tool, const std::string& argument, const Options& options);

}  // namespace validator
