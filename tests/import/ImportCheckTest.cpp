/*
 * Runs the check over prepared source files and holds its report against expected text, against an
 * untouched folder tree, or against what a real import of the same sources then does. The fixture
 * carries the state that check and import share: the options, the host with its folders, and the
 * reporter that records messages. LayOut imports a first set of sources and then replaces or
 * extends it, so that the check meets observations that are already stored. Where an import
 * follows a check, the stored counts have to be taken before it, because it changes the files that
 * the check has counted.
 */
#include "import/run/ImportCheck.h"

#include "import/reader/ByteText.h"
#include "import/run/ImportRun.h"
#include "store/ObservationFile.h"
#include "support/ImportFixture.h"
#include "support/SourceLine.h"
#include "support/SourceSamples.h"
#include "support/SystemReasons.h"
#include "support/ValtEszFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace
{
using namespace SourceSamples;
namespace fs = std::filesystem;

// Indexed by the numeric value of SourceFormat, so the order has to follow that of the
// enumerators.
const char* const formatNames[] = {"VALT_ESZ", "PCObs", "KSOLO"};

// The numbers are the columns at which the fields start. A time of twelve characters such as
// "2451000.5000" fills columns 18 to 29 and touches the magnitude at 30.
std::string PcobsLine(const std::string& code, const std::string& star, const std::string& julianDate,
                      const std::string& magnitude)
{
    return SourceLine({{8, star}, {18, julianDate}, {30, magnitude}, {36, " V"}, {62, code}}) + "\r\n";
}

class ImportCheckTest : public ImportFixture
{
protected:
    // Every file under the host's root (program, data, source and user
    // folders, and the configuration where it is a file), by path.
    std::map<std::string, std::string> Everything() const
    {
        // A folder is entered with "/" in place of contents, so that a folder created or removed
        // shows up in a comparison too, even an empty one.
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(fs::u8path(root.path().utf8_string())))
            files[entry.path().u8string()] = entry.is_regular_file() ? FileBytes(entry.path().u8string()) : "/";
        return files;
    }

    // The options outlive the call, so the observers of an earlier check are cleared first. The
    // other options, such as skipStored, stay as the test has set them.
    CheckReport Check(SourceFormat format, const std::vector<wxString>& observers)
    {
        options.format = format;
        options.observers.clear();
        for (const wxString& code : observers)
            options.observers.Add(code);
        return ImportCheck(options, host.Installation()).Run();
    }

    // Sources for three observers of the format: ABC, whose file holds two
    // of its observations already; DEF, new; for PCObs GHI, whose source is
    // a folder, so that the run stops there.  VALT_ESZ rejects one of ABC's
    // observations.
    void LayOut(SourceFormat format)
    {
        if (format == SourceFormat::PCObs)
        {
            // ABC's two observations are imported and the file is then replaced by one of four.
            // The check thus finds four to read, two of them stored already.
            Source("ABCCumulative.txt", PcobsFile("ABC", 2));
            RunImport(format, {"ABC"});
            Source("ABCCumulative.txt", PcobsFile("ABC", 4));
            Source("DEFCumulative.txt", PcobsFile("DEF", 1));
            // A folder under the name of the source file exists but cannot be opened as a file.
            fs::create_directories(fs::u8path(root.File("source/GHICumulative.txt")));
        }
        else if (format == SourceFormat::KSOLO)
        {
            // ABC's observations are spread over two files here. ABC1.raw stays as imported, and
            // ABC2.raw adds one new observation and one of XYZ, which must not be counted for ABC.
            Source("ABC1.raw", KsoloFile("ABC", 2));
            RunImport(format, {"ABC"});
            const std::string added =
                SourceLine({{13, "NEW"}, {30, "2452001.125"}, {45, "9.9"}, {51, " V  A"}, {60, "ABC"}});
            Source("ABC2.raw", added + "\r\n" + KsoloFile("XYZ", 1));
            Source("DEF.raw", KsoloFile("DEF", 1));
        }
        else
        {
            using namespace ValtEszFixture;
            root.Write("program/stars.db", StarsDb());
            Source("C_cszot.dbf", SourceSamples::ValtEszStarTable());
            // This observation is imported once and then stands twice in the new table, so both
            // copies count as already stored against a single stored record. ABC then has three
            // read, one rejected (the one with 9999+99) and two already stored: two to add with
            // the box clear, none with it ticked.
            const std::string known = Observation("51234.5", ' ', "9.5", "0001+38", "ABC");
            Source("c_eszl.dbf", ObservationTable(known));
            RunImport(format, {"ABC"});
            Source("c_eszl.dbf", ObservationTable(known + known + Observation("51234.6", '<', "9.9", "9999+99", "ABC")
                                                  + Observation("51235.5", ' ', "8.1", "0001+38", "DEF")));
        }
        // Drops the messages of the import above, so that a test sees only those of its own steps.
        reporter = RecordingReporter();
    }

    // Runs `check` on the sources of LayOut for each format, with the box
    // ticked and not.
    void ForEachLayout(const std::function<void(SourceFormat format, bool skip)>& check)
    {
        // An ASSERT that fails inside `check` leaves only that call, so the remaining layouts
        // still run; the trace tells which of them failed.
        for (const SourceFormat format : {SourceFormat::PCObs, SourceFormat::KSOLO, SourceFormat::VALT_ESZ})
        {
            for (const bool skip : {false, true})
            {
                SCOPED_TRACE(std::string(formatNames[static_cast<int>(format)]) + (skip ? ", box ticked" : ""));
                // Each turn starts without the files of the one before; otherwise its stored
                // observations would add to the counts.
                host.RemoveFiles();
                LayOut(format);
                options.skipStored = skip;
                check(format, skip);
            }
        }
    }

    std::size_t StoredCount(const std::string& code) const { return StoredRecords(code).size(); }

    // The lines of the list of rejected observations without their time
    // stamps.
    std::vector<wxString> ListedRejections() const
    {
        // A line is a time stamp, a tab and the text. Only the first tab is cut at, so tabs within
        // the text stay; a line without a tab is kept whole, because npos + 1 is 0.
        std::vector<wxString> lines;
        std::string list = FileBytes(ProgramFile("Pelgath-rejected.txt"));
        for (std::size_t at = 0; at < list.size();)
        {
            // For a last line without a line end this is npos. The length passed to substr is then
            // far too large and is cut to the rest of the text, and the loop ends below.
            const std::size_t end = list.find('\n', at);
            std::string line = list.substr(at, end - at);
            // Takes off the carriage return where lines end in CR LF.
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            lines.push_back(FromBytes(line.substr(line.find('\t') + 1)));
            at = end == std::string::npos ? list.size() : end + 1;
        }
        return lines;
    }
};

} // namespace

// The check reads what the import reads and writes nothing at all, neither
// now nor when the program ends.
TEST_F(ImportCheckTest, WritesNothing)
{
    ForEachLayout([&](SourceFormat format, bool) {
        const auto before = Everything();
        // With PCObs, GHI's source is a folder, so the path that reports a problem is held to
        // writing nothing as well.
        const CheckReport report = Check(format, {"ABC", "DEF", "GHI"});
        EXPECT_EQ(report.observers.size(), 3u);
        EXPECT_EQ(Everything(), before);
        EXPECT_EQ(host.Observations().count(), 0);
        // Closing is the moment at which records left in the table could still reach the disk,
        // hence the second comparison after it.
        host.Observations().Close();
        EXPECT_EQ(Everything(), before);
    });
}

// What the check says an import adds, each observer's import then adds, and
// the rejections it lists are those the import lists.
TEST_F(ImportCheckTest, ImportAddsWhatTheCheckSays)
{
    ForEachLayout([&](SourceFormat format, bool skip) {
        // GHI is left out: its source would stop the import, and the counts could not be compared.
        const CheckReport report = Check(format, {"ABC", "DEF"});
        ASSERT_EQ(report.observers.size(), 2u);
        EXPECT_TRUE(report.problems.empty());
        // Taken before the import, which changes these counts; the difference afterwards is what
        // it has added.
        const std::size_t before[] = {StoredCount("ABC"), StoredCount("DEF")};

        RunImport(format, {"ABC", "DEF"});

        ASSERT_TRUE(reporter.errors.empty());
        const std::size_t added[] = {StoredCount("ABC") - before[0], StoredCount("DEF") - before[1]};
        for (int i = 0; i < 2; ++i)
        {
            const CheckReport::Observer& line = report.observers[i];
            EXPECT_EQ(static_cast<std::size_t>(line.toAdd), added[i]) << line.code;
            // Already stored observations are taken off only when they are to be skipped. For ABC
            // with PCObs that is 4 - 0 - 0 = 4 with the box clear and 4 - 0 - 2 = 2 with it
            // ticked.
            EXPECT_EQ(line.toAdd, line.read - line.rejected - (skip ? line.alreadyStored : 0)) << line.code;
        }
        EXPECT_EQ(report.observers[0].alreadyStored, 2);
        // LayOut has stored two observations of ABC for PCObs and KSOLO but one for VALT_ESZ; the
        // comparison adds 1 or 0.
        EXPECT_EQ(report.observers[0].stored, std::optional<int>(1 + (format != SourceFormat::VALT_ESZ)));
        // No observation file yet is told apart from a file with zero observations.
        EXPECT_EQ(report.observers[1].stored, std::nullopt);
        EXPECT_EQ(report.rejected, ListedRejections());
        EXPECT_EQ(report.rejected.size(), format == SourceFormat::VALT_ESZ ? 1u : 0u);
    });
}

// An observation keyed by hand into the host has the same star and time and
// other bytes: it is reported, and still added.
TEST_F(ImportCheckTest, SameStarAndTimeIsSimilarAndStillAdded)
{
    Source("ABCCumulative.txt", "header\r\nheader\r\n" + PcobsLine("ABC", "R LEO", "2451000.5000", "9.8"));
    RunImport(SourceFormat::PCObs, {"ABC"});
    // Only the first two are similar to the stored R LEO: case and blanks in the name do not
    // count, and a time 0.0001 day away still matches. The third is 0.0002 day away and the fourth
    // is another star.
    Source("ABCCumulative.txt", "header\r\nheader\r\n" + PcobsLine("ABC", "r  leo", "2451000.5000", "10.1")
                                    + PcobsLine("ABC", "RLEO", "2451000.5001", "10.2")
                                    + PcobsLine("ABC", "R LEO", "2451000.5002", "10.3")
                                    + PcobsLine("ABC", "S LEO", "2451000.5000", "10.4"));

    const CheckReport report = Check(SourceFormat::PCObs, {"ABC"});

    ASSERT_EQ(report.observers.size(), 1u);
    // Being similar takes nothing off the number to add.
    EXPECT_EQ(report.observers[0].toAdd, 4);
    EXPECT_EQ(report.observers[0].similar, 2);
    ASSERT_EQ(report.similar.size(), 2u);
    EXPECT_EQ(report.similar[0].star, "r  leo");
    EXPECT_EQ(report.similar[0].magnitude, "10.1");
    EXPECT_EQ(report.similar[0].storedId, 1);
    EXPECT_EQ(report.similar[0].storedMagnitude, "9.8");
    EXPECT_EQ(report.similar[1].star, "RLEO");
    const wxString text = report.Text();
    EXPECT_NE(text.find("\nSimilar\nABC\tr  leo\t"), wxString::npos) << text;

    RunImport(SourceFormat::PCObs, {"ABC"});
    // One from the first import and the four of the replaced source, the similar ones included.
    EXPECT_EQ(StoredCount("ABC"), 5u);
}

// The check goes on past what would end the import, and says where the
// import would stop.
TEST_F(ImportCheckTest, SourceThatCannotBeOpenedIsAProblemAndTheRestIsReported)
{
    Source("ABCCumulative.txt", PcobsFile("ABC", 2));
    // A folder in place of DEF's source: the name exists, but opening it fails.
    root.MakeFolder("source/DEFCumulative.txt");
    Source("GHICumulative.txt", PcobsFile("GHI", 3));

    const CheckReport report = Check(SourceFormat::PCObs, {"ABC", "DEF", "GHI"});

    const wxString message = "PCOBS  database file '" + sourceFolder + "/DEFCumulative.txt' cannot be opened.";
    ASSERT_EQ(report.problems.size(), 1u);
    EXPECT_EQ(report.problems[0].code, "DEF");
    EXPECT_EQ(report.problems[0].message, message);
    EXPECT_EQ(report.problems[0].reason, SystemReasons::folder);
    EXPECT_EQ(report.stopsAt, std::optional<wxString>("DEF"));
    ASSERT_EQ(report.observers.size(), 3u);
    // DEF keeps its line in the report with nothing read, and GHI after it is still counted.
    EXPECT_EQ(report.observers[1].read, 0);
    EXPECT_EQ(report.observers[2].read, 3);
    EXPECT_EQ(report.observers[2].toAdd, 3);
    const wxString text = report.Text();
    EXPECT_NE(text.find("\nProblems\nDEF\t" + message + "\t" + SystemReasons::folder + "\n"), wxString::npos) << text;
    EXPECT_NE(text.find("An import now would stop at DEF; the observers after it would not be imported.\n"),
              wxString::npos);
    // The sums cover ABC's 2 and GHI's 3, although an import would not get as far as GHI.
    EXPECT_NE(text.find("\nTotal\t5\t5\t0\t0\t0\n"), wxString::npos) << text;

    RunImport(SourceFormat::PCObs, {"ABC", "DEF", "GHI"});
    ASSERT_EQ(reporter.errors.size(), 1u);
    // The import gives the same message and reason as the check, here joined into one text.
    EXPECT_EQ(reporter.errors[0].text, SystemReasons::WithReason(message, SystemReasons::folder));
    EXPECT_EQ(StoredCount("ABC"), 2u);
    // The import stopped at DEF. ABC, which came before it, keeps its two observations.
    EXPECT_EQ(StoredCount("GHI"), 0u);
}

// The report's table: a header line, a line per observer in the order of the
// selection, and the sums.
TEST_F(ImportCheckTest, ReportTextIsTabSeparated)
{
    Source("ABCCumulative.txt", PcobsFile("ABC", 2));
    // DEF has a file with three observations and ABC has none, which gives the two endings "(3
    // observations)" and "(new)" in the last column.
    root.Write("data/DEF.obs", ObsFile({1, 2, 3}));
    Source("DEFCumulative.txt", PcobsFile("DEF", 1));
    options.sourceFolder = sourceFolder;

    // Selected against the alphabet, so that a sorted table would fail the comparison.
    const wxString text = Check(SourceFormat::PCObs, {"DEF", "ABC"}).Text();

    const wxString expected = "Format\tPCObs 1.2-1.4\nFolder\t" + sourceFolder
                              + "\nSkip observations that are already in the observation files\tno\n\n"
                                "Observer\tRead\tTo add\tAlready stored\tRejected\tSimilar\tObservation file\n"
                                "DEF\t1\t1\t0\t0\t0\t"
                              + HostFile(dataFolder, "DEF.obs") + " (3 observations)\nABC\t2\t2\t0\t0\t0\t"
                              + HostFile(dataFolder, "ABC.obs") + " (new)\nTotal\t3\t3\t0\t0\t0\n";
    // Only the start of the first line is compared; what follows its tab is left open, and the
    // text after that line must match exactly.
    EXPECT_TRUE(text.StartsWith("Pelgath check\t")) << text;
    EXPECT_EQ(text.AfterFirst('\n'), expected);
}
