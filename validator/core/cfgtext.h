#pragma once
// The readable text form of the HTML Configuration (docs/configuration-text-form.md): a dump that
// shows every table, entry, id, record version, category, option, list and message, the notes,
// the active categories and the format, and a compiler that turns such a text back into the file.
#include <QByteArray>
#include <QString>

#include "validator/core/cfgstore.h"

namespace validator {

// The text of a configuration; plain ASCII, bytes 0x80 and up escaped.
QByteArray dumpConfiguration(const CfgContents& contents);

struct CompileError {
    int line = 0;  // 1-based; 0 when the fault is not on one line
    QString reason;
};

// Builds contents from a text. Returns false and fills error when the text does not compile.
bool compileConfiguration(const QByteArray& text, CfgContents* out, CompileError* error);

}  // namespace validator
