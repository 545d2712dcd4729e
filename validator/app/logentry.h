#pragma once
// The entry a check appends to the log file: when and what was checked, the counts and, as asked,
// the errors and warnings with the page lines they concern, wrapped at the message line length.
#include <QByteArray>
#include <QDateTime>
#include <optional>
#include <string>
#include <string_view>

#include "validator/core/checks.h"

namespace validator {

class Options;

struct LogInput {
    const CheckReport& report;
    const PageText& page;
    QByteArray pagePath;  // as received
    QByteArray resultsPath;
    qint64 bytes = 0;
    QDateTime checkedAt;
    std::optional<QDateTime> pageModified;  // nothing when it cannot be read
};

// The entry with "\n" line ends (the file gets CR LF).
std::string logEntryText(const LogInput& input, const Options& options);

// Cuts text into segments of at most lineLength bytes, each followed by "\n": a segment ends at
// the last blank at or before column lineLength (the blank is dropped), or is cut hard there.
void appendWrapped(std::string& out, std::string_view text, int lineLength);

// Appends the entry to the log file in one write, with CR LF line ends. False when the file
// cannot be opened or written.
bool appendToLog(const QString& logPath, const std::string& entry);

}  // namespace validator
