#ifndef PELGATH_TESTS_EXPECTREJECTION_H
#define PELGATH_TESTS_EXPECTREJECTION_H

#include <wx/richmsgdlg.h>
#include <wx/testing.h>

// The box of a rejected observation that must come next, with this text and
// caption, the exclamation icon and the unticked check box that hides the
// run's other rejections.  It is answered with OK, the check box ticked when
// `tick` says so.
class ExpectRejection : public wxExpectModalBase<wxRichMessageDialog, ExpectRejection>
{
public:
    ExpectRejection(const wxString& message, const wxString& caption, const wxString& checkBoxLabel, bool tick);

protected:
    int OnInvoked(wxRichMessageDialog* dialog) const override;
    wxString GetDefaultDescription() const override;

private:
    wxString message;
    wxString caption;
    wxString checkBoxLabel;
    bool tick;
};

#endif
