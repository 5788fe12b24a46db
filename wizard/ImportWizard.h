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

#ifdef __WXMSW__
    // Windows gives an owned window no taskbar button of its own, and the
    // wizard's owner, the hidden main frame, has none either.
    WXDWORD MSWGetStyle(long flags, WXDWORD* exstyle) const override;
#endif

private:
    void TranslateStockButtons();
    void OnHelp(wxWizardEvent& event);

    wxDECLARE_EVENT_TABLE();
};

#endif
