/*
 * Runs imports while a file, folder or disk they depend on fails, then checks what the user was
 * told and which bytes are left on disk. A test lays out sources and stored observations, brings
 * about the fault, calls RunImport, and reads the outcome from the reporter, from frameworkLog and
 * from the files themselves. The order matters: files are placed before the fault, and changed
 * modes are put back before the checks. Faults made with permission bits count just while a
 * PermissionsEnforced object is alive and active, so RunImport is called inside its scope; where
 * it is inactive, the fault is skipped with its reason.
 */
#include "PermissionsEnforced.h"
#include "RecordingLog.h"
#include "ScratchMount.h"
#include "host/HostConfig.h"
#include "import/run/ObserverDiscovery.h"
#include "import/run/SourceFormat.h"
#include "store/ObservationFile.h"
#include "support/ImportFixture.h"
#include "support/SourceSamples.h"
#include "support/SystemReasons.h"

#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/log.h>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

using namespace SourceSamples;
using SystemReasons::WithReason;

namespace
{

std::string ToStd(const wxString& text)
{
    // The buffer is kept in a local because data() points into it; taking the pointer from a
    // temporary would leave it dangling on the next line.
    const wxScopedCharBuffer bytes = text.fn_str();
    return std::string(bytes.data(), bytes.length());
}

// The names in the data folder, so a temporary file left behind shows.
std::vector<std::string> DataNames(const wxString& folder)
{
    wxArrayString files;
    // Without wxDIR_DIRS the search stays in this one folder, and wxDIR_HIDDEN brings in names
    // that start with a dot, so a hidden temporary file is seen too.
    wxDir::GetAllFiles(folder, &files, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN);
    std::vector<std::string> names;
    for (const wxString& file : files)
        names.push_back(ToStd(file.AfterLast('/')));
    // A directory lists its entries in no fixed order; sorting lets callers compare with a literal
    // list.
    std::sort(names.begin(), names.end());
    return names;
}

class HostFileFaultTest : public ImportFixture
{
protected:
    // Stands in for the window's log, which shows what the framework logs
    // as a box of its own: a failure must reach the user once, through the
    // reporter.
    RecordingLog frameworkLog;

    // DEF has no file yet and is imported first; ABC's file holds three
    // observations when the fault strikes during its pass.
    void PlaceSources(int abcLines)
    {
        Source("DEFCumulative.txt", PcobsFile("DEF", 1));
        Source("ABCCumulative.txt", PcobsFile("ABC", abcLines));
        // Fills the expected bytes in memory and writes nothing: each test puts them at
        // data/ABC.obs itself, after mounting its disk if it uses one.
        oldAbc = ObsFile({1, 2, 3});
    }

    // What every failed save must leave: DEF's finished pass on disk, ABC's
    // file as it was, and nothing of the run reported as done.
    void ExpectSaveRefused(const wxString& users, const char* reason)
    {
        // Guards errors[0] below. A failed ASSERT leaves this helper but not the calling test, so
        // callers make it their last step.
        ASSERT_EQ(reporter.errors.size(), 1u);
        EXPECT_EQ(reporter.errors[0].text,
                  WithReason("Observation file '" + dataFolder + "/ABC.obs' cannot be written.", reason));
        EXPECT_TRUE(frameworkLog.errors.empty());
        EXPECT_EQ(reporter.errors[0].caption, "Import PCObs data");
        EXPECT_TRUE(reporter.counts.empty());
        // The last status is still the one of a run under way: a refused save must not be followed
        // by a status that says the run has ended.
        EXPECT_EQ(reporter.statuses.back(), "Import is in progress...");
        EXPECT_EQ(FileBytes(DataFile("ABC.obs")), oldAbc);
        ASSERT_EQ(StoredRecords("DEF").size(), 1u);
        EXPECT_EQ(FieldText(StoredRecords("DEF")[0].star), "DEF-1");
        EXPECT_EQ(DataNames(dataFolder), (std::vector<std::string>{"ABC.obs", "DEF.obs"}));
        // The one line belongs to DEF's finished pass; ABC's refused pass must add none.
        EXPECT_EQ(LogLines().size(), 1u);
        // The caller says what to expect, because the list depends on how the runs were split:
        // "DEF" when an earlier run of its own completed, empty when DEF and ABC shared the run
        // that failed.
        EXPECT_EQ(UsersOnDisk(), users);
        // Program exit writes nothing of the refused table either.
        host.Observations().Close();
        EXPECT_EQ(FileBytes(DataFile("ABC.obs")), oldAbc);
    }

    // The bytes ABC.obs must still have after the fault. A test that needs another starting table
    // overwrites it after PlaceSources.
    std::string oldAbc;
};

TEST_F(HostFileFaultTest, ReadOnlyFileSystemRefusesTheSave)
{
    // Mounted before anything is written, since a mount hides what the folder held before. One MiB
    // is ample for these tiny files, so lack of space cannot be the cause of the failure.
    ScratchMount disk(ToStd(dataFolder), 1 << 20);
    if (!disk.mounted())
        GTEST_SKIP() << "read-only data folder not tried: " << disk.why();
    PlaceSources(2);
    root.Write("data/ABC.obs", oldAbc);
    // Comes after ABC's old file is in place, as the test itself could not write it any more.
    ASSERT_TRUE(disk.MakeReadOnly());

    // DEF is left out: it goes first and its own save would be refused, so ABC would not be the
    // one reported. For the same reason ExpectSaveRefused, which wants DEF's file on disk, does
    // not fit here.
    RunImport(SourceFormat::PCObs, {"ABC"});

    ASSERT_EQ(reporter.errors.size(), 1u);
    EXPECT_EQ(reporter.errors[0].text, WithReason("Observation file '" + dataFolder + "/ABC.obs' cannot be written.",
                                                  SystemReasons::readOnlyFileSystem));
    EXPECT_TRUE(frameworkLog.errors.empty());
    EXPECT_TRUE(reporter.counts.empty());
    EXPECT_EQ(FileBytes(DataFile("ABC.obs")), oldAbc);
    EXPECT_TRUE(LogLines().empty());
    EXPECT_EQ(UsersOnDisk(), "");
    host.Observations().Close();
    EXPECT_EQ(FileBytes(DataFile("ABC.obs")), oldAbc);
}

TEST_F(HostFileFaultTest, ReadOnlyDataFolderRefusesTheSave)
{
    PlaceSources(2);
    root.Write("data/ABC.obs", oldAbc);
    // DEF is saved before the folder turns read-only.
    RunImport(SourceFormat::PCObs, {"DEF"});
    // Drops the messages and counts of DEF's successful run; ExpectSaveRefused wants no counts at
    // all.
    reporter = RecordingReporter();
    // Without write permission on the folder no file can be created or renamed in it, even though
    // ABC.obs itself stays writable.
    ASSERT_EQ(chmod(ToStd(dataFolder).c_str(), 0555), 0);
    {
        PermissionsEnforced enforced;
        if (!enforced.active())
        {
            // GTEST_SKIP returns from the test at once, so the mode has to be put back before it.
            chmod(ToStd(dataFolder).c_str(), 0755);
            GTEST_SKIP() << "read-only data folder not tried: " << enforced.why();
        }
        RunImport(SourceFormat::PCObs, {"ABC"});
    }
    // Writable again before the checks, so that Close() in ExpectSaveRefused could change the file
    // if anything were still waiting to be written.
    chmod(ToStd(dataFolder).c_str(), 0755);
    ExpectSaveRefused("DEF", SystemReasons::denied);
}

TEST_F(HostFileFaultTest, FullDiskDuringASaveKeepsTheOldFile)
{
    // Room for ABC's old file and DEF's, but not for ABC's new one beside them.
    ScratchMount disk(ToStd(dataFolder), 64 * 1024);
    if (!disk.mounted())
        GTEST_SKIP() << "full disk not tried (the file-size limit test of the record file stands in): " << disk.why();
    PlaceSources(400);
    std::vector<int> ids;
    for (int id = 1; id <= 200; ++id)
        ids.push_back(id);
    // With 8 bytes of header and 120 per record, the old file takes 8 + 200 * 120 = 24008 bytes.
    // Adding 400 observations makes 8 + 600 * 120 = 72008, more than the whole disk of 65536,
    // while DEF's single record fits easily.
    oldAbc = ObsFile(ids);
    root.Write("data/ABC.obs", oldAbc);

    RunImport(SourceFormat::PCObs, {"DEF", "ABC"});

    // No observer is listed, not even DEF whose file was saved: both were in the one run that
    // failed.
    ExpectSaveRefused("", SystemReasons::diskFull);
}

TEST_F(HostFileFaultTest, ObservationFileThatCannotBeReadIsLeftAlone)
{
    PlaceSources(2);
    root.Write("data/ABC.obs", oldAbc);
    // The folder stays writable, so a run that took the unreadable file for a missing one could
    // replace it with the new observations alone. The comparison with oldAbc below would show that
    // loss.
    ASSERT_EQ(chmod(DataFile("ABC.obs").c_str(), 0), 0);
    {
        PermissionsEnforced enforced;
        if (!enforced.active())
            GTEST_SKIP() << "unreadable observation file not tried: " << enforced.why();
        RunImport(SourceFormat::PCObs, {"DEF", "ABC"});
    }
    // Needed before FileBytes, which could not open the file at mode 0 when the tests run as an
    // ordinary user.
    chmod(DataFile("ABC.obs").c_str(), 0644);

    ASSERT_EQ(reporter.errors.size(), 1u);
    EXPECT_EQ(reporter.errors[0].text,
              WithReason("Observation file '" + dataFolder + "/ABC.obs' cannot be read.", SystemReasons::denied));
    EXPECT_TRUE(frameworkLog.errors.empty());
    EXPECT_TRUE(reporter.counts.empty());
    EXPECT_EQ(FileBytes(DataFile("ABC.obs")), oldAbc);
    EXPECT_EQ(StoredRecords("DEF").size(), 1u);
    host.Observations().Close();
    EXPECT_EQ(FileBytes(DataFile("ABC.obs")), oldAbc);
}

// What a folder at its path (tests/import) does not show: the
// framework's own message about the file it could not open.
TEST_F(HostFileFaultTest, StarDatabaseThatCannotBeReadIsOneMessageWithItsReason)
{
    Source("ABCCumulative.txt", PcobsFile("ABC", 2));
    root.Write("data/ABC.obs", ObsFile({1}));
    // Write hands back the path of the file it made, which chmod then closes to everyone.
    ASSERT_EQ(chmod(root.Write("program/stars.db", StarsDb()).c_str(), 0), 0);
    {
        PermissionsEnforced enforced;
        if (!enforced.active())
            GTEST_SKIP() << "unreadable star database not tried: " << enforced.why();
        RunImport(SourceFormat::PCObs, {"ABC"});
    }

    ASSERT_EQ(reporter.errors.size(), 1u);
    EXPECT_EQ(
        reporter.errors[0].text,
        WithReason("Variable star database '" + programFolder + "/stars.db' cannot be read.", SystemReasons::denied));
    // The reason belongs inside the reporter's message; a second message from the framework would
    // reach the user as a box of its own.
    EXPECT_TRUE(frameworkLog.errors.empty());
    EXPECT_EQ(FileBytes(DataFile("ABC.obs")), ObsFile({1}));
}

// One source file to lose, and the message its loss must give.
struct VanishingCase
{
    const char* what;
    SourceFormat format;
    const char* file;
    // The VALT_ESZ messages have no %s and name the file without its folder. The star table is on
    // disk as C_cszot.dbf, but its message spells it in lower case.
    const char* message; // %s: the data folder
};

// Between the observer page's discovery and the press of "Import" the source
// file goes away, turns unreadable or becomes a folder.
TEST_F(HostFileFaultTest, SourceFileLostAfterDiscoveryEndsTheRun)
{
    const VanishingCase cases[] = {
        {"PCObs", SourceFormat::PCObs, "ABCCumulative.txt",
         "PCOBS  database file '%s/ABCCumulative.txt' cannot be opened."},
        {"KSOLO", SourceFormat::KSOLO, "ABC0001.raw", "KSOLO database file '%s/ABC0001.raw' cannot be opened."},
        {"VALT_ESZ observations", SourceFormat::VALT_ESZ, "c_eszl.dbf",
         "VALT_ESZ database file 'c_eszl.dbf' cannot be opened."},
        {"VALT_ESZ stars", SourceFormat::VALT_ESZ, "C_cszot.dbf",
         "VALT_ESZ database file 'c_cszot.dbf' cannot be opened."},
    };
    // The values index the reasons array further down, so both must keep the same order:
    // Unreadable is 1 and picks SystemReasons::denied.
    enum Fault
    {
        Removed,
        Unreadable,
        Folder
    };
    root.Write("data/ABC.obs", ObsFile({1, 2, 3}));
    const std::string old = FileBytes(DataFile("ABC.obs"));
    for (const VanishingCase& c : cases)
    {
        for (const Fault fault : {Removed, Unreadable, Folder})
        {
            SCOPED_TRACE(std::string(c.what) + " fault " + std::to_string(fault));
            // A new folder for each round, so that the fault of one round cannot reach the next.
            // It holds the files of all three formats; c.format decides which are used.
            FixtureFolder source;
            source.Write("ABCCumulative.txt", PcobsFile("ABC", 2));
            source.Write("ABC0001.raw", KsoloFile("ABC", 2));
            source.Write("c_eszl.dbf", ValtEszObservationTable({"ABC"}, 2));
            source.Write("C_cszot.dbf", ValtEszStarTable());
            root.Write("program/stars.db", StarsDb());
            options.sourceFolder = source.path();
            const wxArrayString found = ObserverDiscovery::Discover(c.format, source.path());
            // Discovery has to succeed on the intact files first, both to make this a loss after
            // discovery and because found[0] is imported below.
            ASSERT_EQ(found.size(), 1u);

            const std::string path = source.File(c.file);
            // Done for all three faults: a folder cannot be made where a file of that name still
            // stands.
            std::remove(path.c_str());
            if (fault == Unreadable)
            {
                source.Write(c.file, "");
                chmod(path.c_str(), 0);
            }
            else if (fault == Folder)
            {
                source.MakeFolder(c.file);
            }
            reporter = RecordingReporter();
            {
                PermissionsEnforced enforced;
                // Removed and Folder do not rest on permission bits, so they run even when these
                // cannot be enforced. The continue gives up this round alone, where GTEST_SKIP
                // would end the whole test.
                if (fault == Unreadable && !enforced.active())
                {
                    std::cout << "unreadable source file not tried: " << enforced.why() << "\n";
                    continue;
                }
                RunImport(c.format, {found[0]});
            }

            EXPECT_EQ(FileBytes(DataFile("ABC.obs")), old);
            EXPECT_TRUE(LogLines().empty());
            if (c.format == SourceFormat::KSOLO && fault != Unreadable)
            {
                // The run lists the observer's files itself and finds none.
                EXPECT_TRUE(reporter.errors.empty());
                ASSERT_EQ(reporter.counts.size(), 1u);
                EXPECT_EQ(reporter.counts[0].text, "Import was successfull. Number of imported observations: 0");
                continue;
            }
            // In the order of Fault: Removed, Unreadable, Folder.
            const char* const reasons[] = {SystemReasons::notFound, SystemReasons::denied, SystemReasons::folder};
            ASSERT_EQ(reporter.errors.size(), 1u);
            EXPECT_EQ(reporter.errors[0].text, WithReason(wxString::Format(c.message, source.path()), reasons[fault]));
            EXPECT_TRUE(frameworkLog.errors.empty());
            EXPECT_TRUE(reporter.counts.empty());
            host.Observations().Close();
            EXPECT_EQ(FileBytes(DataFile("ABC.obs")), old);
        }
    }
}

TEST_F(HostFileFaultTest, LogThatCannotBeWrittenChangesNothingElse)
{
    enum Fault
    {
        Folder,
        ReadOnlyFile
    };
    for (const Fault fault : {Folder, ReadOnlyFile})
    {
        SCOPED_TRACE(fault == Folder ? "log is a folder" : "log is read-only");
        FixtureFolder program;
        // Points the host at this round's own program folder, so the log fault stays apart from
        // the fixture's usual one.
        host.Config().SetPath(program.path(), Program);
        if (fault == Folder)
            program.MakeFolder("Pelgath.log");
        else
            chmod(program.Write("Pelgath.log", "older line\n").c_str(), 0444);
        std::remove(DataFile("ABC.obs").c_str());
        // Starts each round from three records; otherwise the second would begin with the five the
        // first one left.
        root.Write("data/ABC.obs", ObsFile({1, 2, 3}));
        Source("ABCCumulative.txt", PcobsFile("ABC", 2));
        reporter = RecordingReporter();
        {
            PermissionsEnforced enforced;
            if (!enforced.active())
                GTEST_SKIP() << "read-only log not tried: " << enforced.why();
            RunImport(SourceFormat::PCObs, {"ABC"});
        }

        EXPECT_TRUE(reporter.errors.empty());
        EXPECT_TRUE(frameworkLog.errors.empty());
        ASSERT_EQ(reporter.counts.size(), 1u);
        EXPECT_EQ(reporter.counts[0].text, "Import was successfull. Number of imported observations: 2");
        const auto records = StoredRecords("ABC");
        // Three stored records and two imported ones.
        ASSERT_EQ(records.size(), 5u);
        // The first 8 + 3 * 120 = 368 bytes are the header and the three old records, which must
        // come through byte for byte. The new ones follow, with ids going on from 3 to 4 and 5.
        EXPECT_EQ(FileBytes(DataFile("ABC.obs")).substr(0, 8 + 3 * 120), ObsFile({1, 2, 3}));
        EXPECT_EQ(FieldText(records[4].star), "ABC-2");
        EXPECT_EQ(records[4].id, 5);
        if (fault == ReadOnlyFile)
        {
            EXPECT_EQ(FileBytes(program.File("Pelgath.log")), "older line\n");
        }
    }
}

TEST_F(HostFileFaultTest, ConfigurationThatCannotBeWrittenKeepsTheImport)
{
    root.Write("data/ABC.obs", ObsFile({1}));
    Source("ABCCumulative.txt", PcobsFile("ABC", 2));
    // An observer already listed, so that the final check tells an untouched list from one that
    // was emptied or had ABC added.
    WriteConfig("Users", "XYZ");
    const std::string configBefore = FileBytes(root.File("user.conf"));
    // The configuration file is replaced through a temporary file beside it,
    // so it is its folder that must refuse.
    ASSERT_EQ(chmod(ToStd(root.path()).c_str(), 0555), 0);
    {
        PermissionsEnforced enforced;
        if (!enforced.active())
        {
            chmod(ToStd(root.path()).c_str(), 0700);
            GTEST_SKIP() << "read-only configuration not tried: " << enforced.why();
        }
        RunImport(SourceFormat::PCObs, {"ABC"});
    }
    chmod(ToStd(root.path()).c_str(), 0700);

    // The observations are stored and counted, and the user is told once,
    // in the program's words, that the observer is not in the host's list.
    EXPECT_TRUE(reporter.errors.empty());
    EXPECT_TRUE(frameworkLog.errors.empty());
    // A warning, shown whatever the user chose for rejections.
    EXPECT_TRUE(reporter.rejected.empty());
    ASSERT_EQ(reporter.warnings.size(), 1u);
    EXPECT_EQ(reporter.warnings[0].text,
              WithReason("The observations are stored, but Pelora's list of observers cannot be saved. Add ABC to it "
                         "in Pelora.",
                         SystemReasons::denied));
    EXPECT_EQ(reporter.warnings[0].caption, "Import PCObs data");
    ASSERT_EQ(reporter.counts.size(), 1u);
    EXPECT_EQ(reporter.counts[0].text, "Import was successfull. Number of imported observations: 2");
    ASSERT_EQ(StoredRecords("ABC").size(), 3u);
    // 128 bytes are the header and the one old record: 8 + 120.
    EXPECT_EQ(FileBytes(DataFile("ABC.obs")).substr(0, 128), ObsFile({1}));
    EXPECT_EQ(FileBytes(root.File("user.conf")), configBefore);
    EXPECT_EQ(UsersOnDisk(), "XYZ");
}

// A configuration file with lines the store does not understand is never
// rewritten, so as to keep them: the user learns why the observer is not in
// the host's list.
TEST_F(HostFileFaultTest, ConfigurationThatCannotBeReadCleanlyIsNotRewrittenAndTheUserIsTold)
{
    Source("ABCCumulative.txt", PcobsFile("ABC", 1));
    // The section line "[Broken" lacks its closing bracket. DataPath is given in full, so the
    // import still finds the data folder.
    const std::string broken = "ProgramRelease=1.2\n[Directories]\nDataPath=" + ToStd(dataFolder) + "\n[Broken\n";
    root.Write("user.conf", broken);
    {
        // Silences what is logged while the broken file is read; otherwise it would land in
        // frameworkLog and fail the check after the import. The scope ends before RunImport, so
        // messages of the run itself are still recorded.
        const wxLogNull quiet;
        host.ReopenStore();
    }
    // Makes sure the store did notice the bad line, without which the rest would prove nothing.
    ASSERT_TRUE(host.Config().ReadFault());

    RunImport(SourceFormat::PCObs, {"ABC"});

    EXPECT_TRUE(reporter.errors.empty());
    EXPECT_TRUE(frameworkLog.errors.empty());
    EXPECT_TRUE(reporter.rejected.empty());
    ASSERT_EQ(reporter.warnings.size(), 1u);
    EXPECT_EQ(reporter.warnings[0].text,
              "The observations are stored, but Pelora's list of observers cannot be saved. Add ABC to it in Pelora."
              "\n\nThe configuration of Pelora is not valid; \"Users\" was not saved.");
    ASSERT_EQ(reporter.counts.size(), 1u);
    EXPECT_EQ(StoredRecords("ABC").size(), 1u);
    // Compares the whole file, so the line that was not understood must still be there as well.
    EXPECT_EQ(FileBytes(root.File("user.conf")), broken);
}

} // namespace
