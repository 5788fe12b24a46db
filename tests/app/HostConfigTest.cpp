/*
 * Tests how HostConfig reads, expands, joins and saves the host's settings, through a TestStore
 * that lays out a user part and a machine part. Where saving matters, a test opens the store a
 * second time and reads from there, so that it sees what was stored and not what the first object
 * remembers. The store is a pair of files or the registry, and the expectations branch where the
 * two, or the platforms' path rules, differ.
 */
#include "host/HostConfig.h"
#include "support/FixtureFolder.h"
#include "support/TestPlatform.h"
#include "support/TestStore.h"

#include <gtest/gtest.h>
#include <wx/confbase.h>
#include <wx/filefn.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/utils.h>

#include <optional>
#include <string>

namespace
{

// A static object, so wxWidgets is initialized before main runs and shut down at exit.
wxInitializer wxRuntime;

// The assertion handler is a plain function that can capture nothing, so it reports through this
// flag; a test must reset it before use.
bool assertionSeen = false;

void NoteAssertion(const wxString&, int, const wxString&, const wxString&, const wxString&)
{
    assertionSeen = true;
}

// GoogleTest builds a new fixture object for each test, so no two tests share a folder object.
class HostConfigTest : public ::testing::Test
{
protected:
    FixtureFolder folder;
};

// ProgramRelease stands in both parts and the user's 1.2 wins over 1.0; LanguageFile and DataPath
// stand only in the machine part; LastUsedScope is in neither and gives the caller's default.
TEST_F(HostConfigTest, UserValueWinsAndMachineValueIsFallback)
{
    TestStore store(folder.path(), "ProgramRelease=1.2\n",
                    "ProgramRelease=1.0\nLanguageFile=deutsch.lng\n[Directories]\nDataPath=/srv/obs\n");
    const auto config = store.Open();
    EXPECT_EQ(config->Read("ProgramRelease", ""), "1.2");
    EXPECT_EQ(config->Read("LanguageFile", "English (default)"), "deutsch.lng");
    EXPECT_EQ(config->Read("Directories/DataPath", ""), "/srv/obs");
    EXPECT_EQ(config->Read("User/ABC/LastUsedScope", "n/e"), "n/e");
    EXPECT_FALSE(config->ReadFault());
}

// Defaults go through the same expansion as stored values, and a backslash before the sign keeps
// it literal: "\$keep" gives "$keep". The percent form is a variable on some platforms only and
// plain text elsewhere.
TEST_F(HostConfigTest, ValuesAndDefaultsExpandEnvironmentVariables)
{
    ASSERT_TRUE(wxSetEnv("PELGATH_TEST_ROOT", "/mnt/sky"));
    TestStore store(folder.path(), "[Directories]\nDataPath=$PELGATH_TEST_ROOT/data\nReport=%PELGATH_TEST_ROOT%/r\n");
    const auto config = store.Open();
    EXPECT_EQ(config->Read("Directories/DataPath", ""), "/mnt/sky/data");
    EXPECT_EQ(config->Read("Absent", "\\$keep"), "$keep");
    EXPECT_EQ(config->Read("Absent", "${PELGATH_TEST_ROOT}"), "/mnt/sky");
    if (TestPlatform::ExpandsPercentVariables())
    {
        EXPECT_EQ(config->Read("Directories/Report", ""), "/mnt/sky/r");
        EXPECT_EQ(config->Read("Absent", "\\%PELGATH_TEST_ROOT%"), "%PELGATH_TEST_ROOT%");
    }
    else
    {
        EXPECT_EQ(config->Read("Directories/Report", ""), "%PELGATH_TEST_ROOT%/r");
    }
}

TEST_F(HostConfigTest, WriteIsStoredAtOnceAndLeavesTheMachinePartAlone)
{
    TestStore store(folder.path(), "", "Users=XYZ\n");
    const auto config = store.Open();
    EXPECT_EQ(config->Read("Users", ""), "XYZ");
    ASSERT_TRUE(config->Write("Users", "XYZABC"));

    // The first config is still open here, so a value that was saved only on closing would be
    // missed.
    EXPECT_EQ(store.Open()->Read("Users", ""), "XYZABC");
    if (TestStore::InRegistry())
    {
        EXPECT_EQ(store.RegistryValue(TestStore::userPart, "Users"), "XYZABC");
        EXPECT_EQ(store.RegistryValue(TestStore::machinePart, "Users"), "XYZ");
    }
    else
    {
        EXPECT_EQ(store.FileText(TestStore::machinePart), "Users=XYZ\n");
    }
}

TEST_F(HostConfigTest, DefaultIsNotWrittenBack)
{
    TestStore store(folder.path());
    {
        // Closed, so that it saves whatever it holds.
        const auto config = store.Open();
        EXPECT_EQ(config->Read("ProgramRelease", "9.9"), "9.9");
        EXPECT_EQ(config->Read("Directories/DataPath", "/obs"), "/obs");
    }
    const auto reread = store.Open();
    EXPECT_FALSE(reread->store().HasEntry("ProgramRelease"));
    // Reading a nested key must not leave its empty group behind either.
    EXPECT_FALSE(reread->store().HasGroup("Directories"));
}

TEST_F(HostConfigTest, GetPathJoinsWithThePlatformSeparatorOnlyOnce)
{
    const wxString sep(wxFILE_SEP_PATH);
    // The stored folder already ends in the separator, so the Report check below shows that no
    // second one is added.
    TestStore store(folder.path(), "[Directories]\nReport=/reports" + sep.utf8_string() + "\n");
    const auto config = store.Open();

    config->SetPath("/host", Program);
    EXPECT_EQ(config->GetPath("stars.db", Program), "/host" + sep + "stars.db");
    // An empty file name gives the folder with its separator at the end.
    EXPECT_EQ(config->GetPath("", Program), "/host" + sep);
    config->SetPath("/host" + sep, Program);
    EXPECT_EQ(config->GetPath("stars.db", Program), "/host" + sep + "stars.db");
    config->SetPath("", Program);
    // An empty folder still gets the separator, so the result is "/stars.db" on Linux and not a
    // relative name.
    EXPECT_EQ(config->GetPath("stars.db", Program), sep + "stars.db");

    // Only the platform's own separator counts as final.
    const wxString other = sep == "/" ? "\\" : "/";
    // On Linux the folder ends in a backslash, an ordinary character there, and the result is
    // "D:/data\/ABC.obs".
    ASSERT_TRUE(config->Write("Directories/DataPath", "D:/data" + other));
    EXPECT_EQ(config->GetPath("ABC.obs", DataPath), "D:/data" + other + sep + "ABC.obs");

    EXPECT_EQ(config->GetPath("r.txt", Report), "/reports" + sep + "r.txt");
    EXPECT_EQ(config->GetPath("x", Work), wxGetCwd() + sep + "x");
    // Kinds with no folder to give, and numbers such as -1 and 42, must act like an empty folder
    // and not fail.
    for (const int kind :
         {static_cast<int>(HostDirNone), static_cast<int>(Charts), static_cast<int>(Catalog), -1, 9, 42})
        EXPECT_EQ(config->GetPath("x", kind), sep + "x") << "kind " << kind;
    if (const std::optional<wxString> windows = TestPlatform::WindowsFolder())
    {
        ASSERT_FALSE(windows->empty());
        // Compared without regard to case, since Windows may spell its own folder in either.
        EXPECT_TRUE(config->GetPath("x", OS).IsSameAs(*windows + "\\x", false)) << config->GetPath("x", OS);
        EXPECT_TRUE(config->GetPath("x", System).IsSameAs(*windows + "\\system32\\x", false))
            << config->GetPath("x", System);
    }
    else
    {
        EXPECT_EQ(config->GetPath("x", System), sep + "x");
        EXPECT_EQ(config->GetPath("x", OS), sep + "x");
    }
}

TEST_F(HostConfigTest, SetPathOfAStoredKindWritesItsKey)
{
    TestStore store(folder.path());
    // The temporary object is gone at the end of this statement, so the checks below rest on the
    // store alone.
    store.Open()->SetPath("/obs", DataPath);
    const auto reread = store.Open();
    EXPECT_EQ(reread->Read("Directories/DataPath", ""), "/obs");
    EXPECT_EQ(reread->GetPath("ABC.obs", DataPath), "/obs" + wxString(wxFILE_SEP_PATH) + "ABC.obs");
    // Where the host program looks for it.
    if (TestStore::InRegistry())
    {
        EXPECT_EQ(store.RegistryValue(TestStore::userPart, "Directories/DataPath"), "/obs");
    }
}

TEST_F(HostConfigTest, MissingStoreIsNoFaultAndTheFirstWriteCreatesTheUsersPart)
{
    TestStore store(folder.path());
    const auto config = store.Open();
    EXPECT_FALSE(config->ReadFault());
    // An empty refusal means that nothing stands against writing the key.
    EXPECT_EQ(config->WriteRefusal("Users"), "");
    EXPECT_EQ(config->Read("ProgramRelease", ""), "");
    EXPECT_TRUE(config->Write("Users", "ABC"));
    EXPECT_EQ(store.Open()->Read("Users", ""), "ABC");
}

TEST_F(HostConfigTest, BrokenUserFileIsReadAsFarAsPossibleAndNeverRewritten)
{
    if (TestStore::InRegistry())
        GTEST_SKIP() << "a registry value cannot be malformed: only the file store meets a broken part";
    // One good line, then a group without its closing bracket, a line without "=" and an entry
    // without a name. The good line must still be read, and the whole text must come through byte
    // for byte.
    const std::string broken = "ProgramRelease=1.2\n[Directories\nDataPath=/x\ngarbage\n=noname\n";
    TestStore store(folder.path(), broken, "[Directories]\nDataPath=/machine\n");
    assertionSeen = false;
    // Replaces the handler in force, so that an assertion raised by the broken text is noted in
    // the flag. The checks up to the restoring call are EXPECTs, which do not leave the test
    // early, so the old handler is put back even when one fails.
    const wxAssertHandler_t previous = wxSetAssertHandler(NoteAssertion);
    {
        // Keeps the log messages about the broken file out of the test's output until the block
        // ends.
        wxLogNull quiet;
        const auto config = store.Open();
        EXPECT_TRUE(config->ReadFault());
        EXPECT_EQ(config->Read("ProgramRelease", ""), "1.2");
        EXPECT_FALSE(config->Write("Users", "ABC"));
        EXPECT_EQ(config->WriteRefusal("Users"), "The configuration of Pelora is not valid; \"Users\" was not saved.");
    }
    wxSetAssertHandler(previous);
    EXPECT_FALSE(assertionSeen);
    // Compared after config is closed, so a rewrite on closing would show as well as one made by
    // Write.
    EXPECT_EQ(store.FileText(TestStore::userPart), broken);
}

} // namespace
