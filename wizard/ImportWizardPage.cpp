/*
 * Binds each page to its wizard's single set of options and vetoes a page change after explaining
 * why.
 */
#include "wizard/ImportWizardPage.h"

#include "wizard/ImportWizard.h"

#include <wx/msgdlg.h>

ImportWizardPage::ImportWizardPage(ImportWizard* wizard)
    : wxWizardPageSimple(wizard),
      options(wizard->options)
{
}

void ImportWizardPage::Refuse(wxWizardEvent& event, const wxString& message, const wxString& caption)
{
    wxMessageBox(message, caption, wxOK | wxICON_EXCLAMATION, this);
    event.Veto();
}
