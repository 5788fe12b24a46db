/*
 * Compares a rejection box with what the test expects and answers it with OK. Mismatches do not
 * stop the run, and the check box is set only after its starting state has been checked.
 */
#include "ExpectRejection.h"

#include <gtest/gtest.h>

ExpectRejection::ExpectRejection(const wxString& message, const wxString& caption, const wxString& checkBoxLabel,
                                 bool tick)
    : message(message),
      caption(caption),
      checkBoxLabel(checkBoxLabel),
      tick(tick)
{
}

int ExpectRejection::OnInvoked(wxRichMessageDialog* dialog) const
{
    EXPECT_EQ(dialog->GetMessage().utf8_string(), message.utf8_string());
    EXPECT_EQ(dialog->GetCaption().utf8_string(), caption.utf8_string());
    // The mask covers the icon and all the button flags, so an additional Cancel or Yes/No button
    // fails the comparison too.
    EXPECT_EQ(dialog->GetMessageDialogStyle() & (wxICON_MASK | wxOK | wxCANCEL | wxYES_NO), wxICON_EXCLAMATION | wxOK);
    EXPECT_EQ(dialog->GetCheckBoxText().utf8_string(), checkBoxLabel.utf8_string());
    EXPECT_FALSE(dialog->IsCheckBoxChecked()) << "the box starts unticked";
    // What a click on the check box leaves behind for the dialog's caller.
    if (tick)
        dialog->ShowCheckBox(dialog->GetCheckBoxText(), true);
    return wxID_OK;
}

// This text names the expected box in the failure message when it does not come.
wxString ExpectRejection::GetDefaultDescription() const
{
    return "rejection box \"" + message + "\"";
}
