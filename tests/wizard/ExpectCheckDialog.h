#ifndef PELGATH_TESTS_EXPECTCHECKDIALOG_H
#define PELGATH_TESTS_EXPECTCHECKDIALOG_H

#include "wizard/CheckDialog.h"

#include <wx/testing.h>

#include <functional>

class wxButton;
class wxTextCtrl;

// The dialog of a check of the import that must come next.  `use` looks at
// it and presses its buttons while it is up; the dialog is then taken to be
// closed as the Close button closes it.
class ExpectCheckDialog : public wxExpectModalBase<CheckDialog, ExpectCheckDialog>
{
public:
    explicit ExpectCheckDialog(std::function<void(CheckDialog&)> use);

    // The box of the report.
    static wxTextCtrl* Report(CheckDialog& dialog);
    // The button of that label; a failure of the test when there is none.
    static wxButton* Button(CheckDialog& dialog, const wxString& label);
    // Presses a button as a click does.
    static void Press(wxButton* button);

protected:
    int OnInvoked(CheckDialog* dialog) const override;

private:
    std::function<void(CheckDialog&)> use;
};

#endif
