#include "textcodec.h"

#include <array>

namespace platform {

namespace {

// Code points of bytes 0x80..0x9F in Windows-1252; 0 marks the five bytes it leaves undefined,
// which decode to the C1 control of the same value so that they survive a round trip.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char16_t windows1252ToUnicode(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) {
        char16_t mapped = kHighControls[byte - 0x80];
        return mapped ? mapped : char16_t(byte);
    }
    return char16_t(byte);
}

}  // namespace

bool isValidUtf8(const QByteArray& bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    const auto* end = p + bytes.size();
    while (p < end) {
        const unsigned char c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        int more;
        char32_t cp, min;
        if ((c & 0xE0) == 0xC0) more = 1, cp = c & 0x1F, min = 0x80;
        else if ((c & 0xF0) == 0xE0) more = 2, cp = c & 0x0F, min = 0x800;
        else if ((c & 0xF8) == 0xF0) more = 3, cp = c & 0x07, min = 0x10000;
        else return false;
        if (end - p <= more) return false;
        for (int i = 1; i <= more; ++i) {
            if ((p[i] & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (p[i] & 0x3F);
        }
        // Overlong forms, surrogates and code points past U+10FFFF are not UTF-8.
        if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        p += more + 1;
    }
    return true;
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
        const char16_t c = text[i].unicode();
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            (*out)[i] = char(c);
            continue;
        }
        int found = -1;
        for (int k = 0; k < 32; ++k) {
            const char16_t mapped = kHighControls[k] ? kHighControls[k] : char16_t(0x80 + k);
            if (mapped == c) {
                found = 0x80 + k;
                break;
            }
        }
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
        if (encodeWindows1252(text, &bytes)) return bytes;
    }
    return text.toUtf8();
}

}  // namespace platform
