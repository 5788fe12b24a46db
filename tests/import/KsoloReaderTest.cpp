#include "import/lines/KsoloReader.h"

#include "import/run/SourceFormat.h"
#include "store/ObservationFile.h"
#include "support/ImportFixture.h"
#include "support/ObservationFields.h"
#include "support/SourceLine.h"
#include "support/SystemReasons.h"
#include "support/TestPlatform.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace
{
using SystemReasons::WithReason;

std::string Line(const std::string& code, const std::string& star)
{
    return SourceLine({{13, star}, {30, "2452000.125"}, {45, "<11:"}, {51, " V  A"}, {60, code}}) + "\r\n";
}

std::vector<std::string> Stars(const std::vector<ObservationFields>& records)
{
    std::vector<std::string> stars;
    for (const ObservationFields& record : records)
        stars.emplace_back(FieldText(record.star));
    return stars;
}

// Refused even to root: the kernel's write-only switches.
const char* const refused = "/proc/sys/vm/drop_caches";

// Why a source cannot be made that the import cannot open, by a link to
// `refused`; empty when it can.
std::string WhyNoRefusedFile()
{
    if (!TestPlatform::SymbolicLinks())
        return "no file that an administrator cannot read to link to";
    std::FILE* probe = std::fopen(refused, "rb");
    if (probe == nullptr)
        return std::string();
    std::fclose(probe);
    return std::string(refused) + " can be read here";
}

using KsoloReaderTest = ImportFixture;

TEST_F(KsoloReaderTest, ReadsEveryRawFileOfTheUpperCasedCode)
{
    const std::string second = Source("ABC2.raw", Line("ABC", "S2") + Line("abc", "LOWER"));
    const std::string first = Source("ABC1.RAW", Line("ABC", "S1a") + Line("ABC", "S1b"));
    const std::string third = Source("abc3.raw", Line("ABC", "S3") + Line("DEF", "OTHER"));
    Source("ABC.txt", Line("ABC", "NOT RAW"));
    Source("XABC.raw", Line("ABC", "NOT OURS"));

    RunImport(SourceFormat::KSOLO, {"abc"});

    EXPECT_EQ(Stars(StoredRecords("ABC")), (std::vector<std::string>{"S1a", "S1b", "S2", "S3"}));
    // Windows has one file for both names.
    if (!TestPlatform::FindsNamesInAnyCase())
    {
        EXPECT_TRUE(FileBytes(DataFile("abc.obs")).empty());
    }
    const auto log = LogLines();
    ASSERT_EQ(log.size(), 3u);
    const std::string paths[] = {first, second, third};
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_NE(log[i].find(" KSOLO 4.2        ABC   " + paths[i]), std::string::npos) << log[i];
    EXPECT_EQ(reporter.counts.at(0).text, "Import was successfull. Number of imported observations: 4");
    // "Users" takes the code as it was selected.
    EXPECT_EQ(UsersOnDisk(), "abc");
}

TEST_F(KsoloReaderTest, EachObserverReadsOnlyItsOwnFiles)
{
    Source("DEF.raw", Line("DEF", "D1"));
    Source("ABC.raw", Line("ABC", "A1") + Line("DEF", "D-IN-ABC"));
    Source("GHI.raw", "");
    RunImport(SourceFormat::KSOLO, {"DEF", "ABC", "GHI", "JKL"});
    EXPECT_EQ(Stars(StoredRecords("DEF")), std::vector<std::string>{"D1"});
    EXPECT_EQ(Stars(StoredRecords("ABC")), std::vector<std::string>{"A1"});
    EXPECT_TRUE(FileBytes(DataFile("GHI.obs")).empty());
    const auto log = LogLines();
    // An empty file is logged; an observer without files is not.
    ASSERT_EQ(log.size(), 3u);
    EXPECT_NE(log[0].find("DEF   " + sourceFolder.ToStdString() + "/DEF.raw"), std::string::npos);
    EXPECT_NE(log[1].find("ABC   " + sourceFolder.ToStdString() + "/ABC.raw"), std::string::npos);
    EXPECT_NE(log[2].find("GHI   " + sourceFolder.ToStdString() + "/GHI.raw"), std::string::npos);
    EXPECT_EQ(UsersOnDisk(), "DEFABCGHIJKL");
}

// Linux only: a file that even root cannot read is a kernel switch there.
TEST_F(KsoloReaderTest, FileThatCannotBeOpenedEndsTheRun)
{
    const std::string why = WhyNoRefusedFile();
    if (!why.empty())
        GTEST_SKIP() << why;
    Source("ABC1.raw", Line("ABC", "FIRST"));
    const std::string second = root.File("source/ABC2.raw");
    ASSERT_TRUE(TestPlatform::MakeSymbolicLink(refused, second));
    Source("DEF.raw", Line("DEF", "LATER"));

    RunImport(SourceFormat::KSOLO, {"ABC", "DEF"});

    ASSERT_EQ(reporter.errors.size(), 1u);
    EXPECT_EQ(reporter.errors[0].text,
              WithReason("KSOLO database file '" + second + "' cannot be opened.", SystemReasons::denied));
    EXPECT_EQ(reporter.errors[0].caption, "Import KSOLO data");
    EXPECT_TRUE(reporter.counts.empty());
    // The first file was logged as soon as it was read, before any save.
    EXPECT_EQ(LogLines().size(), 1u);
    EXPECT_TRUE(FileBytes(DataFile("ABC.obs")).empty());
    EXPECT_TRUE(FileBytes(DataFile("DEF.obs")).empty());
    EXPECT_EQ(UsersOnDisk(), "");
    // The first file's records wait in memory for the table to be closed at
    // program exit, as the host expects of this reader.
    EXPECT_EQ(host.Observations().count(), 1);
}

// What waits in memory for the save at exit has been looked at like every
// other record: with the box ticked, a repeat of a stored observation made
// last before the failure does not reach the file either.
TEST_F(KsoloReaderTest, RecordsKeptForTheSaveAtExitAreSettledWithTheBoxTicked)
{
    const std::string why = WhyNoRefusedFile();
    if (!why.empty())
        GTEST_SKIP() << why;
    Source("ABC1.raw", Line("ABC", "STORED"));
    RunImport(SourceFormat::KSOLO, {"ABC"});
    ASSERT_TRUE(reporter.errors.empty());
    const std::string stored = FileBytes(DataFile("ABC.obs"));
    ASSERT_TRUE(TestPlatform::MakeSymbolicLink(refused, root.File("source/ABC2.raw")));

    reporter = RecordingReporter();
    options.skipStored = true;
    RunImport(SourceFormat::KSOLO, {"ABC"});

    ASSERT_EQ(reporter.errors.size(), 1u);
    EXPECT_EQ(host.Observations().count(), 1);
    host.Observations().Close();
    EXPECT_EQ(FileBytes(DataFile("ABC.obs")), stored);
}

TEST_F(KsoloReaderTest, FileNamesKeepTheirBytes)
{
    // Windows names are characters, which the log gives in the system's code
    // page.
    Source("ABC\xC3\xA9\xE2\x82\xAC.raw", Line("ABC", "ACCENTED"));
    const std::string path =
        root.File(std::string("source/") + TestPlatform::LoggedName("ABC\xC3\xA9\xE2\x82\xAC.raw", "ABC\xE9\x80.raw"));
    RunImport(SourceFormat::KSOLO, {"ABC"});
    EXPECT_TRUE(reporter.errors.empty());
    EXPECT_EQ(Stars(StoredRecords("ABC")), std::vector<std::string>{"ACCENTED"});
    const auto log = LogLines();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].substr(log[0].size() - path.size()), path);
}

} // namespace
