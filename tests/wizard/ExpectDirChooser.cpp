#include "ExpectDirChooser.h"

#include <gtest/gtest.h>

ExpectDirChooser::ExpectDirChooser(const wxString& chosen)
    : chosen(chosen)
{
}

int ExpectDirChooser::OnInvoked(wxDirDialog* dialog) const
{
    EXPECT_EQ(dialog->GetMessage().utf8_string(), "Select folder");
    if (chosen.empty())
        return wxID_CANCEL;
    // The native chooser only takes a path the user clicked; the base keeps
    // what GetPath answers.
    dialog->wxDirDialogBase::SetPath(chosen);
    return wxID_OK;
}
