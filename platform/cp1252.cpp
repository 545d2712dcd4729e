/*
 * Converts text between UTF-8, Unicode code points and Windows-1252 bytes using one 32-entry table
 * for bytes 0x80..0x9F; every other byte below 0x100 stands for the code point of the same value.
 * decodeUtf8 is the shared step: isValidUtf8 walks text with it, and utf8ToWindows1252 decodes
 * each non-ASCII character with it and then finds its byte through unicodeToWindows1252, which
 * searches the same table in reverse.
 */
#include "cp1252.h"

#include <array>

namespace platform {

namespace {

// Code points of bytes 0x80..0x9F in Windows-1252; 0 marks the five bytes it leaves undefined.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

}  // namespace

// The lead byte gives the number of continuation bytes and its own payload bits, and each
// continuation byte adds six more bits: 0xC3 0xA9 gives more=1, cp=0x03, then (0x03 << 6) | 0x29 =
// 0xE9, and the function returns 2. A stray continuation byte or a lead of 0xF8 or above falls to
// the final else and returns 0.
int decodeUtf8(const unsigned char* p, const unsigned char* end, char32_t* out) {
    const unsigned char c = *p;
    if (c < 0x80) {
        *out = c;
        return 1;
    }
    int more;
    char32_t cp, min;
    if ((c & 0xE0) == 0xC0)
        more = 1, cp = c & 0x1F, min = 0x80;
    else if ((c & 0xF0) == 0xE0)
        more = 2, cp = c & 0x0F, min = 0x800;
    else if ((c & 0xF8) == 0xF0)
        more = 3, cp = c & 0x07, min = 0x10000;
    else
        return 0;
    // The lead byte plus its continuation bytes must all lie before end: a three-byte lead with
    // only two bytes left has end - p = 2 <= 2 and fails.
    if (end - p <= more)
        return 0;
    for (int i = 1; i <= more; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (p[i] & 0x3F);
    }
    // Overlong forms, surrogates and code points past U+10FFFF are not UTF-8.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    *out = cp;
    return more + 1;
}

// An undefined slot holds 0 and decodes to the byte's own value, so 0x81 becomes U+0081.
char16_t windows1252ToUnicode(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) {
        const char16_t mapped = kHighControls[byte - 0x80];
        return mapped ? mapped : char16_t(byte);
    }
    return char16_t(byte);
}

// The reverse search treats an undefined slot as its own C1 value, exactly as windows1252ToUnicode
// does, so those five bytes come back unchanged after a round trip.
int unicodeToWindows1252(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return int(c);
    for (int k = 0; k < 32; ++k) {
        const char16_t mapped =
            kHighControls[std::size_t(k)] ? kHighControls[std::size_t(k)] : char16_t(0x80 + k);
        if (mapped == c)
            return 0x80 + k;
    }
    return -1;
}

// Empty input is valid and returns true.
bool isValidUtf8(std::string_view bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* end = p + bytes.size();
    char32_t ignored;
    while (p < end) {
        // Runs of ASCII, most of any text, need no decoding.
        if (*p < 0x80) {
            ++p;
            continue;
        }
        const int length = decodeUtf8(p, end, &ignored);
        if (length == 0)
            return false;
        p += length;
    }
    return true;
}

// Stops at the first failure, leaving out holding only what was converted before it; empty input
// gives an empty out and true.
bool utf8ToWindows1252(std::string_view utf8, std::string* out) {
    out->clear();
    out->reserve(utf8.size());
    const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
    const auto* end = p + utf8.size();
    while (p < end) {
        // Runs of ASCII, most of any text, are the same in both.
        const auto* ascii = p;
        while (ascii < end && *ascii < 0x80) ++ascii;
        out->append(reinterpret_cast<const char*>(p), std::size_t(ascii - p));
        p = ascii;
        // The text may end inside an ASCII run, and decodeUtf8 needs p < end.
        if (p == end)
            break;
        char32_t c;
        const int length = decodeUtf8(p, end, &c);
        if (length == 0)
            return false;
        const int byte = unicodeToWindows1252(c);
        if (byte < 0)
            return false;
        out->push_back(char(byte));
        p += length;
    }
    return true;
}

}  // namespace platform
