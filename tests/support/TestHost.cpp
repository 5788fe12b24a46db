/*
 * Sets up a host in a folder of its own, with program, data and source folders, a configuration
 * store and the tables an import run works on, and takes it down again. The constructor saves the
 * user files variable and points it into the root, then Install opens the configuration and makes
 * the catalogue and the observations from it. The variable belongs to the whole process, so two
 * hosts alive at once would share it, and the destructor puts the old value back. ReopenStore
 * repeats Install on the same files.
 */
#include "support/TestHost.h"

#include "catalogue/StarCatalogue.h"
#include "host/HostConfig.h"
#include "store/ObservationFile.h"
#include "support/TestPlatform.h"

#include <gtest/gtest.h>
#include <wx/filefn.h>
#include <wx/utils.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace
{
std::string Settings(const FixtureFolder& root, const std::string& languageFile)
{
    // These keys stand before [Directories], since a line after a group's header belongs to that
    // group.
    std::string settings = "ProgramRelease=1.2\n";
    if (!languageFile.empty())
        settings += "LanguageFile=" + languageFile + "\n";
    return settings + "[Directories]\nDataPath=" + root.File("data") + "\n";
}
} // namespace

TestHost::TestHost()
    : TestHost(Options())
{
}

TestHost::TestHost(const Options& options)
    : root(options.parentFolder),
      userFilesVariableWasSet(wxGetEnv(TestPlatform::UserFilesVariable(), &userFilesVariableBefore)),
      store(root.path(), Settings(root, options.languageFile))
{
    // The old value is already saved by the initializer list. Install comes last, when the
    // variable and the folders are in place.
    wxSetEnv(TestPlatform::UserFilesVariable(), UserFilesBase());
    root.MakeFolder("program");
    root.MakeFolder("data");
    root.MakeFolder("source");
    Install();
}

TestHost::~TestHost()
{
    // The tables go first, while the config they were made from still exists.
    EmptyTables();
    if (userFilesVariableWasSet)
        wxSetEnv(TestPlatform::UserFilesVariable(), userFilesVariableBefore);
    else
        wxUnsetEnv(TestPlatform::UserFilesVariable());
}

void TestHost::Install()
{
    // This replaces the config that any earlier tables were made from, so they must be gone by
    // now; ReopenStore calls EmptyTables first for that reason.
    config = store.Open();
    config->SetPath(ProgramFolder(), Program);
    catalogue = std::make_unique<StarCatalogue>(*config);
    observations = std::make_unique<ObservationFile>(*config);
}

// What a test left in the tables must not reach the disk when they go.
void TestHost::EmptyTables()
{
    if (observations)
        observations->Discard();
    if (catalogue)
        catalogue->Release();
    observations.reset();
    catalogue.reset();
}

HostInstallation TestHost::Installation() const
{
    return HostInstallation{*config, *catalogue, *observations};
}

wxString TestHost::ProgramFolder() const
{
    return root.path() + "/program";
}

wxString TestHost::DataFolder() const
{
    return root.path() + "/data";
}

wxString TestHost::SourceFolder() const
{
    return root.path() + "/source";
}

// Two levels that do not exist yet: the program makes a missing folder with
// its parents.
wxString TestHost::UserFilesBase() const
{
    return root.path() + wxFILE_SEP_PATH + "user" + wxFILE_SEP_PATH + "state";
}

wxString TestHost::UserFilesFolder() const
{
    return TestPlatform::UserFilesFolderIn(UserFilesBase());
}

std::string TestHost::WriteSource(const std::string& name, const std::string& bytes) const
{
    return root.Write("source/" + name, bytes);
}

void TestHost::WriteProgramFile(const std::string& name, const std::string& bytes) const
{
    root.Write("program/" + name, bytes);
}

std::string TestHost::ReadData(const std::string& name) const
{
    return root.Read("data/" + name);
}

std::string TestHost::ReadProgramFile(const std::string& name) const
{
    return root.Read("program/" + name);
}

bool TestHost::CopyBuiltProgramFile(const std::string& name) const
{
    const char* builtProgram = std::getenv("PELGATH_PROGRAM_DIR");
    if (builtProgram == nullptr)
    {
        // ADD_FAILURE marks the test as failed but lets it go on, so the caller has to look at the
        // result. A copy that fails further down gives false without a failure of its own.
        ADD_FAILURE() << "run through ctest, which names the built program folder";
        return false;
    }
    const wxString built = wxString(builtProgram) + "/" + name;
    if (!wxFileExists(built))
    {
        ADD_FAILURE() << built << " was not built";
        return false;
    }
    return wxCopyFile(built, ProgramFolder() + "/" + name);
}

void TestHost::RemoveFiles() const
{
    // By bytes, as the folder is removed: an input may name a file in no
    // encoding.
    for (const char* folder : {"source", "data", "program"})
    {
        std::error_code ignored;
        // Only entries directly in the three folders are removed, and subfolders stay. Errors with
        // a single entry are ignored, but the iterator's constructor throws if the folder itself
        // is missing.
        for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::u8path(root.File(folder))))
            if (!entry.is_directory(ignored))
                std::filesystem::remove(entry.path(), ignored);
    }
}

std::unique_ptr<HostConfig> TestHost::OpenStore() const
{
    // Gives the caller a HostConfig of its own; config and the tables made from it stay as they
    // are.
    return store.Open();
}

void TestHost::ReopenStore()
{
    // What the tables held unsaved is dropped here, so the new ones start from what is on the
    // disk.
    EmptyTables();
    Install();
}
