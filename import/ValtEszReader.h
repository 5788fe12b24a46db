#ifndef PELGATH_VALTESZREADER_H
#define PELGATH_VALTESZREADER_H

#include "import/SourceReader.h"
#include "import/StarIdentification.h"
#include "import/ValtEszObservation.h"
#include "import/ValtEszStarTable.h"

#include <wx/string.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

class ImportRun;

// VALT_ESZ's data: the star table and the observation table "c_eszl.dbf" are
// read once, then every selected observer gets its pass over its own records
// in file order.
class ValtEszReader : public SourceReader
{
public:
    explicit ValtEszReader(ImportRun& run);

    bool Prepare() override;
    bool ReadObserver(const wxString& code) override;
    wxString SavedSource() const override { return observationPath; }

private:
    bool LoadStarTable();
    bool LoadObservations();
    ValtEszObservation Observation(std::size_t record) const;
    // "%c%4.1f" of the flag and the number in the magnitude text.  Formatting
    // a number is the costliest step of a record, and the texts repeat, so
    // each flag and text is formatted once (keyed by their 5 bytes).
    void SetMagnitude(unsigned char* record, const ValtEszObservation& source);
    struct RememberedMagnitude
    {
        std::uint64_t key = 0;
        std::array<char, 8> field{};
    };
    RememberedMagnitude* MagnitudeSlot(std::uint64_t key);

    ImportRun& run;
    ValtEszStarTable starTable;
    std::optional<StarIdentification> identification;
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
    // The magnitude fields formatted so far by their key, in open addressing.
    std::vector<RememberedMagnitude> magnitudeFields;
    std::size_t rememberedCount = 0;
};

#endif
