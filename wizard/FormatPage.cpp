#include "wizard/FormatPage.h"

#include "import/SourceFormat.h"
#include "wizard/ImportWizard.h"

#include <wx/intl.h>
#include <wx/listbox.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

wxBEGIN_EVENT_TABLE(FormatPage, wxWizardPageSimple)
    EVT_WIZARD_PAGE_CHANGING(wxID_ANY, FormatPage::OnPageChanging)
wxEND_EVENT_TABLE()

FormatPage::FormatPage(ImportWizard* wizard)
    : wxWizardPageSimple(wizard)
{
    promptText = new wxStaticText(this, wxID_ANY,
        _("Select which kind of observation entry program's\ndatabase do You want to import."));
    formatList = new wxListBox(this, wxID_ANY, wxDefaultPosition, wxSize(200, 200), 0, nullptr,
                               wxLB_SINGLE | wxLB_NEEDED_SB, wxDefaultValidator, "listBox");

    wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(promptText, 0, wxEXPAND | wxALL, 7);
    sizer->Add(formatList, 1, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 7);
    SetSizerAndFit(sizer);

    // The names are those the programs call themselves; they are not translated.
    for (const char* name : sourceFormatNames)
        formatList->Append(wxString::FromAscii(name));
}

void FormatPage::OnPageChanging(wxWizardEvent& event)
{
    if (!event.GetDirection())
        return;

    const int selected = formatList->GetSelection();
    if (selected == wxNOT_FOUND)
    {
        wxMessageBox(_("Select a format from the list below."), _("Select import format"),
                     wxOK | wxICON_EXCLAMATION, this);
        event.Veto();
        return;
    }
    static_cast<ImportWizard*>(GetParent())->options.formatIndex = selected;
}
