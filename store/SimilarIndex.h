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
// bytes a record, and a slot of 12 bytes for each star.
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

    // A star's name as it is compared, hashed to 32 bits, never 0, which
    // marks an empty slot.  Names whose hashes meet share a group, and are
    // told apart by their bytes.
    struct StarKey
    {
        std::uint32_t bits;
        static const StarKey none;

        bool operator==(const StarKey& other) const { return bits == other.bits; }
    };

private:
    struct Group
    {
        std::uint32_t first = 0;
        std::uint32_t size = 0;
    };

    bool Group(const RecordFile& table, int count);
    void SortGroupsByTime();
    double JulianDate(std::uint32_t number) const;

    const RecordFile* indexed = nullptr;
    FlatIndex<StarKey, struct Group> groups;
    // The records' numbers, group after group.
    std::vector<std::uint32_t> order;
};

inline constexpr SimilarIndex::StarKey SimilarIndex::StarKey::none{0};

inline std::uint64_t IndexHash(const SimilarIndex::StarKey& key)
{
    return key.bits;
}

#endif
