/*
 * Converts the suite's text between bytes and QString. decodeText takes the bytes as UTF-8 when
 * they validate, and otherwise maps each byte through the Windows-1252 table, reporting which
 * encoding it chose. encodeText writes Windows-1252 back only when that is asked for and every
 * character has a byte, and UTF-8 in every other case.
 */
#include "textcodec.h"

#include "cp1252.h"

namespace platform {

bool isValidUtf8(const QByteArray& bytes) {
    return isValidUtf8(std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

QString decodeWindows1252(const QByteArray& bytes) {
    QString text;
    text.resize(bytes.size());
    QChar* out = text.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) out[i] = QChar(windows1252ToUnicode(uchar(bytes[i])));
    return text;
}

bool encodeWindows1252(const QString& text, QByteArray* out) {
    out->resize(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int found = unicodeToWindows1252(text[i].unicode());
        if (found < 0) return false;
        (*out)[i] = char(found);
    }
    return true;
}

QString decodeText(const QByteArray& bytes, TextEncoding* used) {
    if (isValidUtf8(bytes)) {
        if (used) *used = TextEncoding::Utf8;
        return QString::fromUtf8(bytes);
    }
    if (used) *used = TextEncoding::Windows1252;
    return decodeWindows1252(bytes);
}

QByteArray encodeText(const QString& text, TextEncoding encoding) {
    if (encoding == TextEncoding::Windows1252) {
        QByteArray bytes;
        // A failed Windows-1252 encoding drops its partly filled buffer and falls through to UTF-8
        // below.
        if (encodeWindows1252(text, &bytes)) return bytes;
    }
    return text.toUtf8();
}

}  // namespace platform
