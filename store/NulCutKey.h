#ifndef PELGATH_NULCUTKEY_H
#define PELGATH_NULCUTKEY_H

#include <cstddef>
#include <cstdint>
#include <string_view>

// The old programs compare their fixed fields as C strings: a field's text is
// its bytes up to the first NUL.  As a key, the text of the field's first 8
// bytes at most, in one number, the first byte lowest and zeros above the
// text: two fields whose texts fit have equal keys exactly when their texts
// are equal.
inline std::uint64_t NulCutKey(std::string_view field)
{
    std::uint64_t key = 0;
    for (std::size_t i = 0; i < field.size() && i < sizeof key && field[i] != '\0'; ++i)
        key |= std::uint64_t{static_cast<unsigned char>(field[i])} << (8 * i);
    return key;
}

#endif
