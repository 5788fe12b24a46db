#ifndef PELGATH_IMPORTOPTIONS_H
#define PELGATH_IMPORTOPTIONS_H

#include "import/run/SourceFormat.h"

#include <wx/arrstr.h>
#include <wx/string.h>

#include <optional>

// What the wizard collects for one import run.
struct ImportOptions
{
    ImportOptions() { observers.reserve(8); }

    wxString sourceFolder;
    std::optional<SourceFormat> format; // none before a choice
    wxArrayString observers;
    // Whether observations that the observers' files hold already are left
    // out; unticked each time the wizard starts.
    bool skipStored = false;
};

#endif
