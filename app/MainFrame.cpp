#include "app/MainFrame.h"

#include "app/HelpDisplay.h"

#include "wizard/FolderPage.h"
#include "wizard/FormatPage.h"
#include "wizard/ImportPage.h"
#include "wizard/ImportWizard.h"
#include "wizard/ObserverPage.h"

#include "res/WizardBitmap.xpm"
#include "res/WizardBitmap2x.xpm"

#include <wx/bitmap.h>
#include <wx/bmpbndl.h>
#include <wx/sizer.h>

MainFrame::MainFrame()
    : wxFrame(nullptr, wxID_ANY, "Pelgath")
{
}

void MainFrame::RunImportWizard(const HostInstallation& host, HelpDisplay& help)
{
    // The picture drawn again at twice the size, for screens at 200%: scaled
    // up pixel by pixel it would look coarse beside the text.
    const wxBitmapBundle wizardBitmap =
        wxBitmapBundle::FromBitmaps(wxBitmap(wizardBitmap_xpm), wxBitmap(wizardBitmap2x_xpm));
    ImportWizard* wizard = new ImportWizard(this, wxID_ANY, "Pelgath", wizardBitmap,
                                            [&help](const wxString& topic) { help.ShowHelp(topic); });
    // The framework enlarges this where its own minimum or the picture needs more.
    wizard->SetPageSize(wizard->FromDIP(wxSize(240, 188)));

    FormatPage* formatPage = new FormatPage(wizard);
    FolderPage* folderPage = new FolderPage(wizard);
    ObserverPage* observerPage = new ObserverPage(wizard);
    ImportPage* importPage = new ImportPage(wizard, host);
    wxWizardPageSimple::Chain(formatPage, folderPage);
    wxWizardPageSimple::Chain(folderPage, observerPage);
    wxWizardPageSimple::Chain(observerPage, importPage);
    // Without this the page area keeps the framework's default width and
    // cuts off the longer prompts; the chained pages are all measured.
    wizard->GetPageAreaSizer()->Add(formatPage);

    wizard->options.format.reset();
    wizard->RunWizard(formatPage);
    wizard->Destroy();
}
