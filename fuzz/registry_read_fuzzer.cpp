// The plain reader of a registry key (what the validator's check program reads its options with)
// against the registry layer on arbitrary hive text: whenever the plain reader answers, it must
// read every value of the key exactly as the registry layer does, and find the key exactly when
// the registry layer does.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/inidocument.h"
#include "platform/registry.h"
#include "platform/registryread.h"

namespace {

void require(bool condition) {
    if (!condition)
        __builtin_trap();
}

// The key the validator reads, and names that hand-written files might hold.
constexpr const char* kNames[] = {"CheckNesting", "Language",  "LogFilename", "Version", "@",
                                  "checknesting", "LANGUAGE", "a",           "",        "x y"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const char* key : {"SOFTWARE\\Vaudrel\\Tramelle\\VerificationHTML", "\\a\\", "a"}) {
        platform::KeyValues values;
        const platform::KeyRead read = platform::findRegistryKey(text, key, &values);
        if (read == platform::KeyRead::Unsure)
            continue;
        const platform::IniDocument document =
            platform::IniDocument::fromText(QString::fromUtf8(text.data(), qsizetype(text.size())));
        const QString section = platform::Registry::normalizeKey(QString::fromLatin1(key));
        require((read == platform::KeyRead::Read) == document.hasSection(section));
        for (const char* name : kNames) {
            const auto plain = values.find(name);
            const auto layer = document.rawValue(section, QString::fromLatin1(name));
            require(plain.has_value() == layer.has_value());
            if (plain)
                require(QString::fromUtf8(plain->data(), qsizetype(plain->size())) == *layer);
        }
    }
    return 0;
}
