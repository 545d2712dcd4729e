// Any bytes given to the configuration loader: it must fail cleanly or give a configuration that
// saves, loads again and prints as text that compiles back to the same file. The primitives the
// checks and the editor use then run over whatever was loaded.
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
    CfgStore store;
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    if (!store.loadBytes(input, QStringLiteral("fuzz.cfg"))) {
        require(store.count(kTagTable) == 0 && !store.isLoaded());
        return 0;
    }
    const CfgContents& loaded = store.contents();
    const QByteArray saved = toQBytes(encodeConfiguration(loaded, loaded.headerWords, false));

    CfgStore again;
    require(again.loadBytes(saved, QStringLiteral("again.cfg")));
    require(toQBytes(encodeConfiguration(again.contents(), again.contents().headerWords, false)) == saved);

    CfgContents compiled;
    CompileError error;
    require(compileConfiguration(dumpConfiguration(loaded), &compiled, &error));
    require(toQBytes(encodeConfiguration(compiled, compiled.headerWords, false)) == saved);

    for (int t = 0; t < kTableCount; ++t)
        for (int p = 0; p < store.count(t); ++p) {
            const TagStore* e = store.entryAt(t, p);
            const int found = store.findPositionByName(t, toQBytes(e->name.view()));
            require(found >= 0 &&
                    store.nameOrder().compare(store.entryAt(t, found)->name.view(), e->name.view()) == 0);
            store.option(t, e->id, 49);
        }
    store.clean();
    if (store.count(kCategoryTable) > 0)
        store.deleteEntryAt(kCategoryTable, 0);
    if (store.count(kTagTable) > 0)
        store.deleteEntryAt(kTagTable, store.count(kTagTable) - 1);
    EntryTemplate added;
    added.name = "added";
    added.category = -1;
    store.addEntry(kCategoryTable, added);
    const QByteArray upgraded = store.toBytes(CfgSaveOptions::upgrading());
    CfgStore third;
    require(third.loadBytes(upgraded, QStringLiteral("third.cfg")));
    return 0;
}
