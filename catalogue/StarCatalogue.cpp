#include "catalogue/StarCatalogue.h"

#include "app/HostConfig.h"

#include <cstring>
#include <new>

StarCatalogue starCatalogue;

namespace
{
const int nameLength = sizeof(StarCatalogueEntry::name);

// The name up to its NUL; false for a name that fills its field without
// one, which no lookup can match.
bool NameText(const char* name, std::string& text)
{
    const void* end = std::memchr(name, '\0', nameLength);
    if (end == nullptr)
        return false;
    text.assign(name, static_cast<const char*>(end) - name);
    return true;
}
}

StarCatalogue::StarCatalogue()
    : RecordFile(sizeof(StarCatalogueEntry), nameLength, false)
{
}

StarCatalogue::~StarCatalogue()
{
    Release();
}

int StarCatalogue::Load()
{
    firstByName.clear();
    if (hostConfig == nullptr)
    {
        Discard();
        return -1;
    }
    SetPath(hostConfig->GetPath("stars.db", Program));
    if (RecordFile::Load() != 0)
        return -1;
    if (!IndexNames())
    {
        Discard();
        return -1;
    }
    return 0;
}

bool StarCatalogue::IndexNames() const
{
    if (indexedAtReset != resets() || indexedCount > count())
    {
        firstByName.clear();
        indexedCount = 0;
        indexedAtReset = resets();
    }
    try
    {
        std::string name;
        for (; indexedCount < count(); ++indexedCount)
        {
            // emplace keeps an earlier entry of the same name: the first one wins.
            if (NameText(reinterpret_cast<const char*>(Record(indexedCount)), name))
                firstByName.emplace(name, indexedCount);
        }
    }
    catch (const std::bad_alloc&)
    {
        firstByName.clear();
        indexedCount = 0;
        return false;
    }
    return true;
}

int StarCatalogue::FindByName(StarCatalogueEntry& entry) const
{
    // Without room for the index the lookup still works, by scanning.
    if (!IndexNames())
        return Fetch(&entry);

    std::string name;
    if (!NameText(entry.name, name))
        return -1;
    const auto found = firstByName.find(name);
    if (found == firstByName.end())
        return -1;
    std::memcpy(&entry, Record(found->second), sizeof entry);
    return 0;
}

void StarCatalogue::Release()
{
    Close();
    firstByName.clear();
    indexedCount = 0;
}
