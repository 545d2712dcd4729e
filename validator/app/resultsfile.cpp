#include "resultsfile.h"

#include <cstdio>

#include "validator/core/options.h"
#include "validator/core/version.h"

namespace validator {

namespace {

void line(QByteArray& out, const char* key, const QByteArray& value) {
    out.append(key).append('=').append(value).append("\r\n");
}
void line(QByteArray& out, const char* key, long long value) {
    line(out, key, QByteArray::number(value));
}

const char* typeName(FindingType type) {
    if (isError(type))
        return "ERROR";
    if (isWarning(type))
        return "WARNING";
    return type == FindingType::Comment ? "COMMENT" : "MESSAGE";
}

}  // namespace

QString resultsPathFor(const QString& pagePath, const QString& extension) {
    const qsizetype folderEnd = std::max(pagePath.lastIndexOf(u'/'), pagePath.lastIndexOf(u'\\'));
    const qsizetype dot = pagePath.lastIndexOf(u'.');
    if (dot > folderEnd)
        return pagePath.left(dot + 1) + extension;
    return pagePath + u'.' + extension;
}

QByteArray percentText(int part, int whole) {
    const float percent = float(part) / float(whole) * 100.0f;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%4.1f", double(percent));
    return QByteArray(buffer);
}

QByteArray resultsHead(const QByteArray& pagePathAsReceived, qint64 byteSize) {
    QByteArray out;
    line(out, "VALIDATOR", "Verimot");
    line(out, "VERSION", QByteArray(kVersionText));
    line(out, "FILENAME", pagePathAsReceived);
    line(out, "BYTESIZE", byteSize);
    return out;
}

QByteArray resultsBody(const CheckReport& report, const Options& options) {
    const CheckCounts& c = report.counts;
    QByteArray out;
    line(out, "LINESCHECKED", c.linesChecked());
    if (c.linesInFile > 0)
        line(out, "PERCENTLINESCHECKED", percentText(c.linesChecked(), c.linesInFile));
    line(out, "LINESINFILE", c.linesInFile);
    line(out, "LINESIGNORED", c.linesIgnored);
    if (options.ValidateEntities)
        line(out, "NUMBEROFENTITIES", c.entities);
    line(out, "NUMBEROFTAGNAMES", c.tagNames);
    line(out, "NUMBEROFCLOSINGTAGS", c.closingTags);
    if (c.tagNames > 0)
        line(out, "PERCENTCLOSED", percentText(c.closingTags, c.tagNames));
    if (options.IgnoreActiveServer)
        line(out, "SERVERSECTIONS", c.serverSections);
    line(out, "NUMBEROFHTMLCOMMENTS", c.htmlComments);
    line(out, "NUMBEROFVALIDATORCOMMENTS", report.comments);
    line(out, "NUMBEROFMESSAGES", report.messages);
    line(out, "NUMBEROFERRORS", report.errors);
    line(out, "NUMBEROFWARNINGS", report.warnings);
    line(out, "MAXMESSAGECHARS", report.longestText);
    for (const Finding& f : report.findings) {
        line(out, "MESSAGETYPE", typeName(f.type));
        line(out, "MESSAGENUMBER", f.ordinal);
        if (f.type != FindingType::Comment)
            line(out, "LINENUMBER", f.line);
        line(out, "MESSAGE", QByteArray(f.text.data(), qsizetype(f.text.size())));
    }
    line(out, "ENDOFFILE", "YES");
    return out;
}

}  // namespace validator
