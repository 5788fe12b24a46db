#ifndef PELGATH_HUGEPAGES_H
#define PELGATH_HUGEPAGES_H

#include <cstddef>

// Asks the system to back the whole 2 MiB stretches of [data, data + size)
// with huge pages, for a large table, not yet touched, that is then read at
// places scattered over all of it: one entry of the address cache then
// covers 512 ordinary pages, and filling the table takes one fault per 2 MiB
// instead of one per 4 KiB.  Only a hint: HugePagesLinux.cpp gives it, and
// elsewhere (HugePagesOther.cpp) the system offers none, so nothing is done.
void AdviseHugePages(void* data, std::size_t size);

#endif
