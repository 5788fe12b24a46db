/*
 * Checks a reader that gives a file's bytes as Windows text mode does, while lengths and seek
 * positions stay those of the raw file. Most tests read through ReadAll with chunks of chosen
 * sizes, so that translation is seen not to depend on how much is asked for at once.
 */
#include "import/valtesz/TextModeReader.h"

#include "support/FixtureFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

// Takes a count below the chunk as the end, so a reader that returned short in mid-file would lose
// the rest and fail the comparison. Data filling the last chunk exactly costs one more read, which
// gives 0.
std::string ReadAll(TextModeReader& reader, std::size_t chunk)
{
    std::string data;
    std::string buffer(chunk, '\0');
    for (;;)
    {
        const std::size_t got = reader.Read(buffer.data(), chunk);
        data.append(buffer, 0, got);
        if (got < chunk)
            return data;
    }
}

} // namespace

TEST(TextModeReader, TranslatesAsTheWindowsRuntimeDoes)
{
    struct Case
    {
        std::string file;
        std::string data;
    };
    const Case cases[] = {
        {"a\r\nb\r\n", "a\nb\n"},
        {"a\rb\r", "a\rb\r"},
        {"a\r\r\nb", "a\r\nb"},
        {"\n\r\n\r", "\n\n\r"},
        {"ab\x1A"
         "cd",
         "ab"},
        {"ab\r\x1A\r\n", "ab\r"},
        {std::string("\x80\xFF\0x", 4), std::string("\x80\xFF\0x", 4)},
    };
    FixtureFolder folder;
    for (const Case& c : cases)
    {
        // With a chunk of 1, a CR and its LF never fit in one request, so the reader itself must
        // look past the CR before handing it out.
        for (std::size_t chunk : {1u, 2u, 3u, 100u})
        {
            TextModeReader reader;
            ASSERT_TRUE(reader.Open(folder.Write("t", c.file)));
            EXPECT_EQ(ReadAll(reader, chunk), c.data) << "chunk " << chunk;
        }
    }
}

TEST(TextModeReader, ACrLfPairAcrossTheReadAheadIsOneLf)
{
    // The reader reads ahead in blocks of 64 KiB; put the pair on the seam.
    std::string file(64 * 1024 - 1, 'x');
    // The CR is the last byte of the first block, at offset 65535, and the LF the first of the
    // next.
    file += "\r\nend";
    FixtureFolder folder;
    TextModeReader reader;
    ASSERT_TRUE(reader.Open(folder.Write("t", file)));
    const std::string data = ReadAll(reader, 4096);
    EXPECT_EQ(data, std::string(64 * 1024 - 1, 'x') + "\nend");
}

TEST(TextModeReader, SeekTakesFileOffsetsAndClearsTheEnd)
{
    // A dBase header holds its record length at offset 10: 26 is 0x1A.
    std::string file(162, ' ');
    file[10] = 0x1A;
    file += "1\r\n2\x1A"
            "3";
    FixtureFolder folder;
    TextModeReader reader;
    ASSERT_TRUE(reader.Open(folder.Write("t", file)));
    // The length counts raw bytes, 162 + 6, whatever translation drops or 0x1A cuts off.
    EXPECT_EQ(reader.Length(), 168);
    char buffer[16];
    EXPECT_EQ(reader.Read(buffer, sizeof buffer), 10u);
    // The end met at 0x1A lasts: reading again does not step over it until a seek.
    EXPECT_EQ(reader.Read(buffer, sizeof buffer), 0u);
    ASSERT_TRUE(reader.Seek(162));
    EXPECT_EQ(ReadAll(reader, 16), "1\n2");
    ASSERT_TRUE(reader.Seek(162));
    EXPECT_EQ(ReadAll(reader, 2), "1\n2");
    // Offset 167 is just past the 0x1A at 166, so the byte behind the mark can be reached.
    ASSERT_TRUE(reader.Seek(167));
    EXPECT_EQ(ReadAll(reader, 16), "3");
    // Seeking past the end succeeds and leaves nothing to read; only a negative offset is refused.
    ASSERT_TRUE(reader.Seek(500));
    EXPECT_EQ(ReadAll(reader, 16), "");
    EXPECT_FALSE(reader.Seek(-1));
}

TEST(TextModeReader, AMissingFileDoesNotOpen)
{
    FixtureFolder folder;
    TextModeReader reader;
    // A folder of the wanted name must be refused like a missing file.
    folder.MakeFolder("c_eszl.dbf");
    EXPECT_FALSE(reader.Open(folder.path() + "/c_eszl.dbf"));
    EXPECT_FALSE(reader.IsOpen());
    EXPECT_FALSE(reader.Open(folder.path() + "/missing"));
    EXPECT_FALSE(reader.IsOpen());
    char byte;
    EXPECT_EQ(reader.Read(&byte, 1), 0u);
    // Without an open file the length is -1, which cannot be mistaken for an empty file's 0.
    EXPECT_EQ(reader.Length(), -1);
}
