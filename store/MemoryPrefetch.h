#ifndef PELGATH_MEMORYPREFETCH_H
#define PELGATH_MEMORYPREFETCH_H

// Has the processor start fetching the memory at `address` into its caches,
// for data that will be read soon at places it cannot foresee.  Only a hint:
// where the compiler offers no way to give it, nothing happens.
inline void PrefetchMemory(const void* address)
{
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(address);
#else
    (void)address;
#endif
}

#endif
