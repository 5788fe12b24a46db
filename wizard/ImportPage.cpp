/*
 * Shows the collected options, offers a trial check and runs the import when the user goes
 * forward. Arriving forward rebuilds the summary from the options, so changes made on earlier
 * pages appear. The check and the run both copy the check box into the options first, then work
 * from the same options and host. The run takes place inside the page-changing handler, which does
 * not veto the event, so the wizard moves on once Run returns.
 */
#include "wizard/ImportPage.h"

#include "import/run/CheckReport.h"
#include "import/run/ImportCheck.h"
#include "import/run/ImportOptions.h"
#include "import/run/ImportRun.h"
#include "import/run/SourceFormat.h"
#include "wizard/CheckDialog.h"
#include "wizard/PageReporter.h"
#include "wizard/SummaryText.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/utils.h>

namespace
{
// A function, so that the translation is looked up at each call and not during static
// initialisation. A translation must keep the three %s in this order: format, folder, observers.
wxString SummaryFormat()
{
    return _("Observertions will be imported with the following options:\n\nFormat: %s\nFolder: %s\nObservers: %s");
}
} // namespace

wxBEGIN_EVENT_TABLE(ImportPage, ImportWizardPage)
    EVT_WIZARD_PAGE_CHANGED(wxID_ANY, ImportPage::OnPageChanged)
    EVT_WIZARD_PAGE_CHANGING(wxID_ANY, ImportPage::OnPageChanging)
wxEND_EVENT_TABLE()

ImportPage::ImportPage(ImportWizard* wizard, const HostInstallation& host)
    : ImportWizardPage(wizard),
      host(host)
{
    summaryText = new SummaryText(this, wxString::Format(SummaryFormat(), "", "", ""));
    skipStoredBox = new wxCheckBox(this, wxID_ANY, _("&Skip observations that are already in the observation files"));
    wxButton* checkButton = new wxButton(this, wxID_ANY, _("&Check..."));
    checkButton->Bind(wxEVT_BUTTON, &ImportPage::OnCheck, this);
    instructionText = new wxStaticText(this, wxID_ANY, _("Press 'Import' button to start importing\nobservations."),
                                       wxDefaultPosition, wxDefaultSize, 0, "message");

    // The status text takes the top of the lower half, below the check box:
    // a vertical box sizer cannot centre an item vertically within its share.
    wxBoxSizer* lowerHalf = new wxBoxSizer(wxVERTICAL);
    lowerHalf->Add(skipStoredBox);
    lowerHalf->Add(checkButton, 0, wxTOP, border);
    lowerHalf->Add(instructionText, 1, wxEXPAND | wxTOP, border);
    LayOut(summaryText, 1, lowerHalf, 1, wxEXPAND | wxLEFT | wxRIGHT | wxTOP);
}

void ImportPage::OnPageChanged(wxWizardEvent& event)
{
    if (!event.GetDirection())
        return;

    wxString observers;
    for (const wxString& code : options.observers)
    {
        // The comma goes before each code but the first: AB and CD give "AB,CD".
        if (!observers.empty())
            observers += ',';
        observers += code;
    }
    const wxString formatName = options.format ? wxString::FromAscii(InfoOf(*options.format).name) : wxString();
    // SetLabelText shows an ampersand in a folder name as it is, where SetLabel would take it for
    // a mnemonic.
    summaryText->SetLabelText(wxString::Format(SummaryFormat(), formatName, options.sourceFolder, observers));

    // The wizard has set its own labels by now, so this one is what is shown.
    if (wxWindow* forward = GetParent()->FindWindow(wxID_FORWARD))
        forward->SetLabel(_("&Import"));
}

void ImportPage::OnPageChanging(wxWizardEvent& event)
{
    if (!event.GetDirection())
        return;

    options.skipStored = skipStoredBox->IsChecked();
    // Status texts of the run replace the instruction on the page.
    PageReporter reporter(this, instructionText);
    ImportRun(options, reporter, host).Run();
}

void ImportPage::OnCheck(wxCommandEvent&)
{
    options.skipStored = skipStoredBox->IsChecked();
    wxString report;
    {
        // The inner block ends the busy cursor before the dialog opens; the report is declared
        // outside to outlive it.
        const wxBusyCursor busy;
        report = ImportCheck(options, host).Run().Text();
    }
    CheckDialog(this, report).ShowModal();
}
