#pragma once
// Windows-1252 and UTF-8 on plain bytes, for the programs and libraries that run without Qt (the
// validator's check path). The Qt text codec (textcodec.h) builds on the same table.
#include <string>
#include <string_view>

namespace platform {

// The character of a Windows-1252 byte. The five bytes the code page leaves undefined decode to
// the C1 control of the same value, so that every byte survives a round trip.
char16_t windows1252ToUnicode(unsigned char byte);
// The Windows-1252 byte of a character, or -1 when the code page has none.
int unicodeToWindows1252(char32_t character);

bool isValidUtf8(std::string_view bytes);

// Decodes the UTF-8 sequence at p (p < end) into character; returns its length in bytes, or 0
// when the bytes there are not UTF-8.
int decodeUtf8(const unsigned char* p, const unsigned char* end, char32_t* character);

// Converts valid UTF-8 text to Windows-1252. False, with out unspecified, when the text is not
// valid UTF-8 or holds a character the code page lacks.
bool utf8ToWindows1252(std::string_view utf8, std::string* out);

}  // namespace platform
