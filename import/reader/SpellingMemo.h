#ifndef PELGATH_SPELLINGMEMO_H
#define PELGATH_SPELLINGMEMO_H

#include "store/FlatIndex.h"

#include <cstddef>
#include <cstdint>

// What a column's conversion gave for each spelling met so far, by a key
// that is equal exactly when the spellings are.  Real archives spell a
// column that repeats (a magnitude, a band) a few hundred ways, so nearly
// every line finds its spelling converted already; a file that spells them
// all differently is converted line by line past `limit` spellings, or when
// there is no memory for more.
template <class Value>
class SpellingMemo
{
public:
    // Room for every spelling it keeps, so that most of them find their
    // value at the first place they look and the look-up's loop ends
    // where the processor expects it to.  Without the memory, the index
    // grows as it fills.
    SpellingMemo() { values.Reserve(limit); }

    template <class Convert>
    Value Of(std::uint64_t key, Convert convert)
    {
        if (const Value* known = values.Find(key))
            return *known;
        const Value value = convert();
        if (values.size() < limit)
        {
            if (Value* remembered = values.Insert(key))
                *remembered = value;
        }
        return value;
    }

private:
    static constexpr std::size_t limit = 4096;
    FlatIndex<std::uint64_t, Value> values;
};

#endif
