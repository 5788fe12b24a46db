/*
 * Writes small source folders to disk and checks which observer codes are listed for each of the
 * three formats, in what order and in what spelling. PCObs and KSOLO codes come from file names,
 * so those files are left empty; VALT_ESZ codes come from the rows of a table that the fixture
 * builds. The whole list is compared each time, so an extra code fails as surely as a missing one.
 */
#include "import/run/ObserverDiscovery.h"

#include "import/reader/ByteText.h"
#include "import/run/SourceFormat.h"
#include "support/FixtureFolder.h"
#include "support/ValtEszFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ValtEszFixture;

namespace
{

std::vector<wxString> Discover(SourceFormat format, const wxString& folder)
{
    const wxArrayString codes = ObserverDiscovery::Discover(format, folder);
    return std::vector<wxString>(codes.begin(), codes.end());
}

} // namespace

TEST(ObserverDiscovery, PcobsCodesComeFromCumulativeFileNames)
{
    FixtureFolder folder;
    // ABCD has four characters before the suffix, the bare name has none and .DE starts with a
    // dot, so none of them gives a code. The suffix matches in any case, and abc adds no second
    // entry beside ABC.
    for (const char* name : {"XYZCumulative.txt", "ABCCUMULATIVE.TXT", "ABCDCumulative.txt", "Cumulative.txt",
                             ".DECumulative.txt", "abcCumulative.txt"})
        folder.Write(name, "");
    // A folder with a matching name is not a source file.
    folder.MakeFolder("DIRCumulative.txt");
    EXPECT_EQ(Discover(SourceFormat::PCObs, folder.path()), (std::vector<wxString>{"ABC", "XYZ"}));
}

TEST(ObserverDiscovery, KsoloCodesAreTheFirstThreeCharactersOnce)
{
    FixtureFolder folder;
    // The first three characters are taken from the whole name, so AB.raw gives "AB." with its
    // dot. The two ABC files give one code.
    for (const char* name : {"DEF0001.raw", "ABC0002.raw", "ABC0001.raw", "AB.raw", ".hid1.raw", "notes.txt"})
        folder.Write(name, "");
    folder.MakeFolder("GHI.raw");
    EXPECT_EQ(Discover(SourceFormat::KSOLO, folder.path()), (std::vector<wxString>{"AB.", "ABC", "DEF"}));

    // abc1.raw comes before ABC2.RAW in a Windows listing, so its form is kept.
    FixtureFolder cases;
    cases.Write("ABC2.RAW", "");
    cases.Write("abc1.raw", "");
    EXPECT_EQ(Discover(SourceFormat::KSOLO, cases.path()), (std::vector<wxString>{"abc"}));
}

TEST(ObserverDiscovery, ValtEszCodesComeFromTheObservationTable)
{
    FixtureFolder folder;
    std::string records;
    // The rows alternate, ABC for even i and XYZ for odd. Codes are expected once each, in the
    // order of their first row.
    for (int i = 0; i < 50; ++i)
        records += Observation("51234.5", ' ', "9.5", "0001+01", i % 2 ? "XYZ" : "ABC");
    records += Observation("51234.5", ' ', "9.5", "0001+01", "abc");
    // The code ends at its zero byte, so this row gives Q.
    records += Observation("51234.5", ' ', "9.5", "0001+01", std::string("Q\0R", 3));
    records += Observation("51234.5", ' ', "9.5", "0001+01", "\x8E\x99Z");
    // The header's record length is 26, a 0x1A: only a seek passes it.
    folder.Write("C_ESZL.DBF", ObservationTable(records));
    const std::vector<wxString> expected{"ABC", "XYZ", "Q", FromBytes("\x8E\x99Z")};
    EXPECT_EQ(Discover(SourceFormat::VALT_ESZ, folder.path()), expected);
    EXPECT_EQ(Discover(SourceFormat::VALT_ESZ, folder.path() + "/"), expected);
}

TEST(ObserverDiscovery, ValtEszTableIsReadAsText)
{
    FixtureFolder folder;
    // A CR LF pair reads as one LF, so the CR takes no place in the record.
    std::string shifted = Observation("\n51234.5", ' ', "9.5", "0001+01", "ABC");
    shifted.insert(0, "\r");
    // The last row is cut to 25 bytes, one short of the record length, so GHI is not listed.
    const std::string table = ObservationTable(shifted + Observation("51234.5", ' ', "9.5", "0001+01", "DEF")
                                               + Observation("51234.5", ' ', "9.5", "0001+01", "GHI").substr(0, 25));
    folder.Write("c_eszl.dbf", table);
    EXPECT_EQ(Discover(SourceFormat::VALT_ESZ, folder.path()), (std::vector<wxString>{"ABC", "DEF"}));

    // In text mode 0x1A ends the file, so the DEF row behind it is not reached.
    folder.Write("c_eszl.dbf", ObservationTable(Observation("1", ' ', "9.5", "0001+01", "ABC") + "\x1A"
                                                + Observation("1", ' ', "9.5", "0001+01", "DEF")));
    EXPECT_EQ(Discover(SourceFormat::VALT_ESZ, folder.path()), (std::vector<wxString>{"ABC"}));
}

TEST(ObserverDiscovery, NoCodesWithoutReadableData)
{
    FixtureFolder folder;
    EXPECT_TRUE(Discover(SourceFormat::VALT_ESZ, folder.path()).empty());
    folder.Write("c_eszl.dbf", Header(26));
    EXPECT_TRUE(Discover(SourceFormat::VALT_ESZ, folder.path()).empty());
    folder.Write("c_eszl.dbf", Header(26).substr(0, 100));
    EXPECT_TRUE(Discover(SourceFormat::VALT_ESZ, folder.path()).empty());
    EXPECT_TRUE(Discover(SourceFormat::PCObs, folder.path() + "/nowhere").empty());
}
