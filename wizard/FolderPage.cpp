#include "wizard/FolderPage.h"

#include "wizard/ImportWizard.h"

FolderPage::FolderPage(ImportWizard* wizard)
    : wxWizardPageSimple(wizard)
{
}
