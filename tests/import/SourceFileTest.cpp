#include "import/source/SourceFile.h"
#include "import/valtesz/TextModeReader.h"

#include "support/FixtureFolder.h"
#include "support/TestPlatform.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

template <class Reader>
std::string ReadToEnd(Reader& reader)
{
    std::string data;
    char buffer[4096];
    std::size_t got;
    while ((got = reader.Read(buffer, sizeof buffer)) > 0)
        data.append(buffer, got);
    return data;
}

} // namespace

// A VALT_ESZ table is sized by its length and read from an offset.  Past
// 2 GiB a length no longer fits a 32-bit long, past 4 GiB it wraps round to
// a small one: both must be told whole, and the bytes on either side of the
// mark read back up to the file's end.
TEST(SourceFile, AFilePast32BitsHasItsWholeLengthAndReadsToItsEnd)
{
    const std::string tail = "1\r\n2\x1A"
                             "3";
    const unsigned long long holes[] = {2ull << 30, (4ull << 30) + 162};
    FixtureFolder folder;
    for (const unsigned long long hole : holes)
    {
        SCOPED_TRACE(hole);
        const std::string path = folder.File("c_eszl.dbf");
        if (!TestPlatform::WriteAfterHole(path, hole, tail))
            GTEST_SKIP() << "the temporary folder holds no sparse file of that size";
        const long long length = static_cast<long long>(hole + tail.size());
        const long long beforeTail = static_cast<long long>(hole) - 2;

        SourceFile file;
        ASSERT_TRUE(file.Open(path));
        EXPECT_EQ(file.Length(), length);
        ASSERT_TRUE(file.Seek(beforeTail));
        EXPECT_EQ(ReadToEnd(file), std::string(2, '\0') + tail);

        TextModeReader reader;
        ASSERT_TRUE(reader.Open(path));
        EXPECT_EQ(reader.Length(), length);
        ASSERT_TRUE(reader.Seek(beforeTail));
        EXPECT_EQ(ReadToEnd(reader), std::string(2, '\0') + "1\n2");
    }
}
