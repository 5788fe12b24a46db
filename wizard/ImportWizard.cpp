#include "wizard/ImportWizard.h"

#include "app/ProgramIcon.h"

#include <wx/control.h>
#include <wx/intl.h>

#include <utility>

#ifdef __WXMSW__
#include <wx/msw/wrapwin.h>
#endif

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
    SetIcons(ProgramIcon::Images());
    TranslateStockButtons();
}

#ifdef __WXMSW__
WXDWORD ImportWizard::MSWGetStyle(long flags, WXDWORD* exstyle) const
{
    const WXDWORD style = wxWizard::MSWGetStyle(flags, exstyle);
    if (exstyle)
        *exstyle |= WS_EX_APPWINDOW;
    return style;
}
#endif

// GTK draws the help and cancel buttons from its own stock items, translated
// only into the system's language.  Setting the text of their label directly
// keeps them in the host's language like the rest of the wizard.
void ImportWizard::TranslateStockButtons()
{
#ifdef __WXGTK__
    const std::pair<wxWindowID, wxString> labels[] = {
        {wxID_HELP, _("&Help")},
        {wxID_CANCEL, _("&Cancel")},
    };
    for (const auto& [id, label] : labels)
    {
        if (auto* button = wxDynamicCast(FindWindow(id), wxControl))
            button->SetLabelMarkup(label);
    }
#endif
}

void ImportWizard::OnHelp(wxWizardEvent&)
{
    showHelp("index.html");
}
