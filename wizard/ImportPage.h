#ifndef PELGATH_IMPORTPAGE_H
#define PELGATH_IMPORTPAGE_H

#include "import/run/HostInstallation.h"
#include "wizard/ImportWizardPage.h"

class ImportWizard;
class wxCheckBox;
class wxStaticText;

// Last page: the summary of the options, a check of what the import would
// do, which writes nothing and leaves the page as it was, and the run itself
// when the user presses the forward button, relabelled "&Import".  The run
// never stops the wizard from finishing, whatever its outcome.
class ImportPage : public ImportWizardPage
{
public:
    // The run reads and writes the host's files through `host`.
    ImportPage(ImportWizard* wizard, const HostInstallation& host);

private:
    void OnPageChanged(wxWizardEvent& event);
    void OnPageChanging(wxWizardEvent& event);
    // Checks the import with the options as they stand and shows the report.
    void OnCheck(wxCommandEvent& event);

    const HostInstallation host;
    wxStaticText* summaryText;
    // Whether the run leaves out what the observers' files hold already.
    wxCheckBox* skipStoredBox;
    wxStaticText* instructionText;

    wxDECLARE_EVENT_TABLE();
};

#endif
