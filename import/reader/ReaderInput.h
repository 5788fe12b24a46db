#ifndef PELGATH_READERINPUT_H
#define PELGATH_READERINPUT_H

#include "import/reader/JulianDateReader.h"

#include <wx/string.h>

class StarCatalogue;

// What a reader reads from, besides the file names its format gives it: the
// folder of the source program's data, the Julian Dates' decimal
// separators, and the host's catalogue of the stars.
struct ReaderInput
{
    wxString sourceFolder;
    const JulianDateReader& dates;
    const StarCatalogue& catalogue;
};

#endif
