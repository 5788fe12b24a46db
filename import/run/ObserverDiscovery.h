#ifndef PELGATH_OBSERVERDISCOVERY_H
#define PELGATH_OBSERVERDISCOVERY_H

#include "import/run/SourceFormat.h"

#include <wx/arrstr.h>
#include <wx/string.h>

// The observer codes present in a source folder's data of one format.
class ObserverDiscovery
{
public:
    // The codes in the order they are met, each once: a code equal to one
    // already found, letters compared without regard to case, is left out,
    // so the first form met is kept.  Unreadable data gives no codes.
    static wxArrayString Discover(SourceFormat format, const wxString& sourceFolder);

    // A code with its letters in one case: two codes that differ only in the
    // case of their letters are one observer to the wizard.
    static wxString FoldedCode(const wxString& code);
};

#endif
