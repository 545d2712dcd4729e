#pragma once
// JavaScript components as plain values: the ".jck" files (INI text) that hold a component's
// name, description and its three pieces of code, the folder of them, and where each piece goes
// in a page (the head's script, the BODY start tag, the end of the body).
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "shell/textedit.h"

namespace components {

struct Component {
    QString name;
    QString description;    // the lines joined, each followed by a space; a stand-in when empty
    QString file;           // full path of the component file
    QString headCode;       // lines, each followed by CR LF
    QString bodyAttribute;  // one line, put inside the BODY start tag
    QString bodyCode;       // lines, each followed by CR LF
};

inline const QString kNoDescription = QStringLiteral("(aucune description disponible)");

// The component a file's text describes. Nothing when the bytes are not the text of a component
// file (control bytes, or no section at all).
std::optional<Component> readComponent(const QByteArray& bytes, const QString& file);

struct ComponentFolder {
    std::vector<Component> components;  // in the order of their file names
    QStringList faulty;                 // files that could not be read as components
};
// Every "*.jck" file of folder. There is no limit on their number.
ComponentFolder loadComponents(const QString& folder);

// What the component dialog writes: the multi-line fields as typed (lines split at line breaks).
struct ComponentFields {
    QString name;
    QString description;
    QString headCode;
    QString bodyAttribute;
    QString bodyCode;
};
// The text of a component file holding fields; keys of existing text not written again (lines of
// a longer earlier version) stay as they were.
QString componentFileText(const QString& existingText, const ComponentFields& fields);
// The fields that fill the component dialog for a component read from its file.
ComponentFields fieldsOf(const Component& component);

// Whether a name typed for a component file is a plain file name of the folder: not empty, no
// folder separator, not "." nor "..", no control characters.
bool isPlainFileName(const QString& name);

// Whether a code piece holds anything to insert (a piece of blank lines holds nothing).
bool hasCode(const QString& code);

// The changes that put component into page, one after the other: the head code into the head's
// script (or a new script before "</head>", or a new head before "<body"), the attribute into the
// BODY start tag, the body code before "</body>". Searches ignore letter case. Every line break
// inserted is lineBreak (the editor holds its text with "\n").
shell::TextEdits componentInsertion(const QString& page, const Component& component,
                                    const QString& lineBreak = QStringLiteral("\r\n"));

}  // namespace components
