#include "wizard/ObserverPage.h"

#include "import/run/ImportOptions.h"
#include "import/run/ObserverDiscovery.h"

#include <wx/intl.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

wxBEGIN_EVENT_TABLE(ObserverPage, ImportWizardPage)
    EVT_WIZARD_PAGE_CHANGED(wxID_ANY, ObserverPage::OnPageChanged)
    EVT_WIZARD_PAGE_CHANGING(wxID_ANY, ObserverPage::OnPageChanging)
wxEND_EVENT_TABLE()

ObserverPage::ObserverPage(ImportWizard* wizard)
    : ImportWizardPage(wizard)
{
    wxStaticText* prompt = new wxStaticText(
        this, wxID_ANY,
        _("Select an observer whose observations will be imported\n(if more than one observers are shown)."));
    // Not wxLB_SORT: GTK orders by the locale's collation, which weighs
    // punctuation and digits its own way; AddSorted orders the codes by a
    // plain comparison that ignores only the case of letters.
    observerList =
        new wxListBox(this, wxID_ANY, wxDefaultPosition, wxSize(200, 200), 0, nullptr, wxLB_MULTIPLE | wxLB_NEEDED_SB);

    LayOut(prompt, 0, observerList, 1, wxEXPAND | wxLEFT | wxRIGHT | wxTOP);
}

void ObserverPage::OnPageChanged(wxWizardEvent& event)
{
    if (!event.GetDirection())
        return;

    observerList->Clear();
    if (options.format)
    {
        for (const wxString& code : ObserverDiscovery::Discover(*options.format, options.sourceFolder))
            AddSorted(code);
    }
    for (unsigned int i = 0; i < observerList->GetCount(); ++i)
        observerList->SetSelection(i);
}

void ObserverPage::OnPageChanging(wxWizardEvent& event)
{
    if (!event.GetDirection())
        return;

    wxArrayString selected;
    for (unsigned int i = 0; i < observerList->GetCount(); ++i)
    {
        if (observerList->IsSelected(i))
            selected.push_back(observerList->GetString(i));
    }
    if (selected.empty())
    {
        Refuse(event, _("Select at least one observer whose observations will be imported."), _("Select observer"));
        return;
    }
    options.observers = selected;
}

void ObserverPage::AddSorted(const wxString& code)
{
    unsigned int position = 0;
    while (position < observerList->GetCount())
    {
        const int order = ObserverDiscovery::FoldedCode(observerList->GetString(position))
                              .compare(ObserverDiscovery::FoldedCode(code));
        // The discovery has already dropped codes that differ only in case;
        // this keeps the list free of them whatever it is given.
        if (order == 0)
            return;
        if (order > 0)
            break;
        ++position;
    }
    observerList->Insert(code, position);
}
