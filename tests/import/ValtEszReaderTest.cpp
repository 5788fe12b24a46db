/*
 * Runs whole VALT_ESZ imports over small star and observation tables and checks what reaches the
 * store, the log and the reporter. A record's designation is looked up in the star table, and the
 * name found there must then be matched in the star catalogue that the fixture writes; a record
 * that fails either step is rejected, and the run goes on. A table that cannot be opened or is too
 * short ends the run with one error and nothing stored. Each test writes its sources first, then
 * calls RunImport, then reads the results.
 */
#include "import/valtesz/ValtEszReader.h"

#include "import/run/SourceFormat.h"
#include "store/ObservationRecord.h"
#include "support/ImportFixture.h"
#include "support/ObservationFields.h"
#include "support/TestPlatform.h"
#include "support/ValtEszFixture.h"
#include "support/SystemReasons.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

using namespace ValtEszFixture;

namespace
{
using SystemReasons::WithReason;

// A catalogue entry is 37 bytes with the name at its start and zeros after it. A name must not be
// longer than that, or the entry grows and moves those after it.
std::string CatalogueEntry(const std::string& name)
{
    std::string entry(37, '\0');
    entry.replace(0, name.size(), name);
    return entry;
}

std::string Text(std::string_view field)
{
    return std::string(field);
}

} // namespace

class ValtEszReaderTest : public ImportFixture
{
protected:
    ValtEszReaderTest()
    {
        // The catalogue lacks T UMA and S AND, which the star table below does hold. That gap is
        // what lets a designation be identified and its star still be missing from the catalogue.
        root.Write("program/stars.db", CatalogueEntry("R AND") + CatalogueEntry("ALPHA HER") + CatalogueEntry("OMI CET")
                                           + CatalogueEntry("\x8E"
                                                            "X CYG"));
        // ALFA HER and mira cet are spelled otherwise than in the catalogue and must be stored as
        // ALPHA HER and OMI CET. S AND has the designation of R AND and comes after it, for the
        // test of which one wins.
        stars = Star("R", "AND", "0001+01") + Star("ALFA", "HER", "1234+56") + Star("mira", "cet", "0214-03")
                + Star("\x8E"
                       "x",
                       "CYG", "1900+40")
                + Star("T", "UMA", "1231+60") + Star("S", "AND", "0001+01");
    }

    // The star records without the table's header; a test passes them through StarTable to get a
    // whole file.
    std::string stars;
};

TEST_F(ValtEszReaderTest, ImportsTheObserversRecordsWithIdentifiedStars)
{
    Source("C_cszot.dbf", StarTable(stars));
    // Three of the five records are to be imported for ABC: the initials abc differ by case and
    // count as another observer, and XYZ is not asked for.
    Source("c_eszl.dbf", ObservationTable(Observation("51234.5678", '<', "11.2", "0001+01", "ABC")
                                          + Observation("51234.5678", '<', "11.2", "0001+01", "abc")
                                          + Observation("51300,25", ' ', "9.5", "1234+56", "ABC")
                                          + Observation("51301", ' ', "4.0", "0214-03", "XYZ")
                                          + Observation("x", ' ', "7", "1900+40", "ABC")));
    // The observations carry no instrument, so the observer's last used scope is expected in the
    // stored record.
    WriteConfig("User/ABC/LastUsedScope", "10x50");
    RunImport(SourceFormat::VALT_ESZ, {"ABC"});

    EXPECT_TRUE(reporter.errors.empty());
    EXPECT_TRUE(reporter.rejected.empty());
    const std::vector<ObservationFields> records = StoredRecords("ABC");
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(Text(FieldText(records[0].star)), "R AND");
    // The table leaves out the first digits of the Julian date: 51234.5678 is stored as 2400000 +
    // 51234.5678.
    EXPECT_DOUBLE_EQ(records[0].jd, 2451234.5678);
    EXPECT_EQ(Text(FieldText(records[0].magnitude)), "<11.2");
    EXPECT_EQ(Text(FieldText(records[0].band)), "mv");
    EXPECT_EQ(Text(FieldText(records[0].scope)), "10x50");
    EXPECT_EQ(Text(FieldText(records[0].text7)), "");
    EXPECT_EQ(Text(FieldText(records[0].text11)), "");
    EXPECT_EQ(Text(FieldText(records[0].code4)), "");
    EXPECT_EQ(Text(FieldText(records[0].text32)), "");
    EXPECT_EQ(Text(FieldText(records[1].star)), "ALPHA HER");
    // A comma in a date is read as the decimal separator, so 51300,25 keeps its fraction.
    EXPECT_DOUBLE_EQ(records[1].jd, 2451300.25);
    // The sign takes one place and the number four with one decimal: a blank and 9.5 give two
    // blanks and 9.5, and the bare 7 below becomes 7.0 in the same width.
    EXPECT_EQ(Text(FieldText(records[1].magnitude)), "  9.5");
    // A date that does not convert is 0; bytes of the old code page stay.
    EXPECT_EQ(Text(FieldText(records[2].star)), "\x8E"
                                                "X CYG");
    EXPECT_DOUBLE_EQ(records[2].jd, 2400000.0);
    EXPECT_EQ(Text(FieldText(records[2].magnitude)), "  7.0");
    // Numbers run on without a gap, so the skipped records of other observers use none up.
    EXPECT_EQ(records[0].id + 1, records[1].id);
    EXPECT_EQ(records[1].id + 1, records[2].id);
    ASSERT_EQ(reporter.counts.size(), 1u);
    EXPECT_EQ(reporter.counts[0].text, "Import was successfull. Number of imported observations: 3");
}

TEST_F(ValtEszReaderTest, EachObserverGetsItsOwnRecordsAndLogLine)
{
    Source("C_cszot.dbf", StarTable(stars));
    // The observers' records alternate and XYZ comes first in the file, while the log is expected
    // with ABC first.
    const std::string table = Source("c_eszl.dbf", ObservationTable(Observation("1", ' ', "1.0", "0001+01", "XYZ")
                                                                    + Observation("2", ' ', "2.0", "0001+01", "ABC")
                                                                    + Observation("3", ' ', "3.0", "1234+56", "XYZ")
                                                                    + Observation("4", ' ', "4.0", "0214-03", "ABC")));
    RunImport(SourceFormat::VALT_ESZ, {"ABC", "XYZ"});

    const std::vector<ObservationFields> abc = StoredRecords("ABC");
    const std::vector<ObservationFields> xyz = StoredRecords("XYZ");
    ASSERT_EQ(abc.size(), 2u);
    ASSERT_EQ(xyz.size(), 2u);
    EXPECT_DOUBLE_EQ(abc[0].jd, 2400002.0);
    EXPECT_EQ(Text(FieldText(abc[1].star)), "OMI CET");
    EXPECT_DOUBLE_EQ(xyz[0].jd, 2400001.0);
    EXPECT_EQ(Text(FieldText(xyz[1].star)), "ALPHA HER");
    const std::vector<std::string> log = LogLines();
    ASSERT_EQ(log.size(), 2u);
    // The blanks around the initials keep them from matching inside another word of the line, such
    // as the path.
    EXPECT_NE(log[0].find(" ABC "), std::string::npos);
    EXPECT_NE(log[1].find(" XYZ "), std::string::npos);
    for (const std::string& line : log)
    {
        EXPECT_NE(line.find("VALT_ESZ 1.05"), std::string::npos);
        // The path of the observation table ends each log line.
        EXPECT_EQ(line.substr(line.size() - table.size()), table);
    }
}

TEST_F(ValtEszReaderTest, RejectedRecordsAreShownAndSkipped)
{
    Source("C_cszot.dbf", StarTable(stars));
    // One record for each outcome: 9999+99 is not in the star table, 1231+60 is T UMA, which the
    // catalogue lacks, and 0001+01 is accepted.
    Source("c_eszl.dbf", ObservationTable(Observation("51234.5678", '<', "11.2", "9999+99", "ABC")
                                          + Observation("51234.6", ' ', "12.0", "1231+60", "ABC")
                                          + Observation("51234.7", ' ', "12.1", "0001+01", "ABC")));
    RunImport(SourceFormat::VALT_ESZ, {"ABC"});

    ASSERT_EQ(reporter.rejected.size(), 2u);
    // The message shows the record's own text, not the converted values: the date stays 51234.5678
    // without the 2400000 added, and the shorter date of the second message keeps the blanks that
    // fill its field.
    EXPECT_EQ(reporter.rejected[0].text,
              "The variable cannot be identified\n\nOriginal record was:\n\nJD: 51234.5678\nmag = <11.2\n"
              "Harvard: 9999+99 \ninitials: ABC\n[star: ?]");
    EXPECT_EQ(reporter.rejected[1].text,
              "The variable cannot be found in the validation table\n\nOriginal record was::\n\nJD: 51234.6   \n"
              "mag =  12.0\nHarvard: 1231+60 \ninitials: ABC\n[star: ?]");
    EXPECT_EQ(reporter.rejected[1].caption, "Import VALT_ESZ data");
    // Of two records with one designation, the first names the star.
    const std::vector<ObservationFields> records = StoredRecords("ABC");
    ASSERT_EQ(records.size(), 1u);
    // S AND is not in the catalogue, so taking the later of the two stars would have rejected this
    // record.
    EXPECT_EQ(Text(FieldText(records[0].star)), "R AND");
    ASSERT_EQ(reporter.counts.size(), 1u);
    EXPECT_EQ(reporter.counts[0].text, "Import was successfull. Number of imported observations: 1");
}

TEST_F(ValtEszReaderTest, AnEmptyStarTableRejectsEveryRecord)
{
    // A star table that is just a header is a valid table without stars, unlike one cut short
    // inside its header, so the run goes through and still writes its log line.
    Source("C_cszot.dbf", StarTable(""));
    Source("c_eszl.dbf", ObservationTable(Observation("1", ' ', "1.0", "0001+01", "ABC")
                                          + Observation("2", ' ', "2.0", "1234+56", "ABC")));
    RunImport(SourceFormat::VALT_ESZ, {"ABC"});
    ASSERT_EQ(reporter.rejected.size(), 2u);
    for (const RecordingReporter::Message& message : reporter.rejected)
        EXPECT_TRUE(message.text.StartsWith("The variable cannot be identified\n"));
    EXPECT_TRUE(StoredRecords("ABC").empty());
    EXPECT_EQ(LogLines().size(), 1u);
}

TEST_F(ValtEszReaderTest, TablesAreReadAsWindowsTextModeGivesThem)
{
    // The star table's CR LF pairs shrink it too: the second record still
    // starts 24 bytes after the first once the pair reads as one LF.
    std::string starTable = Star("\nR", "AND", "0001+01") + Star("ALFA", "HER", "1234+56");
    // The first record now takes 25 bytes on disk. If the CR were counted, the second star would
    // be read one byte off and 1234+56 would not be identified.
    starTable.insert(1, "\r");
    Source("C_CSZOT.DBF", StarTable(starTable));
    // The LF in front of the date is white space, which the conversion to a number passes over, so
    // 51234.5 is still expected.
    std::string first = Observation("\n51234.5", ' ', "9.5", "1234+56", "ABC");
    first.insert(0, "\r");
    // The byte 0x1A ends the data in text mode, so the observation 51234.7 after it must not be
    // imported.
    const std::string onDisk =
        Source("C_ESZL.DBF", ObservationTable(first + Observation("51234.6", ' ', "9.6", "1234+56", "ABC") + "\x1A"
                                              + Observation("51234.7", ' ', "9.7", "1234+56", "ABC")));
    // Where the system finds it by the name asked for, the log gives that name.
    const std::string table = TestPlatform::FindsNamesInAnyCase() ? root.File("source/c_eszl.dbf") : onDisk;
    RunImport(SourceFormat::VALT_ESZ, {"ABC"});

    EXPECT_TRUE(reporter.errors.empty());
    EXPECT_TRUE(reporter.rejected.empty());
    const std::vector<ObservationFields> records = StoredRecords("ABC");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_DOUBLE_EQ(records[0].jd, 2451234.5);
    EXPECT_EQ(Text(FieldText(records[0].star)), "ALPHA HER");
    EXPECT_DOUBLE_EQ(records[1].jd, 2451234.6);
    // The log names the file that was read, in its own case.
    const std::vector<std::string> log = LogLines();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].substr(log[0].size() - table.size()), table);
}

TEST_F(ValtEszReaderTest, ARecordCutShortIsDropped)
{
    Source("C_cszot.dbf", StarTable(stars));
    // The second record breaks off after 25 bytes. It is dropped without a message, since there is
    // no whole record to show as rejected.
    Source("c_eszl.dbf", ObservationTable(Observation("1", ' ', "1.0", "0001+01", "ABC")
                                          + Observation("2", ' ', "2.0", "0001+01", "ABC").substr(0, 25)));
    RunImport(SourceFormat::VALT_ESZ, {"ABC"});
    ASSERT_EQ(StoredRecords("ABC").size(), 1u);
    EXPECT_TRUE(reporter.rejected.empty());
}

TEST_F(ValtEszReaderTest, MissingOrShortTablesEndTheRun)
{
    struct Case
    {
        // False leaves the file unwritten, which is a different case from a file of 0 bytes.
        bool starTable;
        std::size_t starTableSize;
        bool observationTable;
        wxString message;
    };
    // A table that is not there names the system's reason; the others are
    // no failure of the system.
    const Case cases[] = {
        {false, 0, true,
         WithReason("VALT_ESZ database file 'c_cszot.dbf' cannot be opened.", SystemReasons::notFound)},
        {true, 161, true, "Memory allocation error"},
        {true, 0, true, "Memory allocation error"},
        {true, 162, false,
         WithReason("VALT_ESZ database file 'c_eszl.dbf' cannot be opened.", SystemReasons::notFound)},
    };
    for (const Case& c : cases)
    {
        // A new folder for each case, so that no table of the case before is found.
        FixtureFolder source;
        if (c.starTable)
            source.Write("C_cszot.dbf", StarTable(stars).substr(0, c.starTableSize));
        if (c.observationTable)
            source.Write("c_eszl.dbf", ObservationTable(Observation("1", ' ', "1.0", "0001+01", "ABC")));
        options.sourceFolder = source.path();
        // The reporter collects messages over several runs; a new one makes the count of one error
        // hold for this case alone.
        reporter = RecordingReporter();
        RunImport(SourceFormat::VALT_ESZ, {"ABC"});
        ASSERT_EQ(reporter.errors.size(), 1u) << c.message;
        EXPECT_EQ(reporter.errors[0].text, c.message);
        EXPECT_EQ(reporter.errors[0].caption, "Import VALT_ESZ data");
        EXPECT_TRUE(reporter.counts.empty());
    }
    // Checked once after all cases, because the store and the log are shared by the runs: no
    // failed run may have left a record, a log line or a user behind.
    EXPECT_TRUE(StoredRecords("ABC").empty());
    EXPECT_TRUE(LogLines().empty());
    EXPECT_EQ(UsersOnDisk(), "");
}

TEST_F(ValtEszReaderTest, MagnitudesFollowTheLocaleInForce)
{
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // Copied at once, because a later setlocale call may overwrite the text that the returned
    // pointer leads to.
    const std::string saved = previous != nullptr ? previous : "C";
    // The locale's name is spelled differently from system to system. A call that fails changes
    // nothing, so skipping here needs no restoring.
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr && std::setlocale(LC_NUMERIC, "de_DE.utf8") == nullptr)
        GTEST_SKIP() << "no German locale on this machine";

    Source("C_cszot.dbf", StarTable(stars));
    Source("c_eszl.dbf", ObservationTable(Observation("51234.5678", '<', "11,2", "0001+01", "ABC")
                                          + Observation("51234,5678", ' ', "11.2", "0001+01", "ABC")));
    RunImport(SourceFormat::VALT_ESZ, {"ABC"});
    // Restored before the first assertion, as a failing ASSERT returns from the test and would
    // leave the German locale to the tests after it.
    std::setlocale(LC_NUMERIC, saved.c_str());

    const std::vector<ObservationFields> records = StoredRecords("ABC");
    ASSERT_EQ(records.size(), 2u);
    // Dates are read with either separator under this locale, so the point and the comma give the
    // same value.
    EXPECT_DOUBLE_EQ(records[0].jd, 2451234.5678);
    EXPECT_DOUBLE_EQ(records[1].jd, 2451234.5678);
    EXPECT_EQ(Text(FieldText(records[0].magnitude)), "<11,2");
    // No exchange of separators for magnitudes: the point ends the number.
    EXPECT_EQ(Text(FieldText(records[1].magnitude)), " 11,0");
}
