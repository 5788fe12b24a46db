#ifndef PELGATH_STARCATALOGUE_H
#define PELGATH_STARCATALOGUE_H

#include "store/FlatIndex.h"
#include "store/LazyIndex.h"
#include "store/RecordFile.h"

#include <cstdint>

class HostConfig;

// One entry of the host's "stars.db": 37 bytes, NUL-terminated texts.
struct StarCatalogueEntry
{
    char name[12];
    char harvard[12];
    char varType[12];
    char category;
};
static_assert(sizeof(StarCatalogueEntry) == 37, "stars.db entries are 37 bytes");

// A name of the catalogue as a key of its index: its bytes up to its NUL,
// zeros after it.
struct StarName
{
    char bytes[sizeof(StarCatalogueEntry::name)] = {};

    bool operator==(const StarName& other) const;
};
std::uint64_t IndexHash(const StarName& name);

// The host's variable-star catalogue, read only.  Lookups are exact and
// case-sensitive; the first entry of a name wins.
class StarCatalogue : public RecordFile
{
public:
    explicit StarCatalogue(const HostConfig& config);
    ~StarCatalogue() override;

    int Load() override;
    int FindByName(StarCatalogueEntry& entry) const;
    // Whether FindByName would find the entry's name, without reading the
    // entry that holds it: a name only checked costs one look into memory,
    // not two.
    bool Knows(const StarCatalogueEntry& entry) const;
    void Release();

private:
    // The number of the first entry of each name, built by the first lookup
    // and brought up to date by a later one if the table changed since.
    mutable FlatIndex<StarName, int> firstByName;
    mutable LazyIndex namesIndexed;

    bool IndexNames() const;
    void ForgetNames() const;

    const HostConfig& config;
};

#endif
