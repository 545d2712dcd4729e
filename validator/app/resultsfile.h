#pragma once
// The results file of a check: "key=value" lines ended by CR LF, in a fixed order, with every
// finding after the counts, then "ENDOFFILE=YES". It is the one thing the editor reads back.
#include <string>
#include <string_view>

#include "validator/core/checks.h"

namespace validator {

class Options;

// The page path with its extension replaced by extension; a page without one gets "." and the
// extension. The extension is what follows the last "." after the last folder separator.
std::string resultsPathFor(std::string_view pagePath, std::string_view extension);

// Lines 1-4, written once the page is read: the validator, its version, the page path exactly as
// received, the page's size in bytes.
std::string resultsHead(std::string_view pagePathAsReceived, long long byteSize);

// Lines 5 to the end, written after the scan.
std::string resultsBody(const CheckReport& report, const Options& options);

// "%4.1f" of part / whole × 100, computed in single precision.
std::string percentText(int part, int whole);

}  // namespace validator
