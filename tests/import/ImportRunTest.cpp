/*
 * Runs whole imports, and single observer passes through ImportRunTestAccess, and then inspects
 * what they left: observation files, log, the Users entry and the messages in the reporter. The
 * observers of a run are handled one after another through the one observation table of the host,
 * each saved and logged before the next. A failure therefore keeps the observers before it, leaves
 * the file of the failing one as it was and does not reach those after it. The tests also check
 * that the table is left empty, because its contents could otherwise be written when the program
 * closes it.
 */
#include "import/run/ImportRun.h"

#include "host/HostConfig.h"
#include "import/reader/ByteText.h"
#include "import/source/ObserverFileName.h"
#include "import/run/SourceFormat.h"
#include "store/ObservationFile.h"
#include "support/ImportFixture.h"
#include "support/ImportRunTestAccess.h"
#include "support/RecordFileTestAccess.h"
#include "support/SourceSamples.h"
#include "support/SystemReasons.h"
#include "support/TestPlatform.h"
#include "support/ValtEszFixture.h"

#include <wx/filefn.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace
{
using SystemReasons::WithReason;

using namespace SourceSamples;

using ImportRunTest = ImportFixture;

struct FormatCaption
{
    SourceFormat format;
    const char* caption;
};

// The caption that messages of each format's import carry; the tests that must hold for all three
// formats loop over this table.
const FormatCaption formatCaptions[] = {
    {SourceFormat::KSOLO, "Import KSOLO data"},
    {SourceFormat::PCObs, "Import PCObs data"},
    {SourceFormat::VALT_ESZ, "Import VALT_ESZ data"},
};

// Users is one string of codes put together. "BCD" occurs in "ABCDEF" but at offset 1, so it
// counts as missing and is added; "DEF" at offset 3 is found. Case matters, hence "bcd" is added
// too, and the second "XY" finds the first at offset 12.
TEST_F(ImportRunTest, UsersGainCodesNotAtAThreeCharacterBoundary)
{
    WriteConfig("Users", "ABCDEF");
    RunImport(SourceFormat::KSOLO, {"BCD", "DEF", "bcd", "XY", "XY"});
    EXPECT_EQ(UsersOnDisk(), "ABCDEFBCDbcdXY");
    ASSERT_EQ(reporter.counts.size(), 1u);
    // Observers without any source file are no error; the run ends normally with a count of zero.
    EXPECT_EQ(reporter.counts[0].text, "Import was successfull. Number of imported observations: 0");
    EXPECT_EQ(reporter.statuses, (std::vector<wxString>{"Import is in progress...", "Import was finished."}));
    EXPECT_TRUE(FileBytes(DataFile("BCD.obs")).empty());
}

TEST_F(ImportRunTest, SameImportTwiceStoresEverythingTwice)
{
    Source("ABCCumulative.txt", PcobsFile("ABC", 3));
    // The largest id is not the last one: new ids go on from 41, giving 42, not from the 7 at the
    // end.
    root.Write("data/ABC.obs", ObsFile({5, 41, 7}));
    RunImport(SourceFormat::PCObs, {"ABC"});
    // An observer named twice is imported twice. With the first run that makes three passes of
    // three observations, hence 3 + 9 = 12 records and three log lines.
    RunImport(SourceFormat::PCObs, {"ABC", "ABC"});

    const auto records = StoredRecords("ABC");
    ASSERT_EQ(records.size(), 12u);
    const int ids[] = {5, 41, 7, 42, 43, 44, 45, 46, 47, 48, 49, 50};
    for (std::size_t i = 0; i < records.size(); ++i)
        EXPECT_EQ(records[i].id, ids[i]) << i;
    EXPECT_EQ(FieldText(records[0].star), "OLD 5");
    EXPECT_EQ(FieldText(records[3].star), "ABC-1");
    EXPECT_EQ(FieldText(records[6].star), "ABC-1");
    EXPECT_EQ(FieldText(records[11].star), "ABC-3");
    ASSERT_EQ(reporter.counts.size(), 2u);
    EXPECT_EQ(reporter.counts[0].text, "Import was successfull. Number of imported observations: 3");
    EXPECT_EQ(reporter.counts[1].text, "Import was successfull. Number of imported observations: 6");
    EXPECT_EQ(LogLines().size(), 3u);
    EXPECT_EQ(UsersOnDisk(), "ABC");
}

TEST_F(ImportRunTest, ScopeComesFromTheObserversKey)
{
    // The name is longer than its field and is cut to 15 characters, "Newtonian 200/1". The check
    // of text7 shows that the cut name leaves that field alone.
    WriteConfig("User/ABC/LastUsedScope", "Newtonian 200/1200 f6");
    Source("ABCCumulative.txt", PcobsFile("ABC", 2));
    Source("DEFCumulative.txt", PcobsFile("DEF", 1));
    RunImport(SourceFormat::PCObs, {"ABC", "DEF"});
    const auto abc = StoredRecords("ABC");
    ASSERT_EQ(abc.size(), 2u);
    EXPECT_EQ(FieldText(abc[1].scope), "Newtonian 200/1");
    EXPECT_EQ(FieldText(abc[1].text7), "t7");
    const auto def = StoredRecords("DEF");
    ASSERT_EQ(def.size(), 1u);
    // DEF has no such key, and ABC's scope must not carry over to it.
    EXPECT_EQ(FieldText(def[0].scope), "n/e");
}

TEST_F(ImportRunTest, CodeThatCannotNameAFileIsSkipped)
{
    // A path separator of either kind, or a zero character within the name. The length 3 is needed
    // because the string would otherwise end at that zero.
    const wxString unsafe[] = {"A/B", "..\\", wxString("A\0B", 3)};
    Source("ABCCumulative.txt", PcobsFile("ABC", 1));
    // ABC stands among the refused codes to show that the run goes on past them.
    RunImport(SourceFormat::PCObs, {unsafe[0], "ABC", unsafe[1], unsafe[2]});

    // Always shown: the user cannot hide them as rejected observations.
    EXPECT_TRUE(reporter.rejected.empty());
    ASSERT_EQ(reporter.warnings.size(), 3u);
    EXPECT_NE(reporter.warnings[0].text.find("'A/B'"), wxString::npos);
    EXPECT_NE(reporter.warnings[1].text.find("'..\\'"), wxString::npos);
    // The zero character is written as the two characters \0, so that the message is not cut short
    // there.
    EXPECT_NE(reporter.warnings[2].text.find("'A\\0B'"), wxString::npos);
    EXPECT_EQ(reporter.warnings[0].caption, "Import PCObs data");
    EXPECT_TRUE(reporter.errors.empty());
    EXPECT_EQ(StoredRecords("ABC").size(), 1u);
    EXPECT_EQ(reporter.counts.at(0).text, "Import was successfull. Number of imported observations: 1");
    EXPECT_EQ(LogLines().size(), 1u);
    // A refused code is not entered in Users either, and it gets no log line.
    EXPECT_EQ(UsersOnDisk(), "ABC");
    // Nothing was created for them, in the data folder or beside it.
    EXPECT_FALSE(wxDirExists(dataFolder + "/A"));
    EXPECT_FALSE(wxFileExists(dataFolder + "/..\\.obs"));
    EXPECT_FALSE(wxFileExists(dataFolder + "/A"));
}

TEST(ObserverFileName, WindowsDeviceNamesInAnyCaseWithAnyExtension)
{
    // What follows the first dot does not count, nor do blanks before it, as "NUL .obs" and
    // "aux.tar.gz" show.
    const char* devices[] = {"CON", "PRN", "AUX", "NUL", "con", "Nul", "NUL.x", "NUL .obs", "aux.tar.gz"};
    for (const char* name : devices)
        EXPECT_TRUE(IsWindowsDeviceName(name)) << name;
    for (const char* port : {"COM", "LPT", "com", "Lpt"})
    {
        for (char digit = '0'; digit <= '9'; ++digit)
            EXPECT_TRUE(IsWindowsDeviceName(wxString(port) + digit)) << port << digit;
        // Superscript one, two and three, as Latin-1 bytes of a source file.
        for (const char superscript : {'\xB9', '\xB2', '\xB3'})
            EXPECT_TRUE(IsWindowsDeviceName(FromBytes(std::string(port) + superscript))) << port;
    }
    // Near misses: a port name needs exactly one digit, so "COM" and "LPT10" are ordinary names,
    // and \xB4 is no superscript digit.
    const char* files[] = {"CONX", "COMA", "LPT10", "COM", "LPT", "XCON", "NU", "ABC", "CO N", "COM\xB4", ""};
    for (const char* name : files)
        EXPECT_FALSE(IsWindowsDeviceName(FromBytes(name))) << name;
    // IsWindowsDeviceName answers alike on each platform; whether such a name is refused for a
    // file depends on the platform the test runs on.
    if (TestPlatform::DeviceNames())
    {
        EXPECT_FALSE(CanNameObservationFile("nul"));
    }
    else
    {
        // A Linux file system has no device names: "NUL.obs" is a file there.
        EXPECT_TRUE(CanNameObservationFile("NUL"));
    }
}

TEST_F(ImportRunTest, DeviceNameIsSkippedAsACodeThatCannotNameAFile)
{
    if (!TestPlatform::DeviceNames())
        GTEST_SKIP() << "a Linux file system has no device names";
    Source("ABCCumulative.txt", PcobsFile("ABC", 1));
    Source("NULCumulative.txt", PcobsFile("NUL", 2));
    RunImport(SourceFormat::PCObs, {"ABC", "NUL"});

    EXPECT_TRUE(reporter.rejected.empty());
    ASSERT_EQ(reporter.warnings.size(), 1u);
    EXPECT_EQ(reporter.warnings[0].text, "The observer code 'NUL' cannot name an observation file. "
                                         "Its observations are not imported.");
    EXPECT_TRUE(reporter.errors.empty());
    EXPECT_EQ(StoredRecords("ABC").size(), 1u);
    EXPECT_EQ(reporter.counts.at(0).text, "Import was successfull. Number of imported observations: 1");
    EXPECT_EQ(LogLines().size(), 1u);
    EXPECT_EQ(UsersOnDisk(), "ABC");
}

TEST_F(ImportRunTest, ObservationFileThatCannotBeReadEndsTheRun)
{
    Source("DEFCumulative.txt", PcobsFile("DEF", 2));
    Source("ABCCumulative.txt", PcobsFile("ABC", 2));
    Source("GHICumulative.txt", PcobsFile("GHI", 2));
    // The folder stands in the way of the second of three observers, so that one pass lies before
    // the failure and one after it.
    root.MakeFolder("data/ABC.obs");

    RunImport(SourceFormat::PCObs, {"DEF", "ABC", "GHI"});

    ASSERT_EQ(reporter.errors.size(), 1u);
    EXPECT_EQ(reporter.errors[0].text,
              WithReason("Observation file '" + HostFile(dataFolder, "ABC.obs") + "' cannot be read.",
                         SystemReasons::folder));
    EXPECT_EQ(reporter.errors[0].caption, "Import PCObs data");
    EXPECT_TRUE(reporter.counts.empty());
    EXPECT_EQ(StoredRecords("DEF").size(), 2u);
    EXPECT_TRUE(wxDirExists(dataFolder + "/ABC.obs"));
    EXPECT_TRUE(FileBytes(DataFile("GHI.obs")).empty());
    EXPECT_EQ(LogLines().size(), 1u);
    // DEF was imported, yet Users is still empty: a run that breaks off does not add its codes.
    EXPECT_EQ(UsersOnDisk(), "");
    // Nothing is left to be written at program exit.
    EXPECT_EQ(host.Observations().count(), 0);
    EXPECT_FALSE(RecordFileTestAccess::Modified(host.Observations()));
}

TEST_F(ImportRunTest, StarDatabaseThatCannotBeReadEndsTheRunBeforeAnyObserver)
{
    root.MakeFolder("program/stars.db");
    // Sources for all three formats are laid out, so that an import that went on without the star
    // database would have something to store.
    for (const std::string code : {"ABC", "DEF"})
    {
        Source(code + "0001.raw", KsoloFile(code, 2));
        Source(code + "Cumulative.txt", PcobsFile(code, 2));
    }
    Source("C_cszot.dbf", ValtEszStarTable());
    Source("c_eszl.dbf", ValtEszObservationTable({"ABC", "DEF"}, 2));
    root.Write("data/ABC.obs", ObsFile({1}));
    WriteConfig("Users", "XYZ");
    for (const FormatCaption& c : formatCaptions)
    {
        SCOPED_TRACE(c.caption);
        // The reporter gathers messages over several runs; without a new one the second format
        // would find two errors.
        reporter = RecordingReporter();
        RunImport(c.format, {"ABC", "DEF"});

        ASSERT_EQ(reporter.errors.size(), 1u);
        EXPECT_EQ(reporter.errors[0].text,
                  WithReason("Variable star database '" + HostFile(programFolder, "stars.db") + "' cannot be read.",
                             SystemReasons::folder));
        EXPECT_EQ(reporter.errors[0].caption, c.caption);
        EXPECT_TRUE(reporter.rejected.empty());
        EXPECT_TRUE(reporter.warnings.empty());
        EXPECT_TRUE(reporter.counts.empty());
        // ABC's old file is untouched and DEF's is not even created: the run ended before its
        // first observer.
        EXPECT_EQ(FileBytes(DataFile("ABC.obs")), ObsFile({1}));
        EXPECT_FALSE(wxFileExists(DataFile("DEF.obs")));
        EXPECT_TRUE(LogLines().empty());
        EXPECT_EQ(UsersOnDisk(), "XYZ");
    }
}

namespace
{
// The size of a file that holds a version-2 header and zeros only; -1 for
// any other file.  Read in small pieces: a large block freed here would stay
// in the heap for the next capped child to fill without a new mapping.
long long ZeroRecordFileSize(const std::string& path)
{
    std::FILE* file = OpenPath(path, "rb");
    if (file == nullptr)
        return -1;
    char piece[65536];
    long long size = 0;
    // The length 8 takes in the zero byte that ends the literal, which belongs to the header. A
    // file shorter than the header fails here already.
    bool zeros = std::fread(piece, 1, 8, file) == 8 && std::string(piece, 8) == std::string("/OBS:V2", 8);
    // Counts the bytes after the header and stops at the first piece with a byte other than zero.
    // The header is added at the end: 16 zero bytes after it give 16 + 8 = 24.
    for (std::size_t got; zeros && (got = std::fread(piece, 1, sizeof piece, file)) > 0; size += got)
        zeros = std::string(piece, got).find_first_not_of('\0') == std::string::npos;
    std::fclose(file);
    return zeros ? size + 8 : -1;
}
} // namespace

TEST_F(ImportRunTest, RecordThatCannotBeAddedEndsTheRunWithTheObserversFileUnchanged)
{
    // ABC's file is 48 MiB of records, mostly a hole.  The cap leaves room to
    // load it and to grow it once by an eighth (in place: the table's memory
    // grows without a second copy of it), so some of ABC's observations are
    // added before one cannot be.
    constexpr int oldRecords = 48 * 1024 * 1024 / ObservationRecord::size;
    if (const char* why = TestPlatform::AddressSpaceCannotBeCapped())
        GTEST_SKIP() << why;
    // Growth by an eighth makes room for 48 / 8 = 6 MiB of new records; the 1000 lines beyond that
    // force a second growth of nearly 7 MiB. That would bring the table to over 60 MiB, more than
    // the 58 MiB the cap allows.
    constexpr int abcLines = oldRecords / 8 + 1000;
    constexpr unsigned long long mebibyte = 1 << 20;
    constexpr long long oldSize = 8LL + static_cast<long long>(oldRecords) * ObservationRecord::size;
    root.Write("program/stars.db", StarsDb());
    Source("C_cszot.dbf", ValtEszStarTable());
    std::string valtEszRecords;
    for (const auto& [code, lines] : {std::pair<std::string, int>{"DEF", 2}, {"ABC", abcLines}, {"GHI", 2}})
    {
        Source(code + "0001.raw", KsoloFile(code, lines));
        Source(code + "Cumulative.txt", PcobsFile(code, lines));
        for (int i = 0; i < lines; ++i)
            valtEszRecords += ValtEszFixture::Observation("51234.5", ' ', "9.5", "0001+38", code);
    }
    Source("c_eszl.dbf", ValtEszFixture::ObservationTable(valtEszRecords));
    for (const FormatCaption& c : formatCaptions)
    {
        SCOPED_TRACE(c.caption);
        // DEF's file and the log remain from the format before and would add to the counts checked
        // below.
        std::remove(DataFile("DEF.obs").c_str());
        std::remove(ProgramFile("Pelgath.log").c_str());
        const std::string abc = root.Write("data/ABC.obs", std::string("/OBS:V2", 8));
        std::error_code failure;
        // Lengthening the file fills it with zeros without writing them, so that the 48 MiB need
        // hardly any disk space.
        std::filesystem::resize_file(std::filesystem::u8path(abc), oldSize, failure);
        ASSERT_FALSE(failure) << failure.message();

        // Gives its verdict as a bool because it runs in a child process, where a failed
        // expectation would not be recorded in this one.
        const auto importCapped = [&] {
            TestPlatform::CapAddressSpace(TestPlatform::AddressSpaceInUse() + 58 * mebibyte);
            RunImport(c.format, {"DEF", "ABC", "GHI"});
            // What program exit does with the table: nothing reaches the disk.
            host.Observations().Close();
            return reporter.errors.size() == 1 && reporter.errors[0].text == "Memory allocation error"
                   && reporter.errors[0].caption == c.caption && reporter.counts.empty();
        };
        // The cap on memory holds for the child only. _Exit ends it at once, without destructors
        // or exit handlers, and hands the verdict over as the exit code. The files it has written
        // are checked below by the parent.
        EXPECT_EXIT(std::_Exit(importCapped() ? 0 : 1), ::testing::ExitedWithCode(0), "");

        EXPECT_EQ(StoredRecords("DEF").size(), 2u);
        // A stored observation would bring bytes other than zero, so the size together with the
        // zeros shows that none of ABC's was saved.
        EXPECT_EQ(ZeroRecordFileSize(abc), oldSize);
        EXPECT_FALSE(wxFileExists(DataFile("GHI.obs")));
        EXPECT_EQ(LogLines().size(), 1u);
        EXPECT_EQ(UsersOnDisk(), "");
    }
}

TEST_F(ImportRunTest, FailedSaveWritesNothingThenOrLater)
{
    if (!TestPlatform::TemporaryNameTakesTheWholeName())
        GTEST_SKIP() << "Windows names a temporary file by three characters of its prefix, so no length of the "
                        "code makes the save fail there";
    // The temporary file of a save is longer than the observer's file, which
    // with a code this long cannot be created, by root either.
    const std::string code(250, 'L');
    const std::string old = ObsFile({3});
    root.Write("data/" + code + ".obs", old);
    options.format = SourceFormat::PCObs;
    ImportRun run(options, reporter, host.Installation());

    const bool goOn = ImportRunTestAccess::ObserverPass(run, wxString(code), [&] {
        unsigned char* record = run.NewRecord();
        // ASSERT cannot be used here, since it returns without a value and this lambda returns a
        // bool. Hence the expectation and then the test for null.
        EXPECT_NE(record, nullptr);
        if (record != nullptr)
            ObservationRecord::PutPackedText(record, ObservationRecord::packedStar, "NEW");
        return true;
    });

    EXPECT_FALSE(goOn);
    ASSERT_EQ(reporter.errors.size(), 1u);
    EXPECT_EQ(reporter.errors[0].text,
              WithReason("Observation file '" + dataFolder + "/" + code + ".obs' cannot be written.",
                         SystemReasons::nameTooLong));
    // Observations count as imported only once they have been saved.
    EXPECT_EQ(ImportRunTestAccess::ImportedCount(run), 0);
    // What program exit does with the table: nothing reaches the disk.
    host.Observations().Close();
    EXPECT_EQ(FileBytes(DataFile(code + ".obs")), old);
}

// Shows one pass from the inside: the body finds the observer's file loaded in the host's table
// and adds records to it. The pass then saves them, adds them to the count and empties the table.
TEST_F(ImportRunTest, ObserverPassSavesCountsAndCloses)
{
    root.Write("data/ABC.obs", ObsFile({9}));
    WriteConfig("User/ABC/LastUsedScope", "Binoculars 10x50");
    options.format = SourceFormat::PCObs;
    ImportRun run(options, reporter, host.Installation());
    const bool goOn = ImportRunTestAccess::ObserverPass(run, "ABC", [&] {
        EXPECT_EQ(host.Observations().path(), HostFile(dataFolder, "ABC.obs"));
        for (int i = 0; i < 2; ++i)
            EXPECT_NE(run.NewRecord(), nullptr);
        return true;
    });
    EXPECT_TRUE(goOn);
    EXPECT_EQ(ImportRunTestAccess::ImportedCount(run), 2);
    EXPECT_EQ(host.Observations().count(), 0);
    const auto records = StoredRecords("ABC");
    ASSERT_EQ(records.size(), 3u);
    // The file held id 9, so the new records get 10 and 11.
    EXPECT_EQ(records[1].id, 10);
    EXPECT_EQ(records[2].id, 11);
    EXPECT_EQ(FieldText(records[2].scope), "Binoculars 10x5");

    // A body that returns false makes the pass return false as well, which ends a run.
    EXPECT_FALSE(ImportRunTestAccess::ObserverPass(run, "DEF", [] { return false; }));
}

// The table's memory is used again observer after observer: a new record must
// hold none of the bytes that the previous observer's records left there.
TEST_F(ImportRunTest, NewRecordHoldsOnlyItsIdAndScope)
{
    options.format = SourceFormat::PCObs;
    ImportRun run(options, reporter, host.Installation());
    ASSERT_TRUE(ImportRunTestAccess::ObserverPass(run, "ABC", [&] {
        unsigned char* record = run.NewRecord();
        EXPECT_NE(record, nullptr);
        if (record != nullptr)
            std::memset(record, 0xFF, ObservationRecord::size);
        return true;
    }));
    ASSERT_TRUE(ImportRunTestAccess::ObserverPass(run, "DEF", [&] { return run.NewRecord() != nullptr; }));

    std::string expected(ObservationRecord::size, '\0');
    // The id 1 stands lowest byte first at the start of the record, the scope at offset 44; each
    // byte besides these must be zero.
    expected[0] = 1;
    expected.replace(44, 3, "n/e");
    // The whole file is compared: the 8-byte header with its closing zero byte, then exactly one
    // record.
    EXPECT_EQ(FileBytes(DataFile("DEF.obs")), "/OBS:V2" + std::string(1, '\0') + expected);
}

} // namespace
