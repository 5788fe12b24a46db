#ifndef PELGATH_IMPORTWIZARD_H
#define PELGATH_IMPORTWIZARD_H

#include "import/ImportOptions.h"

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

#ifdef __WXMSW__
    // Windows gives an owned window no taskbar button of its own, and the
    // wizard's owner, the hidden main frame, has none either.
    WXDWORD MSWGetStyle(long flags, WXDWORD* exstyle) const override;
#endif

private:
    void TranslateStockButtons();
    void OnHelp(wxWizardEvent& event);

    ShowHelpTopic showHelp;

    wxDECLARE_EVENT_TABLE();
};

#endif
