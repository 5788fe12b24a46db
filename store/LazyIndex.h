#ifndef PELGATH_LAZYINDEX_H
#define PELGATH_LAZYINDEX_H

// How far an index built from a table's records on demand (the catalogue's
// names, the largest id of an observation file) has taken them in.  Tables
// grow at their end between uses, so a use takes in only the records added
// since; a table dropped or replaced wholesale (its reset count changed) or
// shrunk is taken in again from its first record.
class LazyIndex
{
public:
    // Brings the index up to date with the `count` records of a table whose
    // reset count is `resets`: forget() when the index must start over, then
    // take(i) for each record not yet taken in, in order.  take returns false
    // when it cannot take the record in (no memory); the index must then
    // start over next time, and Update returns false.
    template <class Forget, class Take>
    bool Update(int count, unsigned resets, Forget forget, Take take)
    {
        if (resets != atReset || taken > count)
        {
            forget();
            taken = 0;
            atReset = resets;
        }
        for (; taken < count; ++taken)
        {
            if (!take(taken))
            {
                forget();
                taken = 0;
                return false;
            }
        }
        return true;
    }

    // Makes the next Update start over.
    void Reset() { taken = 0; }

private:
    int taken = 0;
    unsigned atReset = 0;
};

#endif
