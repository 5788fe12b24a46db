#ifndef PELGATH_FORMATPAGE_H
#define PELGATH_FORMATPAGE_H

#include <wx/wizard.h>

class ImportWizard;

class FormatPage : public wxWizardPageSimple
{
public:
    explicit FormatPage(ImportWizard* wizard);
};

#endif
