// Any bytes imported as an RTF file and as a plain text file, as the editor's two import commands
// read them. The HTML must be text a page can hold, with every element it opens closed.
#include <QString>
#include <cstddef>
#include <cstdint>

#include "transforms/pagetransforms.h"
#include "transforms/rtfimport.h"
#include "transforms/textimport.h"

using namespace transforms;

static void require(bool condition) {
    if (!condition)
        __builtin_trap();
}

static bool hasControlCharacters(const QString& text, QStringView allowed) {
    for (const QChar c : text)
        if (c.unicode() < 32 && !allowed.contains(c))
            return true;
    return false;
}

static void checkRtf(const QByteArray& bytes) {
    const QString html = rtfToHtml(bytes);
    require(html.isValidUtf16());
    require(!hasControlCharacters(html, u"\t\r\n"));
    // The text's own "<" are written "&lt", so every tag here is the converter's.
    require(html.count(QLatin1StringView("<font ")) == html.count(QLatin1StringView("</font>")));
    for (const char* tag : {"b", "i", "u", "ul"})
        require(html.count(QStringLiteral("<%1>").arg(QLatin1StringView(tag))) ==
                html.count(QStringLiteral("</%1>").arg(QLatin1StringView(tag))));
}

static void checkPlainText(const QByteArray& bytes) {
    const QString text = textOfFile(bytes);
    require(!text.contains(u'\r') && !text.contains(QChar(0)));
    const QString tidied = tidyImportedText(text, {.convertLineBreaks = true, .removeExtraSpaces = true});
    require(!tidied.contains(u'\n') && !tidied.contains(QLatin1StringView("  ")));
    require(tidyImportedText(text, {.convertLineBreaks = false, .removeExtraSpaces = false}) == text);
    require(tidied == squeezeSpaces(text).replace(u'\n', QLatin1StringView("<br>")));
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    checkRtf(bytes);
    checkPlainText(bytes);
    return 0;
}
