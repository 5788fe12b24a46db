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
    // The two bytes are U+0151, which is above 255.
    EXPECT_EQ(ToBytes(wxString::FromUTF8("\xC5\x91z")), "\xC5\x91z");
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
