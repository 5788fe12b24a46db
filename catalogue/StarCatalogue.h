#ifndef PELGATH_STARCATALOGUE_H
#define PELGATH_STARCATALOGUE_H

#include "store/RecordFile.h"

#include <string>
#include <unordered_map>

// One entry of the host's "stars.db": 37 bytes, NUL-terminated texts.
struct StarCatalogueEntry
{
    char name[12];
    char harvard[12];
    char varType[12];
    char category;
};
static_assert(sizeof(StarCatalogueEntry) == 37, "stars.db entries are 37 bytes");

// The host's variable-star catalogue, read only.  Lookups are exact and
// case-sensitive; the first entry of a name wins.
class StarCatalogue : public RecordFile
{
public:
    StarCatalogue();
    ~StarCatalogue() override;

    int Load() override;
    int FindByName(StarCatalogueEntry& entry) const;
    void Release();

private:
    // Name -> index of its first entry, built at Load and brought up to date
    // by a lookup if the table changed since.
    mutable std::unordered_map<std::string, int> firstByName;
    mutable int indexedCount = 0;
    mutable unsigned indexedAtReset = 0;

    bool IndexNames() const;
};

// The one catalogue of the program.
extern StarCatalogue starCatalogue;

#endif
