#include "import/run/ImportLog.h"
#include "import/run/SourceFormat.h"
#include "import/run/TextFilePlace.h"
#include "support/FileBytes.h"
#include "support/ImportFixture.h"
#include "support/SourceSamples.h"
#include "support/ValtEszFixture.h"

#include <gtest/gtest.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include <cstdio>
#include <string>
#include <vector>

using namespace ValtEszFixture;

namespace
{

std::size_t LineCount(const std::string& text)
{
    std::size_t lines = 0;
    for (std::size_t at = text.find(lineEnd); at != std::string::npos; at = text.find(lineEnd, at + 1))
        ++lines;
    return lines;
}

// A VALT_ESZ import of ABC with one observation of a star the catalogue
// lacks and one it knows, in a program folder whose log and list are
// folders: the program folder cannot take either file, as under Program
// Files, on every system and for every user.
class ProgramFolderTextTest : public ImportFixture
{
protected:
    ProgramFolderTextTest()
    {
        root.Write("program/stars.db", SourceSamples::StarsDb());
        Source("C_cszot.dbf", StarTable(Star("R", "AND", "0001+01")));
        Source("c_eszl.dbf", ObservationTable(Observation("51234.6", ' ', "12.0", "9999+99", "ABC")
                                              + Observation("51234.7", ' ', "12.1", "0001+01", "ABC")));
        root.MakeFolder("program/Pelgath.log");
        root.MakeFolder("program/Pelgath-rejected.txt");
    }

    std::string UserFile(const std::string& name) const
    {
        return PathBytes(host.UserFilesFolder() + wxFILE_SEP_PATH + name);
    }

    // Whatever became of the two files, the import is as it always is.
    void ExpectImported() const
    {
        EXPECT_TRUE(reporter.errors.empty());
        ASSERT_EQ(reporter.counts.size(), 1u);
        EXPECT_EQ(reporter.counts[0].text, "Import was successfull. Number of imported observations: 1");
        EXPECT_EQ(StoredRecords("ABC").size(), 1u);
        ASSERT_EQ(reporter.rejected.size(), 1u);
        ASSERT_EQ(reporter.listings.size(), 1u);
    }
};

TEST_F(ProgramFolderTextTest, FilesTheProgramFolderRefusesGoToTheUsersFolderWhichIsMade)
{
    RunImport(SourceFormat::VALT_ESZ, {"ABC"});
    ExpectImported();
    EXPECT_EQ(reporter.listings[0].folder, TextFilePlace::userFolder);
    EXPECT_EQ(reporter.listings[0].path, HostFile(host.UserFilesFolder(), "Pelgath-rejected.txt"));
    EXPECT_EQ(LineCount(FileBytes(UserFile("Pelgath-rejected.txt"))), 1u);
    const std::string log = FileBytes(UserFile("Pelgath.log"));
    EXPECT_EQ(LineCount(log), 1u);
    EXPECT_NE(log.find("VALT_ESZ 1.05    ABC   "), std::string::npos) << log;

    // The next run adds to the same files.
    reporter = RecordingReporter();
    RunImport(SourceFormat::VALT_ESZ, {"ABC"});
    ASSERT_EQ(reporter.listings.size(), 1u);
    EXPECT_EQ(reporter.listings[0].path, HostFile(host.UserFilesFolder(), "Pelgath-rejected.txt"));
    EXPECT_EQ(LineCount(FileBytes(UserFile("Pelgath-rejected.txt"))), 2u);
    EXPECT_EQ(LineCount(FileBytes(UserFile("Pelgath.log"))), 2u);
}

// The program folder is tried first for every line, so a file that it takes
// again is never split off into the user's folder for longer than it must.
TEST_F(ProgramFolderTextTest, AProgramFolderThatTakesTheFileAgainIsUsedAgain)
{
    ImportLog::Append(host.Config(), SourceFormat::KSOLO, "ABC", "/a.raw");
    wxRmdir(ProgramFile("Pelgath.log"));
    ImportLog::Append(host.Config(), SourceFormat::KSOLO, "ABC", "/b.raw");

    EXPECT_NE(FileBytes(UserFile("Pelgath.log")).find("/a.raw"), std::string::npos);
    ASSERT_EQ(LogLines().size(), 1u);
    EXPECT_NE(LogLines()[0].find("/b.raw"), std::string::npos);
}

// Neither place takes the list: the rejection says so, and nothing else of
// the import changes.
TEST_F(ProgramFolderTextTest, FilesNeitherPlaceTakesArePassedOver)
{
    // A file where the user's folder would be made.
    ASSERT_TRUE(wxFileName::Mkdir(wxFileName(host.UserFilesFolder()).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    std::FILE* blocker = OpenPath(PathBytes(host.UserFilesFolder()), "wb");
    ASSERT_NE(blocker, nullptr);
    std::fputs("not a folder", blocker);
    std::fclose(blocker);

    RunImport(SourceFormat::VALT_ESZ, {"ABC"});
    ExpectImported();
    EXPECT_EQ(reporter.listings[0].folder, TextFilePlace::nowhere);
    EXPECT_EQ(reporter.listings[0].path, "");
    EXPECT_EQ(FileBytes(PathBytes(host.UserFilesFolder())), "not a folder");
}

} // namespace
