#ifndef PELGATH_IMPORTWIZARDPAGE_H
#define PELGATH_IMPORTWIZARDPAGE_H

#include <wx/sizer.h>
#include <wx/wizard.h>

class ImportWizard;
struct ImportOptions;

// What the pages of the import wizard share: the options they read and
// write, their layout of a prompt above the page's controls, and the way they
// refuse to let the user go on.
class ImportWizardPage : public wxWizardPageSimple
{
protected:
    explicit ImportWizardPage(ImportWizard* wizard);

    // The prompt above the body, both the page's full width; a proportion of
    // 0 keeps an item at its own height.
    template <class Body>
    void LayOut(wxWindow* prompt, int promptProportion, Body* body, int bodyProportion, int bodyFlags)
    {
        wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(prompt, promptProportion, wxEXPAND | wxALL, border);
        sizer->Add(body, bodyProportion, bodyFlags, border);
        SetSizerAndFit(sizer);
    }

    // Tells the user why the page cannot be left forward and keeps it.
    void Refuse(wxWizardEvent& event, const wxString& message, const wxString& caption);

    ImportOptions& options;

    // Between the page's items and around them.
    static constexpr int border = 7;
};

#endif
