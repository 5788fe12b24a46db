#ifndef PELGATH_FOLDERPAGE_H
#define PELGATH_FOLDERPAGE_H

#include <wx/wizard.h>

class ImportWizard;

class FolderPage : public wxWizardPageSimple
{
public:
    explicit FolderPage(ImportWizard* wizard);
};

#endif
