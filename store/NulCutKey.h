#ifndef PELGATH_NULCUTKEY_H
#define PELGATH_NULCUTKEY_H

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

// The old programs compare their fixed fields as C strings: a field's text is
// its bytes up to the first NUL.  Its key is that text with zeros after it,
// `size` bytes, so that two fields whose texts fit have equal keys exactly
// when their texts are equal.  Returns the text's length, or `size` + 1 when
// the text does not fit (no key then).
template <std::size_t size>
std::size_t NulCutKey(std::string_view field, char (&key)[size])
{
    std::memset(key, 0, size);
    std::size_t length = 0;
    for (; length < field.size() && field[length] != '\0'; ++length)
    {
        if (length == size)
            return size + 1;
        key[length] = field[length];
    }
    return length;
}

// The key of the text of the field's first 8 bytes at most, as one number.
inline std::uint64_t NulCutWord(std::string_view field)
{
    char key[sizeof(std::uint64_t)];
    NulCutKey(field.substr(0, sizeof key), key);
    std::uint64_t word;
    std::memcpy(&word, key, sizeof word);
    return word;
}

#endif
