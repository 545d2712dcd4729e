#pragma once
// A page's bytes on disk and its text in the editor. The editor holds every line break as a single
// "\n"; the page remembers how it was encoded and which line breaks it used, and is written back
// the same way, so opening and saving a page changes nothing but what the user changed.
#include <QByteArray>
#include <QString>

#include "platform/textcodec.h"

namespace shell {

enum class LineEnd { CrLf, Lf, Cr };

// The byte-order mark a page starts with. A page with a UTF-16 or UTF-32 mark is in that encoding
// and is written back in it, mark included; a UTF-8 mark is kept too.
enum class ByteOrderMark { None, Utf8, Utf16LE, Utf16BE, Utf32LE, Utf32BE };

struct PageFormat {
    platform::TextEncoding encoding = platform::TextEncoding::Windows1252;  // without a mark
    LineEnd lineEnd = LineEnd::CrLf;
    ByteOrderMark mark = ByteOrderMark::None;
};

// The format of pages that have never been on disk: Windows-1252 with CR LF.
inline PageFormat newPageFormat() {
    return {};
}

struct DecodedPage {
    QString text;  // line breaks as "\n"
    PageFormat format;
    // False for bytes that are no text a page can hold (NUL bytes without a UTF-16 or UTF-32
    // mark, or mostly control characters, as in a picture or a program): they are not opened,
    // since editing and saving them would destroy the file.
    bool isText = true;
};

// Reads bytes: by their byte-order mark when they have one, else UTF-8 when valid, else
// Windows-1252. The line-end style is that of the first line break (CR LF when there is none);
// every break becomes "\n".
DecodedPage decodePage(const QByteArray& bytes);

// Every form of line break ("\r\n", "\r", "\n") as "\n".
QString normalizeLineBreaks(const QString& text);

// The bytes of a page: line breaks in the page's style, one final line break added when the text
// does not already end with one, encoded as the page was read, with its byte-order mark. A text
// Windows-1252 cannot hold is written in UTF-8 and format->encoding becomes UTF-8, so no character
// is ever lost.
QByteArray encodePage(const QString& text, PageFormat* format);

}  // namespace shell
