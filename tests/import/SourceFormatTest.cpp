#include "import/run/SourceFormat.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

// The format page's list positions are the only way in from outside; a
// position past the list must not become a format that imports nothing and
// reports success.
TEST(SourceFormat, OnlyTheListedPositionsAreFormats)
{
    const struct
    {
        int position;
        const char* name;
        const char* dataFiles;
    } listed[] = {
        {0, "VALT_ESZ 1.05", "c_eszl.dbf"},
        {1, "PCObs 1.2-1.4", "???Cumulative.txt"},
        {2, "KSOLO 4.2", "*.raw"},
    };
    for (const auto& entry : listed)
    {
        const std::optional<SourceFormat> format = SourceFormatAt(entry.position);
        ASSERT_TRUE(format.has_value()) << entry.position;
        EXPECT_EQ(std::string(InfoOf(*format).name), entry.name);
        EXPECT_EQ(std::string(InfoOf(*format).dataFiles), entry.dataFiles);
    }
    for (const int outside : {-1, 3, 7})
        EXPECT_FALSE(SourceFormatAt(outside).has_value()) << outside;
}

} // namespace
