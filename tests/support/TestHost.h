#ifndef PELGATH_TESTS_SUPPORT_TESTHOST_H
#define PELGATH_TESTS_SUPPORT_TESTHOST_H

#include "import/run/HostInstallation.h"
#include "support/FixtureFolder.h"
#include "support/TestStore.h"

#include <wx/string.h>

#include <memory>
#include <string>

class HostConfig;
class ObservationFile;
class StarCatalogue;

// A host installation of its own, for a test, a fuzz target or the
// benchmark: a program folder (the catalogue, the import log), a data folder
// (the observation files) and a source folder in one fresh folder, a
// configuration store of its own that names the data folder, and the
// catalogue and observation file that an import of this host uses.  While
// it lives, the user's own folder for the program's files, where the log and
// the list of rejected observations go when the program folder refuses them,
// is one in its folder too, not yet made.  Everything is removed with it, the tables emptied unsaved, so that nothing
// of one host reaches the next or the disk.
class TestHost
{
public:
    struct Options
    {
        // The host's "LanguageFile"; none means English.
        std::string languageFile;
        // Where the host's folder is made; empty means the system's
        // temporary folder.
        wxString parentFolder;
    };

    TestHost();
    explicit TestHost(const Options& options);
    ~TestHost();
    TestHost(const TestHost&) = delete;
    TestHost& operator=(const TestHost&) = delete;

    // The folder that holds the host's folders and its store files.
    const FixtureFolder& Root() const { return root; }
    wxString ProgramFolder() const;
    wxString DataFolder() const;
    wxString SourceFolder() const;
    // The user's own folder for the program's files, as the program names it.
    wxString UserFilesFolder() const;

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
    // Removes the files of the source, data and program folders, so that one
    // host serves one input after another.
    void RemoveFiles() const;

    // A configuration object on the host's store, as a fresh reader of it
    // finds the store.
    std::unique_ptr<HostConfig> OpenStore() const;
    // Opens the store again and installs that object, with a catalogue and
    // an observation file of its own, as a start of the program would.
    void ReopenStore();

    // What a run of this host imports with; valid until ReopenStore.
    HostInstallation Installation() const;
    HostConfig& Config() const { return *config; }
    StarCatalogue& Catalogue() const { return *catalogue; }
    ObservationFile& Observations() const { return *observations; }

private:
    wxString UserFilesBase() const;
    void Install();
    void EmptyTables();

    FixtureFolder root;
    // The environment's value that the host's own user folder replaces.
    wxString userFilesVariableBefore;
    bool userFilesVariableWasSet;
    TestStore store;
    std::unique_ptr<HostConfig> config;
    std::unique_ptr<StarCatalogue> catalogue;
    std::unique_ptr<ObservationFile> observations;
};

#endif
