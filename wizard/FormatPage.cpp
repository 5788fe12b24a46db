/*
 * Lists the source formats and stores the selected one in the shared options when the user goes
 * forward. A row's position is the argument to SourceFormatAt both when the list is filled and
 * when it is read, so the rows must stay in that order, unsorted.
 */
#include "wizard/FormatPage.h"

#include "import/run/ImportOptions.h"
#include "import/run/SourceFormat.h"

#include <wx/intl.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

wxBEGIN_EVENT_TABLE(FormatPage, ImportWizardPage)
    EVT_WIZARD_PAGE_CHANGING(wxID_ANY, FormatPage::OnPageChanging)
wxEND_EVENT_TABLE()

FormatPage::FormatPage(ImportWizard* wizard)
    : ImportWizardPage(wizard)
{
    promptText = new wxStaticText(
        this, wxID_ANY, _("Select which kind of observation entry program's\ndatabase do You want to import."));
    formatList = new wxListBox(this, wxID_ANY, wxDefaultPosition, wxSize(200, 200), 0, nullptr,
                               wxLB_SINGLE | wxLB_NEEDED_SB, wxDefaultValidator, "listBox");

    LayOut(promptText, 0, formatList, 1, wxEXPAND | wxLEFT | wxRIGHT | wxTOP);

    // The names are those the programs call themselves; they are not translated.
    for (int position = 0; position < sourceFormatCount; ++position)
        formatList->Append(wxString::FromAscii(InfoOf(*SourceFormatAt(position)).name));
}

void FormatPage::OnPageChanging(wxWizardEvent& event)
{
    if (!event.GetDirection())
        return;

    // With no row selected GetSelection gives wxNOT_FOUND, which is -1; the page relies on an
    // empty optional for it and then refuses.
    const std::optional<SourceFormat> selected = SourceFormatAt(formatList->GetSelection());
    if (!selected)
    {
        Refuse(event, _("Select a format from the list below."), _("Select import format"));
        return;
    }
    options.format = selected;
}
