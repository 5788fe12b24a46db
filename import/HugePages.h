#ifndef PELGATH_HUGEPAGES_H
#define PELGATH_HUGEPAGES_H

#include <cstddef>
#include <cstdint>

#ifdef __linux__
#include <sys/mman.h>
#endif

// Asks the system to back the whole 2 MiB stretches of [data, data + size)
// with huge pages, for a large table, not yet touched, that is then read at
// places scattered over all of it: one entry of the address cache then
// covers 512 ordinary pages, and filling the table takes one fault per 2 MiB
// instead of one per 4 KiB.  Only a hint; elsewhere than on Linux, nothing.
inline void AdviseHugePages(void* data, std::size_t size)
{
#ifdef __linux__
    constexpr std::uintptr_t hugePage = std::uintptr_t{2} << 20;
    const std::uintptr_t begin = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t start = (begin + hugePage - 1) & ~(hugePage - 1);
    const std::uintptr_t end = (begin + size) & ~(hugePage - 1);
    if (start < end)
        madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
#else
    (void)data;
    (void)size;
#endif
}

#endif
