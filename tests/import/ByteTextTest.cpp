#include "import/reader/ByteText.h"

#include "import/reader/ByteSearch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

TEST(ByteText, EveryByteSurvivesTheRoundTrip)
{
    std::string all;
    for (int b = 0; b < 256; ++b)
        all.push_back(static_cast<char>(b));
    const wxString text = FromBytes(all);
    EXPECT_EQ(text.length(), 256u);
    EXPECT_EQ(ToBytes(text), all);
}

TEST(ByteText, CharactersBeyondOneByteBecomeUtf8)
{
    EXPECT_EQ(ToBytes(wxString::FromUTF8("\xC5\x91z")), "\xC5\x91z");
}

namespace
{
template <std::size_t width>
int FieldKeyMismatches(const std::string& field)
{
    return FieldKey<width>(field.data()) == BytesKey(std::string_view(field.data(), width)) ? 0 : 1;
}

// Every width's key of a field, against the byte loop's.
int AllWidthsMismatches(const std::string& field)
{
    return FieldKeyMismatches<1>(field) + FieldKeyMismatches<2>(field) + FieldKeyMismatches<3>(field)
           + FieldKeyMismatches<4>(field) + FieldKeyMismatches<5>(field) + FieldKeyMismatches<6>(field)
           + FieldKeyMismatches<7>(field) + FieldKeyMismatches<8>(field);
}
} // namespace

// The word's NUL test must find the first NUL whatever stands around it: a
// byte of 1 above a NUL (which the test may also flag), 0x80 and 0xFF (the
// top bit it looks at), and the bytes past the field.
TEST(ByteText, FieldKeyIsBytesKey)
{
    const char edges[] = {'\0', '\x01', '\x7F', '\x80', '\x81', '\xFE', '\xFF', 'A'};
    int mismatches = 0;
    std::string field(9, 'x');
    for (std::size_t place = 0; place < 8; ++place)
    {
        for (int b = 0; b < 256; ++b)
        {
            field.assign(9, 'x');
            field[place] = static_cast<char>(b);
            mismatches += AllWidthsMismatches(field);
            for (const char below : edges)
            {
                for (const char above : edges)
                {
                    field.assign(9, '\x01');
                    field[place] = static_cast<char>(b);
                    if (place > 0)
                        field[place - 1] = below;
                    field[place + 1] = above;
                    mismatches += AllWidthsMismatches(field);
                }
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
}

// The search by blocks of 64 and 16 bytes finds what a search byte by byte
// finds: in every place of texts of every length around the block sizes,
// with both bytes, with several, and with none.
TEST(ByteSearch, FindsTheFirstOfEitherByteWhereverItStands)
{
    const auto plain = [](const std::string& text) {
        return static_cast<std::size_t>(
            std::find_if(text.begin(), text.end(), [](char c) { return c == '\r' || c == '\x1A'; }) - text.begin());
    };
    for (std::size_t length = 0; length <= 200; ++length)
    {
        std::string text(length, 'x');
        for (std::size_t place = 0; place <= length; ++place)
        {
            std::string probe = text;
            if (place < length)
                probe[place] = place % 2 == 0 ? '\r' : '\x1A';
            if (place + 7 < length)
                probe[place + 7] = '\r';
            const char* found = FindEitherByte(probe.data(), probe.data() + probe.size(), '\r', '\x1A');
            ASSERT_EQ(static_cast<std::size_t>(found - probe.data()), plain(probe)) << length << " " << place;
        }
    }
}
