#ifndef PELGATH_BYTETEXT_H
#define PELGATH_BYTETEXT_H

#include "import/reader/ByteWords.h"

#include <wx/string.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

// Source texts are bytes in the observer's old code page.  Where such bytes
// must travel as a wxString (an observer code that names a file or a key) they
// map one byte to one character, so no byte is changed or lost on the way back.
wxString FromBytes(std::string_view bytes);
std::string ToBytes(const wxString& text);

// The bytes up to the first NUL, at most 8, as one number, the first byte
// lowest: two texts read as C strings, the way the source programs compared
// them, have equal keys exactly when they are equal.  A lookup by number
// hashes and compares no text.  Inline: it is taken for every observation.
inline std::uint64_t BytesKey(std::string_view bytes)
{
    std::uint64_t key = 0;
    for (std::size_t i = 0; i < bytes.size() && i < 8 && bytes[i] != '\0'; ++i)
        key |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[i])) << (8 * i);
    return key;
}

// The `width` bytes at `bytes` as one number, the first byte lowest, put
// together from loads of whole words: a copy into a wider number goes through
// memory, and reading it back whole waits for the pieces.
template <std::size_t width>
inline std::uint64_t LittleEndianBytes(const char* bytes)
{
    if constexpr (width >= 8)
    {
        std::uint64_t word;
        std::memcpy(&word, bytes, sizeof word);
        return word;
    }
    else if constexpr (width >= 4)
    {
        std::uint32_t low;
        std::memcpy(&low, bytes, sizeof low);
        return low | LittleEndianBytes<width - 4>(bytes + 4) << 32;
    }
    else if constexpr (width >= 2)
    {
        std::uint16_t low;
        std::memcpy(&low, bytes, sizeof low);
        return low | LittleEndianBytes<width - 2>(bytes + 2) << 16;
    }
    else if constexpr (width == 1)
        return static_cast<unsigned char>(*bytes);
    else
        return 0;
}

// BytesKey of a fixed-width field of `width` bytes, taken as one word instead
// of byte by byte: a key is taken for every record of a table, and the loop
// cost more than the lookup it serves.  Must equal
// BytesKey(std::string_view(field, width)); the test ByteText.FieldKeyIsBytesKey
// holds the two to the same keys.
template <std::size_t width>
inline std::uint64_t FieldKey(const char* field)
{
    static_assert(width > 0 && width <= 8, "a key holds at most 8 bytes");
    const std::uint64_t word = LittleEndianBytes<width>(field);
    // The marker of each NUL byte, the bytes past the field included.  A
    // byte of 1 above a NUL may show as one too, but never below the first.
    const std::uint64_t nuls = (word - ByteWords::ones) & ~word & ByteWords::markers;
    return nuls == 0 ? word : word & ByteWords::Below(ByteWords::LowestMarked(nuls));
}

// The text up to its first NUL, as the source programs' C strings end.
std::string_view UpToNul(std::string_view text);
// The text up to the first `stop` byte, all of it when there is none.
std::string_view UpToByte(std::string_view text, char stop);

// The C runtime's upper-casing under the locale in force, byte by byte, as the
// source programs upper-cased codes and names; every other byte stays.
std::string RuntimeUpperCase(std::string bytes);

#endif
