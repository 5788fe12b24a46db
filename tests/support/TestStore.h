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
// never meet.
class TestStore
{
public:
    TestStore(const wxString& folder, const std::string& userText = std::string(),
              const std::string& machineText = std::string());
    ~TestStore();
    TestStore(const TestStore&) = delete;
    TestStore& operator=(const TestStore&) = delete;

    // A configuration object on this store, as start-up makes the real one.
    std::unique_ptr<HostConfig> Open() const;

    // The application name the store is kept under; a test that reads the
    // registry keys themselves needs it.
    const wxString& AppName() const { return appName; }

private:
    wxString folder;
    wxString appName;
};

#endif
