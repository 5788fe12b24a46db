#ifndef PELGATH_OBSERVERPAGE_H
#define PELGATH_OBSERVERPAGE_H

#include "wizard/ImportWizardPage.h"

class ImportWizard;
class wxListBox;

// Third page: the observers found in the source data, all selected at first.
// The list is rebuilt only when the page is reached from the folder page, so
// coming back from the import page keeps the user's selection.
class ObserverPage : public ImportWizardPage
{
public:
    explicit ObserverPage(ImportWizard* wizard);

private:
    void OnPageChanged(wxWizardEvent& event);
    void OnPageChanging(wxWizardEvent& event);
    void AddSorted(const wxString& code);

    wxListBox* observerList;

    wxDECLARE_EVENT_TABLE();
};

#endif
