#ifndef PELGATH_TESTS_EXPECTFILECHOOSER_H
#define PELGATH_TESTS_EXPECTFILECHOOSER_H

#include <wx/filedlg.h>
#include <wx/testing.h>

// The chooser of the file that a check is saved to, which must come next: a
// save chooser with this title, offering "Pelgath-check.txt" in the user's
// documents folder.  It answers with `chosen` (OK), or is cancelled when
// chosen is empty.
class ExpectFileChooser : public wxExpectModalBase<wxFileDialog, ExpectFileChooser>
{
public:
    ExpectFileChooser(const wxString& title, const wxString& chosen);

protected:
    int OnInvoked(wxFileDialog* dialog) const override;

private:
    wxString title;
    wxString chosen;
};

#endif
