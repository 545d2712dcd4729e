#pragma once
// One change of a page's text: replace length characters at offset by text. Builders that rewrite
// parts of a page describe their work as a list of these, made one after the other: each edit's
// offset counts in the text as the edits before it left it. The editor applies such a list as one
// undo step (PageEditor::applyEdits); applyEdits below gives the same text without an editor.
#include <QString>
#include <vector>

namespace shell {

struct TextEdit {
    int offset = 0;
    int length = 0;
    QString text;
    bool operator==(const TextEdit&) const = default;
};
using TextEdits = std::vector<TextEdit>;

inline QString applyEdits(QString text, const TextEdits& edits) {
    for (const TextEdit& edit : edits) text.replace(edit.offset, edit.length, edit.text);
    return text;
}

}  // namespace shell
