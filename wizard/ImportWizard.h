#ifndef PELGATH_IMPORTWIZARD_H
#define PELGATH_IMPORTWIZARD_H

#include "import/ImportOptions.h"

#include <wx/wizard.h>

class wxBitmapBundle;

// The wizard that collects the import options and runs the import.  The
// options live exactly as long as the wizard; pages reach them through their
// parent.
class ImportWizard : public wxWizard
{
public:
    ImportWizard(wxWindow* parent, wxWindowID id, const wxString& title, const wxBitmapBundle& bitmap);

    ImportOptions options;

private:
    void OnHelp(wxWizardEvent& event);

    wxDECLARE_EVENT_TABLE();
};

#endif
