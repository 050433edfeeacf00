/*
 * Finds the first occurrence of a byte string. An empty needle is found at 0, and a needle longer
 * than the text is found nowhere. One byte goes through memchr. With SSE2, a longer needle is
 * sought sixteen start positions at a time, and only positions whose first and last bytes both
 * match are compared in full. memmem takes the tail that is too short for a block, or all of the
 * text without SSE2.
 */
#include "text/find_bytes.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quvolo {
namespace {

std::size_t find_with_libc(std::string_view text, std::string_view needle) {
    const void* hit = memmem(text.data(), text.size(), needle.data(), needle.size());
    return hit ? static_cast<const char*>(hit) - text.data() : std::string_view::npos;
}

}  // namespace

std::size_t find_bytes(std::string_view text, std::string_view needle) {
    const std::size_t size = needle.size();
    if (size == 0) {
        return 0;
    }
    if (size > text.size()) {
        return std::string_view::npos;
    }
    if (size == 1) {
        const void* hit = std::memchr(text.data(), needle[0], text.size());
        return hit ? static_cast<const char*>(hit) - text.data() : std::string_view::npos;
    }
#if defined(__SSE2__)
    constexpr std::size_t kBlock = 16;
    const __m128i first = _mm_set1_epi8(needle.front());
    const __m128i last = _mm_set1_epi8(needle.back());
    const char* bytes = text.data();
    // Candidates start at `at`..`at + 15`; their last bytes must lie inside the text too.
    std::size_t at = 0;
    // The load of last bytes reaches at + size + 14, so a block needs at + size - 1 + 16 bytes of
    // text. With a text of 40 and a needle of 5, blocks start at 0 and 16, and memmem takes over
    // at 32.
    for (; at + size - 1 + kBlock <= text.size(); at += kBlock) {
        const __m128i firsts = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + at));
        const __m128i lasts =
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + at + size - 1));
        unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(
            _mm_and_si128(_mm_cmpeq_epi8(firsts, first), _mm_cmpeq_epi8(lasts, last))));
        while (mask != 0) {
            const std::size_t candidate = at + static_cast<std::size_t>(__builtin_ctz(mask));
            if (std::memcmp(bytes + candidate, needle.data(), size - 1) == 0) {
                return candidate;
            }
            // Clearing the lowest bit tries candidates in rising order, so the first full match is
            // the earliest one.
            mask &= mask - 1;
        }
    }
    // Every start before `at` was ruled out, so the first hit in the rest is the first in the
    // text.
    const std::size_t rest = find_with_libc(text.substr(at), needle);
    return rest == std::string_view::npos ? rest : at + rest;
#else
    return find_with_libc(text, needle);
#endif
}

}  // namespace quvolo
