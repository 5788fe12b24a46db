#ifndef PELGATH_TESTS_EXPECTDIRCHOOSER_H
#define PELGATH_TESTS_EXPECTDIRCHOOSER_H

#include <wx/dirdlg.h>
#include <wx/testing.h>

// The directory chooser with the prompt "Select folder"; it answers with
// chosen (OK), or is cancelled when chosen is empty.  Where it opens is not
// checked: the GTK chooser takes its start folder asynchronously, inside GTK.
class ExpectDirChooser : public wxExpectModalBase<wxDirDialog, ExpectDirChooser>
{
public:
    explicit ExpectDirChooser(const wxString& chosen);

protected:
    int OnInvoked(wxDirDialog* dialog) const override;

private:
    wxString chosen;
};

#endif
