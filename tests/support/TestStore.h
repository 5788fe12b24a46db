#ifndef PELGATH_TESTS_SUPPORT_TESTSTORE_H
#define PELGATH_TESTS_SUPPORT_TESTSTORE_H

#include <wx/string.h>

#include <memory>
#include <string>

class HostConfig;

// A host configuration store of its own for one test, filled from the text of
// a Linux store file ("key=value" lines, "[Group]" lines for sub-keys): the
// user's part and the machine's part.  On Linux these are the two files
// user.conf and machine.conf in the given folder; on Windows the two registry
// keys (current user, local machine) of an application name of the test's
// own, removed again with the object, so that tests running side by side
// never meet.  Each in a file of its own: TestStorePosix.cpp and
// TestStoreWindows.cpp.
class TestStore
{
public:
    enum Part
    {
        userPart,
        machinePart,
    };

    TestStore(const wxString& folder, const std::string& userText = std::string(),
              const std::string& machineText = std::string());
    ~TestStore();
    TestStore(const TestStore&) = delete;
    TestStore& operator=(const TestStore&) = delete;

    // A configuration object on this store, as start-up makes the real one.
    std::unique_ptr<HostConfig> Open() const;

    // Whether the store is the registry (Windows) rather than files (Linux);
    // what is stored is read past the configuration object with the one or
    // the other of the two below.
    static bool InRegistry();
    // A value as the registry holds it ("Group/name" is the value name of the
    // sub-key Group); "(none)" when there is no such value, or no registry.
    wxString RegistryValue(Part part, const wxString& entry) const;
    // The bytes of a part's file; empty when there is none, or no file.
    std::string FileText(Part part) const;

private:
    wxString folder;
    wxString appName;
};

#endif
