#ifndef PELGATH_REPEATINDEX_H
#define PELGATH_REPEATINDEX_H

#include "store/FlatIndex.h"
#include "store/LazyIndex.h"

#include <cstdint>

class RecordFile;

// Which observations a table of observation records holds: a record repeats
// one before it when the two have the same bytes in every field but the id
// and the scope (the instrument, which the user may have changed since the
// first import).  The stored bytes are compared, not values read from them:
// a Julian Date one unit apart in its last place, or a text that differs only
// in a trailing blank, is another observation.
//
// The records are taken into the index as the table grows, each hashed once;
// the index holds 8 bytes a slot, at most 8 / 0.375 = 21.3 bytes a record,
// and 32 while it grows to twice its size.
class RepeatIndex
{
public:
    enum class Outcome
    {
        newObservation,
        repeated,
        // There is no memory for the index: nothing can be said.
        unknown,
    };

    // Whether the table's record at `last` repeats one of the records before
    // it.  `resets` is the table's count of wholesale changes (see
    // RecordFile::resets), so that a table loaded anew is indexed anew.
    Outcome Check(const RecordFile& table, unsigned resets, int last);

    // A hash of the compared bytes stands in the index by its top 32 bits,
    // never 0, which marks an empty slot.  Two observations whose hashes meet
    // there are both kept: the later one goes under the key of the next
    // attempt, and a look-up follows the same keys until it finds its
    // observation or a key not in the index.
    struct Key
    {
        std::uint32_t bits;
        static const Key none;

        bool operator==(const Key& other) const { return bits == other.bits; }
    };

private:
    static Key KeyOf(std::uint64_t hash, std::uint32_t attempt);

    bool Take(const RecordFile& table, int index);

    FlatIndex<Key, std::int32_t> records;
    LazyIndex taken;
};

inline constexpr RepeatIndex::Key RepeatIndex::Key::none{0};

inline std::uint64_t IndexHash(const RepeatIndex::Key& key)
{
    return key.bits;
}

#endif
