#ifndef PELGATH_STARIDENTIFICATION_H
#define PELGATH_STARIDENTIFICATION_H

#include <wx/string.h>

#include <string>

class ImportReporter;
class StarCatalogue;
class ValtEszStarTable;
struct ValtEszObservation;
struct ValtEszStarRecord;

// Finds the star of a VALT_ESZ observation: by its Harvard designation in the
// VALT_ESZ star table, then under the host's spelling of its name in the
// host's catalogue.  An observation that fails either step is shown to the
// user and not imported.
class StarIdentification
{
public:
    StarIdentification(const ValtEszStarTable& starTable, const StarCatalogue& catalogue,
                       ImportReporter& reporter);

    // True with the host's name of the star in `star`; false once the
    // rejection has been reported.
    bool Identify(const ValtEszObservation& observation, std::string& star) const;

    // The name within its constellation, cut at its first blank, joined to the
    // constellation as the host writes names ("R AND", "V1234CYG", "MARK509").
    static std::string ComposeStarName(const ValtEszStarRecord& record);
    // The composed name upper-cased and, where VALT_ESZ spells it otherwise,
    // given the host's spelling.
    static std::string HostName(std::string composed);

private:
    void Reject(const wxString& message, const ValtEszObservation& observation) const;

    const ValtEszStarTable& starTable;
    const StarCatalogue& catalogue;
    ImportReporter& reporter;
};

#endif
