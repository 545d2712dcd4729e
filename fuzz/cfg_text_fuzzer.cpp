// Any text given to the configuration compiler: it must refuse it cleanly or give contents that
// write a file the loader accepts, whose text compiles back to the same file.
#include <cstddef>
#include <cstdint>

#include "validator/core/cfgfile.h"
#include "validator/core/cfgstore.h"
#include "validator/core/cfgtext.h"

using namespace validator;

static void require(bool condition) {
    if (!condition)
        __builtin_trap();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CfgContents compiled;
    CompileError error;
    const QByteArray text(reinterpret_cast<const char*>(data), qsizetype(size));
    if (!compileConfiguration(text, &compiled, &error)) {
        require(!error.reason.isEmpty() && error.line >= 0);
        return 0;
    }
    const QByteArray bytes = toQBytes(encodeConfiguration(compiled, compiled.headerWords, false));
    CfgStore store;
    require(store.loadBytes(bytes, QStringLiteral("compiled.cfg")));
    CfgContents again;
    require(compileConfiguration(dumpConfiguration(store.contents()), &again, &error));
    require(toQBytes(encodeConfiguration(again, again.headerWords, false)) == bytes);
    return 0;
}
