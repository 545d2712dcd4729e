#pragma once
// Rich text (RTF) turned into HTML: paragraphs and their alignment, bulleted lists, bold, italic,
// underline, and fonts with their face, colour and size as font elements. The RTF is read as
// word processors write it: control words end at any character that is not a letter (a line
// break included), groups keep their formatting to themselves, "\uN" gives its character, and
// "\'XX" is a Windows-1252 byte. Everything the page does not show (font and colour tables,
// style sheets, document information, pictures, "\*" groups) is passed over.
//
// The HTML has CR LF line breaks: each paragraph, list and list item opens on a new line, and a
// font element closes before the line break that follows it.
#include <QByteArrayView>
#include <QString>

namespace transforms {

// The HTML of the RTF text. Any bytes are accepted.
QString rtfToHtml(QByteArrayView rtf);

// The steps of rtfToHtml: the conversion itself, whose last font element is left open, and the
// closing of that element before the first line break after it (at the end when there is none).
QString convertRtf(QByteArrayView rtf);
QString closeLastFont(QString html);

}  // namespace transforms
