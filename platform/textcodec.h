#pragma once
// The suite's text files come from two worlds: UTF-8 files written here and Windows-1252 files
// from the Windows suite. Text is read as UTF-8 when it is valid UTF-8, else as Windows-1252.
#include <QByteArray>
#include <QString>

namespace platform {

enum class TextEncoding { Utf8, Windows1252 };

bool isValidUtf8(const QByteArray& bytes);
QString decodeText(const QByteArray& bytes, TextEncoding* used = nullptr);

// Windows-1252 decoding and encoding. encodeWindows1252 returns false when a character has no
// Windows-1252 form (the caller then keeps UTF-8, so nothing is lost).
QString decodeWindows1252(const QByteArray& bytes);
bool encodeWindows1252(const QString& text, QByteArray* out);

QByteArray encodeText(const QString& text, TextEncoding encoding);

}  // namespace platform
