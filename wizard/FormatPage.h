#ifndef PELGATH_FORMATPAGE_H
#define PELGATH_FORMATPAGE_H

#include "wizard/ImportWizardPage.h"

class ImportWizard;
class wxListBox;
class wxStaticText;

// First page: which program's data to import.  The list position of the
// chosen entry is the format every later step dispatches on.
class FormatPage : public ImportWizardPage
{
public:
    explicit FormatPage(ImportWizard* wizard);

private:
    void OnPageChanging(wxWizardEvent& event);

    wxListBox* formatList;
    wxStaticText* promptText;

    wxDECLARE_EVENT_TABLE();
};

#endif
