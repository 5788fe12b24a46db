#ifndef PELGATH_BYTESEARCH_H
#define PELGATH_BYTESEARCH_H

#include "import/reader/ByteWords.h"

#include <cstdint>
#include <cstring>

// The first place in [from, end) that holds either byte, or end.  Sixteen
// bytes are compared at once, as the compiler's vectors: SSE2 on x86-64,
// which every 64-bit x86 processor has, and four such at a time are tested
// with one jump, as the bytes sought are rare.  One pass finds both bytes,
// where memchr needs one pass for each; and the memchr of the Windows
// runtime that Wine provides goes byte by byte.
inline const char* FindEitherByte(const char* from, const char* end, char first, char second)
{
    using ByteWords::Bytes16;
    const auto either = [&](const char* at) {
        Bytes16 bytes;
        std::memcpy(&bytes, at, sizeof bytes);
        return (bytes == first) | (bytes == second);
    };
    const auto any = [](auto found) {
        std::uint64_t halves[2];
        std::memcpy(halves, &found, sizeof halves);
        return (halves[0] | halves[1]) != 0;
    };
    for (; end - from >= 64; from += 64)
    {
        if (any(either(from) | either(from + 16) | either(from + 32) | either(from + 48)))
            break;
    }
    for (; end - from >= 16; from += 16)
    {
        const auto found = either(from);
        std::uint64_t halves[2];
        std::memcpy(halves, &found, sizeof halves);
        if (halves[0] != 0)
            return from + __builtin_ctzll(halves[0]) / 8;
        if (halves[1] != 0)
            return from + 8 + __builtin_ctzll(halves[1]) / 8;
    }
    while (from != end && *from != first && *from != second)
        ++from;
    return from;
}

#endif
