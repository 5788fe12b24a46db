#ifndef PELGATH_VALTESZOBSERVATIONTABLE_H
#define PELGATH_VALTESZOBSERVATIONTABLE_H

#include "import/valtesz/ValtEszObservation.h"
#include "store/FlatIndex.h"

#include <wx/string.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

class TextModeReader;

// VALT_ESZ's observation table "c_eszl.dbf", read once from byte 162 in
// text mode, with its records grouped by observer code.  Each observer's pass
// then meets its records in the same order as a scan of the whole file would,
// without reading the others.
class ValtEszObservationTable
{
public:
    // Reads the records of the table open in `reader`; false when there is
    // no memory for them.  A read that fails ends the table where it failed
    // (reader.failed()).
    bool Load(TextModeReader& reader);

    // Calls visit(observation) for each record of the observer, in file
    // order, until visit returns false; false then.
    template <class Visit>
    bool ForEachOf(std::string_view code, Visit visit) const;

private:
    // An observer's records, each naming the next of the same code.
    struct CodeGroup
    {
        std::uint32_t first = 0;
        std::uint32_t last = 0;
        std::size_t size = 0;
    };

    void ReadRecords(TextModeReader& reader);
    bool GroupByCode();
    const CodeGroup* GroupOf(std::string_view code) const;
    ValtEszObservation Observation(std::size_t record) const
    {
        return ValtEszObservation{records + record * ValtEszObservation::size};
    }

    // The table's bytes as text mode reads them; complete records only
    // count.  Read, not mapped: a mapped file that another program cuts
    // short, or whose network share goes away, ends the program at the
    // first look at a page that is gone.
    std::unique_ptr<char[]> readRecords;
    const char* records = nullptr;
    std::size_t recordBytes = 0;
    // For each record, the number of the next record of the same code; and
    // where each code's records start and end, by CodeKey.
    std::unique_ptr<std::uint32_t[]> nextOfCode;
    FlatIndex<std::uint64_t, CodeGroup> groupOfCode;
};

template <class Visit>
bool ValtEszObservationTable::ForEachOf(std::string_view code, Visit visit) const
{
    const CodeGroup* group = GroupOf(code);
    if (group == nullptr)
        return true;
    std::uint32_t current = group->first;
    for (std::size_t index = 0; index < group->size; ++index)
    {
        if (!visit(Observation(current)))
            return false;
        current = nextOfCode[current];
    }
    return true;
}

#endif
