#pragma once
// A page's bytes on disk and its text in the editor. The editor holds every line break as a single
// "\n"; the page remembers how it was encoded and which line breaks it used, and is written back
// the same way, so opening and saving a page changes nothing but what the user changed.
#include <QByteArray>
#include <QString>

#include "platform/textcodec.h"

namespace shell {

enum class LineEnd { CrLf, Lf, Cr };

struct PageFormat {
    platform::TextEncoding encoding = platform::TextEncoding::Windows1252;
    LineEnd lineEnd = LineEnd::CrLf;
};

// The format of pages that have never been on disk: Windows-1252 with CR LF.
inline PageFormat newPageFormat() {
    return {};
}

struct DecodedPage {
    QString text;  // line breaks as "\n"
    PageFormat format;
};

// Reads any bytes: UTF-8 when valid, else Windows-1252. The line-end style is that of the first
// line break (CR LF when there is none); every break becomes "\n".
DecodedPage decodePage(const QByteArray& bytes);

// Every form of line break ("\r\n", "\r", "\n") as "\n".
QString normalizeLineBreaks(const QString& text);

// The bytes of a page: line breaks in the page's style, one final line break added when the text
// does not already end with one, encoded as the page was read. A text Windows-1252 cannot hold is
// written in UTF-8 and format->encoding becomes UTF-8, so no character is ever lost.
QByteArray encodePage(const QString& text, PageFormat* format);

}  // namespace shell
