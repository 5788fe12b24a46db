/*
 * Runs memchr only when the kept position lies outside the range asked for.
 */
#include "import/ByteFinder.h"

#include <cstdint>
#include <cstring>

ByteFinder::ByteFinder(char byte)
    : byte(byte),
      found(SIZE_MAX)
{
}

void ByteFinder::Reset()
{
    found = SIZE_MAX;
}

std::size_t ByteFinder::Next(const char* data, std::size_t from, std::size_t end)
{
    // A miss is kept as end, so a larger end over the same data needs Reset first.
    if (found < from || found > end)
    {
        const void* hit = std::memchr(data + from, byte, end - from);
        found = hit != nullptr ? static_cast<std::size_t>(static_cast<const char*>(hit) - data) : end;
    }
    return found;
}
