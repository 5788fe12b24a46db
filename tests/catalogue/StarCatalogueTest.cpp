/*
 * Checks how StarCatalogue loads fixed-size records from stars.db and looks them up by name. Entry
 * builds the bytes of a record as they lie in the file, Search builds the key for a lookup, and
 * Bytes turns an entry back into a string, so results are compared byte for byte with what was
 * written. Lookups through FindByName are also compared with Fetch, the plain scan, which serves
 * as the reference. Records must be loaded before a lookup can find them, and the fixture releases
 * the catalogue after each test.
 */
#include "catalogue/StarCatalogue.h"

#include "host/HostConfig.h"
#include "support/FileBytes.h"
#include "support/FixtureFolder.h"
#include "support/RecordFileTestAccess.h"
#include "support/TestHost.h"

#include <gtest/gtest.h>
#include <wx/init.h>
#include <wx/log.h>

#include <cstring>
#include <memory>
#include <string>

namespace
{
// Built before main and destroyed after it, so wxWidgets is initialised for all tests here.
wxInitializer wxRuntime;

std::string Entry(const std::string& name, const std::string& harvard = "", const std::string& varType = "",
                  char category = 0)
{
    // A record is 37 bytes: name at 0, harvard at 12, varType at 24, category at 36. A name is cut
    // at 12 and, at that length, has no NUL after it. The two other texts are not cut, so they
    // must not exceed 12 characters or they run into the next field.
    std::string bytes(37, '\0');
    bytes.replace(0, std::min<size_t>(name.size(), 12), name.substr(0, 12));
    bytes.replace(12, harvard.size(), harvard);
    bytes.replace(24, varType.size(), varType);
    bytes[36] = category;
    return bytes;
}

StarCatalogueEntry Search(const std::string& name)
{
    StarCatalogueEntry entry;
    // The filler marks bytes that a lookup has not written. A miss must leave them alone, and a
    // hit must replace them all.
    std::memset(&entry, '#', sizeof entry);
    // Copies the NUL too if it fits. A name of 12 or more characters fills the field without one,
    // so the 12 and 13 letter names used below give the same key.
    std::memcpy(entry.name, name.c_str(), std::min<size_t>(name.size() + 1, sizeof entry.name));
    return entry;
}

std::string Bytes(const StarCatalogueEntry& entry)
{
    // Takes the whole object, so equality with Entry also requires the struct to be 37 bytes with
    // no padding.
    return std::string(reinterpret_cast<const char*>(&entry), sizeof entry);
}

// "stars.db" in the program folder of a host of the test's own.
class StarCatalogueTest : public ::testing::Test
{
protected:
    void TearDown() override { catalogue.Release(); }

    bool Finds(const std::string& name)
    {
        StarCatalogueEntry entry = Search(name);
        return catalogue.FindByName(entry) == 0;
    }

    // Must stay the first member, since the two references below are initialised from it.
    TestHost host;
    const FixtureFolder& folder = host.Root();
    StarCatalogue& catalogue = host.Catalogue();
};
} // namespace

TEST_F(StarCatalogueTest, FindsTheWholeEntryOfAnExactName)
{
    // The entry searched for is the second, so returning the first record regardless would fail.
    folder.Write("program/stars.db", Entry("OMI CET", "021403", "M", 'a') + Entry("V1419 AQL", "191200", "NA", 'b'));
    ASSERT_EQ(catalogue.Load(), 0);
    EXPECT_EQ(catalogue.path(), HostFile(host.ProgramFolder(), "stars.db"));
    StarCatalogueEntry entry = Search("V1419 AQL");
    ASSERT_EQ(catalogue.FindByName(entry), 0);
    EXPECT_EQ(Bytes(entry), Entry("V1419 AQL", "191200", "NA", 'b'));
}

TEST_F(StarCatalogueTest, OnlyTheExactNameMatches)
{
    folder.Write("program/stars.db", Entry("OMI CET", "021403", "M", 'a'));
    ASSERT_EQ(catalogue.Load(), 0);
    // Near misses: other case, a trailing blank, a shorter name, a doubled blank and no name at
    // all.
    for (const char* name : {"omi cet", "OMI CET ", "OMI CE", "OMI  CET", ""})
    {
        StarCatalogueEntry entry = Search(name);
        const std::string before = Bytes(entry);
        EXPECT_EQ(catalogue.FindByName(entry), -1) << '"' << name << '"';
        EXPECT_EQ(Bytes(entry), before);
    }
}

TEST_F(StarCatalogueTest, TheFirstOfTwoEqualNamesWins)
{
    folder.Write("program/stars.db", Entry("R LEO", "094211", "M", 'a') + Entry("R LEO", "999999", "SR", 'z'));
    ASSERT_EQ(catalogue.Load(), 0);
    StarCatalogueEntry entry = Search("R LEO");
    ASSERT_EQ(catalogue.FindByName(entry), 0);
    EXPECT_EQ(Bytes(entry), Entry("R LEO", "094211", "M", 'a'));
}

TEST_F(StarCatalogueTest, FileSizeGivesTheEntries)
{
    struct
    {
        const char* what;
        std::string bytes;
        int count;
        bool findsOmiCet;
    } cases[] = {
        {"0 bytes", "", 0, false},
        {"40 bytes", Entry("OMI CET") + "xyz", 1, true},
        {"36 bytes", Entry("OMI CET").substr(0, 36), 0, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        folder.Write("program/stars.db", c.bytes);
        ASSERT_EQ(catalogue.Load(), 0);
        EXPECT_EQ(catalogue.count(), c.count);
        EXPECT_EQ(Finds("OMI CET"), c.findsOmiCet);
        catalogue.Release();
    }
}

TEST_F(StarCatalogueTest, MissingOrUnreadableFileGivesAnEmptyCatalogue)
{
    // Keeps the error that wxWidgets may log for the unreadable file out of the test output.
    wxLogNull quiet;
    // A file that does not exist is no error: Load returns 0 and leaves the catalogue empty.
    EXPECT_EQ(catalogue.Load(), 0);
    EXPECT_EQ(catalogue.count(), 0);
    EXPECT_FALSE(Finds("OMI CET"));

    // A folder of that name exists but cannot be read as a file, and this does count as a failure.
    folder.MakeFolder("program/stars.db");
    EXPECT_EQ(catalogue.Load(), -1);
    EXPECT_EQ(catalogue.count(), 0);
    EXPECT_FALSE(Finds("OMI CET"));
}

TEST_F(StarCatalogueTest, ReleasedCatalogueFindsNothingUntilLoadedAgain)
{
    folder.Write("program/stars.db", Entry("SS CYG"));
    ASSERT_EQ(catalogue.Load(), 0);
    EXPECT_TRUE(Finds("SS CYG"));
    catalogue.Release();
    EXPECT_EQ(catalogue.count(), 0);
    EXPECT_FALSE(Finds("SS CYG"));
    // The content changes between the two loads, so finding "other" proves that Load reads the
    // file again.
    folder.Write("program/stars.db", Entry("SS CYG", "other"));
    ASSERT_EQ(catalogue.Load(), 0);
    StarCatalogueEntry entry = Search("SS CYG");
    ASSERT_EQ(catalogue.FindByName(entry), 0);
    EXPECT_EQ(Bytes(entry), Entry("SS CYG", "other"));
    EXPECT_EQ(folder.Read("program/stars.db"), Entry("SS CYG", "other"));
}

// The index must answer exactly as a scan from the first entry would, also for
// names that fill their field without a NUL and for entries added after Load.
TEST_F(StarCatalogueTest, LookupsAgreeWithAScanInFileOrder)
{
    const std::string full = "ABCDEFGHIJKL";
    // "X" and the twelve-letter name occur twice each, so the lookup has to pick the first one as
    // the scan does.
    folder.Write("program/stars.db", Entry(full, "h1") + Entry("ABCDEFGHIJK", "h2") + Entry("X", "h3")
                                         + Entry(full, "h4") + Entry("X", "h5") + Entry("", "h6"));
    ASSERT_EQ(catalogue.Load(), 0);
    RecordFileTestAccess::Append(catalogue, Entry("LATE", "h7").data());
    // A third "X", added after Load, must not displace the first.
    RecordFileTestAccess::Append(catalogue, Entry("X", "h8").data());
    for (const std::string& name : {full, std::string("ABCDEFGHIJK"), std::string("ABCDEFGHIJKLM"), std::string("X"),
                                    std::string(""), std::string("LATE"), std::string("NONE")})
    {
        StarCatalogueEntry indexed = Search(name);
        StarCatalogueEntry scanned = Search(name);
        // Return value and filled entry both have to agree with the scan, which also covers names
        // that are not there.
        EXPECT_EQ(catalogue.FindByName(indexed), catalogue.Fetch(&scanned)) << name;
        EXPECT_EQ(Bytes(indexed), Bytes(scanned)) << name;
        EXPECT_EQ(catalogue.Knows(Search(name)), catalogue.Find(&scanned) != nullptr) << name;
    }
    // The stored name fills its field and has no NUL, so not even the same twelve letters match
    // it.
    EXPECT_FALSE(Finds(full));
    EXPECT_TRUE(Finds("ABCDEFGHIJK"));
    EXPECT_TRUE(Finds("LATE"));
    catalogue.Discard();
}

// Names of every length, with bytes after their NUL (a byte of 1 right after
// it too, which a search for the NUL by words can mistake for another NUL),
// are found exactly where a scan that compares them as texts finds them.
TEST_F(StarCatalogueTest, NamesOfEveryLengthAreFoundAsAScanFindsThem)
{
    const std::string letters = "ABCDEFGHIJKL";
    std::string entries;
    std::vector<std::string> searched;
    for (std::size_t length = 0; length <= letters.size(); ++length)
    {
        const std::string name = letters.substr(0, length);
        // The length is given because the text starts with a NUL, which would otherwise end it.
        // Entry cuts the result at 12 bytes, so for length 10 just the NUL and the first 1 remain
        // behind the name.
        const std::string trailed = length < letters.size() ? name + std::string("\0\x01Q\x01", 4) : name;
        // Even lengths get the bytes after the NUL, odd ones are padded with zeros.
        entries += Entry(length % 2 == 0 ? trailed : name, "h" + std::to_string(length));
        // For length 3 the three searches are ABC, ABC followed by a byte of 1, and BCD: the name
        // itself, one that is longer by a byte, and a different one of the same length.
        searched.push_back(name);
        searched.push_back(letters.substr(0, length) + "\x01");
        searched.push_back(letters.substr(1, length));
    }
    folder.Write("program/stars.db", entries);
    ASSERT_EQ(catalogue.Load(), 0);
    for (const std::string& name : searched)
    {
        StarCatalogueEntry indexed = Search(name);
        StarCatalogueEntry scanned = Search(name);
        const bool found = catalogue.Fetch(&scanned) == 0;
        EXPECT_EQ(catalogue.FindByName(indexed) == 0, found) << name;
        EXPECT_EQ(Bytes(indexed), Bytes(scanned)) << name;
        EXPECT_EQ(catalogue.Knows(Search(name)), found) << name;
    }
    EXPECT_TRUE(Finds("ABC"));
    // The record of length 0 has an empty name, so here an empty search does find something.
    EXPECT_TRUE(Finds(""));
    EXPECT_FALSE(Finds(letters));
}
