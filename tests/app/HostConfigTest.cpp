#include "app/HostConfig.h"
#include "app/HelpViewer.h"

#include <gtest/gtest.h>
#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/init.h>
#include <wx/log.h>

#include <cstdlib>
#include <string>

namespace
{

wxInitializer wxRuntime;

wxString ReadWhole(const wxString& path)
{
    wxString text;
    wxLogNull absentIsEmpty;
    wxFFile file(path, "rb");
    if (file.IsOpened())
        file.ReadAll(&text, wxConvISO8859_1);
    return text;
}

void WriteWhole(const wxString& path, const std::string& bytes)
{
    wxFFile file(path, "wb");
    ASSERT_TRUE(file.IsOpened());
    ASSERT_TRUE(file.Write(bytes.data(), bytes.size()) == bytes.size());
}

bool assertionSeen = false;

void NoteAssertion(const wxString&, int, const wxString&, const wxString&, const wxString&)
{
    assertionSeen = true;
}

class HostConfigTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder = wxFileName::CreateTempFileName(wxFileName::GetTempDir() + "/hostconfig");
        wxRemoveFile(folder);
        ASSERT_TRUE(wxMkdir(folder));
        userFile = folder + "/user.conf";
        machineFile = folder + "/machine.conf";
    }

    void TearDown() override
    {
        HostConfig::SetBuiltinText(102, wxString());
        wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE);
    }

    wxString folder;
    wxString userFile;
    wxString machineFile;
};

TEST_F(HostConfigTest, UserValueWinsAndMachineValueIsFallback)
{
    WriteWhole(userFile, "ProgramRelease=1.2\n");
    WriteWhole(machineFile, "ProgramRelease=1.0\nLanguageFile=deutsch.lng\n[Directories]\nDataPath=/srv/obs\n");
    HostConfig config("Pelora", userFile, machineFile);
    EXPECT_EQ(config.Read("ProgramRelease", ""), "1.2");
    EXPECT_EQ(config.Read("LanguageFile", "English (default)"), "deutsch.lng");
    EXPECT_EQ(config.Read("Directories/DataPath", ""), "/srv/obs");
    EXPECT_EQ(config.Read("User/ABC/LastUsedScope", "n/e"), "n/e");
    EXPECT_FALSE(config.ReadFault());
}

TEST_F(HostConfigTest, ValuesAndDefaultsExpandEnvironmentVariables)
{
    setenv("PELGATH_TEST_ROOT", "/mnt/sky", 1);
    WriteWhole(userFile, "[Directories]\nDataPath=$PELGATH_TEST_ROOT/data\n");
    HostConfig config("Pelora", userFile, machineFile);
    EXPECT_EQ(config.Read("Directories/DataPath", ""), "/mnt/sky/data");
    EXPECT_EQ(config.Read("Absent", "\\$keep"), "$keep");
    EXPECT_EQ(config.Read("Absent", "${PELGATH_TEST_ROOT}"), "/mnt/sky");
}

TEST_F(HostConfigTest, WriteIsOnDiskAtOnceAndLeavesMachineFileAlone)
{
    WriteWhole(machineFile, "Users=XYZ\n");
    HostConfig config("Pelora", userFile, machineFile);
    EXPECT_EQ(config.Read("Users", ""), "XYZ");
    ASSERT_TRUE(config.Write("Users", "XYZABC"));

    HostConfig second("Pelora", userFile, machineFile);
    EXPECT_EQ(second.Read("Users", ""), "XYZABC");
    EXPECT_EQ(ReadWhole(machineFile), "Users=XYZ\n");
}

TEST_F(HostConfigTest, DefaultIsNotWrittenBack)
{
    HostConfig config("Pelora", userFile, machineFile);
    EXPECT_EQ(config.Read("ProgramRelease", "9.9"), "9.9");
    config.Flush();
    EXPECT_FALSE(ReadWhole(userFile).Contains("ProgramRelease"));
}

TEST_F(HostConfigTest, GetPathJoinsWithThePlatformSeparatorOnlyOnce)
{
    WriteWhole(userFile, "[Directories]\nReport=/reports/\n");
    HostConfig config("Pelora", userFile, machineFile);
    const wxString sep(wxFILE_SEP_PATH);

    config.SetPath("/host", Program);
    EXPECT_EQ(config.GetPath("stars.db", Program), "/host" + sep + "stars.db");
    EXPECT_EQ(config.GetPath("", Program), "/host" + sep);
    config.SetPath("/host" + sep, Program);
    EXPECT_EQ(config.GetPath("stars.db", Program), "/host" + sep + "stars.db");
    config.SetPath("", Program);
    EXPECT_EQ(config.GetPath("stars.db", Program), sep + "stars.db");

    // Only the platform's own separator counts as final.
    const wxString other = sep == "/" ? "\\" : "/";
    ASSERT_TRUE(config.Write("Directories/DataPath", "D:/data" + other));
    EXPECT_EQ(config.GetPath("ABC.obs", DataPath), "D:/data" + other + sep + "ABC.obs");

    EXPECT_EQ(config.GetPath("r.txt", Report), "/reports" + sep + "r.txt");
    EXPECT_EQ(config.GetPath("x", Work), wxGetCwd() + sep + "x");
    for (const int kind : {static_cast<int>(HostDirNone), static_cast<int>(Charts),
                           static_cast<int>(Catalog), -1, 9, 42})
        EXPECT_EQ(config.GetPath("x", kind), sep + "x") << "kind " << kind;
#ifndef __WINDOWS__
    EXPECT_EQ(config.GetPath("x", System), sep + "x");
    EXPECT_EQ(config.GetPath("x", OS), sep + "x");
#endif
}

TEST_F(HostConfigTest, SetPathOfAStoredKindWritesItsKey)
{
    HostConfig config("Pelora", userFile, machineFile);
    config.SetPath("/obs", DataPath);
    HostConfig reread("Pelora", userFile, machineFile);
    EXPECT_EQ(reread.Read("Directories/DataPath", ""), "/obs");
    EXPECT_EQ(reread.GetPath("ABC.obs", DataPath), "/obs/ABC.obs");
}

TEST_F(HostConfigTest, TextTableHoldsOnlyTheHelpFileName)
{
    HostConfig config("Pelora", userFile, machineFile);
    EXPECT_EQ(config.GetText(102), "");
    EXPECT_EQ(config.GetText(101), "");

    HostConfig::SetBuiltinText(102, "hilfe_de.chm");
    EXPECT_EQ(config.GetText(102), "") << "the working copy changes only on reload";
    EXPECT_EQ(config.ReloadTexts(), 0);
    EXPECT_EQ(config.GetText(102), "hilfe_de.chm");
    EXPECT_EQ(config.GetText(0), "");

    HostConfig::SetBuiltinText(102, wxString('a', 1500));
    config.ReloadTexts();
    EXPECT_EQ(config.GetText(102), wxString('a', 1023));
    HostConfig::SetBuiltinText(102, wxString('a', 1022) + wxString::FromUTF8("\xc3\xa9"));
    config.ReloadTexts();
    EXPECT_EQ(config.GetText(102), wxString('a', 1022));
}

class RecordingViewer : public HelpViewer
{
public:
    void ShowTopic(const wxString& helpFile, const wxString& topic) override
    {
        file = helpFile;
        shownTopic = topic;
    }
    wxString file;
    wxString shownTopic;
};

TEST_F(HostConfigTest, HelpOpensTheNamedFileOrTheHostsOwn)
{
    HostConfig config("Pelora", userFile, machineFile);
    config.ShowHelp("index.html");
    config.SetPath("/host", Program);
    RecordingViewer viewer;
    config.SetHelpViewer(&viewer);

    config.ShowHelp("index.html");
    EXPECT_EQ(viewer.file, config.GetPath("pelora_en.chm", Program));
    EXPECT_EQ(viewer.shownTopic, "index.html");

    HostConfig::SetBuiltinText(102, "pelgath_de.chm");
    config.ReloadTexts();
    config.ShowHelp("index.html");
    EXPECT_EQ(viewer.file, config.GetPath("pelgath_de.chm", Program));
}

TEST_F(HostConfigTest, BrokenUserFileIsReadAsFarAsPossibleAndNeverRewritten)
{
    const std::string broken = "ProgramRelease=1.2\n[Directories\nDataPath=/x\ngarbage\n=noname\n";
    WriteWhole(userFile, broken);
    WriteWhole(machineFile, "[Directories]\nDataPath=/machine\n");
    assertionSeen = false;
    const wxAssertHandler_t previous = wxSetAssertHandler(NoteAssertion);
    {
        wxLogNull quiet;
        HostConfig config("Pelora", userFile, machineFile);
        EXPECT_TRUE(config.ReadFault());
        EXPECT_EQ(config.Read("ProgramRelease", ""), "1.2");
        EXPECT_FALSE(config.Write("Users", "ABC"));
    }
    wxSetAssertHandler(previous);
    EXPECT_FALSE(assertionSeen);
    EXPECT_EQ(ReadWhole(userFile), wxString::From8BitData(broken.data(), broken.size()));
}

TEST_F(HostConfigTest, MissingFilesAreNoFaultAndTheFirstWriteCreatesTheUserFile)
{
    HostConfig config("Pelora", userFile, machineFile);
    EXPECT_FALSE(config.ReadFault());
    EXPECT_EQ(config.Read("ProgramRelease", ""), "");
    EXPECT_TRUE(config.Write("Users", "ABC"));
    EXPECT_TRUE(wxFileExists(userFile));
}

} // namespace
