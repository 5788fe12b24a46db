#include "wizard/FormatPage.h"

#include "wizard/ImportWizard.h"

FormatPage::FormatPage(ImportWizard* wizard)
    : wxWizardPageSimple(wizard)
{
}
