#include "catalogue/StarCatalogue.h"

#include "FuzzTarget.h"
#include "support/TestHost.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace
{
// The first entry of the name, scanning the file's order as the host does.
const unsigned char* FirstEntryNamed(const StarCatalogue& starCatalogue, const char* key)
{
    for (int i = 0; i < starCatalogue.count(); ++i)
    {
        const unsigned char* entry = starCatalogue.Record(i);
        if (std::strncmp(reinterpret_cast<const char*>(entry), key, sizeof(StarCatalogueEntry::name)) == 0)
            return entry;
    }
    return nullptr;
}

// FindByName must answer as the scan does: the first entry with the name,
// copied whole, or the buffer left alone.
void CheckLookup(const StarCatalogue& starCatalogue, const char (&name)[sizeof(StarCatalogueEntry::name)])
{
    StarCatalogueEntry entry;
    std::memset(&entry, 0x5A, sizeof entry);
    std::memcpy(entry.name, name, sizeof entry.name);
    StarCatalogueEntry before = entry;
    const bool terminated = std::memchr(name, '\0', sizeof entry.name) != nullptr;
    const unsigned char* expected = terminated ? FirstEntryNamed(starCatalogue, name) : nullptr;
    const int found = starCatalogue.FindByName(entry);
    if (expected != nullptr)
    {
        if (found != 0 || std::memcmp(&entry, expected, sizeof entry) != 0)
            std::abort();
    }
    else if (found != -1 || std::memcmp(&entry, &before, sizeof entry) != 0)
    {
        std::abort();
    }
}
} // namespace

// The input is "stars.db"; every name it holds, and names made from its
// bytes at other offsets, are looked up.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzTarget::Host().WriteProgramFile("stars.db", std::string(reinterpret_cast<const char*>(data), size));
    StarCatalogue& starCatalogue = FuzzTarget::Host().Catalogue();

    if (starCatalogue.Load() != 0 || starCatalogue.count() != static_cast<int>(size / sizeof(StarCatalogueEntry)))
        std::abort();
    char name[sizeof(StarCatalogueEntry::name)];
    for (int i = 0; i < starCatalogue.count() && i < 64; ++i)
    {
        std::memcpy(name, starCatalogue.Record(i), sizeof name);
        CheckLookup(starCatalogue, name);
    }
    for (std::size_t at = 0; at + sizeof name <= size && at < 64; at += 5)
    {
        std::memcpy(name, data + at, sizeof name);
        name[(at + data[at]) % sizeof name] = '\0';
        CheckLookup(starCatalogue, name);
    }
    std::memcpy(name, "OMI CET", 8);
    CheckLookup(starCatalogue, name);

    starCatalogue.Release();
    StarCatalogueEntry entry{};
    if (starCatalogue.count() != 0 || starCatalogue.FindByName(entry) != -1)
        std::abort();
    return 0;
}
