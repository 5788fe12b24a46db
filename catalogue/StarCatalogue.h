#ifndef PELGATH_STARCATALOGUE_H
#define PELGATH_STARCATALOGUE_H

#include "store/RecordFile.h"

#include <cstddef>
#include <vector>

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
    // The number of the first entry of each name, built by the first lookup
    // and brought up to date by a later one if the table changed since: open
    // addressing in a power of two of slots, at most half of them taken, -1
    // for an empty one.  The names stay in the entries, so the index takes no
    // memory of its own per name.
    mutable std::vector<int> firstByName;
    mutable int indexedNames = 0;
    mutable int indexedCount = 0;
    mutable unsigned indexedAtReset = 0;

    bool IndexNames() const;
    // The slot of the name (of `length` bytes before its NUL), or the empty
    // slot where it would go.
    int& Slot(const char* name, std::size_t length) const;
    void ForgetNames() const;
};

// The one catalogue of the program.
extern StarCatalogue starCatalogue;

#endif
