#include "store/NulCutKey.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

using namespace std::string_literals;

namespace
{
// A field's text as a C string reads it.
std::string_view CString(std::string_view field)
{
    return field.substr(0, field.find('\0'));
}
} // namespace

// Keys of fields are equal exactly when their texts are: the bytes after a
// NUL do not count, every other byte does (a byte of 1 just before a NUL,
// 0x80 and 0xFF, blanks).
TEST(NulCutKey, KeysAreEqualExactlyWhenTheTextsAre)
{
    const std::string fields[] = {
        ""s,          "\0"s,        "A"s,         "A\0B"s,      "A\0C"s,       "AB"s,          "AB "s,
        "\x01\0"s,    "\x01"s,      "\x80"s,      "\xFF\xFF"s,  "\xFF\xFF\0\xFF"s, "ABCDEFG"s, "ABCDEFGH"s,
        "ABCDEFGH\0X"s, "ABCDEFGHI"s, " "s,
    };
    for (const std::string& a : fields)
        for (const std::string& b : fields)
        {
            // A key takes the field's first 8 bytes at most.
            const bool same = CString(std::string_view(a).substr(0, 8)) == CString(std::string_view(b).substr(0, 8));
            EXPECT_EQ(NulCutKey(a) == NulCutKey(b), same) << '"' << a << "\" and \"" << b << '"';
        }
}
