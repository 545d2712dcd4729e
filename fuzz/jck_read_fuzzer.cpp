// Any bytes read as a JavaScript component file (".jck"): either refused, or read into a component
// whose fields, written back into the same text, read again as the same component; and the
// component's pieces put into a page give edits that stay inside the text they change.
#include <cstddef>
#include <cstdint>

#include "components/javascript.h"

using namespace components;

static void require(bool condition) {
    if (!condition)
        __builtin_trap();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto component = readComponent(bytes, QStringLiteral("/jscript/f.jck"));
    if (!component)
        return 0;

    const QString page = QStringLiteral("<html><head><title>t</title></head><body bgcolor=\"#FFFFFF\">\r\n"
                                        "<p>x</p>\r\n</body></html>\r\n");
    QString text = page;
    for (const shell::TextEdit& edit : componentInsertion(page, *component)) {
        require(edit.offset >= 0 && edit.offset + edit.length <= text.size());
        text.replace(edit.offset, edit.length, edit.text);
    }

    const QString written = componentFileText(QString::fromUtf8(bytes), fieldsOf(*component));
    const auto again = readComponent(written.toUtf8(), component->file);
    require(again.has_value());
    require(again->bodyAttribute.trimmed() == component->bodyAttribute.trimmed());
    return 0;
}
