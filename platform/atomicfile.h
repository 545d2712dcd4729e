#pragma once
// Every file the programs write in place goes through here: the bytes go to a temporary file
// beside the target, which then replaces it, so a failed write leaves the old file whole.
#include <QByteArray>
#include <QString>

namespace platform {

// Writes bytes to path atomically. On failure returns false, leaves any old file untouched and,
// when error is given, says why in a French sentence (fileerrors.h).
bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// Reads a whole file. Returns false when it cannot be opened or read and, when error is given,
// says why in a French sentence.
bool readWholeFile(const QString& path, QByteArray* bytes, QString* error = nullptr);

}  // namespace platform
