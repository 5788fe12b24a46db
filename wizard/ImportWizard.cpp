#include "wizard/ImportWizard.h"

#include "wizard/ProgramIcon.h"
#include "wizard/WizardPlatform.h"

wxBEGIN_EVENT_TABLE(ImportWizard, wxWizard)
    EVT_WIZARD_HELP(wxID_ANY, ImportWizard::OnHelp)
wxEND_EVENT_TABLE()

ImportWizard::ImportWizard(wxWindow* parent, wxWindowID id, const wxString& title, const wxBitmapBundle& bitmap,
                           ShowHelpTopic showHelp)
    : showHelp(std::move(showHelp))
{
    // The wizard makes its buttons in Create, so the help button must be
    // asked for before.
    SetExtraStyle(wxWIZARD_EX_HELPBUTTON);
    Create(parent, id, title, bitmap);
    WizardPlatform::GiveTaskbarButton(*this);
    SetIcons(ProgramIcon::Images());
    WizardPlatform::TranslateStockButtons(*this);
}

void ImportWizard::OnHelp(wxWizardEvent&)
{
    showHelp("index.html");
}
