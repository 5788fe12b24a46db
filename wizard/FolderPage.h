#ifndef PELGATH_FOLDERPAGE_H
#define PELGATH_FOLDERPAGE_H

#include "wizard/ImportWizardPage.h"

class ImportWizard;
class wxCommandEvent;
class wxTextCtrl;

// Second page: the folder that holds the source program's data.  The field
// keeps what the user left in it; the options get it only once it has been
// checked against the chosen format.
class FolderPage : public ImportWizardPage
{
public:
    explicit FolderPage(ImportWizard* wizard);

    enum
    {
        ID_BROWSE = 100
    };

private:
    void OnBrowse(wxCommandEvent& event);
    void OnPageChanging(wxWizardEvent& event);
    void RefuseFolder(wxWizardEvent& event, const wxString& message);

    wxTextCtrl* folderField;

    wxDECLARE_EVENT_TABLE();
};

#endif
