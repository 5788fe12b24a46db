#ifndef PELGATH_VALTESZREADER_H
#define PELGATH_VALTESZREADER_H

#include "import/ValtEszObservation.h"
#include "import/ValtEszStarTable.h"

#include <wx/string.h>

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

class ImportRun;
class StarIdentification;
struct ObservationRecord;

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
    // False when the run has ended (a record could not be added).
    bool ReadObserver(const StarIdentification& identification, const std::string& code);
    ValtEszObservation Observation(std::size_t record) const;
    // "%c%4.1f" of the flag and the number in the magnitude text.  Formatting
    // a number is the costliest step of a record, and the texts repeat, so
    // each flag and text is formatted once (keyed by their 5 bytes).
    void SetMagnitude(ObservationRecord& record, const ValtEszObservation& source);

    ImportRun& run;
    ValtEszStarTable starTable;
    wxString observationPath;
    // The observation table from byte 162, complete records only; the
    // numbers of its records grouped by observer code, each group in file
    // order; and where each code's group lies (keyed by CodeKey).
    struct CodeGroup
    {
        std::size_t start = 0;
        std::size_t size = 0;
    };
    std::string observations;
    std::vector<std::uint32_t> recordsByCode;
    std::unordered_map<std::uint32_t, CodeGroup> groupOfCode;
    std::unordered_map<std::uint64_t, std::array<char, 8>> magnitudeFields;
};

#endif
