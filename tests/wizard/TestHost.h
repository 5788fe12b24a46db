#ifndef PELGATH_TESTS_TESTHOST_H
#define PELGATH_TESTS_TESTHOST_H

#include "support/FixtureFolder.h"
#include "support/TestStore.h"

#include <wx/string.h>

#include <memory>
#include <string>

class HostConfig;

// A host installation of its own for one test: a program folder, a data
// folder and a source folder, and a configuration store of its own, installed
// as the program's hostConfig while the object lives.
class TestHost
{
public:
    explicit TestHost(const std::string& languageFile = std::string());
    ~TestHost();
    TestHost(const TestHost&) = delete;
    TestHost& operator=(const TestHost&) = delete;

    wxString ProgramFolder() const;
    wxString DataFolder() const;
    wxString SourceFolder() const;

    // Writes a file into the source folder; gives its full path.
    std::string WriteSource(const std::string& name, const std::string& bytes) const;
    void WriteProgramFile(const std::string& name, const std::string& bytes) const;
    // The bytes of a file in the data or program folder; empty when missing.
    std::string ReadData(const std::string& name) const;
    std::string ReadProgramFile(const std::string& name) const;
    // Copies a file of the program folder that the build made (a message
    // catalogue, say) into this host's program folder; false, with the reason
    // as a test failure, when the build has no such file.
    bool CopyBuiltProgramFile(const std::string& name) const;

private:
    FixtureFolder root;
    TestStore store;
    std::unique_ptr<HostConfig> config;
    HostConfig* previous;
};

#endif
