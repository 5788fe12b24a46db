/*
 * Checks an observer's observation file from Open to Close, on real files in the folder of each
 * test's own host. Tests put raw bytes on disk or start without a file, number records with
 * NextId, append them with AddFields, and compare what Save leaves byte for byte. They also cover
 * the upgrade of files without a header and the search for repeats, where LastRecordRepeats judges
 * the record just appended and TakeBackLast removes it again.
 */
#include "store/ObservationFile.h"

#include "host/HostConfig.h"
#include "store/ObservationRecord.h"
#include "support/FileBytes.h"
#include "support/FixtureFolder.h"
#include "support/ObservationFields.h"
#include "support/RecordFileTestAccess.h"
#include "support/TestHost.h"
#include "support/ZoneFixture.h"

#include <gtest/gtest.h>
#include <wx/init.h>
#include <wx/log.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace
{
wxInitializer wxRuntime;

// The length is given because the eighth byte is a zero, at which a plain C string would end.
const std::string header("/OBS:V2\0", 8);

std::string Packed(const ObservationFields& record)
{
    // Not cleared here, so the comparisons below rely on Pack writing all 120 bytes, the unused
    // ones included.
    unsigned char bytes[ObservationRecord::size];
    record.Pack(bytes);
    return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

// The date moves with the number, so records differ in more than their id: 5 gives 2452645.5 and 9
// gives 2452649.5.
std::string Numbered(int id)
{
    ObservationFields record;
    record.id = id;
    SetField(record.star, "SS CYG");
    record.jd = 2452640.5 + id;
    return Packed(record);
}

// The observer's file in the data folder of a host of the test's own.
class ObservationFileTest : public ::testing::Test
{
protected:
    // Unsaved records are dropped here; a RecordFile that is still modified when it is destroyed
    // would save itself.
    void TearDown() override { store.Discard(); }

    std::string Obs() const { return folder.Read("data/ABC.obs"); }

    // Must stay the first member: the ones below are initialized from it, in the order of
    // declaration.
    TestHost host;
    const FixtureFolder& folder = host.Root();
    HostConfig* const config = &host.Config();
    ObservationFile& store = host.Observations();
};

ObservationFields Observation(const char* star)
{
    ObservationFields record;
    SetField(record.star, star);
    record.jd = 2452641.25;
    SetField(record.magnitude, "<11.0");
    SetField(record.band, "mv");
    SetField(record.scope, "n/e");
    return record;
}
} // namespace

TEST_F(ObservationFileTest, NewFileIsCreatedWithTheHeaderAndNumbersFromOne)
{
    ASSERT_EQ(store.Open("ABC"), 0);
    EXPECT_EQ(store.path(), HostFile(folder.File("data"), "ABC.obs"));
    EXPECT_EQ(store.version(), 2);
    for (const char* star : {"CHI CYG", "OMI CET", "R LEO"})
    {
        ObservationFields record = Observation(star);
        // Asked anew for each record, as the number moves on only once the record before it is in
        // the table.
        record.id = store.NextId();
        ASSERT_EQ(AddFields(store, record), 0);
    }
    ASSERT_EQ(store.Save(), 0);
    const std::string bytes = Obs();
    ASSERT_EQ(bytes.size(), 8u + 3 * 120);
    EXPECT_EQ(bytes.substr(0, 8), header);
    for (int i = 0; i < 3; ++i)
    {
        const auto* record = reinterpret_cast<const unsigned char*>(bytes.data() + 8 + 120 * i);
        EXPECT_EQ(ObservationRecord::PackedId(record), i + 1);
    }
    EXPECT_EQ(bytes.substr(8 + 4, 8), std::string("CHI CYG\0", 8));
}

TEST_F(ObservationFileTest, TheObserverCodeNamesTheFileAsGiven)
{
    ASSERT_EQ(store.Open("abc"), 0);
    EXPECT_EQ(store.path(), HostFile(folder.File("data"), "abc.obs"));
}

TEST_F(ObservationFileTest, NextNumberIsAboveTheLargestAndGoesAtTheEnd)
{
    // The largest number is in the middle, so neither the last record (7) nor the count (3) leads
    // to the expected 10.
    const std::string old = header + Numbered(5) + Numbered(9) + Numbered(7);
    folder.Write("data/ABC.obs", old);
    ASSERT_EQ(store.Open("ABC"), 0);
    EXPECT_EQ(store.NextId(), 10);
    ObservationFields record = Observation("R LEO");
    record.id = store.NextId();
    AddFields(store, record);
    EXPECT_EQ(store.NextId(), 11);
    ASSERT_EQ(store.Save(), 0);
    EXPECT_EQ(Obs(), old + Packed(record));
}

TEST_F(ObservationFileTest, NextNumberFollowsEveryChangeOfTheTable)
{
    const std::string ids = header + Numbered(0) + Numbered(-4) + Numbered(41);
    folder.Write("data/ABC.obs", ids);
    // The file is on disk but not open yet, so the numbers still begin at 1.
    EXPECT_EQ(store.NextId(), 1);
    ASSERT_EQ(store.Open("ABC"), 0);
    EXPECT_EQ(store.NextId(), 42);
    for (int expected : {42, 43, 44})
    {
        ObservationFields record = Observation("R LEO");
        record.id = store.NextId();
        EXPECT_EQ(record.id, expected);
        AddFields(store, record);
    }
    RecordFileTestAccess::Append(store, Numbered(100).data());
    EXPECT_EQ(store.NextId(), 101);

    store.Discard();
    EXPECT_EQ(store.NextId(), 1);
    // Ids below 1 do not count: the next number stays 1 and does not become 0 after -1.
    RecordFileTestAccess::Append(store, Numbered(-1).data());
    RecordFileTestAccess::Append(store, Numbered(0).data());
    EXPECT_EQ(store.NextId(), 1);
    store.Discard();

    ASSERT_EQ(store.Open("ABC"), 0);
    EXPECT_EQ(store.NextId(), 42);
    // The largest int has no successor, so the number stays there instead of overflowing.
    RecordFileTestAccess::Append(store, Numbered(INT_MAX).data());
    EXPECT_EQ(store.NextId(), INT_MAX);
    store.Close();
    EXPECT_EQ(store.NextId(), 1);
}

// A file without the header holds its dates in an older count and in local time, and Open converts
// both. In UTC, 37622.5 + 2415018.5 gives 2452641.0; where local time is one hour ahead, the
// result is 1/24 of a day less.
TEST_F(ObservationFileTest, OlderFileIsUpgradedInMemoryWithTheLocalEpoch)
{
    struct
    {
        const char* zone;
        double jd;
    } cases[] = {
        {"CET-1CEST", 2452640.9583333335},
        {"UTC0", 2452641.0},
    };
    ObservationFields old = Observation("SS CYG");
    old.id = 3;
    old.jd = 37622.5;
    SetField(old.text7, "1234567");
    std::string oldBytes = Packed(old);
    // One byte in the unused word at 24 and one behind the first of text7, to show that the
    // upgrade leaves them alone.
    oldBytes[25] = '\x11';
    oldBytes[61] = 'x';
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.zone);
        ZoneFixture zone(c.zone);
        folder.Write("data/ABC.obs", oldBytes);
        ASSERT_EQ(store.Open("ABC"), 0);
        EXPECT_EQ(store.version(), 2);
        // The upgrade alone is no change, so the Close below does not write and the old bytes stay
        // on disk.
        EXPECT_FALSE(RecordFileTestAccess::Modified(store));
        const unsigned char* record = store.Record(0);
        EXPECT_EQ(ObservationRecord::PackedJd(record), c.jd);
        EXPECT_EQ(ObservationFields::Unpack(record).text7[0], '\0');
        std::string expected = oldBytes;
        ObservationRecord::SetPackedJd(reinterpret_cast<unsigned char*>(expected.data()), c.jd);
        // Only the first byte of text7 is cleared; the x at 61 survives behind it.
        expected[60] = '\0';
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(record), 120), expected);
        store.Close();
        EXPECT_EQ(Obs(), oldBytes);
    }
}

TEST_F(ObservationFileTest, UpgradedFileReachesTheDiskOnlyWithANewRecord)
{
    ZoneFixture zone("CET-1CEST");
    ObservationFields old = Observation("SS CYG");
    old.id = 1;
    old.jd = 37622.5;
    folder.Write("data/ABC.obs", Packed(old));
    ASSERT_EQ(store.Open("ABC"), 0);
    ObservationFields added = Observation("R LEO");
    added.id = store.NextId();
    AddFields(store, added);
    ASSERT_EQ(store.Save(), 0);
    const std::string bytes = Obs();
    EXPECT_EQ(bytes.size(), 120u + 128);
    EXPECT_EQ(bytes.substr(0, 8), header);
    EXPECT_EQ(ObservationRecord::PackedJd(reinterpret_cast<const unsigned char*>(bytes.data() + 8)),
              2452640.9583333335);
    EXPECT_EQ(bytes.substr(128), Packed(added));
}

TEST_F(ObservationFileTest, UnreadableFileFailsTheOpenAndIsNotTouched)
{
    wxLogNull quiet;
    folder.MakeFolder("data/ABC.obs");
    folder.Write("data/ABC.obs/kept", "kept");
    EXPECT_EQ(store.Open("ABC"), -1);
    EXPECT_EQ(store.count(), 0);
    EXPECT_FALSE(RecordFileTestAccess::Modified(store));
    EXPECT_EQ(store.NextId(), 1);
    store.Close();
    EXPECT_EQ(folder.Read("data/ABC.obs/kept"), "kept");
}

TEST_F(ObservationFileTest, MissingDataFolderGivesAnEmptyTableThatCannotBeSaved)
{
    wxLogNull quiet;
    config->Write("Directories/DataPath", folder.File("nowhere"));
    const std::vector<std::string> before = folder.Names();
    // A missing file is a new, empty table even if its folder is missing too; it is Save that
    // fails.
    ASSERT_EQ(store.Open("ABC"), 0);
    EXPECT_EQ(store.count(), 0);
    AddFields(store, Observation("R LEO"));
    EXPECT_EQ(store.Save(), -1);
    EXPECT_EQ(folder.Names(), before);
}

TEST_F(ObservationFileTest, LastRecordRepeatsAnObservationWhenAllButItsIdAndScopeIsTheSame)
{
    ObservationFields stored = Observation("R LEO");
    stored.id = 5;
    // Fills all 32 bytes with no ending zero, so the last byte flipped below is text as well.
    SetField(stored.text32, "comment of exactly thirty-two ch", false);
    const std::string old = header + Packed(stored);
    folder.Write("data/ABC.obs", old);
    ASSERT_EQ(store.Open("ABC"), 0);

    // Every byte of the record, the reserved words included, one bit off.
    for (int offset = 0; offset < ObservationRecord::size; ++offset)
    {
        SCOPED_TRACE(offset);
        std::string changed = Packed(stored);
        changed[offset] ^= 0x01;
        ASSERT_EQ(RecordFileTestAccess::Append(store, changed.data()), 0);
        // The id takes bytes 0 to 3 and the scope 44 to 59; a flip there still leaves a repeat.
        const bool idOrScope = offset < 4 || (offset >= 44 && offset < 60);
        EXPECT_EQ(store.LastRecordRepeats(),
                  idOrScope ? RepeatIndex::Outcome::repeated : RepeatIndex::Outcome::newObservation);
        store.TakeBackLast();
    }
    // Each altered record was taken back, so the table counts as unmodified and the file is left
    // as it was.
    ASSERT_EQ(store.Save(), 0);
    EXPECT_EQ(Obs(), old);
}

// Enough records that the top 32 bits of some of their hashes meet, so the
// records that share a key are told apart by their bytes.
TEST_F(ObservationFileTest, RepeatsAreFoundAmongManyRecordsAndThoseAddedSince)
{
    // 300000 records make about 45 billion pairs; over the 4.3 billion values of 32 bits, some ten
    // pairs can be expected to meet.
    const int records = 300000;
    std::string file = header;
    for (int i = 0; i < records; ++i)
    {
        ObservationFields record = Observation("SS CYG");
        record.id = i + 1;
        record.jd = 2450000.5 + i;
        file += Packed(record);
    }
    folder.Write("data/ABC.obs", file);
    ASSERT_EQ(store.Open("ABC"), 0);

    int wrong = 0;
    for (int i = 0; i < records; ++i)
    {
        ObservationFields again = Observation("SS CYG");
        again.id = records + 1;
        again.jd = 2450000.5 + i;
        SetField(again.scope, "another scope");
        AddFields(store, again);
        wrong += store.LastRecordRepeats() != RepeatIndex::Outcome::repeated;
        store.TakeBackLast();

        // A new observation is kept, and found the next time.
        ObservationFields fresh = again;
        // Stored dates are positive, so a negated one matches none of them.
        fresh.jd = -fresh.jd;
        AddFields(store, fresh);
        wrong += store.LastRecordRepeats() != RepeatIndex::Outcome::newObservation;
        AddFields(store, fresh);
        wrong += store.LastRecordRepeats() != RepeatIndex::Outcome::repeated;
        store.TakeBackLast();
    }
    EXPECT_EQ(wrong, 0);
    // Of the three appends in a round two are taken back, so each round adds one record.
    EXPECT_EQ(store.count(), 2 * records);
}

TEST_F(ObservationFileTest, OlderFileRepeatsWithItsUpgradedValues)
{
    const ZoneFixture zone("UTC0");
    ObservationFields old = Observation("R LEO");
    old.jd = 37622.5;
    folder.Write("data/ABC.obs", Packed(old));
    ASSERT_EQ(store.Open("ABC"), 0);

    ObservationFields upgraded = old;
    upgraded.jd = 2452641.0;
    AddFields(store, upgraded);
    EXPECT_EQ(store.LastRecordRepeats(), RepeatIndex::Outcome::repeated);
    store.TakeBackLast();
    // The date as the file holds it, 37622.5, matches nothing: repeats are sought among the
    // upgraded records.
    AddFields(store, old);
    EXPECT_EQ(store.LastRecordRepeats(), RepeatIndex::Outcome::newObservation);
}
