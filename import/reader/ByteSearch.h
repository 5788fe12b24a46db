#ifndef PELGATH_BYTESEARCH_H
#define PELGATH_BYTESEARCH_H

#include <cstdint>
#include <cstring>

// The first place in [from, end) that holds either byte, or end: the line
// ends of a line file, the CR and 0x1A bytes of a table read in text mode.
// Sixteen bytes are compared at once as the compiler's vectors (SSE2, which
// every x86-64 processor has), four such blocks tested with one jump.  Must
// equal the byte loop at its end over the whole range; the test
// ByteSearch.FindsTheFirstOfEitherByteWhereverItStands holds it to that.
inline const char* FindEitherByte(const char* from, const char* end, char first, char second)
{
    static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the first byte is the lowest of a half");
    typedef char Bytes16 __attribute__((vector_size(16)));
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
