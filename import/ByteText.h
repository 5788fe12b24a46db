#ifndef PELGATH_BYTETEXT_H
#define PELGATH_BYTETEXT_H

#include <wx/string.h>

#include <cstddef>
#include <cstdint>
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

// The text up to its first NUL, as the source programs' C strings end.
std::string_view UpToNul(std::string_view text);

// The C runtime's upper-casing under the locale in force, byte by byte, as the
// source programs upper-cased codes and names; every other byte stays.
std::string RuntimeUpperCase(std::string bytes);

#endif
