// Any bytes read as the site list "sites.dat": decoded as the programs decode their INI files, read
// into the site table, written back with the table, and its passwords moved out. Whatever the
// bytes, the table read back from what was written has as many sites, and no password is left in
// the text once moved.
#include <cstddef>
#include <cstdint>

#include "platform/textcodec.h"
#include "site/sitetable.h"

using namespace site;

static void require(bool condition) {
    if (!condition)
        __builtin_trap();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString text = platform::decodeText(bytes);
    const SiteTable table = siteTableFromText(text);
    require(table.sites.size() <= size_t(kMostSites));

    const QString written = siteTableText(text, table.sites, table.selected);
    require(siteTableFromText(written).sites.size() == table.sites.size());

    std::vector<PasswordInFile> found = passwordsInFile(written);
    for (PasswordInFile& p : found) p.secretKey = QStringLiteral("site-cle");
    require(passwordsInFile(textWithPasswordsMoved(written, found)).empty());
    return 0;
}
