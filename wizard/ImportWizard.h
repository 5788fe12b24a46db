#ifndef PELGATH_IMPORTWIZARD_H
#define PELGATH_IMPORTWIZARD_H

#include "import/run/ImportOptions.h"

#include <wx/wizard.h>

#include <functional>

class wxBitmapBundle;

// The wizard that collects the import options and runs the import.  The
// options live exactly as long as the wizard; pages reach them through their
// parent.
class ImportWizard : public wxWizard
{
public:
    // Shows a topic of the program's help.
    using ShowHelpTopic = std::function<void(const wxString& topic)>;

    ImportWizard(wxWindow* parent, wxWindowID id, const wxString& title, const wxBitmapBundle& bitmap,
                 ShowHelpTopic showHelp);

    ImportOptions options;

private:
    void OnHelp(wxWizardEvent& event);

    ShowHelpTopic showHelp;

    wxDECLARE_EVENT_TABLE();
};

#endif
