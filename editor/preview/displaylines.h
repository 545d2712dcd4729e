#pragma once
// The page as the editor shows it. When the editor wraps long lines, each line on screen is a
// line of its own for the check, so the line numbers the validator reports are the lines the
// user sees; a reported line then has to be found again in the text.
#include <QList>
#include <QString>

namespace preview {

class DisplayLines {
public:
    // text: the editor's text, line breaks as "\n". wrapOffsets: the offsets, in increasing
    // order, where a line continues on the next line of the screen.
    DisplayLines(const QString& text, const QList<int>& wrapOffsets);

    // Every line on screen followed by CR LF.
    QString checkedText() const;
    int count() const { return int(starts_.size()); }
    // The offset where the line on screen number line (from 1) begins, and the editor line (from
    // 1) it is part of; -1 for a line that does not exist.
    int startOffset(int line) const;
    int editorLine(int line) const;

private:
    QString text_;
    QList<int> starts_;
    QList<int> editorLines_;
};

}  // namespace preview
