#pragma once
// Sets of byte values, for the loops of the scan that pass over every byte they need not look at.
#include <cstddef>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace validator {

struct ByteSet {
    constexpr explicit ByteSet(const char* bytes) {
        for (; *bytes; ++bytes) in[static_cast<unsigned char>(*bytes)] = true;
    }
    constexpr bool contains(char c) const { return in[static_cast<unsigned char>(c)]; }
    bool in[256] = {};
};

// Bytes a page holds after its end (PageBytes::kPadding), all zero: the finders below read whole
// blocks of this many bytes and may read that far past the end they are given.
inline constexpr std::size_t kBlockBytes = 16;

// The first byte among Bytes in [from, end), or end. The memory up to kBlockBytes - 1 bytes past
// end must be readable: a page's bytes followed by their padding. Sixteen bytes are looked at in
// one step, where a loop over them would stop at each.
template <char... Bytes>
[[gnu::always_inline]] inline const char* findFirstOf(const char* from, const char* end) {
#if defined(__SSE2__)
    for (const char* p = from; p < end; p += kBlockBytes) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        __m128i hits = _mm_setzero_si128();
        ((hits = _mm_or_si128(hits, _mm_cmpeq_epi8(block, _mm_set1_epi8(Bytes)))), ...);
        if (const unsigned mask = unsigned(_mm_movemask_epi8(hits))) {
            const char* found = p + __builtin_ctz(mask);
            return found < end ? found : end;
        }
    }
    return end;
#else
    const char* p = from;
    while (p < end && ((*p != Bytes) && ...)) ++p;
    return p;
#endif
}

// The first byte from 0x80 up in [from, end), or end; the same reading past end as findFirstOf.
[[gnu::always_inline]] inline const char* findHighByte(const char* from, const char* end) {
#if defined(__SSE2__)
    for (const char* p = from; p < end; p += kBlockBytes) {
        // The high bit of each byte is what the mask gathers.
        const unsigned mask = unsigned(_mm_movemask_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p))));
        if (mask) {
            const char* found = p + __builtin_ctz(mask);
            return found < end ? found : end;
        }
    }
    return end;
#else
    const char* p = from;
    while (p < end && static_cast<unsigned char>(*p) < 0x80) ++p;
    return p;
#endif
}

// How many line breaks [data, data + size) holds: every LF, and every CR not followed by LF. The
// byte after the end is read, and must be readable and not LF (a page's padding).
inline std::size_t countLineBreaks(const char* data, std::size_t size) {
    std::size_t breaks = 0;
    const char* const end = data + size;
#if defined(__SSE2__)
    // Each byte lane counts its breaks (a byte is a break at most once), and the lanes are added
    // up before any can overflow. The padding past the end is zero, so the last block needs no mask.
    const __m128i lf = _mm_set1_epi8('\n'), cr = _mm_set1_epi8('\r'), zero = _mm_setzero_si128();
    __m128i lanes = zero;
    int blocks = 0;
    auto addLanes = [&] {
        const __m128i sums = _mm_sad_epu8(lanes, zero);
        breaks += std::size_t(_mm_cvtsi128_si32(sums)) + std::size_t(_mm_cvtsi128_si32(_mm_srli_si128(sums, 8)));
        lanes = zero;
        blocks = 0;
    };
    for (const char* p = data; p < end; p += kBlockBytes) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i following = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 1));
        const __m128i loneCr = _mm_andnot_si128(_mm_cmpeq_epi8(following, lf), _mm_cmpeq_epi8(block, cr));
        lanes = _mm_sub_epi8(lanes, _mm_or_si128(_mm_cmpeq_epi8(block, lf), loneCr));
        if (++blocks == 255)
            addLanes();
    }
    addLanes();
#else
    for (const char* p = data; p < end; ++p) breaks += *p == '\n' || (*p == '\r' && p[1] != '\n');
#endif
    return breaks;
}

}  // namespace validator
