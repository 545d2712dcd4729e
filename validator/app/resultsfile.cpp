/*
 * Builds the text of the results file the editor reads back. resultsHead gives the first four
 * lines once the page is read, and resultsBody gives the counts and then each finding after the
 * scan. Both are made of lines from line(). resultsPathFor derives where the file goes from the
 * page's path. Nothing here touches the disk; the caller hands the bytes on.
 */
#include "resultsfile.h"

#include <cstdio>

#include "validator/core/options.h"
#include "validator/core/version.h"

namespace validator {

namespace {

// Each line ends in CR LF whatever the platform. The numeric overload goes through std::to_string,
// so numbers are plain decimal.
void line(std::string& out, const char* key, std::string_view value) {
    out.append(key).append("=").append(value).append("\r\n");
}
void line(std::string& out, const char* key, long long value) {
    line(out, key, std::to_string(value));
}

// Error is tested before warning, so a type that is both is written as ERROR; any other
// non-Comment type is written as MESSAGE.
const char* typeName(FindingType type) {
    if (isError(type))
        return "ERROR";
    if (isWarning(type))
        return "WARNING";
    return type == FindingType::Comment ? "COMMENT" : "MESSAGE";
}

}  // namespace

std::string resultsPathFor(std::string_view pagePath, std::string_view extension) {
    const std::size_t folderEnd = pagePath.find_last_of("/\\");
    const std::size_t dot = pagePath.rfind('.');
    std::string path(pagePath);
    // Only a dot after the last "/" or "\" starts an extension. With "res", "a/page.htm" becomes
    // "a/page.res", while "site.d/page" becomes "site.d/page.res".
    if (dot != std::string_view::npos && (folderEnd == std::string_view::npos || dot > folderEnd))
        path.resize(dot + 1);
    else
        path += '.';
    return path.append(extension);
}

std::string percentText(int part, int whole) {
    // The quotient is computed in float and only then widened for snprintf. whole must not be
    // zero, which resultsBody checks before each call. For example, 3 of 7 gives "42.9".
    const float percent = float(part) / float(whole) * 100.0f;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%4.1f", double(percent));
    return std::string(buffer);
}

std::string resultsHead(std::string_view pagePathAsReceived, long long byteSize) {
    std::string out;
    line(out, "VALIDATOR", "Verimot");
    line(out, "VERSION", kVersionText);
    line(out, "FILENAME", pagePathAsReceived);
    line(out, "BYTESIZE", byteSize);
    return out;
}

std::string resultsBody(const CheckReport& report, const Options& options) {
    const CheckCounts& c = report.counts;
    std::string out;
    line(out, "LINESCHECKED", c.linesChecked());
    // An empty page gets no percentage line; PERCENTCLOSED is likewise left out when there are no
    // tag names.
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
    for (const ReportedFinding& f : report.findings) {
        line(out, "MESSAGETYPE", typeName(f.type));
        line(out, "MESSAGENUMBER", f.ordinal);
        // Comment entries have no line number, so they take three lines instead of four.
        if (f.type != FindingType::Comment)
            line(out, "LINENUMBER", f.line);
        line(out, "MESSAGE", f.text);
    }
    line(out, "ENDOFFILE", "YES");
    return out;
}

}  // namespace validator
