/*
 * Builds the text of a check's log entry and appends it to the log file. logEntryText picks the
 * English or French texts and writes the header lines, with dates in the system locale. When
 * errors or warnings are to be logged, it adds each selected finding with a numbered heading,
 * optionally preceded by its page line, all wrapped by appendWrapped. appendToLog turns each "\n"
 * into CR LF and writes the finished entry through one append-mode descriptor.
 */
#include "logentry.h"

#include <fcntl.h>
#include <unistd.h>
#include <QFile>
#include <QLocale>
#include <cstdio>

#include "platform/textcodec.h"
#include "validator/core/options.h"

namespace validator {

namespace {

// Tries Windows-1252 first, so that dates match the byte texts of the tables; when that encoding
// fails, the whole text is sent as UTF-8 instead.
std::string bytesOf(const QString& text) {
    QByteArray bytes;
    if (!platform::encodeWindows1252(text, &bytes))
        bytes = text.toUtf8();
    return bytes.toStdString();
}

// Only the first %s is replaced, and a later one stays literal. This lets docDateTime be filled in
// two passes: the date first, then the time. A pattern without %s comes back unchanged.
std::string printf1(const char* pattern, const std::string& text) {
    std::string out(pattern);
    const std::size_t at = out.find("%s");
    if (at != std::string::npos)
        out.replace(at, 2, text);
    return out;
}

std::string printfNumber(const char* pattern, long long number) {
    return printf1(pattern, std::to_string(number));
}

struct Texts {
    const char* contains;
    const char* date;
    const char* time;
    const char* document;
    const char* docDateTime;
    const char* output;
    const char* bytes;
    const char* errors;
    const char* warnings;
    const char* comments;
    const char* messages;
    const char* headings[7];  // by finding type; 2 is not used
};

// French texts in Windows-1252.
const Texts kEnglish{"*** This document contains errors and/or warnings. ***\n\n",
                     "Val Date: %s\n",
                     "Val Time: %s\n",
                     "Document: %s\n",
                     "Doc Date: %s\nDoc Time: %s\n",
                     "  Output: %s\n",
                     "   Bytes: %s\n",
                     "  Errors: %s\n",
                     "Warnings: %s\n",
                     "Comments: %s\n",
                     "Messages: %s\n",
                     {"Error number %d in line %d:", "Error number %d for the tag beginning in line %d:", "",
                      "Warning number %d in line %d:", "Warning number %d for the tag beginning in line %d:",
                      "Comment number %d:", "Message number %d for the tag beginning in line %d:"}};

// Same fields and heading order as the English texts. Literals are split right after a hex escape
// so that the letters that follow are not read as part of it.
const Texts kFrench{"*** Ce document contient des erreurs et/ou des avertissements. ***\n\n",
                    " Date de validation: %s\n",
                    "Dur\xe9"
                    "e de validation: %s\n",
                    "           Document: %s\n",
                    "   Date du document: %s\n              Heure: %s\n",
                    "  Fichier de sortie: %s\n",
                    "             Octets: %s\n",
                    "            Erreurs: %s\n",
                    "     Avertissements: %s\n",
                    "       Commentaires: %s\n",
                    "           Messages: %s\n",
                    {"Erreur num\xe9ro %d \xe0 la ligne %d:",
                     "Erreur num\xe9ro %d pour la balise au d\xe9"
                     "but de la ligne %d:",
                     "", "Avertissement num\xe9ro %d \xe0 la ligne %d:",
                     "Avertissement num\xe9ro %d pour la balise au d\xe9"
                     "but de la ligne %d:",
                     "Commentaire num\xe9ro %d:",
                     "Message num\xe9ro %d pour la balise au d\xe9"
                     "but de la ligne %d:"}};

// Uses real printf formatting, unlike printf1, so headings take %d. The comment pattern reads only
// the number, and the extra line argument is ignored. Output beyond 159 bytes is cut by snprintf.
std::string heading(const char* pattern, int number, int line) {
    char buffer[160];
    std::snprintf(buffer, sizeof buffer, pattern, number, line);
    return buffer;
}

std::string longDate(const QDateTime& when) {
    return bytesOf(QLocale::system().toString(when.date(), QLocale::LongFormat));
}

// The user's time form, with seconds and without the time zone.
std::string timeOf(const QDateTime& when) {
    // Removes " t" and then any other 't', which drops the zone field: for example "h:mm:ss AP t"
    // becomes "h:mm:ss AP".
    QString format = QLocale::system().timeFormat(QLocale::LongFormat);
    format.remove(QLatin1String(" t")).remove(QLatin1Char('t'));
    return bytesOf(QLocale::system().toString(when.time(), format.trimmed()));
}

}  // namespace

// lineLength must be at least 1, which logEntryText checks before calling. The scan also looks at
// index width, so a blank right after width bytes still gives a full line. Example with width 10
// and "hello world again": the blank at 5 gives "hello", then "world", then "again".
void appendWrapped(std::string& out, std::string_view text, int lineLength) {
    const std::size_t width = std::size_t(lineLength);
    while (text.size() > width) {
        std::size_t cut = std::string_view::npos;
        for (std::size_t i = std::min(width, text.size() - 1) + 1; i-- > 0;) {
            if (text[i] == ' ' || text[i] == '\t') {
                cut = i;
                break;
            }
        }
        if (cut == std::string_view::npos) {
            out.append(text.substr(0, width)).append("\n");
            text.remove_prefix(width);
        } else {
            out.append(text.substr(0, cut)).append("\n");
            text.remove_prefix(cut + 1);
        }
    }
    out.append(text).append("\n");
}

std::string logEntryText(const LogInput& in, const Options& options) {
    const Texts& t = options.french() ? kFrench : kEnglish;
    const CheckReport& r = in.report;
    std::string out = "\n--------------------------------------------------\n\n";
    if (r.errors + r.warnings > 0)
        out += t.contains;
    out += printf1(t.date, longDate(in.checkedAt));
    out += printf1(t.time, timeOf(in.checkedAt));
    out += printf1(t.document, in.pagePath.toStdString());
    if (in.pageModified) {
        std::string both = printf1(t.docDateTime, longDate(*in.pageModified));
        out += printf1(both.c_str(), timeOf(*in.pageModified));
    }
    out += printf1(t.output, in.resultsPath.toStdString());
    out += printfNumber(t.bytes, in.bytes);
    out += printfNumber(t.errors, r.errors);
    out += printfNumber(t.warnings, r.warnings);
    out += printfNumber(t.comments, r.comments);
    out += printfNumber(t.messages, r.messages);

    // The header is always written; findings follow only when errors or warnings are to be logged.
    if (!options.LogErrors && !options.LogWarnings)
        return out;
    LineWalker lines(in.page);
    int counters[7] = {};
    // Set to -1 so the first logged finding prints its page line. Later logged findings on the
    // same line do not repeat it, and skipped findings leave it untouched.
    int previousLine = -1;
    for (const ReportedFinding& f : r.findings) {
        const bool logged =
            (isError(f.type) && options.LogErrors) || (isWarning(f.type) && options.LogWarnings);
        if (!logged)
            continue;
        if (options.LogIncludeHTML && f.line != previousLine) {
            char number[32];
            std::snprintf(number, sizeof number, "%4d: ", f.line);
            out.append("\n").append(number).append(lines.text(f.line)).append("\n");
        }
        previousLine = f.line;
        // Errors share one counter whether at a line or for a tag; so do warnings.
        const int counter = isError(f.type) ? 0 : isWarning(f.type) ? 3 : int(f.type);
        out += "\n";
        // With LineLength below 1, the blank line is still written, but no heading or text, and
        // the counters do not advance.
        if (options.LineLength >= 1) {
            appendWrapped(out, heading(t.headings[int(f.type)], ++counters[counter], f.line),
                          options.LineLength);
            appendWrapped(out, f.text, options.LineLength);
        }
    }
    return out;
}

bool appendToLog(const QString& logPath, const std::string& entry) {
    std::string bytes;
    // Reserves one extra byte per 16 for the carriage returns.
    bytes.reserve(entry.size() + entry.size() / 16);
    for (char c : entry) {
        if (c == '\n')
            bytes += '\r';
        bytes += c;
    }
    // Several checks may end at once and share the log: each entry goes in with one append-mode
    // write, which the system never interleaves with another and which leaves the earlier
    // entries untouched whatever happens to this one.
    const int fd =
        ::open(QFile::encodeName(logPath).constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    std::size_t written = 0;
    // A write may take fewer bytes than asked, so the loop resumes where it stopped. It stops at
    // the first error or zero-byte write, and the result is then false.
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n <= 0)
            break;
        written += std::size_t(n);
    }
    // A failed close also makes the append report failure, even when every byte was taken.
    const bool closed = ::close(fd) == 0;
    return written == bytes.size() && closed;
}

}  // namespace validator
