#ifndef PELGATH_MEMORYPREFETCH_H
#define PELGATH_MEMORYPREFETCH_H

// Has the processor start fetching the memory at `address` into its caches,
// for data that will be read soon at a place it cannot foresee.  Only a
// hint: what is read there is the same with or without it, as the test
// ValtEszObservationTable.EachCodeGetsItsOwnRecordsInFileOrder shows of the
// records it fetches ahead.
inline void PrefetchMemory(const void* address)
{
    __builtin_prefetch(address);
}

#endif
