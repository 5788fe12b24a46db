#include "wizard/ImportPage.h"

#include "wizard/ImportWizard.h"

ImportPage::ImportPage(ImportWizard* wizard)
    : wxWizardPageSimple(wizard)
{
}
