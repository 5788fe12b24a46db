/*
 * Checks that FromBytes and ToBytes lose no byte value, zero included, and that wider characters
 * turn into UTF-8.
 */
#include "import/ByteText.h"

#include <gtest/gtest.h>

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
