#ifndef PELGATH_IMPORTPAGE_H
#define PELGATH_IMPORTPAGE_H

#include <wx/wizard.h>

class ImportWizard;

class ImportPage : public wxWizardPageSimple
{
public:
    explicit ImportPage(ImportWizard* wizard);
};

#endif
