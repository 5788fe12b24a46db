/*
 * Stands in for the user when a check's dialog comes up: OnInvoked runs the caller's function on
 * it, and the static helpers let that function find controls and press buttons.
 */
#include "ExpectCheckDialog.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/textctrl.h>

ExpectCheckDialog::ExpectCheckDialog(std::function<void(CheckDialog&)> use)
    : use(std::move(use))
{
}

int ExpectCheckDialog::OnInvoked(CheckDialog* dialog) const
{
    use(*dialog);
    return wxID_CANCEL;
}

wxTextCtrl* ExpectCheckDialog::Report(CheckDialog& dialog)
{
    // Only direct children are searched, not controls nested in a panel.
    for (wxWindow* child : dialog.GetChildren())
    {
        if (wxTextCtrl* text = dynamic_cast<wxTextCtrl*>(child))
            return text;
    }
    ADD_FAILURE() << "no report box";
    return nullptr;
}

wxButton* ExpectCheckDialog::Button(CheckDialog& dialog, const wxString& label)
{
    for (wxWindow* child : dialog.GetChildren())
    {
        wxButton* button = dynamic_cast<wxButton*>(child);
        if (button && button->GetLabel() == label)
            return button;
    }
    ADD_FAILURE() << "no button " << label.utf8_string();
    return nullptr;
}

void ExpectCheckDialog::Press(wxButton* button)
{
    // Ends the press here when Button found nothing and gave null.
    ASSERT_NE(button, nullptr);
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    // Handled at once, so the button's handler has finished when Press returns.
    button->GetEventHandler()->ProcessEvent(click);
}
