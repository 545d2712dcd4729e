#include "pagetext.h"

#include <QFile>
#include <new>

namespace validator {

namespace {

// Finds the end of a line's text and of the line itself from start.
void measureLine(const char* data, std::size_t size, std::size_t start, PageLine* line) {
    std::size_t i = start;
    std::size_t nul = std::string_view::npos;
    while (i < size) {
        const char c = data[i];
        if (c == '\r' || c == '\n') break;
        if (c == '\0' && nul == std::string_view::npos) nul = i;
        ++i;
    }
    line->begin = start;
    line->textEnd = nul == std::string_view::npos ? i : nul;
    if (i >= size)
        line->next = size;
    else if (data[i] == '\r' && i + 1 < size && data[i + 1] == '\n')
        line->next = i + 2;
    else
        line->next = i + 1;
}

int countLines(const char* data, std::size_t size) {
    if (size == 0) return 0;
    int lines = 0;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == '\n') {
            ++lines;
        } else if (data[i] == '\r') {
            ++lines;
            if (i + 1 < size && data[i + 1] == '\n') ++i;
        }
    }
    // A last line without a break still counts.
    const char last = data[size - 1];
    if (last != '\n' && last != '\r') ++lines;
    return lines;
}

}  // namespace

PageText::PageText(QByteArray bytes) : bytes_(std::move(bytes)) { lineCount_ = countLines(data(), size()); }

bool PageText::lineAt(std::size_t start, PageLine* line) const {
    if (start >= size()) return false;
    measureLine(data(), size(), start, line);
    return true;
}

std::string_view LineWalker::text(int n) {
    if (n < 1 || n > page_.lineCount()) return {};
    if (n < number_ || number_ == 0) {
        number_ = 0;
        if (!page_.lineAt(0, &line_)) return {};
        number_ = 1;
    }
    while (number_ < n) {
        if (!page_.lineAt(line_.next, &line_)) return {};
        ++number_;
    }
    return line_.text(page_.data());
}

ReadFailure readPage(const QString& path, PageText* page) {
    *page = PageText();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return ReadFailure::SizeOrMemory;
    const qint64 size = file.size();
    if (size < 0 || size > qint64(0x7fffffff) - 2048) return ReadFailure::SizeOrMemory;
    QByteArray bytes;
    try {
        bytes.resize(size);
    } catch (const std::bad_alloc&) {
        return ReadFailure::SizeOrMemory;
    }
    qint64 got = 0;
    while (got < size) {
        const qint64 n = file.read(bytes.data() + got, size - got);
        if (n <= 0) break;
        got += n;
    }
    if (got < size) return ReadFailure::ShortRead;
    *page = PageText(std::move(bytes));
    return ReadFailure::None;
}

}  // namespace validator
