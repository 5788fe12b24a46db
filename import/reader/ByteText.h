#ifndef PELGATH_BYTETEXT_H
#define PELGATH_BYTETEXT_H

#include <wx/string.h>

#include <string>
#include <string_view>

// Source texts are bytes in the observer's old code page.  Where such bytes
// must travel as a wxString (an observer code that names a file or a key) they
// map one byte to one character, so no byte is changed or lost on the way back.
wxString FromBytes(std::string_view bytes);
std::string ToBytes(const wxString& text);

// The text up to its first NUL, as the source programs' C strings end.
std::string_view UpToNul(std::string_view text);
// The text up to the first `stop` byte, all of it when there is none.
std::string_view UpToByte(std::string_view text, char stop);

// The C runtime's upper-casing under the locale in force, byte by byte, as the
// source programs upper-cased codes and names; every other byte stays.
std::string RuntimeUpperCase(std::string bytes);

#endif
