#ifndef PELGATH_TEXTCOLUMNCOPY_H
#define PELGATH_TEXTCOLUMNCOPY_H

#include "import/lines/LineReader.h"
#include "store/ObservationRecord.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

// Copies the `size` bytes of a text column at `bytes`, which
// LineReader::linePadding readable bytes follow, into its field of a record
// whose field is zero: sixteen bytes at a time as the compiler's vectors
// (SSE2, which every x86-64 processor has), the trailing blanks found from
// one bit a byte, and the whole field written with stores of fixed width.
// Must equal ObservationRecord::PutPackedText of the column with its
// trailing blanks cut; ConversionEqualityTest (random lines and whole
// imports) and the line conversion fuzzer hold every field to that.
template <const ObservationRecord::PackedText& field>
void PutTextColumn(unsigned char* record, const char* bytes, std::size_t size)
{
    static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the first byte is the lowest of a half");
    typedef char Bytes16 __attribute__((vector_size(16)));
    constexpr std::size_t vectors = (field.width + 15) / 16;
    static_assert(16 * vectors <= LineReader::linePadding, "the vectors lie within the line and its padding");
    static_assert(vectors <= 2, "a column's bits fit a word with one to spare");
    constexpr std::size_t room = ObservationRecord::FittedLength(field.width, field.terminated, field.width);
    const auto laneBits = [](Bytes16 lanes) {
        const Bytes16 bits = {1, 2, 4, 8, 16, 32, 64, -128, 1, 2, 4, 8, 16, 32, 64, -128};
        const Bytes16 kept = lanes & bits;
        std::uint64_t halves[2];
        std::memcpy(halves, &kept, sizeof halves);
        constexpr std::uint64_t ones = 0x0101010101010101ull;
        return static_cast<std::uint64_t>((halves[0] * ones) >> 56 | ((halves[1] * ones) >> 56) << 8);
    };
    Bytes16 vector[vectors];
    std::uint64_t nonBlank = 0;
    for (std::size_t i = 0; i < vectors; ++i)
    {
        std::memcpy(&vector[i], bytes + 16 * i, sizeof vector[i]);
        nonBlank |= laneBits(vector[i] != ' ') << (16 * i);
    }
    nonBlank &= (std::uint64_t{1} << size) - 1;
    const std::size_t length = std::min<std::size_t>(63 - __builtin_clzll(nonBlank << 1 | 1), room);
    const Bytes16 index = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    char fitted[16 * vectors];
    for (std::size_t i = 0; i < vectors; ++i)
    {
        const int inVector = static_cast<int>(length) - 16 * static_cast<int>(i);
        const Bytes16 kept = vector[i] & (index < static_cast<char>(std::max(inVector, 0)));
        std::memcpy(fitted + 16 * i, &kept, sizeof kept);
    }
    std::memcpy(record + field.offset, fitted, field.width);
}

#endif
