#include "pagetext.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringEncoder>
#include <array>
#include <optional>

namespace shell {

namespace {

LineEnd firstLineEnd(const QString& text) {
    const qsizetype i = text.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
    if (i < 0)
        return LineEnd::CrLf;
    if (text[i] == u'\n')
        return LineEnd::Lf;
    return i + 1 < text.size() && text[i + 1] == u'\n' ? LineEnd::CrLf : LineEnd::Cr;
}

QString breakText(LineEnd lineEnd) {
    switch (lineEnd) {
        case LineEnd::CrLf:
            return QStringLiteral("\r\n");
        case LineEnd::Lf:
            return QStringLiteral("\n");
        case LineEnd::Cr:
            return QStringLiteral("\r");
    }
    return QStringLiteral("\r\n");
}

struct MarkForm {
    ByteOrderMark mark;
    QByteArray bytes;
    QStringConverter::Encoding encoding;
};

// Longest marks first: a UTF-32 LE mark starts like a UTF-16 LE one.
const std::array<MarkForm, 5>& markForms() {
    static const std::array<MarkForm, 5> forms = {{
        {ByteOrderMark::Utf32LE, QByteArray("\xFF\xFE\x00\x00", 4), QStringConverter::Utf32LE},
        {ByteOrderMark::Utf32BE, QByteArray("\x00\x00\xFE\xFF", 4), QStringConverter::Utf32BE},
        {ByteOrderMark::Utf8, QByteArray("\xEF\xBB\xBF", 3), QStringConverter::Utf8},
        {ByteOrderMark::Utf16LE, QByteArray("\xFF\xFE", 2), QStringConverter::Utf16LE},
        {ByteOrderMark::Utf16BE, QByteArray("\xFE\xFF", 2), QStringConverter::Utf16BE},
    }};
    return forms;
}

const MarkForm* markOf(const QByteArray& bytes) {
    for (const MarkForm& form : markForms())
        if (bytes.startsWith(form.bytes))
            return &form;
    return nullptr;
}

const MarkForm& formOf(ByteOrderMark mark) {
    for (const MarkForm& form : markForms())
        if (form.mark == mark)
            return form;
    return markForms()[2];
}

// Text holds no NUL and few control characters; pictures, archives and programs hold many.
bool looksLikeText(const QByteArray& bytes) {
    if (bytes.contains('\0'))
        return false;
    const qsizetype sample = qMin<qsizetype>(bytes.size(), 64 * 1024);
    qsizetype controls = 0;
    for (qsizetype i = 0; i < sample; ++i) {
        const uchar c = uchar(bytes[i]);
        if (c < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != '\f' && c != 0x1A && c != 0x1B)
            ++controls;
    }
    return controls * 20 <= sample;  // at most 5 %
}

}  // namespace

QString normalizeLineBreaks(const QString& text) {
    if (!text.contains(u'\r'))
        return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r') {
            out += u'\n';
            if (i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

// The text after a byte-order mark, or nothing when the rest does not decode in the mark's encoding.
static std::optional<QString> decodeAfterMark(const QByteArray& bytes, const MarkForm& form) {
    // A unit cut short at the end would come back as a replacement character: not this encoding.
    const qsizetype unit = form.mark == ByteOrderMark::Utf16LE || form.mark == ByteOrderMark::Utf16BE ? 2
                           : form.mark == ByteOrderMark::Utf8                                         ? 1
                                                                                                       : 4;
    if ((bytes.size() - form.bytes.size()) % unit != 0)
        return std::nullopt;
    // A second mark after the first is text of the page: kept, not skipped.
    QStringDecoder decoder(form.encoding, QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    QString text = decoder(QByteArrayView(bytes).sliced(form.bytes.size()));
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

DecodedPage decodePage(const QByteArray& bytes) {
    DecodedPage page;
    QString text;
    const MarkForm* form = markOf(bytes);
    std::optional<QString> marked = form ? decodeAfterMark(bytes, *form) : std::nullopt;
    if (marked) {
        text = std::move(*marked);
        if (text.contains(QChar(0))) {
            page.isText = false;
            return page;
        }
        page.format.mark = form->mark;
        page.format.encoding = platform::TextEncoding::Utf8;
    } else {
        // No mark, or bytes that only start like one (a Windows-1252 page may begin with "ÿþ"):
        // read as any other text.
        if (!looksLikeText(bytes)) {
            page.isText = false;
            return page;
        }
        text = platform::decodeText(bytes, &page.format.encoding);
    }
    page.format.lineEnd = firstLineEnd(text);
    page.text = normalizeLineBreaks(text);
    return page;
}

QByteArray encodePage(const QString& text, PageFormat* format) {
    QString body = normalizeLineBreaks(text);
    if (!body.endsWith(u'\n'))
        body += u'\n';
    if (format->lineEnd != LineEnd::Lf)
        body.replace(u'\n', breakText(format->lineEnd));
    if (format->mark != ByteOrderMark::None) {
        const MarkForm& form = formOf(format->mark);
        QStringEncoder encoder(form.encoding, QStringConverter::Flag::Stateless);
        return form.bytes + QByteArray(encoder(body));
    }
    if (format->encoding == platform::TextEncoding::Windows1252) {
        QByteArray bytes;
        if (platform::encodeWindows1252(body, &bytes))
            return bytes;
        format->encoding = platform::TextEncoding::Utf8;
    }
    return body.toUtf8();
}

}  // namespace shell
