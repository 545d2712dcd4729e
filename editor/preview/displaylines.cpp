#include "displaylines.h"

namespace preview {

DisplayLines::DisplayLines(const QString& text, const QList<int>& wrapOffsets) : text_(text) {
    const int size = int(text.size());
    starts_.append(0);
    editorLines_.append(1);
    qsizetype nextWrap = 0;
    // Walks the text once, taking the line breaks and the wrap points in the order they come.
    for (int i = 0; i <= size; ++i) {
        while (nextWrap < wrapOffsets.size() && wrapOffsets[nextWrap] <= i) {
            const int wrap = wrapOffsets[nextWrap++];
            if (wrap == i && wrap > starts_.last() && wrap < size) {
                starts_.append(wrap);
                editorLines_.append(editorLines_.last());
            }
        }
        // A final line break ends the last line; it does not start one more.
        if (i + 1 < size && text[i] == u'\n') {
            starts_.append(i + 1);
            editorLines_.append(editorLines_.last() + 1);
        }
    }
}

QString DisplayLines::checkedText() const {
    QString out;
    out.reserve(text_.size() + 2 * starts_.size());
    for (int i = 0; i < count(); ++i) {
        const bool last = i + 1 == count();
        int end = last ? int(text_.size()) : starts_[i + 1];
        // The line break itself is not part of the line.
        if (last ? text_.endsWith(u'\n') : editorLines_[i + 1] != editorLines_[i])
            --end;
        out += QStringView(text_).mid(starts_[i], end - starts_[i]);
        out += QStringLiteral("\r\n");
    }
    return out;
}

int DisplayLines::startOffset(int line) const {
    return line >= 1 && line <= count() ? starts_[line - 1] : -1;
}

int DisplayLines::editorLine(int line) const {
    return line >= 1 && line <= count() ? editorLines_[line - 1] : -1;
}

}  // namespace preview
