#ifndef PELGATH_IMPORTOPTIONS_H
#define PELGATH_IMPORTOPTIONS_H

#include <wx/arrstr.h>
#include <wx/string.h>

// What the wizard collects for one import run.
struct ImportOptions
{
    ImportOptions() { observers.reserve(8); }

    wxString sourceFolder;
    int formatIndex = -1; // a SourceFormat, or -1 before a choice
    wxArrayString observers;
};

#endif
