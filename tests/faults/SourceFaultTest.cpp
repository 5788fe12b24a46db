#include "FaultMount.h"
#include "RecordingLog.h"
#include "import/run/SourceFormat.h"
#include "store/ObservationFile.h"
#include "support/ImportFixture.h"
#include "support/SourceSamples.h"
#include "support/SystemReasons.h"
#include "support/ValtEszFixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

using namespace SourceSamples;
using SystemReasons::WithReason;

namespace
{

// Faults of a share or a failing disk on one file of the import, each
// brought about by fault_fs laid over the folder that holds the file.
class SourceFaultTest : public ImportFixture
{
protected:
    // Stands in for the window's log: a failure reaches the user once,
    // through the reporter, never in the framework's words beside it.
    RecordingLog frameworkLog;

    // The observer's file as the fault meets it: three records.
    const std::string oldAbc = ObsFile({1, 2, 3});

    // What a run that a fault ended must leave: one box, in the format's
    // caption; nothing counted; ABC's file as it was, even after the save
    // at exit.
    void ExpectEndedWith(const wxString& text, const char* caption)
    {
        ASSERT_EQ(reporter.errors.size(), 1u);
        EXPECT_EQ(reporter.errors[0].text, text) << reporter.errors[0].text;
        EXPECT_EQ(reporter.errors[0].caption, caption);
        EXPECT_TRUE(reporter.rejected.empty());
        EXPECT_TRUE(reporter.warnings.empty());
        EXPECT_TRUE(reporter.counts.empty());
        EXPECT_TRUE(frameworkLog.errors.empty());
        EXPECT_EQ(FileBytes(DataFile("ABC.obs")), oldAbc);
        host.Observations().Close();
        EXPECT_EQ(FileBytes(DataFile("ABC.obs")), oldAbc);
    }

    // DEF, imported first, keeps its one observation and its log line.
    void ExpectDefKept()
    {
        const std::vector<ObservationFields> def = StoredRecords("DEF");
        ASSERT_EQ(def.size(), 1u);
        EXPECT_EQ(FieldText(def[0].star), "DEF-1");
        const std::vector<std::string> lines = LogLines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(" DEF "), std::string::npos) << lines[0];
    }

    void Fresh()
    {
        host.RemoveFiles();
        reporter = RecordingReporter();
    }
};

struct HostFileCase
{
    const char* rule; // fault_fs's rule for the file
    const char* reason;
};

// A share that does not answer, looked at, opened or read: the file is
// there, so the run must neither take it for a new one nor save over it.
TEST_F(SourceFaultTest, ObservationFileThatCannotBeLookedAtOpenedOrReadIsLeftAlone)
{
    const HostFileCase cases[] = {
        {"getattr /ABC.obs EIO", SystemReasons::ioErrorOpening},
        {"getattr /ABC.obs ESTALE", SystemReasons::staleHandle},
        {"open /ABC.obs EIO", SystemReasons::ioErrorOpening},
        {"open /ABC.obs ESTALE", SystemReasons::staleHandle},
        // After the header and the first record.
        {"read /ABC.obs 128 EIO", SystemReasons::ioErrorReading},
    };
    FaultMount data(dataFolder.ToStdString());
    if (!data.mounted())
        GTEST_SKIP() << "FUSE cannot mount here: " << data.why();
    for (const HostFileCase& c : cases)
    {
        SCOPED_TRACE(c.rule);
        Fresh();
        data.SetRules("");
        Source("DEFCumulative.txt", PcobsFile("DEF", 1));
        Source("ABCCumulative.txt", PcobsFile("ABC", 2));
        root.Write("data/ABC.obs", oldAbc);
        data.SetRules(std::string(c.rule) + "\n");

        RunImport(SourceFormat::PCObs, {"DEF", "ABC"});

        data.SetRules("");
        ExpectEndedWith(
            WithReason("Observation file '" + HostFile(dataFolder, "ABC.obs") + "' cannot be read.", c.reason),
            "Import PCObs data");
        ExpectDefKept();
    }
}

TEST_F(SourceFaultTest, StarDatabaseThatCannotBeLookedAtOpenedOrReadEndsTheRunFirst)
{
    const HostFileCase cases[] = {
        {"getattr /stars.db EIO", SystemReasons::ioErrorOpening},
        {"open /stars.db ESTALE", SystemReasons::staleHandle},
        {"read /stars.db 0 EIO", SystemReasons::ioErrorReading},
    };
    FaultMount program(programFolder.ToStdString());
    if (!program.mounted())
        GTEST_SKIP() << "FUSE cannot mount here: " << program.why();
    for (const HostFileCase& c : cases)
    {
        SCOPED_TRACE(c.rule);
        Fresh();
        program.SetRules("");
        Source("ABCCumulative.txt", PcobsFile("ABC", 2));
        root.Write("data/ABC.obs", oldAbc);
        root.Write("program/stars.db", StarsDb());
        program.SetRules(std::string(c.rule) + "\n");

        RunImport(SourceFormat::PCObs, {"ABC"});

        program.SetRules("");
        ExpectEndedWith(
            WithReason("Variable star database '" + HostFile(programFolder, "stars.db") + "' cannot be read.",
                       c.reason),
            "Import PCObs data");
        EXPECT_TRUE(LogLines().empty());
        EXPECT_EQ(FileBytes(ProgramFile("stars.db")), StarsDb());
    }
}

// VALT_ESZ's star table, with R AND (the stars of its observations) after
// enough other stars that a read failing half-way leaves it out.
std::string LongStarTable()
{
    std::string stars;
    char harvard[16];
    for (int i = 0; i < 6000; ++i)
    {
        std::snprintf(harvard, sizeof harvard, "%04d+00", i + 1000);
        stars += ValtEszFixture::Star("S" + std::to_string(i), "CYG", harvard);
    }
    return ValtEszFixture::StarTable(stars + ValtEszFixture::Star("R", "AND", "0001+38"));
}

struct BrokenSourceCase
{
    SourceFormat format;
    const char* caption;
    const char* file;    // the file whose read fails
    const char* message; // its message; %s: the source folder
};

// A read that fails after the reader's first buffer: records of the file
// were made by then, and none may reach the disk or be counted.
TEST_F(SourceFaultTest, ReadFailingInTheMiddleOfASourceEndsTheRunWithNothingOfThatObserverStored)
{
    const BrokenSourceCase cases[] = {
        {SourceFormat::PCObs, "Import PCObs data", "ABCCumulative.txt",
         "PCOBS  database file '%s/ABCCumulative.txt' cannot be opened."},
        {SourceFormat::KSOLO, "Import KSOLO data", "ABC0001.raw",
         "KSOLO database file '%s/ABC0001.raw' cannot be opened."},
        {SourceFormat::VALT_ESZ, "Import VALT_ESZ data", "c_eszl.dbf",
         "VALT_ESZ database file 'c_eszl.dbf' cannot be opened."},
        {SourceFormat::VALT_ESZ, "Import VALT_ESZ data", "C_cszot.dbf",
         "VALT_ESZ database file 'c_cszot.dbf' cannot be opened."},
    };
    FaultMount source(sourceFolder.ToStdString());
    if (!source.mounted())
        GTEST_SKIP() << "FUSE cannot mount here: " << source.why();
    for (const BrokenSourceCase& c : cases)
    {
        SCOPED_TRACE(c.file);
        Fresh();
        source.SetRules("");
        root.Write("program/stars.db", StarsDb());
        root.Write("data/ABC.obs", oldAbc);
        Source("DEFCumulative.txt", PcobsFile("DEF", 1));
        Source("DEF0001.raw", KsoloFile("DEF", 1));
        Source("ABCCumulative.txt", PcobsFile("ABC", 3000));
        Source("ABC0001.raw", KsoloFile("ABC", 3000));
        Source("c_eszl.dbf", ValtEszObservationTable({"DEF", "ABC"}, 4000));
        Source("C_cszot.dbf", LongStarTable());
        const std::string bytes = FileBytes(sourceFolder.ToStdString() + "/" + c.file);
        ASSERT_GT(bytes.size(), 2u * 64 * 1024);
        source.SetRules("read /" + std::string(c.file) + " " + std::to_string(bytes.size() / 2) + " EIO\n");

        RunImport(c.format, {"DEF", "ABC"});

        source.SetRules("");
        ExpectEndedWith(WithReason(wxString::Format(c.message, sourceFolder), SystemReasons::ioErrorReading),
                        c.caption);
        if (c.format == SourceFormat::VALT_ESZ)
        {
            // Both tables are read before any observer's pass.
            EXPECT_EQ(FileBytes(DataFile("DEF.obs")), "");
            EXPECT_TRUE(LogLines().empty());
        }
        else
        {
            ExpectDefKept();
        }
    }
}

struct WriterCase
{
    SourceFormat format;
    const char* caption;
    const char* file;
    std::string (*bytes)(const std::string& code, int lines);
    // KSOLO logs each file when it is read, inside the pass; PCObs after the save.
    std::size_t logLines;
};

// Between the load of ABC's file and its save, another program (the host,
// a second import, a sync client) appends a record to it.
TEST_F(SourceFaultTest, ObservationFileChangedByAnotherProgramDuringTheImportKeepsThatChange)
{
    const WriterCase cases[] = {
        {SourceFormat::PCObs, "Import PCObs data", "ABCCumulative.txt", PcobsFile, 1},
        {SourceFormat::KSOLO, "Import KSOLO data", "ABC0001.raw", KsoloFile, 2},
    };
    // The source and the data folder, so that the daemon can write ABC's file.
    FaultMount both(root.path().ToStdString());
    if (!both.mounted())
        GTEST_SKIP() << "FUSE cannot mount here: " << both.why();
    const std::string written(120, 'A');
    for (const WriterCase& c : cases)
    {
        SCOPED_TRACE(c.file);
        Fresh();
        both.SetRules("");
        Source(c.format == SourceFormat::PCObs ? "DEFCumulative.txt" : "DEF0001.raw", c.bytes("DEF", 1));
        Source(c.file, c.bytes("ABC", 2));
        root.Write("data/ABC.obs", oldAbc);
        both.SetRules("onread /source/" + std::string(c.file) + " /data/ABC.obs 120\n");

        RunImport(c.format, {"DEF", "ABC"});

        both.SetRules("");
        ASSERT_EQ(reporter.errors.size(), 1u);
        EXPECT_EQ(reporter.errors[0].text, "Observation file '" + HostFile(dataFolder, "ABC.obs")
                                               + "' was changed by another program during the import, and "
                                                 "was left as it is.");
        EXPECT_EQ(reporter.errors[0].caption, c.caption);
        EXPECT_TRUE(reporter.counts.empty());
        EXPECT_TRUE(frameworkLog.errors.empty());
        EXPECT_EQ(FileBytes(DataFile("ABC.obs")), oldAbc + written);
        ASSERT_EQ(StoredRecords("DEF").size(), 1u);
        EXPECT_EQ(FieldText(StoredRecords("DEF")[0].star), "DEF-1");
        EXPECT_EQ(LogLines().size(), c.logLines);
        host.Observations().Close();
        EXPECT_EQ(FileBytes(DataFile("ABC.obs")), oldAbc + written);
    }
}

// The observation table cut short (its size says more) while the import
// reads it; mapped, the missing pages were a SIGBUS that ended the program.
TEST_F(SourceFaultTest, ObservationTableShortenedWhileReadIsNoCrash)
{
    FaultMount source(sourceFolder.ToStdString());
    if (!source.mounted())
        GTEST_SKIP() << "FUSE cannot mount here: " << source.why();
    root.Write("program/stars.db", StarsDb());
    root.Write("data/ABC.obs", oldAbc);
    Source("C_cszot.dbf", ValtEszStarTable());
    Source("c_eszl.dbf", ValtEszObservationTable({"ABC"}, 10000));
    // Forty whole records and half of the next remain.
    source.SetRules("short /c_eszl.dbf " + std::to_string(162 + 40 * 26 + 13) + "\n");

    RunImport(SourceFormat::VALT_ESZ, {"ABC"});

    source.SetRules("");
    EXPECT_TRUE(frameworkLog.errors.empty());
    EXPECT_TRUE(reporter.rejected.empty());
    if (!reporter.errors.empty())
    {
        // Ended as a read error, with whatever reason the run gives for it.
        const wxString message = "VALT_ESZ database file 'c_eszl.dbf' cannot be opened.";
        ExpectEndedWith(reporter.errors[0].text, "Import VALT_ESZ data");
        EXPECT_TRUE(reporter.errors[0].text.StartsWith(message)) << reporter.errors[0].text;
        return;
    }
    // Or read as a table of what the file gave: its whole records.
    ASSERT_EQ(reporter.counts.size(), 1u);
    EXPECT_EQ(reporter.counts[0].text, "Import was successfull. Number of imported observations: 40");
    const std::vector<ObservationFields> records = StoredRecords("ABC");
    ASSERT_EQ(records.size(), 43u);
    EXPECT_EQ(FileBytes(DataFile("ABC.obs")).substr(0, oldAbc.size()), oldAbc);
    EXPECT_EQ(FieldText(records[42].star), "R AND");
}

} // namespace
