#ifndef PELGATH_VALTESZREADER_H
#define PELGATH_VALTESZREADER_H

#include "import/ValtEszStarTable.h"

#include <wx/string.h>

#include <string>
#include <unordered_map>
#include <vector>

class ImportRun;
class StarIdentification;

// The VALT_ESZ work of an import run: the star table and the observation table
// "c_eszl.dbf" are read once, then every selected observer gets its pass over
// its own records in file order.
class ValtEszReader
{
public:
    explicit ValtEszReader(ImportRun& run);

    // False when the run has ended (a table could not be opened).
    bool Read();

private:
    bool LoadStarTable();
    bool LoadObservations();
    void ReadObserver(const StarIdentification& identification, const std::string& code);

    ImportRun& run;
    ValtEszStarTable starTable;
    wxString observationPath;
    // The observation table from byte 162, complete records only, and where
    // each observer's records lie in it (keyed by the 3 initials bytes).
    std::string observations;
    std::unordered_map<std::string, std::vector<std::size_t>> recordsByInitials;
};

#endif
