/*
 * Checks the import option that passes over observations already in the observer's file. Most
 * tests import a source, sometimes alter the stored file, import again with the option on, and
 * compare the files byte for byte along with the counts of imported and skipped observations. A
 * record counts as stored when everything but its id and scope agrees. The reporter gathers
 * messages over several runs, so a test that checks the errors or statuses of a later run first
 * gives it a fresh RecordingReporter.
 */
#include "import/run/ImportRun.h"

#include "store/ObservationFile.h"
#include "store/ObservationRecord.h"
#include "support/ImportFixture.h"
#include "support/SourceLine.h"
#include "support/SourceSamples.h"
#include "support/TestPlatform.h"
#include "support/ZoneFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace
{
using namespace SourceSamples;

// The length is given because the header is eight bytes: seven characters and the zero byte that
// ends the literal.
const std::string header("/OBS:V2", 8);
const std::size_t recordSize = ObservationRecord::size;

// The second paragraph appears only when something was skipped, so CountText(3, 0) is the plain
// message of an import without the option.
std::string CountText(int imported, int skipped)
{
    std::string text = "Import was successfull. Number of imported observations: " + std::to_string(imported);
    if (skipped > 0)
        text += "\n\n" + std::to_string(skipped)
                + " observations were already in the observation files and were not imported again.";
    return text;
}

std::string PcobsLine(const std::string& star, const std::string& julianDate, const std::string& text32 = "")
{
    return SourceLine({{8, star}, {18, julianDate}, {30, "9.8"}, {36, " V"}, {62, "ABC"}, {67, text32}}) + "\r\n";
}

// The first two lines stand for the header, which the reader passes over whatever it says.
std::string PcobsSource(const std::vector<std::string>& lines)
{
    std::string file = "PCObs cumulative file\r\nstar       jd\r\n";
    for (const std::string& line : lines)
        file += line;
    return file;
}

class SkipStoredTest : public ImportFixture
{
protected:
    // Hides the fixture's RunImport so that each call states the option. options lives as long as
    // the test, and a value set for one run would otherwise carry over to the next.
    void RunImport(SourceFormat format, const std::vector<wxString>& observers, bool skipStored)
    {
        options.skipStored = skipStored;
        ImportFixture::RunImport(format, observers);
    }

    std::string Data(const std::string& code) const { return FileBytes(DataFile(code + ".obs")); }

    // Every file of the data folder, so that a file left behind shows too.
    std::map<std::string, std::string> DataFolderBytes() const
    {
        // Keyed and sorted by name, so two snapshots are equal only if the same files hold the
        // same bytes.
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::u8path(root.File("data"))))
            files[entry.path().filename().u8string()] = FileBytes(entry.path().u8string());
        return files;
    }

    // The count of the latest run that finished; a run that stopped adds none. Before the first
    // count it is empty, so a comparison fails without reading past the end.
    std::string LastCount() const { return reporter.counts.empty() ? "" : reporter.counts.back().text.utf8_string(); }
};

TEST_F(SkipStoredTest, UntickedTheSameImportTwiceStoresEverythingTwiceByteForByte)
{
    Source("ABCCumulative.txt", PcobsFile("ABC", 3));
    RunImport(SourceFormat::PCObs, {"ABC"}, false);
    const std::string first = Data("ABC");
    // The loop below writes at the start of each of the three records, so the size must be right
    // before it runs.
    ASSERT_EQ(first.size(), header.size() + 3 * recordSize);

    RunImport(SourceFormat::PCObs, {"ABC"}, false);

    // The same records again, numbered 4 to 6.
    std::string again = first.substr(header.size());
    // The id starts at the record's first byte, lowest byte first, and ids this small change only
    // that byte. Records 0, 1 and 2 become 4, 5 and 6.
    for (int i = 0; i < 3; ++i)
        again[i * recordSize] = static_cast<char>(4 + i);
    EXPECT_EQ(Data("ABC"), first + again);
    EXPECT_EQ(LastCount(), CountText(3, 0));
}

struct FormatSources
{
    SourceFormat format;
    // Observations of ABC and DEF in all, and the log lines of one import.
    int observations;
    std::size_t logLines;
};

TEST_F(SkipStoredTest, TickedTheSameImportAgainLeavesEveryFileAsItWas)
{
    root.Write("program/stars.db", StarsDb());
    Source("ABC0001.raw", KsoloFile("ABC", 2));
    Source("ABC0002.raw", KsoloFile("ABC", 3));
    Source("DEF0001.raw", KsoloFile("DEF", 1));
    Source("ABCCumulative.txt", PcobsFile("ABC", 3));
    Source("DEFCumulative.txt", PcobsFile("DEF", 2));
    Source("C_cszot.dbf", ValtEszStarTable());
    Source("c_eszl.dbf", ValtEszObservationTable({"ABC", "DEF"}, 2));
    // KSOLO has 2 + 3 + 1 observations in three files and logs each file. PCObs has 3 + 2 in two
    // files. VALT_ESZ has two for each observer in a single table, and logs once for each
    // observer.
    const FormatSources cases[] = {
        {SourceFormat::KSOLO, 6, 3},
        {SourceFormat::PCObs, 5, 2},
        {SourceFormat::VALT_ESZ, 4, 2},
    };
    for (const FormatSources& c : cases)
    {
        SCOPED_TRACE(InfoOf(c.format).name);
        // Each format starts without observation files or a log, or the records and log lines of
        // the format before it would be counted too. In the first round there is nothing to
        // remove, so the result of remove is not checked.
        for (const std::string& path : {DataFile("ABC.obs"), DataFile("DEF.obs"), ProgramFile("Pelgath.log")})
            std::remove(path.c_str());
        RunImport(c.format, {"ABC", "DEF"}, false);
        const std::map<std::string, std::string> before = DataFolderBytes();
        ASSERT_EQ(before.size(), 2u);
        const wxString users = UsersOnDisk();
        reporter = RecordingReporter();

        RunImport(c.format, {"ABC", "DEF"}, true);

        EXPECT_EQ(DataFolderBytes(), before);
        EXPECT_TRUE(reporter.errors.empty());
        EXPECT_TRUE(reporter.rejected.empty());
        EXPECT_EQ(LastCount(), CountText(0, c.observations));
        EXPECT_EQ(reporter.statuses, (std::vector<wxString>{"Import is in progress...", "Import was finished."}));
        // An import that stores nothing is still logged, so the second run doubles the lines.
        EXPECT_EQ(LogLines().size(), 2 * c.logLines);
        EXPECT_EQ(UsersOnDisk(), users);
    }
}

TEST_F(SkipStoredTest, TickedAfterARunThatStoppedAddsWhatTheFilesLack)
{
    Source("ABCCumulative.txt", PcobsFile("ABC", 2));
    Source("GHICumulative.txt", PcobsFile("GHI", 3));
    // DEF has no source yet, so this run stores ABC, stops at DEF and never comes to GHI.
    RunImport(SourceFormat::PCObs, {"ABC", "DEF", "GHI"}, false);
    ASSERT_EQ(reporter.errors.size(), 1u);
    const std::string abc = Data("ABC");
    ASSERT_EQ(abc.size(), header.size() + 2 * recordSize);

    Source("DEFCumulative.txt", PcobsFile("DEF", 4));
    reporter = RecordingReporter();
    RunImport(SourceFormat::PCObs, {"ABC", "DEF", "GHI"}, true);

    EXPECT_TRUE(reporter.errors.empty());
    // Seven are new, four of DEF and three of GHI; the two of ABC were stored by the run that
    // stopped.
    EXPECT_EQ(LastCount(), CountText(7, 2));
    EXPECT_EQ(Data("ABC"), abc);
    EXPECT_EQ(StoredRecords("DEF").size(), 4u);
    EXPECT_EQ(StoredRecords("GHI").size(), 3u);
    // ABC is in the list although this run stored nothing for it, and the first run ended before
    // writing the list.
    EXPECT_EQ(UsersOnDisk(), "ABCDEFGHI");
}

// A stored record changed after the first import, then the same line
// imported again with the box ticked.
struct StoredChange
{
    const char* what;
    std::function<std::string(std::string file)> change;
    // Whether the second import must store the line again because the change makes the record a
    // different observation.
    bool imported;
};

// The offset counts from the start of the first record, behind the file's header.
std::string ChangeRecordByte(std::string file, std::size_t offset, char value)
{
    file[header.size() + offset] = value;
    return file;
}

std::string NextJulianDateUp(std::string file)
{
    auto* record = reinterpret_cast<unsigned char*>(file.data() + header.size());
    // The next double above 2451234.5 is about 5e-10 days away, so this case fails if dates are
    // compared with any tolerance.
    ObservationRecord::SetPackedJd(record, std::nextafter(ObservationRecord::PackedJd(record), 3e6));
    return file;
}

// The same record as the host's older format held it: days from 1899-12-30
// (Universal Time in this test), no header.
std::string OlderFormat(std::string file)
{
    auto* record = reinterpret_cast<unsigned char*>(file.data() + header.size());
    // For the line in this test, 2451234.5 becomes 36216.
    ObservationRecord::SetPackedJd(record, ObservationRecord::PackedJd(record) - 2415018.5);
    return file.substr(header.size());
}

TEST_F(SkipStoredTest, OnlyTheIdAndTheScopeMayDifferForARecordToBeSkipped)
{
    // The zone is fixed so that a date in the older format reads back as the same Julian Date
    // wherever the test runs.
    const ZoneFixture zone("UTC0");
    Source("ABCCumulative.txt", PcobsSource({PcobsLine("R CYG", "2451234.5", "comment")}));
    const std::size_t text32 = ObservationRecord::packedText32.offset;
    // "comment" fills the first seven bytes of text32. Changing the first to C shows that case
    // counts, and the byte at offset 8 lies behind the text's end, so the whole field is compared
    // and not just the visible text.
    const StoredChange cases[] = {
        {"nothing", [](std::string file) { return file; }, false},
        {"the scope", [](std::string file) { return ChangeRecordByte(file, 45, 'X'); }, false},
        {"the id", [](std::string file) { return ChangeRecordByte(file, 0, 9); }, false},
        {"the older format", OlderFormat, false},
        {"one byte of text32", [=](std::string file) { return ChangeRecordByte(file, text32, 'C'); }, true},
        {"a byte after text32's end", [=](std::string file) { return ChangeRecordByte(file, text32 + 8, 'x'); }, true},
        {"the Julian Date in its last place", NextJulianDateUp, true},
    };
    for (const StoredChange& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Each case starts from one freshly imported record, not from the file the case before
        // left.
        std::remove(DataFile("ABC.obs").c_str());
        RunImport(SourceFormat::PCObs, {"ABC"}, false);
        const std::string stored = root.Write("data/ABC.obs", c.change(Data("ABC")));
        // Taken after the change, so a skipped import must leave even a file in the older format
        // as it is, without converting it.
        const std::string before = FileBytes(stored);
        reporter = RecordingReporter();

        RunImport(SourceFormat::PCObs, {"ABC"}, true);

        EXPECT_EQ(LastCount(), c.imported ? CountText(1, 0) : CountText(0, 1));
        if (c.imported)
            EXPECT_EQ(StoredRecords("ABC").size(), 2u);
        else
            EXPECT_EQ(Data("ABC"), before);
    }
}

TEST_F(SkipStoredTest, AnObservationTwiceInOneRunIsStoredOnceAndTheNumbersRunOn)
{
    // a and b differ only in the star, a and c only by 0.0001 of a day; both differences make a
    // separate observation.
    const std::string a = PcobsLine("R CYG", "2451234.5"), b = PcobsLine("SS CYG", "2451234.5");
    const std::string c = PcobsLine("R CYG", "2451234.5001");
    Source("ABCCumulative.txt", PcobsSource({a, b, a, c, b}));

    // The observer is named twice, so the five lines are read twice. The first pass stores a, b
    // and c and skips two repeats; the second skips all five, which gives 3 and 7. Skipped lines
    // use up no id.
    RunImport(SourceFormat::PCObs, {"ABC", "ABC"}, true);

    const std::vector<ObservationFields> records = StoredRecords("ABC");
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(FieldText(records[0].star), "R CYG");
    EXPECT_EQ(FieldText(records[1].star), "SS CYG");
    EXPECT_EQ(records[2].jd, 2451234.5001);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(records[i].id, i + 1);
    EXPECT_EQ(LastCount(), CountText(3, 7));
    EXPECT_EQ(LogLines().size(), 2u);
}

TEST_F(SkipStoredTest, NoMemoryToLookEndsTheRunWithTheObserversFileUnchanged)
{
    if (const char* why = TestPlatform::AddressSpaceCannotBeCapped())
        GTEST_SKIP() << why;
    // 48 MiB of different observations: the cap leaves room to load them
    // and to grow the table once by an eighth, not for their index.
    constexpr int oldRecords = 48 * 1024 * 1024 / ObservationRecord::size;
    constexpr unsigned long long mebibyte = 1 << 20;
    std::string old = header;
    old.reserve(header.size() + oldRecords * recordSize);
    for (int i = 0; i < oldRecords; ++i)
    {
        ObservationFields record;
        record.id = i + 1;
        // The dates lie a day apart, so no two of the old records are equal.
        record.jd = 2450000.5 + i;
        unsigned char packed[ObservationRecord::size];
        record.Pack(packed);
        old.append(reinterpret_cast<const char*>(packed), sizeof packed);
    }
    root.Write("data/ABC.obs", old);
    Source("ABCCumulative.txt", PcobsFile("ABC", 2));

    const auto importCapped = [&] {
        // Loading takes 48 MiB and the growth by an eighth 6 MiB, which leaves about 4 MiB of the
        // 58 for anything else.
        TestPlatform::CapAddressSpace(TestPlatform::AddressSpaceInUse() + 58 * mebibyte);
        RunImport(SourceFormat::PCObs, {"ABC"}, true);
        // What program exit does with the table: nothing reaches the disk.
        host.Observations().Close();
        // The checks are folded into one result because this runs in the death test's child
        // process, which hands back only its exit code.
        return reporter.errors.size() == 1 && reporter.errors[0].text == "Memory allocation error"
               && reporter.errors[0].caption == "Import PCObs data" && reporter.counts.empty();
    };
    // The cap ends with the child process, so the checks below run without it. _Exit runs no
    // destructors, so the child does not clear away the files they read.
    EXPECT_EXIT(std::_Exit(importCapped() ? 0 : 1), ::testing::ExitedWithCode(0), "");

    // Compared inside EXPECT_TRUE so that a failure does not print both 48 MiB strings.
    EXPECT_TRUE(Data("ABC") == old);
    EXPECT_TRUE(LogLines().empty());
}

} // namespace
