/*
 * Runs PCObs imports over text files with fixed columns and checks what reaches the observation
 * files, the log, the user list and the reporter. For each observer in turn the run looks for the
 * file named after the code, passes over its first two lines and stores the lines whose code
 * matches exactly. A file that cannot be opened ends the whole run, while what was stored before
 * it stays.
 */
#include "import/lines/PcobsReader.h"

#include "import/run/SourceFormat.h"
#include "support/ImportFixture.h"
#include "support/SourceLine.h"
#include "support/TestPlatform.h"
#include "support/SystemReasons.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using SystemReasons::WithReason;

// The magnitude is written with a comma, 9,8, and is expected back as 9.8.
std::string Line(const std::string& code, const std::string& star, const std::string& jd = "2451000.5")
{
    return SourceLine(
        {{8, star}, {18, jd}, {30, "9,8"}, {36, " V  K"}, {43, "c11"}, {54, "c7"}, {62, code}, {67, "remark"}});
}

// A reader that chose lines by their code alone would take these two for observations of ABC, so
// they must be passed over by their position.
std::string Header()
{
    // Both header lines carry a code at column 62, as a real header can.
    //      0         1         2         3         4         5         6
    //      012345678901234567890123456789012345678901234567890123456789012345
    return "        Name      JD          Mag   Band                      ABC\r\n"
           "        ----      --          ---   ----                      ABC\r\n";
}

using PcobsReaderTest = ImportFixture;

TEST_F(PcobsReaderTest, ImportsTheObserversLinesAfterTheHeader)
{
    std::string file = Header();
    for (int i = 1; i <= 5; ++i)
        file += Line("ABC", "STAR " + std::to_string(i), "245100" + std::to_string(i) + ".5") + "\r\n";
    // From here on no line may be stored: a code in lower case, another observer's code, an empty
    // line, and a line cut after 63 characters, which keeps only the first letter of the code at
    // column 62.
    file += Line("abc", "LOWER") + "\r\n";
    file += Line("DEF", "OTHER") + "\r\n";
    file += "\r\n";
    file += Line("ABC", "SHORT").substr(0, 63) + "\r\n";
    const std::string path = Source("ABCCumulative.txt", file);

    RunImport(SourceFormat::PCObs, {"ABC"});

    const auto records = StoredRecords("ABC");
    ASSERT_EQ(records.size(), 5u);
    for (int i = 0; i < 5; ++i)
    {
        EXPECT_EQ(records[i].id, i + 1);
        EXPECT_EQ(FieldText(records[i].star), "STAR " + std::to_string(i + 1));
        // Line i of the file has the day 245100i.5, so record 0 holds 2451001.5 and record 4 holds
        // 2451005.5.
        EXPECT_DOUBLE_EQ(records[i].jd, 2451001.5 + i);
        EXPECT_EQ(FieldText(records[i].magnitude), "9.8");
        EXPECT_EQ(FieldText(records[i].scope), "n/e");
        EXPECT_EQ(FieldText(records[i].text32), "remark");
    }
    ASSERT_EQ(reporter.counts.size(), 1u);
    EXPECT_EQ(reporter.counts[0].text, "Import was successfull. Number of imported observations: 5");
    EXPECT_EQ(reporter.counts[0].caption, "Message");
    // The second status comes only from a run that reaches its end; a run stopped by a missing
    // file reports just the first.
    EXPECT_EQ(reporter.statuses, (std::vector<wxString>{"Import is in progress...", "Import was finished."}));
    EXPECT_TRUE(reporter.errors.empty());
    const auto log = LogLines();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find(" PCObs 1.2-1.4    ABC   " + path), std::string::npos) << log[0];
    EXPECT_EQ(UsersOnDisk(), "ABC");
}

TEST_F(PcobsReaderTest, EveryLineEndGivesTheSameRecords)
{
    for (const char* end : {"\r\n", "\n", "\r"})
    {
        // Comparing with a std::string compares the characters; two plain pointers would compare
        // addresses. Each line end gets its own code, so one run reads all three files.
        const std::string code = end == std::string("\r\n") ? "CRL" : end == std::string("\n") ? "LFO" : "CRO";
        // The last line has no line end and must still be stored, which makes three records a file
        // and nine in all.
        Source(code + "Cumulative.txt",
               "h1" + std::string(end) + "h2" + end + Line(code, "A") + end + Line(code, "B") + end + Line(code, "C"));
    }
    RunImport(SourceFormat::PCObs, {"CRL", "LFO", "CRO"});
    for (const std::string code : {"CRL", "LFO", "CRO"})
    {
        const auto records = StoredRecords(code);
        ASSERT_EQ(records.size(), 3u) << code;
        EXPECT_EQ(FieldText(records[0].star), "A");
        EXPECT_EQ(FieldText(records[2].star), "C");
        EXPECT_EQ(FieldText(records[2].text32), "remark");
    }
    EXPECT_EQ(reporter.counts.at(0).text, "Import was successfull. Number of imported observations: 9");
}

TEST_F(PcobsReaderTest, FileWithOnlyItsHeaderStillCounts)
{
    // A file without observations is still a finished import: it gets its log line, its observer
    // joins the users, and the count is 0.
    Source("ABCCumulative.txt", Header());
    RunImport(SourceFormat::PCObs, {"ABC"});
    EXPECT_TRUE(StoredRecords("ABC").empty());
    EXPECT_EQ(LogLines().size(), 1u);
    EXPECT_EQ(UsersOnDisk(), "ABC");
    EXPECT_EQ(reporter.counts.at(0).text, "Import was successfull. Number of imported observations: 0");
}

TEST_F(PcobsReaderTest, FindsTheFileWhateverTheCaseOfItsName)
{
    const std::string onDisk = Source("ABCCUMULATIVE.TXT", Header() + Line("ABC", "X") + "\r\n");
    // Where the system finds it by the name asked for, the log gives that name.
    const std::string path = TestPlatform::FindsNamesInAnyCase() ? root.File("source/ABCCumulative.txt") : onDisk;
    RunImport(SourceFormat::PCObs, {"ABC"});
    EXPECT_EQ(StoredRecords("ABC").size(), 1u);
    const auto log = LogLines();
    ASSERT_EQ(log.size(), 1u);
    // The path stands last in the log line, so a tail of the path's length is compared.
    EXPECT_EQ(log[0].substr(log[0].size() - path.size()), path);
}

TEST_F(PcobsReaderTest, MissingFileEndsTheRun)
{
    Source("DEFCumulative.txt", Header() + Line("DEF", "KEPT") + "\r\n");
    Source("GHICumulative.txt", Header() + Line("GHI", "NEVER") + "\r\n");
    // The missing file is in the middle on purpose: DEF before it must stay stored and logged, and
    // GHI after it must not be read.
    RunImport(SourceFormat::PCObs, {"DEF", "ABC", "GHI"});

    ASSERT_EQ(reporter.errors.size(), 1u);
    EXPECT_EQ(reporter.errors[0].text,
              WithReason("PCOBS  database file '" + sourceFolder + "/ABCCumulative.txt' cannot be opened.",
                         SystemReasons::notFound));
    EXPECT_EQ(reporter.errors[0].caption, "Import PCObs data");
    EXPECT_TRUE(reporter.counts.empty());
    EXPECT_EQ(reporter.statuses, std::vector<wxString>{"Import is in progress..."});
    EXPECT_EQ(StoredRecords("DEF").size(), 1u);
    EXPECT_TRUE(FileBytes(DataFile("ABC.obs")).empty());
    EXPECT_TRUE(FileBytes(DataFile("GHI.obs")).empty());
    EXPECT_EQ(LogLines().size(), 1u);
    // The user list is not written by a run that stops, not even for DEF, whose record is already
    // on disk.
    EXPECT_EQ(UsersOnDisk(), "");
}

TEST_F(PcobsReaderTest, StarAndRemarkBytesArriveUnchanged)
{
    // Apart from the spaces, these bytes are all 0x80 or above, so a conversion between character
    // sets on the way would show as a changed byte.
    const std::string star = "\x80\x9F \xE9\xFF";
    const std::string remark = "\xF5\xFB\xA0 \xDF\x81\x8D\x8F\x90\x9D";
    const std::string named = SourceLine({{8, star}, {18, "2451000.5"}, {30, "9.8"}, {62, "ABC"}, {67, remark}});
    // This line has no star and follows one that has, so a star carried over from the line before
    // would show.
    const std::string unnamed = SourceLine({{18, "2451000.5"}, {30, "9.8"}, {62, "ABC"}});
    Source("ABCCumulative.txt", Header() + named + "\r\n" + unnamed);
    RunImport(SourceFormat::PCObs, {"ABC"});
    const auto records = StoredRecords("ABC");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(FieldText(records[0].star), star);
    EXPECT_EQ(FieldText(records[0].text32), remark);
    EXPECT_EQ(FieldText(records[1].star), "");
}

} // namespace
