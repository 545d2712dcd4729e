#include "pagetext.h"

#include <QRegularExpression>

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

DecodedPage decodePage(const QByteArray& bytes) {
    DecodedPage page;
    const QString text = platform::decodeText(bytes, &page.format.encoding);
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
    if (format->encoding == platform::TextEncoding::Windows1252) {
        QByteArray bytes;
        if (platform::encodeWindows1252(body, &bytes))
            return bytes;
        format->encoding = platform::TextEncoding::Utf8;
    }
    return body.toUtf8();
}

}  // namespace shell
