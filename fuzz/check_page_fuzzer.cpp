// A whole page check on arbitrary bytes: scan, checks, sorted findings and the results file, with
// the shipped HTML Configuration. The first byte of the input switches a few options (language,
// server blocks, entities, strict comments, comment warnings, multi-line quotes, nesting, limits)
// so that their paths are reached too; the rest is the page.
#include <cstddef>
#include <cstdint>

#include "validator/app/resultsfile.h"
#include "validator/core/cfgstore.h"
#include "validator/core/checks.h"
#include "validator/core/options.h"

namespace {

validator::CfgStore& store() {
    static validator::CfgStore* s = [] {
        auto* loaded = new validator::CfgStore;
        if (loaded->loadFile(QStringLiteral(SHIPPED_CONFIGURATION)) != validator::CfgLoadStatus::Loaded)
            __builtin_trap();
        return loaded;
    }();
    return *s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // One check object for every input (its index of the configuration is built once); the
    // options it reads are reset to the defaults before each run.
    static validator::Options options;
    static validator::PageCheck check(options, store().contents());
    options = validator::Options();
    const std::uint8_t switches = size > 0 ? data[0] : 0;
    options.Language = switches & 1;
    options.IgnoreActiveServer = !(switches & 2);
    options.HexadecimalEntities = switches & 4;
    options.UnicodeNumericEntities = switches & 4;
    options.StrictComments = !(switches & 8);
    options.AllowMultiLineQuotes = switches & 16;
    options.CheckNesting = !(switches & 32);
    options.RequireOptionalClosingTags = switches & 64;
    if (switches & 128)
        options.MaximumErrors = options.MaximumWarnings = 9999;

    const std::string page(reinterpret_cast<const char*>(data) + (size > 0 ? 1 : 0), size > 0 ? size - 1 : 0);
    const validator::CheckReport report = check.run(validator::PageText(page));
    const std::string results = validator::resultsBody(report, options);
    if (!results.ends_with("ENDOFFILE=YES\r\n"))
        __builtin_trap();
    return 0;
}
