/*
 * Checks which characters keep an observer code from naming an observation file, first by asking
 * the predicate directly and then through a whole VALT_ESZ import. There the codes come from table
 * rows, not from file names, so they can hold characters that a file name cannot. Discovery still
 * lists such codes; the run warns about each one and goes on to the next.
 */
#include "import/source/ObserverFileName.h"

#include "import/run/ObserverDiscovery.h"
#include "import/run/SourceFormat.h"
#include "support/ImportFixture.h"
#include "support/SourceSamples.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace
{

using namespace SourceSamples;

TEST(ObserverFileName, CharactersNoWindowsFileNameHoldsNameNothingAnywhereInTheCode)
{
    struct Case
    {
        wxUniChar character;
        bool names;
    };
    // The refused control characters end at 0x1F, while 0x7F is accepted. U+2215 looks like a
    // slash but is another character, so it is accepted too.
    const Case cases[] = {
        {'<', false},  {'>', false},  {':', false}, {'"', false}, {'/', false},  {'\\', false}, {'|', false},
        {'?', false},  {'*', false},  {0, false},   {1, false},   {'\t', false}, {'\n', false}, {'\r', false},
        {0x1A, false}, {0x1F, false}, {' ', true},  {'.', true},  {'-', true},   {'_', true},   {'!', true},
        {'#', true},   {'%', true},   {'&', true},  {'\'', true}, {'(', true},   {'+', true},   {',', true},
        {';', true},   {'=', true},   {'@', true},  {'[', true},  {']', true},   {'^', true},   {'`', true},
        {'{', true},   {'}', true},   {'~', true},  {0x7F, true}, {0xA0, true},  {0xE9, true},  {0x2215, true},
    };
    for (const Case& c : cases)
    {
        // Built from the character and not from a C string, so that character 0 gives a string of
        // length one, not an empty one.
        const wxString character(c.character);
        for (const wxString& code : {character + "AB", "A" + character + "B", "AB" + character, character})
            EXPECT_EQ(CanNameObservationFile(code), c.names) << "U+" << std::hex << c.character.GetValue();
    }
    EXPECT_TRUE(CanNameObservationFile("ABC"));
}

// A directory is iterated in no set order; the set sorts the names, so two listings can be
// compared.
std::set<std::string> Names(const std::filesystem::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().u8string());
    return names;
}

using ObserverFileNameRunTest = ImportFixture;

TEST_F(ObserverFileNameRunTest, ValtEszCodesWithWindowsReservedCharactersAreListedThenRefused)
{
    root.Write("program/stars.db", StarsDb());
    Source("C_cszot.dbf", ValtEszStarTable());
    // Each code has two observations. Only those of ABC can be stored, which gives the count of 2
    // below.
    Source("c_eszl.dbf", ValtEszObservationTable({"A:B", "A?C", "A*C", "ABC"}, 2));
    const std::filesystem::path data = std::filesystem::u8path(std::string(dataFolder.utf8_str()));
    const std::set<std::string> dataBefore = Names(data);
    const std::set<std::string> besideBefore = Names(data.parent_path());

    // The Observer page lists them all; the run refuses them one box each.
    const wxArrayString codes = ObserverDiscovery::Discover(SourceFormat::VALT_ESZ, sourceFolder);
    ASSERT_EQ(std::vector<wxString>(codes.begin(), codes.end()), (std::vector<wxString>{"A:B", "A?C", "A*C", "ABC"}));
    RunImport(SourceFormat::VALT_ESZ, std::vector<wxString>(codes.begin(), codes.end()));

    EXPECT_TRUE(reporter.rejected.empty());
    ASSERT_EQ(reporter.warnings.size(), 3u);
    // The warnings come in the order of the codes, so codes[i] belongs to warnings[i]; ABC, the
    // fourth code, has none.
    for (std::size_t i = 0; i < 3; ++i)
    {
        EXPECT_EQ(reporter.warnings[i].text, "The observer code '" + codes[i]
                                                 + "' cannot name an observation file. Its observations are not "
                                                   "imported.");
        EXPECT_EQ(reporter.warnings[i].caption, "Import VALT_ESZ data");
    }
    EXPECT_TRUE(reporter.errors.empty());
    ASSERT_EQ(reporter.counts.size(), 1u);
    EXPECT_EQ(reporter.counts[0].text, "Import was successfull. Number of imported observations: 2");
    EXPECT_EQ(StoredRecords("ABC").size(), 2u);
    EXPECT_EQ(UsersOnDisk(), "ABC");
    EXPECT_EQ(LogLines().size(), 1u);
    std::set<std::string> dataAfter = dataBefore;
    // ABC.obs is the one new name. Comparing whole listings also shows a file made under a
    // shortened or altered form of a refused code.
    dataAfter.insert("ABC.obs");
    EXPECT_EQ(Names(data), dataAfter);
    EXPECT_EQ(Names(data.parent_path()), besideBefore);
}

} // namespace
