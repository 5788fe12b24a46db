#ifndef PELGATH_SIMILARINDEX_H
#define PELGATH_SIMILARINDEX_H

#include "store/FlatIndex.h"

#include <cstdint>
#include <vector>

class RecordFile;

// Which stored observation a new one resembles though no byte comparison
// finds it: one of the same star, its name's letters compared without regard
// to case and its blanks left out, whose Julian Date lies within a
// ten-thousandth of a day (about nine seconds).  That is what an observation
// the user also keyed into the host by hand looks like.
//
// The stored records are grouped by star, each group in order of time: 4
// bytes a record and a slot for each star.
class SimilarIndex
{
public:
    static constexpr double window = 0.0001;

    // Takes in the first `count` records of the table, those it was loaded
    // with.  False, with nothing indexed, when there is no memory for it.
    bool Build(const RecordFile& table, int count);
    // The indexed record nearest in time to `record` that resembles it;
    // nullptr when none does.
    const unsigned char* Find(const unsigned char* record) const;

private:
    struct Group
    {
        std::uint32_t first = 0;
        std::uint32_t size = 0;
    };

    void SortGroupsByTime();

    const RecordFile* indexed = nullptr;
    FlatIndex<std::uint64_t, Group> groups;
    // The records' numbers, group after group.
    std::vector<std::uint32_t> order;
};

#endif
