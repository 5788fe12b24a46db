#ifndef PELGATH_STARTUP_H
#define PELGATH_STARTUP_H

#include "import/run/HostInstallation.h"

#include <wx/intl.h>
#include <wx/string.h>

class HelpDisplay;
class HostConfig;
class wxWindow;

// The locale with the loaded message catalogues, for the whole process.
extern wxLocale appLocale;

// What the program does when it starts, once the configuration store is
// open: language, help file name, the checks on the host installation, and
// the wizard.  ImportApp runs it with the real store, catalogue, observation
// file and program folder.
class Startup
{
public:
    // The help file name is set in `help`, which the wizard's help button shows.
    Startup(const HostInstallation& host, HelpDisplay& help);

    // Everything after opening the store, up to the closed wizard.  A failed
    // check is reported to the user and ends it without a wizard: false.
    bool Run(const wxString& programFolder);

    // The folder of the running executable's real path, without a trailing
    // separator, however the program was started.  Each system's in a file
    // of its own (StartupWindows.cpp, StartupPosix.cpp).
    static wxString ExecutableFolder();

    // Puts the system's language in force for the whole process, once; false
    // when the system cannot provide it and the C library's locale stays.
    static bool PutSystemLocaleInForce();

    // Whether the host's release is 1.1.5 or later, its dotted parts
    // compared as numbers where both are digits, by their bytes otherwise.
    static bool ReleaseAccepted(const wxString& release);

    // Loads the catalogue named after the host's language file, if any.
    void LoadLanguageCatalogue();

    // Shows the message of the first check that fails; true when all pass.
    bool CheckHost(wxWindow* parent);

private:
    void ShowFailure(wxWindow* parent, const wxString& message);

    const HostInstallation host;
    HostConfig& config;
    HelpDisplay& help;
};

#endif
