/*
 * Checks how an observation table is loaded through a TextModeReader and handed out again by
 * observer code. Each test builds a file image, writes it to a fixture folder, opens the reader on
 * it, loads the table from the reader and compares the records of one code with those expected.
 * Broken and empty files must still load, giving the whole records that come before the break.
 */
#include "import/valtesz/ValtEszObservationTable.h"

#include "import/valtesz/TextModeReader.h"
#include "support/FixtureFolder.h"
#include "support/ValtEszFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ValtEszFixture;

namespace
{

std::vector<std::string> RecordsOf(const ValtEszObservationTable& table, const std::string& code)
{
    std::vector<std::string> records;
    // Returning true asks for the next record, so this pass sees them all.
    table.ForEachOf(code, [&](const ValtEszObservation& observation) {
        records.emplace_back(observation.bytes, ValtEszObservation::size);
        return true;
    });
    return records;
}

} // namespace

// The table's records are those text mode gives.
TEST(ValtEszObservationTable, RecordsAreThoseTextModeGives)
{
    const std::string a = Observation("51234.5", ' ', "9.5", "0001+01", "ABC");
    const std::string b = Observation("51234.6", '<', "11.2", "1234+56", "ABC");
    const std::string other = Observation("51234.7", ' ', "8.0", "1234+56", "XYZ");
    std::string loneCr = b;
    loneCr[3] = '\r';
    // One byte longer than a record on disk, but of record size once the pair reads as one LF. Had
    // the pair stayed two bytes, the record after it would be cut one byte early.
    std::string crLf = "\r\n" + b.substr(1);
    struct Case
    {
        const char* what;
        std::string file;
        std::vector<std::string> records;
    };
    const Case cases[] = {
        {"plain records", ObservationTable(a + other + b), {a, b}},
        {"a lone CR stays", ObservationTable(loneCr + a + "\r"), {loneCr, a}},
        {"a 0x1A ends the data", ObservationTable(a + b.substr(0, 5) + "\x1A" + b.substr(6) + a), {a}},
        {"a CR before the 0x1A", ObservationTable(a + b + "\r\x1A"), {a, b}},
        {"a CR LF pair is one LF", ObservationTable(a + crLf + a), {a, "\n" + b.substr(1), a}},
        {"a record cut short", ObservationTable(a + b.substr(0, 25)), {a}},
        {"only the header", ObservationTable(""), {}},
        {"shorter than the header", ObservationTable("").substr(0, 100), {}},
        {"an empty file", "", {}},
    };
    FixtureFolder folder;
    for (const Case& c : cases)
    {
        const std::string path = folder.Write("c_eszl.dbf", c.file);
        TextModeReader reader;
        ASSERT_TRUE(reader.Open(path));
        ValtEszObservationTable table;
        ASSERT_TRUE(table.Load(reader)) << c.what;
        EXPECT_EQ(RecordsOf(table, "ABC"), c.records) << c.what;
    }
}

// Each code's records come in file order, however they lie among the others;
// a pass that stops early stops at once.
TEST(ValtEszObservationTable, EachCodeGetsItsOwnRecordsInFileOrder)
{
    const char* const codes[] = {"AAA", "BBB", "CCC", "DDD"};
    const std::size_t sizes[] = {1, 16, 17, 40};
    std::vector<std::string> expected[4];
    std::string records;
    for (int round = 0; round < 40; ++round)
    {
        // Steps of 3 modulo 4 visit each code once a round from a changing start: round 0 goes 0,
        // 3, 2, 1 and round 1 goes 3, 2, 1, 0.
        for (int which = (round * 7) % 4, count = 0; count < 4; which = (which + 3) % 4, ++count)
        {
            if (expected[which].size() == sizes[which])
                continue;
            const std::string record =
                Observation("5" + std::to_string(1000 + round * 4 + which), ' ', "9.5", "0001+01", codes[which]);
            expected[which].push_back(record);
            records += record;
        }
    }
    FixtureFolder folder;
    const std::string path = folder.Write("c_eszl.dbf", ObservationTable(records));
    TextModeReader reader;
    ASSERT_TRUE(reader.Open(path));
    ValtEszObservationTable table;
    ASSERT_TRUE(table.Load(reader));

    for (int which = 0; which < 4; ++which)
        EXPECT_EQ(RecordsOf(table, codes[which]), expected[which]) << codes[which];

    int visits = 0;
    // The third visit returns false, which ends the pass and is passed on as the result.
    EXPECT_FALSE(table.ForEachOf("DDD", [&](const ValtEszObservation&) { return ++visits < 3; }));
    EXPECT_EQ(visits, 3);
    EXPECT_EQ(RecordsOf(table, "EEE"), std::vector<std::string>());
}
