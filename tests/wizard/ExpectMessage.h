#ifndef PELGATH_TESTS_EXPECTMESSAGE_H
#define PELGATH_TESTS_EXPECTMESSAGE_H

#include <wx/msgdlg.h>
#include <wx/testing.h>

// A message box that must come next, with this text, caption and icon; it is
// answered with OK.
class ExpectMessage : public wxExpectModalBase<wxMessageDialogBase, ExpectMessage>
{
public:
    ExpectMessage(const wxString& message, const wxString& caption, long icon);

protected:
    int OnInvoked(wxMessageDialogBase* dialog) const override;
    wxString GetDefaultDescription() const override;

private:
    wxString message;
    wxString caption;
    long icon;
};

#endif
