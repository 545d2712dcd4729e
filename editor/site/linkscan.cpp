#include "linkscan.h"

#include <QUrl>

namespace site {

namespace {

// The part after the last backslash or colon: a frame source written as a Windows path
// ("c:\site\menu.htm") names its page by that part.
QString afterLastBackslashOrColon(const QString& value) {
    const qsizetype cut = qMax(value.lastIndexOf(u'\\'), value.lastIndexOf(u':'));
    return value.mid(cut + 1);
}

bool isAsciiLetter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// Whether the link starts with a scheme ("http:", "mailto:", "javascript:"...).
bool hasScheme(const QString& link) {
    if (link.isEmpty() || !isAsciiLetter(link[0]))
        return false;
    for (qsizetype i = 1; i < link.size(); ++i) {
        const QChar c = link[i];
        if (c == u':')
            return true;
        if (!isAsciiLetter(c) && !(c >= u'0' && c <= u'9') && c != u'+' && c != u'-' && c != u'.')
            return false;
    }
    return false;
}

}  // namespace

QString upperAscii(const QString& text) {
    QString upper = text;
    for (QChar& c : upper)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - 'a' + 'A');
    return upper;
}

QStringList takeReferences(const QString& text, const QString& upper, const ReferencePattern& pattern) {
    QStringList values;
    const qsizetype end = upper.size();
    // The next attribute pattern and the next double quote are remembered once found: each search
    // then starts where the last one ended, and a pattern missing once is missing for good, so the
    // whole scan reads the text a bounded number of times however the tags fall.
    constexpr qsizetype kUnknown = -2;
    qsizetype nextAttribute = kUnknown;
    qsizetype nextQuote = kUnknown;
    qsizetype pos = 0;
    for (;;) {
        const qsizetype tag = upper.indexOf(pattern.tag, pos);
        if (tag < 0)
            break;
        // Everything up to and including the "<" goes.
        pos = tag + 1;
        if (nextAttribute != -1 && nextAttribute < pos)
            nextAttribute = upper.indexOf(pattern.attribute, pos);
        if (nextAttribute >= 0)
            pos = nextAttribute + pattern.attribute.size();
        else  // no attribute anywhere after: as many characters go as the pattern has, less one
            pos = qMin(end, pos + pattern.attribute.size() - 1);
        if (nextQuote != -1 && nextQuote < pos)
            nextQuote = upper.indexOf(u'"', pos);
        const qsizetype valueEnd = nextQuote < 0 ? end : nextQuote;
        values << text.mid(pos, valueEnd - pos);
    }
    return values;
}

bool hasPageExtension(const QString& link) {
    const QString extension = upperAscii(link.mid(link.lastIndexOf(u'.') + 1));
    return link.contains(u'.') && (extension == QLatin1String("HTM") || extension == QLatin1String("HTML"));
}

QStringList pageLinks(const QString& text, const std::function<bool(const QString&)>& linkExists) {
    const QString upper = upperAscii(text);
    QStringList targets = takeReferences(text, upper, kAnchors);
    targets << takeReferences(text, upper, kAreas);
    for (const QString& frame : takeReferences(text, upper, kFrames)) targets << afterLastBackslashOrColon(frame);

    QStringList links;
    links.reserve(targets.size());
    for (const QString& target : targets) {
        if (target.isEmpty())
            continue;
        if (hasPageExtension(target) || !target.endsWith(u'/')) {
            links << target;
            continue;
        }
        const QString htm = target + QStringLiteral("index.htm");
        const QString html = target + QStringLiteral("index.html");
        links << (linkExists(htm) ? htm : linkExists(html) ? html : target);
    }
    return links;
}

QString sitePathOfLink(const QString& pagePath, const QString& link) {
    if (link.isEmpty() || link.startsWith(QLatin1String("//")) || hasScheme(link))
        return QString();
    qsizetype cut = link.size();
    for (const QChar stop : {u'#', u'?'})
        if (const qsizetype at = link.indexOf(stop); at >= 0)
            cut = qMin(cut, at);
    QString path = link.left(cut);
    if (path.isEmpty())
        return pagePath;
    path = QUrl::fromPercentEncoding(path.toUtf8());
    path.replace(u'\\', u'/');

    QStringList steps;
    if (!path.startsWith(u'/'))
        steps = pagePath.left(pagePath.lastIndexOf(u'/') + 1).split(u'/', Qt::SkipEmptyParts);
    for (const QString& step : path.split(u'/', Qt::SkipEmptyParts)) {
        if (step == QLatin1String("."))
            continue;
        if (step == QLatin1String("..")) {
            if (!steps.isEmpty())
                steps.removeLast();
            continue;
        }
        steps << step;
    }
    QString resolved = steps.join(u'/');
    if (path.endsWith(u'/') && !resolved.isEmpty())
        resolved += u'/';
    return resolved.isNull() ? QStringLiteral("") : resolved;
}

}  // namespace site
