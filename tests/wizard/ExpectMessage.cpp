/*
 * Checks the box's texts, icon and OK button, then answers for the user without the box being
 * shown. A mismatch is recorded and the box still answered, so the test runs on.
 */
#include "ExpectMessage.h"

#include <gtest/gtest.h>

ExpectMessage::ExpectMessage(const wxString& message, const wxString& caption, long icon)
    : message(message),
      caption(caption),
      icon(icon)
{
}

int ExpectMessage::OnInvoked(wxMessageDialogBase* dialog) const
{
    EXPECT_EQ(dialog->GetMessage().utf8_string(), message.utf8_string());
    EXPECT_EQ(dialog->GetCaption().utf8_string(), caption.utf8_string());
    // The mask leaves the button flags out of the icon comparison.
    EXPECT_EQ(dialog->GetMessageDialogStyle() & wxICON_MASK, icon) << message;
    EXPECT_TRUE(dialog->GetMessageDialogStyle() & wxOK) << message;
    return wxID_OK;
}

wxString ExpectMessage::GetDefaultDescription() const
{
    return "message box \"" + message + "\"";
}
