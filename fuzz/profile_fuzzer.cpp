// Any bytes read as a profile (INI) file: decoded as the programs decode them, queried, changed and
// written back. Writing and reading again must give the same text, and a value written must read
// back as written.
#include <cstddef>
#include <cstdint>

#include "platform/inidocument.h"
#include "platform/profile.h"
#include "platform/textcodec.h"

using namespace platform;

static void require(bool condition) {
    if (!condition)
        __builtin_trap();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    IniDocument doc = IniDocument::fromText(decodeText(bytes));
    const QString text = doc.toText();
    require(IniDocument::fromText(text).toText() == text);

    const QStringList sections = doc.sectionNames();
    for (const QString& section : sections) {
        for (const QString& key : doc.keys(section)) {
            const auto value = doc.value(section, key);
            if (value)
                leadingInteger(*value);
            doc.rawValue(section, key);
        }
    }
    const QString section = sections.isEmpty() ? QStringLiteral("WEB") : sections.first();
    doc.setValue(section, QStringLiteral("repertoire"), QStringLiteral("C:\\Site"));
    require(doc.value(section, QStringLiteral("repertoire")) == QStringLiteral("C:\\Site"));
    doc.setValue(QStringLiteral("nouvelle"), QStringLiteral("clé"), QStringLiteral("valeur"));
    require(doc.value(QStringLiteral("nouvelle"), QStringLiteral("clé")) == QStringLiteral("valeur"));
    if (!sections.isEmpty())
        doc.removeSection(sections.last());
    const QString changed = doc.toText();
    require(IniDocument::fromText(changed).toText() == changed);
    return 0;
}
