#ifndef PELGATH_OBSERVERPAGE_H
#define PELGATH_OBSERVERPAGE_H

#include <wx/wizard.h>

class ImportWizard;

class ObserverPage : public wxWizardPageSimple
{
public:
    explicit ObserverPage(ImportWizard* wizard);
};

#endif
