#include "import/lines/LineReader.h"

#include "support/FixtureFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

std::vector<std::string> ReadAll(const FixtureFolder& folder, const std::string& bytes)
{
    const std::string path = folder.Write("lines.txt", bytes);
    LineReader reader;
    EXPECT_TRUE(reader.Open(wxString(path.c_str(), wxConvFile)));
    std::vector<std::string> lines;
    std::string_view line;
    while (reader.ReadLine(line))
        lines.emplace_back(line);
    return lines;
}

struct LineCase
{
    std::string bytes;
    std::vector<std::string> lines;
};

TEST(LineReader, EndsLinesAtCrLfLfOrCr)
{
    using namespace std::string_literals;
    const LineCase cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\n", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb\rc\r\nd", {"a", "b", "c", "d"}},
        {"\n\n", {"", ""}},
        {"\r\r\n\n", {"", "", ""}},
        {"a\n\rb", {"a", "", "b"}},
        {"\x80\xFF\x1A\0z\tq"s, {"\x80\xFF\x1A\0z\tq"s}},
    };
    FixtureFolder folder;
    for (const LineCase& c : cases)
        EXPECT_EQ(ReadAll(folder, c.bytes), c.lines) << testing::PrintToString(c.bytes);
}

TEST(LineReader, FindsLineEndsAtEveryPlaceInABlock)
{
    // Lines of every length from 1 to 40 bytes, made of the bytes nearest to
    // CR and LF in value and in their low seven bits, with the three line
    // ends in turn: each end falls at each place of a sixteen-byte block.
    const std::string nearMisses("\x0B\x0C\x0E\x09\x8D\x8A\x00\x8C\x2D\x1A\xFF\x0F\x8E", 13);
    const char* const ends[] = {"\r\n", "\n", "\r"};
    std::string bytes;
    std::vector<std::string> expected;
    for (std::size_t length = 1; length <= 40; ++length)
    {
        std::string line;
        for (std::size_t i = 0; i < length; ++i)
            line += nearMisses[(i + length) % nearMisses.size()];
        bytes += line + ends[length % 3];
        expected.push_back(line);
    }
    FixtureFolder folder;
    EXPECT_EQ(ReadAll(folder, bytes), expected);
}

TEST(LineReader, ReadsLongLinesAndEndsSplitAcrossReads)
{
    FixtureFolder folder;
    // A CR LF pair astride the reader's buffer boundaries, and a line of
    // several megabytes.
    const std::string first(64 * 1024 - 1, 'x');
    const std::string huge(5 * 1024 * 1024 + 7, 'y');
    const auto lines = ReadAll(folder, first + "\r\n" + huge + "\r" + "\n" + "end");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], first);
    EXPECT_EQ(lines[1], huge);
    EXPECT_EQ(lines[2], "end");
}

TEST(LineReader, OpensOnlyFiles)
{
    FixtureFolder folder;
    folder.MakeFolder("sub");
    LineReader reader;
    EXPECT_FALSE(reader.Open(folder.path() + "/missing.txt"));
    EXPECT_FALSE(reader.Open(folder.path() + "/sub"));
    EXPECT_FALSE(reader.IsOpen());
    std::string_view line;
    EXPECT_FALSE(reader.ReadLine(line));
}

} // namespace
