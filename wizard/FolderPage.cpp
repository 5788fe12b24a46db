/*
 * Takes the source folder, typed or picked in a directory dialog, and lets the user go forward
 * only with one that fits the chosen format. Both ways of entry end in the text field, which is
 * read when the page is left. The checks there depend on options.format, so the format must be
 * chosen before this page is left.
 */
#include "wizard/FolderPage.h"

#include "import/run/ImportOptions.h"
#include "import/source/SourceFolder.h"
#include "import/run/SourceFormat.h"

#include <wx/button.h>
#include <wx/dirdlg.h>
#include <wx/filefn.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

wxBEGIN_EVENT_TABLE(FolderPage, ImportWizardPage)
    EVT_BUTTON(FolderPage::ID_BROWSE, FolderPage::OnBrowse)
    EVT_WIZARD_PAGE_CHANGING(wxID_ANY, FolderPage::OnPageChanging)
wxEND_EVENT_TABLE()

FolderPage::FolderPage(ImportWizard* wizard)
    : ImportWizardPage(wizard)
{
    wxStaticText* prompt =
        new wxStaticText(this, wxID_ANY, _("Select a directory which contains observations\nneeded to import"));
    folderField = new wxTextCtrl(this, wxID_ANY, wxString(), wxDefaultPosition, ConvertDialogToPixels(wxSize(144, 14)));
    // Exact fit: with the theme's usual padding "..." would not show on a
    // button this small.
    wxButton* browse =
        new wxButton(this, ID_BROWSE, "...", wxDefaultPosition, ConvertDialogToPixels(wxSize(14, 14)), wxBU_EXACTFIT);

    wxBoxSizer* folderRow = new wxBoxSizer(wxHORIZONTAL);
    folderRow->Add(folderField, 0);
    folderRow->Add(browse, 0);

    LayOut(prompt, 0, folderRow, 0, wxTOP | wxLEFT);
}

void FolderPage::OnBrowse(wxCommandEvent&)
{
    // The dialog opens at the folder now in the field, and a cancel leaves the field as it was.
    wxDirDialog chooser(this, _("Select folder"), folderField->GetValue());
    if (chooser.ShowModal() == wxID_OK)
        folderField->SetValue(chooser.GetPath());
}

void FolderPage::OnPageChanging(wxWizardEvent& event)
{
    // Going back is neither checked nor stored, so a half-typed path cannot hold the user here.
    if (!event.GetDirection())
        return;

    const wxString folder = folderField->GetValue();
    if (folder.empty())
    {
        RefuseFolder(event, _("Select a folder containing observations of selected format to import."));
        return;
    }
    if (!wxDirExists(folder))
    {
        RefuseFolder(event, _("Folder does not exist."));
        return;
    }

    // The format is tested first because dereferencing an empty optional is undefined; a missing
    // format gets the same message as a folder without matching files.
    if (!options.format || !SourceFolder(folder).HasFileMatching(InfoOf(*options.format).dataFiles))
    {
        RefuseFolder(event, _("There are no observation file of selected format in this folder."));
        return;
    }
    options.sourceFolder = folder;
}

void FolderPage::RefuseFolder(wxWizardEvent& event, const wxString& message)
{
    Refuse(event, message, _("Select folder"));
}
