#pragma once
// A set of byte values, for the loops of the scan that pass over every byte they need not look at.
namespace validator {

struct ByteSet {
    constexpr explicit ByteSet(const char* bytes) {
        for (; *bytes; ++bytes) in[static_cast<unsigned char>(*bytes)] = true;
    }
    constexpr bool contains(char c) const { return in[static_cast<unsigned char>(c)]; }
    bool in[256] = {};
};

}  // namespace validator
