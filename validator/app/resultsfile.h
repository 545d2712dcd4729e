#pragma once
// The results file of a check: "key=value" lines ended by CR LF, in a fixed order, with every
// finding after the counts, then "ENDOFFILE=YES". It is the one thing the editor reads back.
#include <QByteArray>
#include <QString>

#include "validator/core/checks.h"

namespace validator {

class Options;

// The page path with its extension replaced by extension; a page without one gets "." and the
// extension. The extension is what follows the last "." after the last folder separator.
QString resultsPathFor(const QString& pagePath, const QString& extension);

// Lines 1-4, written once the page is read: the validator, its version, the page path exactly as
// received, the page's size in bytes.
QByteArray resultsHead(const QByteArray& pagePathAsReceived, qint64 byteSize);

// Lines 5 to the end, written after the scan.
QByteArray resultsBody(const CheckReport& report, const Options& options);

// "%4.1f" of part / whole × 100, computed in single precision.
QByteArray percentText(int part, int whole);

}  // namespace validator
