// Any bytes as the check program's configuration: the image it reads in place must refuse exactly
// what the decoder (with its id-map check) refuses, and, when it accepts, give every field the
// decoder gives. Every entry is read, so a record the opening pass let through is read whole.
#include <cstddef>
#include <cstdint>
#include <string>

#include "validator/core/cfgfile.h"
#include "validator/core/cfgimage.h"

using namespace validator;

static void require(bool condition) {
    if (!condition)
        __builtin_trap();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::string reason;
    const std::unique_ptr<CfgImage> image = CfgImage::open(bytes, &reason);
    CfgContents decoded;
    const bool decoderAccepts = decodeConfiguration(bytes, &decoded, nullptr) && checkIdMaps(decoded, nullptr);
    require(bool(image) == decoderAccepts);
    if (!image) {
        require(!reason.empty());
        return 0;
    }
    require(image->activeCategories().size() == decoded.activeCategories.count());
    for (int t = 0; t < kTableCount; ++t) {
        require(image->entryCount(t) == int(decoded.entries[t].size()));
        for (int p = 0; p < image->entryCount(t); ++p) {
            const TagStore& want = *decoded.entries[t][std::size_t(p)];
            require(image->entryIdAt(t, p) == want.id);
            require(image->entryNameAt(t, p) == want.name.view());
            require(image->entryBuiltinCodeAt(t, p) == want.builtinCode);
            require(image->positionOf(t, want.id) == p);
            const CfgEntry& got = image->entryAt(t, p);
            require(got.id() == want.id && got.builtinCode() == want.builtinCode && got.category() == want.category);
            require(got.name() == want.name.view());
            for (int l = 0; l < kListCount; ++l) {
                require(got.list(l).size() == want.lists[l].count());
                for (int k = 0; k < want.lists[l].count(); ++k) require(got.list(l)[k] == want.lists[l].at(k));
            }
            for (int n = -1; n <= kOptionCount; ++n) require(got.option(n) == want.peekOption(n));
            for (int m = 0; m < kMessageCount; ++m) require(got.message(m) == want.messages[m].view());
        }
    }
    return 0;
}
