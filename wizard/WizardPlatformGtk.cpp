#include "wizard/WizardPlatform.h"

#include <wx/control.h>
#include <wx/intl.h>

#include <utility>

// The window manager decides which windows the taskbar lists.
void WizardPlatform::GiveTaskbarButton(wxTopLevelWindow&)
{
}

// GTK draws the help and cancel buttons from its own stock items, translated
// only into the system's language.  Setting the text of their label directly
// keeps them in the host's language like the rest of the wizard.
void WizardPlatform::TranslateStockButtons(wxWindow& wizard)
{
    const std::pair<wxWindowID, wxString> labels[] = {
        {wxID_HELP, _("&Help")},
        {wxID_CANCEL, _("&Cancel")},
    };
    for (const auto& [id, label] : labels)
    {
        if (auto* button = wxDynamicCast(wizard.FindWindow(id), wxControl))
            button->SetLabelMarkup(label);
    }
}
