/*
 * Runs a shell script to build a sample folder tree, then imports its KSOLO, PCObs and VALT_ESZ
 * sources and checks what was stored, counted and rejected. SetUp creates the tree afresh for each
 * test and copies its star catalogue to where the fixture's program looks for files. Each test
 * then points the options at one source folder, runs the import for two observers and compares the
 * reported total with the records on disk or with the stars they name.
 */
#include "support/ImportFixture.h"
#include "support/ObservationFields.h"

#include "import/run/SourceFormat.h"

#include <gtest/gtest.h>

#include <wx/filefn.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace
{
// The demo that scripts/run-program.sh lays out, imported format by format as
// a newcomer would do it through the wizard.
class DemoImportTest : public ImportFixture
{
protected:
    void SetUp() override
    {
        // A failed ASSERT here ends SetUp, and GoogleTest then skips the test body, so no import
        // runs against a half-made demo.
        const char* source = std::getenv("PELGATH_SOURCE_DIR");
        ASSERT_NE(nullptr, source);
        // The script copies a built program; a stand-in does here.
        root.MakeFolder("built");
        const std::string program = root.Write("built/pelgath", "#!/bin/sh\n");
        chmod(program.c_str(), 0755);
        // The single quotes keep a path with blanks one argument. Only standard output is dropped,
        // so the script's error messages still show in the test log.
        const std::string command = std::string("DEMO_RESET=1 sh '") + source + "/demo/make-demo-host.sh' '"
                                    + root.File("built") + "' '" + root.File("demo") + "' >/dev/null";
        ASSERT_EQ(0, std::system(command.c_str()));
        ASSERT_TRUE(wxCopyFile(root.File("demo/program/stars.db"), ProgramFile("stars.db")));
    }

    // A set holds a star once however many records name it, so a count of 1 means "at least one
    // record", not "exactly one".
    std::set<std::string> StoredStars(const std::string& code) const
    {
        std::set<std::string> stars;
        for (const ObservationFields& record : StoredRecords(code))
            stars.insert(record.star);
        return stars;
    }

    void ExpectCount(int count)
    {
        EXPECT_TRUE(reporter.errors.empty());
        ASSERT_EQ(1u, reporter.counts.size());
        // The ": " before the number makes the whole number match: a text ending in ": 18" does
        // not pass for 8.
        EXPECT_TRUE(reporter.counts[0].text.EndsWith(": " + std::to_string(count))) << reporter.counts[0].text;
    }
};
} // namespace

TEST_F(DemoImportTest, KsoloSampleImportsEveryLineOfItsObservers)
{
    options.sourceFolder = root.path() + "/demo/sources/ksolo";
    RunImport(SourceFormat::KSOLO, {"KLM", "PTR"});
    ExpectCount(8);
    EXPECT_EQ(5u, StoredRecords("KLM").size());
    EXPECT_EQ(3u, StoredRecords("PTR").size());
    EXPECT_EQ(3u, LogLines().size());
}

TEST_F(DemoImportTest, PcobsSampleImportsEveryLineAfterTheHeaders)
{
    options.sourceFolder = root.path() + "/demo/sources/pcobs";
    RunImport(SourceFormat::PCObs, {"ANN", "BOB"});
    ExpectCount(8);
    EXPECT_EQ(5u, StoredRecords("ANN").size());
    EXPECT_EQ(3u, StoredRecords("BOB").size());
}

// The demo's catalogue knows every VALT_ESZ star of the sample but the few
// that are meant to show the two rejections.
TEST_F(DemoImportTest, ValtEszSampleFindsItsStarsAndRejectsTheUnknownOnes)
{
    options.sourceFolder = root.path() + "/demo/sources/valt_esz";
    RunImport(SourceFormat::VALT_ESZ, {"KPL", "SZT"});
    ExpectCount(15);

    std::vector<std::string> rejected;
    for (const RecordingReporter::Message& message : reporter.rejected)
        rejected.push_back(std::string(message.text.utf8_str()));
    ASSERT_EQ(4u, rejected.size());
    // The reason must open the message, while the designation may stand anywhere in it.
    auto rejects = [&](const char* designation, const char* reason) {
        return std::any_of(rejected.begin(), rejected.end(), [&](const std::string& text) {
            return text.find(designation) != std::string::npos && text.find(reason) == 0;
        });
    };
    EXPECT_TRUE(rejects("1911+04", "The variable cannot be found in the validation table"));
    EXPECT_TRUE(rejects("2100+45", "The variable cannot be found in the validation table"));
    EXPECT_TRUE(rejects("2010+43", "The variable cannot be found in the validation table"));
    EXPECT_TRUE(rejects("0531+21", "The variable cannot be identified"));

    // The two lists name 9 + 5 = 14 stars for 15 records, so they check presence, not the full
    // tally.
    const std::set<std::string> kpl = StoredStars("KPL");
    for (const char* star : {"U GEM", "Z CAM", "MARK 421", "MARK 509", "NSV 389", "T CRB", "R LEO", "CH CYG", "BL LAC"})
        EXPECT_EQ(1u, kpl.count(star)) << star;
    const std::set<std::string> szt = StoredStars("SZT");
    for (const char* star : {"R AND", "OMI CET", "CHI CYG", "ALPHA HER", "SS CYG"})
        EXPECT_EQ(1u, szt.count(star)) << star;
}
