// Any bytes read as the custom tags' tree file "index.dat", as a tag text file and as a tag name.
// A tree that reads must write and read back the same; a name that is accepted must be usable as
// a file name inside "perso/" and nowhere else.
#include <cstddef>
#include <cstdint>

#include "customtags/tagfiles.h"
#include "platform/textcodec.h"

using namespace customtags;

static void require(bool condition) {
    if (!condition)
        __builtin_trap();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    if (const auto lines = readTreeText(bytes)) {
        require(lines->empty() || lines->front().level == 0);
        const auto again = readTreeText(treeText(*lines));
        require(again && *again == *lines);
    }

    const QString text = tagTextFromBytes(bytes);
    require(tagTextFromBytes(tagFileBytes(text)) == text);

    const QString name = platform::decodeText(bytes.left(300));
    if (tagNameProblem(name).isEmpty()) {
        require(!name.contains(u'/') && !name.contains(u'\\') && !name.contains(QLatin1String("..")));
        require(!name.trimmed().isEmpty());
    }
    return 0;
}
