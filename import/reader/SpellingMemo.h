#ifndef PELGATH_SPELLINGMEMO_H
#define PELGATH_SPELLINGMEMO_H

#include "store/FlatIndex.h"

#include <cstddef>
#include <cstdint>

// What a column's conversion gave for each spelling met so far, by a key
// that is equal exactly when the spellings are: real archives spell a column
// that repeats (a magnitude, a band) a few hundred ways, so nearly every line
// finds its spelling converted already.  Past `limit` spellings, or without
// memory for more, a spelling is converted each time.  Of(key, convert) must
// equal convert(); ConversionEqualityTest's whole KSOLO and VALT_ESZ imports
// hold every record to the plain conversions.
template <class Value>
class SpellingMemo
{
public:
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
