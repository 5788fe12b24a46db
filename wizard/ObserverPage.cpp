#include "wizard/ObserverPage.h"

#include "wizard/ImportWizard.h"

ObserverPage::ObserverPage(ImportWizard* wizard)
    : wxWizardPageSimple(wizard)
{
}
