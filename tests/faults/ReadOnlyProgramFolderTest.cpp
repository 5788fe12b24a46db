#include "PermissionsEnforced.h"
#include "RecordingLog.h"
#include "import/run/SourceFormat.h"
#include "import/run/TextFilePlace.h"
#include "support/ImportFixture.h"
#include "support/SourceSamples.h"
#include "support/ValtEszFixture.h"

#include <gtest/gtest.h>
#include <wx/filefn.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

using namespace ValtEszFixture;

namespace
{

std::string ToStd(const wxString& text)
{
    return std::string(text.fn_str());
}

unsigned ModeOf(const std::string& path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : ~0u;
}

std::vector<std::string> Names(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::size_t LineCount(const std::string& text)
{
    std::size_t lines = 0;
    for (const char byte : text)
        lines += byte == '\n';
    return lines;
}

// The program folder of an installation under Program Files, for a user
// without administrator rights: permission bits that bind even root.  A VALT_ESZ
// import of ABC rejects one observation and imports one.
class ReadOnlyProgramFolderTest : public ImportFixture
{
protected:
    ReadOnlyProgramFolderTest()
    {
        root.Write("program/stars.db", SourceSamples::StarsDb());
        Source("C_cszot.dbf", StarTable(Star("R", "AND", "0001+01")));
        Source("c_eszl.dbf", ObservationTable(Observation("51234.6", ' ', "12.0", "9999+99", "ABC")
                                              + Observation("51234.7", ' ', "12.1", "0001+01", "ABC")));
    }

    // Runs the import with `readOnly` (folders and files) at mode 0555 and
    // root's permission override dropped; false when the override cannot be
    // dropped.
    bool RunWithReadOnly(const std::vector<std::string>& readOnly)
    {
        for (const std::string& path : readOnly)
            chmod(path.c_str(), 0555);
        bool ran = false;
        {
            PermissionsEnforced enforced;
            if (enforced.active())
            {
                RunImport(SourceFormat::VALT_ESZ, {"ABC"});
                ran = true;
            }
            else
            {
                why = enforced.why();
            }
        }
        for (const std::string& path : readOnly)
            chmod(path.c_str(), 0755);
        return ran;
    }

    // Whatever became of the two files, the import is as it always is, and
    // told once.
    void ExpectImported() const
    {
        EXPECT_TRUE(reporter.errors.empty());
        EXPECT_TRUE(frameworkLog.errors.empty());
        ASSERT_EQ(reporter.counts.size(), 1u);
        EXPECT_EQ(reporter.counts[0].text, "Import was successfull. Number of imported observations: 1");
        EXPECT_EQ(StoredRecords("ABC").size(), 1u);
        ASSERT_EQ(reporter.rejected.size(), 1u);
        ASSERT_EQ(reporter.listings.size(), 1u);
    }

    std::string UserFile(const std::string& name) const { return ToStd(host.UserFilesFolder()) + "/" + name; }
    void ExpectInTheUsersFolder(const std::vector<std::string>& programNames) const;

    RecordingLog frameworkLog;
    std::string why;
};

// Where each file went, with the program folder's names as they were.
void ReadOnlyProgramFolderTest::ExpectInTheUsersFolder(const std::vector<std::string>& programNames) const
{
    ExpectImported();
    EXPECT_EQ(reporter.listings[0].folder, TextFilePlace::userFolder);
    EXPECT_EQ(reporter.listings[0].path, host.UserFilesFolder() + "/Pelgath-rejected.txt");
    const std::string list = FileBytes(UserFile("Pelgath-rejected.txt"));
    EXPECT_EQ(LineCount(list), 1u);
    EXPECT_NE(list.find("\tVALT_ESZ 1.05\tABC\tThe variable cannot be identified\t51234.6   \t 12.0\t9999+99 \t"),
              std::string::npos)
        << list;
    const std::string log = FileBytes(UserFile("Pelgath.log"));
    EXPECT_EQ(LineCount(log), 1u);
    EXPECT_NE(log.find(" VALT_ESZ 1.05    ABC   " + ToStd(sourceFolder)), std::string::npos) << log;
    // Made for the user alone, as freedesktop.org's base directories are.
    EXPECT_EQ(ModeOf(ToStd(host.UserFilesFolder())), 0700u);
    EXPECT_EQ(Names(ToStd(programFolder)), programNames);
}

TEST_F(ReadOnlyProgramFolderTest, AReadOnlyProgramFolderSendsTheLogAndTheListToTheUsersFolder)
{
    const std::vector<std::string> programNames = Names(ToStd(programFolder));
    if (!RunWithReadOnly({ToStd(programFolder)}))
        GTEST_SKIP() << "read-only program folder not tried: " << why;
    ExpectInTheUsersFolder(programNames);
}

TEST_F(ReadOnlyProgramFolderTest, AReadOnlyLogAndListAreLeftAsTheyAre)
{
    const std::vector<std::string> readOnly = {root.Write("program/Pelgath.log", "older line\n"),
                                               root.Write("program/Pelgath-rejected.txt", "older line\n")};
    const std::vector<std::string> programNames = Names(ToStd(programFolder));
    if (!RunWithReadOnly(readOnly))
        GTEST_SKIP() << "read-only log and list not tried: " << why;
    ExpectInTheUsersFolder(programNames);
    EXPECT_EQ(FileBytes(ProgramFile("Pelgath.log")), "older line\n");
    EXPECT_EQ(FileBytes(ProgramFile("Pelgath-rejected.txt")), "older line\n");
}

// The user's folder cannot be made either (its parent is read-only): the
// rejection promises no list, and the import goes on as always.
TEST_F(ReadOnlyProgramFolderTest, NeitherPlaceWritableIsPassedOver)
{
    root.MakeFolder("user");
    if (!RunWithReadOnly({ToStd(programFolder), root.File("user")}))
        GTEST_SKIP() << "read-only program folder not tried: " << why;

    ExpectImported();
    EXPECT_EQ(reporter.listings[0].folder, TextFilePlace::nowhere);
    EXPECT_FALSE(wxDirExists(root.File("user/state")));
    EXPECT_FALSE(wxFileExists(ProgramFile("Pelgath.log")));
    EXPECT_FALSE(wxFileExists(ProgramFile("Pelgath-rejected.txt")));
}

} // namespace
