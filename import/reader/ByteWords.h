#ifndef PELGATH_BYTEWORDS_H
#define PELGATH_BYTEWORDS_H

#include <cstddef>
#include <cstdint>
#include <cstring>

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the first byte of a word is taken as its lowest");

// A few bytes of a fixed column held in one 64-bit word, the first byte
// lowest, or sixteen in a vector, and looked at all at once: the conversions
// of a source line take each column's blanks, digits and separators in a
// handful of instructions, where a loop over the bytes takes a jump for each,
// and a line's shapes vary too much for the jumps to be foreseen.  A byte's
// "marker" is its top bit in a word of markers.  Nothing here carries from
// one byte into the next.
namespace ByteWords
{
constexpr std::uint64_t ones = 0x0101010101010101ull;
constexpr std::uint64_t markers = 0x8080808080808080ull;

// The low `count` bytes of a word, all of them from 8 on, with no jump.
constexpr std::uint64_t Below(std::size_t count)
{
    const std::uint64_t whole = ~std::uint64_t{0} * (count >= 8);
    return whole | ((std::uint64_t{1} << (8 * (count & 7))) - 1);
}

// A marker at every byte that is an ASCII digit.
constexpr std::uint64_t Digits(std::uint64_t word)
{
    const std::uint64_t low = word & ~markers;
    // Low seven bits from '0' up, and not beyond '9'; no byte of 0x80 up.
    const std::uint64_t fromZero = low + 0x5050505050505050ull;
    const std::uint64_t pastNine = low + 0x4646464646464646ull;
    return fromZero & ~pastNine & ~word & markers;
}

// Where the lowest marker stands, as a byte position; the word must hold
// one.
inline std::size_t LowestMarked(std::uint64_t marked)
{
    return static_cast<std::size_t>(__builtin_ctzll(marked)) / 8;
}

// The word moved up by `count` bytes (up to 8), zeros coming in below.
constexpr std::uint64_t Up(std::uint64_t word, std::size_t count)
{
    return count >= 8 ? 0 : word << (8 * count);
}

// Eight digit values (0 to 9 a byte, the first the most significant) as a
// number, in three multiplications (Lemire, "Quickly parsing eight digits").
constexpr std::uint64_t EightDigits(std::uint64_t digits)
{
    digits = digits * 10 + (digits >> 8);
    return ((digits & 0x000000FF000000FFull) * (100 + (1000000ull << 32))
            + ((digits >> 16) & 0x000000FF000000FFull) * (1 + (10000ull << 32)))
           >> 32;
}

// Sixteen bytes as the compiler's vectors (SSE2 on x86-64, which every
// 64-bit x86 processor has).
typedef char Bytes16 __attribute__((vector_size(16)));

// One bit a byte for the set lanes (0 or -1) of `lanes`, byte i to bit i:
// each lane keeps a bit of its own, and a multiplication adds the eight bits
// of a half into its top byte, with no carry.
inline unsigned LaneBits(Bytes16 lanes)
{
    const Bytes16 bits = {1, 2, 4, 8, 16, 32, 64, -128, 1, 2, 4, 8, 16, 32, 64, -128};
    const Bytes16 kept = lanes & bits;
    std::uint64_t halves[2];
    std::memcpy(halves, &kept, sizeof halves);
    return static_cast<unsigned>((halves[0] * ones) >> 56) | static_cast<unsigned>((halves[1] * ones) >> 56) << 8;
}
} // namespace ByteWords

#endif
