#include "ExpectFileChooser.h"

#include "WizardDriver.h"

#include <gtest/gtest.h>
#include <wx/stdpaths.h>

ExpectFileChooser::ExpectFileChooser(const wxString& title, const wxString& chosen)
    : title(title),
      chosen(chosen)
{
}

int ExpectFileChooser::OnInvoked(wxFileDialog* dialog) const
{
    EXPECT_EQ(dialog->GetMessage().utf8_string(), title.utf8_string());
    EXPECT_TRUE(dialog->HasFlag(wxFD_SAVE));
    EXPECT_TRUE(dialog->HasFlag(wxFD_OVERWRITE_PROMPT));
    // What the chooser was given; the GTK chooser takes it in only once shown.
    EXPECT_EQ(dialog->wxFileDialogBase::GetDirectory().utf8_string(),
              wxStandardPaths::Get().GetDocumentsDir().utf8_string());
    EXPECT_EQ(dialog->wxFileDialogBase::GetFilename().utf8_string(), "Pelgath-check.txt");
    if (chosen.empty())
        return wxID_CANCEL;
    dialog->SetPath(chosen);
    // GTK's chooser answers with what it was given only once it shows, and
    // takes a folder in its own time.
    if (dialog->GetPath() != chosen)
    {
        dialog->Show();
        dialog->SetPath(chosen);
        for (int i = 0; i < 50 && dialog->GetPath() != chosen; ++i)
            WizardDriver::RunEventsFor(100);
        dialog->Hide();
    }
    EXPECT_EQ(dialog->GetPath().utf8_string(), chosen.utf8_string());
    return wxID_OK;
}
