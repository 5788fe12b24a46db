/*
 * Lays out a program, a data and a source folder under one fixture root and puts a configuration
 * of its own into the global hostConfig. The constructor saves the pointer it replaces and the
 * destructor puts it back, so nested instances must end in reverse order of creation. The read and
 * write helpers add the folder name and leave file access to the root.
 */
#include "TestHost.h"

#include "app/HostConfig.h"

#include <gtest/gtest.h>
#include <wx/filefn.h>

#include <cstdlib>

namespace
{
std::string Settings(const FixtureFolder& root, const std::string& languageFile)
{
    std::string settings = "ProgramRelease=1.2\n";
    // The key must come before [Directories], since in INI text a key belongs to the group header
    // above it.
    if (!languageFile.empty())
        settings += "LanguageFile=" + languageFile + "\n";
    return settings + "[Directories]\nDataPath=" + root.File("data") + "\n";
}
} // namespace

// Members initialise in declaration order: root must exist before store takes its path, and
// previous is read before the body replaces the global.
TestHost::TestHost(const std::string& languageFile)
    : store(root.path(), Settings(root, languageFile)),
      config(store.Open()),
      previous(hostConfig)
{
    root.MakeFolder("program");
    root.MakeFolder("data");
    root.MakeFolder("source");
    hostConfig = config.get();
    hostConfig->SetPath(ProgramFolder(), Program);
}

TestHost::~TestHost()
{
    // Members are destroyed after this body, so the global stops pointing at config before config
    // is freed.
    hostConfig = previous;
}

wxString TestHost::ProgramFolder() const
{
    return root.File("program");
}

wxString TestHost::DataFolder() const
{
    return root.File("data");
}

wxString TestHost::SourceFolder() const
{
    return root.File("source");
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
