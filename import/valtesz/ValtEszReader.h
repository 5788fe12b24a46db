#ifndef PELGATH_VALTESZREADER_H
#define PELGATH_VALTESZREADER_H

#include "import/reader/SourceReader.h"
#include "import/reader/SpellingMemo.h"
#include "import/valtesz/StarIdentification.h"
#include "import/valtesz/ValtEszObservation.h"
#include "import/valtesz/ValtEszObservationTable.h"
#include "import/valtesz/ValtEszStarTable.h"
#include "store/ObservationRecord.h"

#include <wx/string.h>

#include <array>
#include <cstdint>
#include <optional>

class JulianDateReader;
class RecordSink;
class StarCatalogue;
struct ReaderInput;

// VALT_ESZ's data: the star table and the observation table "c_eszl.dbf" are
// read once, then every selected observer gets its pass over its own records
// in file order.
class ValtEszReader : public SourceReader
{
public:
    // The names of the observation table and of the star table.
    ValtEszReader(const ReaderInput& input, RecordSink& sink, const char* observationTable, const char* starTable);

    bool Prepare() override;
    bool ReadObserver(const wxString& code) override;
    wxString SavedSource() const override { return observationPath; }

private:
    bool LoadStarTable();
    bool LoadObservations();
    // One observation of the observer: identified, converted and handed to
    // the sink; false when the reading stops.
    bool ReadObservation(const ValtEszObservation& source);
    // "%c%4.1f" of the flag and the number in the magnitude text.  Formatting
    // a number is the costliest step of a record, and the texts repeat, so
    // each flag and text is formatted once (keyed by their 5 bytes).
    void SetMagnitude(unsigned char* record, const ValtEszObservation& source);
    using MagnitudeField = std::array<char, ObservationRecord::packedMagnitude.width>;
    // The first time of a flag and text, apart, so that the look-up saves
    // and restores little around it.
    [[gnu::noinline]] static MagnitudeField FormatMagnitude(const ValtEszObservation& source);

    RecordSink& sink;
    const JulianDateReader& dates;
    const StarCatalogue& catalogue;
    const wxString sourceFolder;
    const char* const observationTableName;
    const char* const starTableName;
    ValtEszStarTable starTable;
    ValtEszObservationTable observations;
    std::optional<StarIdentification> identification;
    wxString observationPath;
    SpellingMemo<MagnitudeField> magnitudes;
};

#endif
