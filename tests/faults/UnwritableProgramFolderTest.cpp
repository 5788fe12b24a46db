/*
 * Points a test host's program folder at one that refuses new files, appends one log line and one
 * rejection, and reads both files back as bytes. The folder is first shown to be unwritable and
 * the user's folder to be absent, so whatever is found there later was put there during the test.
 */
#include "host/HostConfig.h"
#include "import/run/ImportLog.h"
#include "import/run/RejectionList.h"
#include "import/run/SourceFormat.h"
#include "import/run/TextFilePlace.h"
#include "support/FileBytes.h"
#include "support/TestHost.h"

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/utils.h>

#include <cstdio>
#include <string>

namespace
{

// A program folder that this process cannot write, which
// read-only-folder.sh makes, as Program Files is for a user without
// administrator rights.  The log and the list go to %LOCALAPPDATA%\Pelgath,
// made for them, and the list's place is what the rejection's box is told.
TEST(UnwritableProgramFolderTest, TheLogAndTheListGoToLocalAppData)
{
    wxString folder;
    if (!wxGetEnv("PELGATH_READ_ONLY_FOLDER", &folder) || folder.empty())
        GTEST_SKIP() << "run through ctest, whose wrapper makes the read-only folder";
    ASSERT_TRUE(wxDirExists(folder)) << folder;
    const wxString probe = folder + "\\probe.txt";
    // Only a real attempt settles it, since root passes permission bits that stop other users;
    // append mode would not empty a file already there.
    if (std::FILE* written = wxFopen(probe, "a"))
    {
        std::fclose(written);
        wxRemoveFile(probe);
        GTEST_SKIP() << "the folder is writable for this process: it could not be made immutable for root";
    }
    TestHost host;
    host.Config().SetPath(folder, Program);
    wxString localAppData;
    ASSERT_TRUE(wxGetEnv("LOCALAPPDATA", &localAppData));
    const wxString userFolder = localAppData + "\\Pelgath";
    ASSERT_FALSE(wxDirExists(userFolder));

    ImportLog::Append(host.Config(), SourceFormat::PCObs, "ABC", "C:\\src\\ABCCumulative.txt");
    RejectionList list(host.Config());
    // The list keeps one line per rejection: of this reason only the text before the first line
    // break is expected below, while "51234.6   " must keep its three trailing blanks.
    const TextFilePlace& place = list.Append(SourceFormat::VALT_ESZ, "ABC", "The variable cannot be identified\n\n...",
                                             {"51234.6   ", " 12.0", "9999+99 ", "ABC"});

    EXPECT_EQ(place.folder, TextFilePlace::userFolder);
    EXPECT_EQ(place.path, userFolder + "\\Pelgath-rejected.txt");
    const std::string listed = FileBytes(PathBytes(userFolder + "\\Pelgath-rejected.txt"));
    EXPECT_NE(listed.find("\tVALT_ESZ 1.05\tABC\tThe variable cannot be identified\t51234.6   \t 12.0\t9999+99 \tABC"
                          "\r\n"),
              std::string::npos)
        << listed;
    const std::string logged = FileBytes(PathBytes(userFolder + "\\Pelgath.log"));
    EXPECT_NE(logged.find(" PCObs 1.2-1.4    ABC   C:\\src\\ABCCumulative.txt\r\n"), std::string::npos) << logged;
    // Holds only if the folder had no files to begin with; subfolders do not count.
    EXPECT_FALSE(wxDir(folder).HasFiles());
}

} // namespace
