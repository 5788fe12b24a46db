/*
 * Appends entries to the program's log and compares the lines byte for byte, apart from the time
 * stamp, which is rebuilt here and compared with the clock before and after the calls. Further
 * tests put an older log or a folder in the place of the log file before appending.
 */
#include "import/run/ImportLog.h"

#include "import/reader/ByteText.h"
#include "import/run/SourceFormat.h"
#include "support/ImportFixture.h"
#include "support/TestPlatform.h"

#include <gtest/gtest.h>
#include <wx/time.h>

#include <ctime>
#include <string>

namespace
{

// Rebuilds the stamp of a log line in local time. The text of "%c" depends on the locale and may
// be longer than 25 characters, so it is padded to that width but not cut: the 24 characters of
// the C locale get one blank.
std::string Stamp(std::time_t moment)
{
    std::tm local{};
    wxLocaltime_r(&moment, &local);
    char text[128];
    std::strftime(text, sizeof text, "%c", &local);
    std::string stamp = text;
    stamp.resize(std::max<std::size_t>(stamp.size(), 25), ' ');
    return stamp;
}

using ImportLogTest = ImportFixture;

TEST_F(ImportLogTest, WritesOneLinePerCallInTheLogFormat)
{
    // The clock may tick during the calls, so a stamp may match the moment before them or the one
    // after.
    const std::time_t before = std::time(nullptr);
    ImportLog::Append(host.Config(), SourceFormat::PCObs, "ABC", "/src/ABCCumulative.txt");
    ImportLog::Append(host.Config(), SourceFormat::KSOLO, "LONGCODE", "/src/LONGCODE.raw");
    // Names as the file system gives them, whatever their bytes.
    ImportLog::Append(host.Config(), SourceFormat::VALT_ESZ, FromBytes("\xE9Z"),
                      wxString("/src/\xC3\xA9/c_eszl.dbf", *wxConvFileName));
    const std::time_t after = std::time(nullptr);

    const auto lines = LogLines();
    ASSERT_EQ(lines.size(), 3u);
    // The format's name is padded to a fixed column. The code is padded to five characters and not
    // cut, with a blank after it: "ABC" is followed by three blanks, "LONGCODE" by one.
    const std::string bodies[] = {
        "PCObs 1.2-1.4    ABC   /src/ABCCumulative.txt",
        "KSOLO 4.2        LONGCODE /src/LONGCODE.raw",
        std::string("VALT_ESZ 1.05    \xE9Z    /src/") + TestPlatform::LoggedName("\xC3\xA9", "\xE9") + "/c_eszl.dbf",
    };
    for (std::size_t i = 0; i < 3; ++i)
    {
        const std::string& line = lines[i];
        const std::size_t stampLength = std::max<std::size_t>(Stamp(before).size(), 25);
        ASSERT_GT(line.size(), stampLength + 1);
        const std::string stamp = line.substr(0, stampLength);
        EXPECT_TRUE(stamp == Stamp(before) || stamp == Stamp(after)) << line;
        // The bytes are compared, so a code that is not valid UTF-8 has to come out as it went in.
        EXPECT_EQ(line.substr(stampLength), " " + bodies[i]);
    }
}

TEST_F(ImportLogTest, AppendsToWhatIsThere)
{
    const std::string older = "older line, never changed" + lineEnd;
    // The older text ends with a line end, so the first new entry starts a line of its own and
    // three lines result.
    root.Write("program/Pelgath.log", older);
    ImportLog::Append(host.Config(), SourceFormat::KSOLO, "ABC", "/a.raw");
    ImportLog::Append(host.Config(), SourceFormat::KSOLO, "ABC", "/b.raw");
    const std::string text = FileBytes(ProgramFile("Pelgath.log"));
    EXPECT_EQ(text.substr(0, older.size()), older);
    const auto lines = LogLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[1].find("/a.raw"), std::string::npos);
    EXPECT_NE(lines[2].find("/b.raw"), std::string::npos);
}

TEST_F(ImportLogTest, LogThatCannotBeOpenedIsPassedOverSilently)
{
    // A folder under the log's name makes opening it for writing fail whatever the user's rights
    // are.
    root.MakeFolder("program/Pelgath.log");
    ImportLog::Append(host.Config(), SourceFormat::PCObs, "ABC", "/src/ABCCumulative.txt");
    EXPECT_TRUE(reporter.errors.empty());
    EXPECT_TRUE(LogLines().empty());
}

} // namespace
