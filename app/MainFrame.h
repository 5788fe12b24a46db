#ifndef PELGATH_MAINFRAME_H
#define PELGATH_MAINFRAME_H

#include <wx/frame.h>

class HelpDisplay;
struct HostInstallation;

// The hidden frame that parents the start-up messages and the wizard.  It is
// never shown: the wizard is the program's only window.
class MainFrame : public wxFrame
{
public:
    MainFrame();

    // Builds the wizard and its pages, runs it modally and destroys it.  The
    // import reads and writes the host's files through `host`; the help
    // button shows `help`.
    void RunImportWizard(const HostInstallation& host, HelpDisplay& help);
};

#endif
