#include "catalogue/StarCatalogue.h"

#include "app/HostConfig.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>

StarCatalogue starCatalogue;

namespace
{
const int nameLength = sizeof(StarCatalogueEntry::name);
const int noEntry = -1;

// The length of the name up to its NUL; -1 for a name that fills its field
// without one, which no lookup can match.
int NameLength(const char* name)
{
    const void* end = std::memchr(name, '\0', nameLength);
    return end == nullptr ? -1 : static_cast<int>(static_cast<const char*>(end) - name);
}

// FNV-1a over the name's bytes.
std::uint64_t NameHash(const char* name, std::size_t length)
{
    std::uint64_t hash = 0xCBF29CE484222325ull;
    for (std::size_t i = 0; i < length; ++i)
        hash = (hash ^ static_cast<unsigned char>(name[i])) * 0x100000001B3ull;
    return hash;
}
} // namespace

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
    ForgetNames();
    if (hostConfig == nullptr)
    {
        Discard();
        return -1;
    }
    SetPath(hostConfig->GetPath("stars.db", Program));
    // The names are indexed at the first lookup: an import of a format that
    // looks up no star needs only to know that the file can be read.
    return RecordFile::Load();
}

void StarCatalogue::ForgetNames() const
{
    firstByName.clear();
    indexedNames = 0;
    indexedCount = 0;
}

int& StarCatalogue::Slot(const char* name, std::size_t length) const
{
    const std::size_t mask = firstByName.size() - 1;
    std::size_t index = static_cast<std::size_t>(NameHash(name, length)) & mask;
    for (;; index = (index + 1) & mask)
    {
        int& slot = firstByName[index];
        // An indexed entry's name has its NUL at `length` exactly when the
        // names are equal over their first length + 1 bytes.
        if (slot == noEntry || std::memcmp(Record(slot), name, length + 1) == 0)
            return slot;
    }
}

bool StarCatalogue::IndexNames() const
{
    if (indexedAtReset != resets() || indexedCount > count())
    {
        ForgetNames();
        indexedAtReset = resets();
    }
    try
    {
        for (; indexedCount < count(); ++indexedCount)
        {
            const char* name = reinterpret_cast<const char*>(Record(indexedCount));
            const int length = NameLength(name);
            if (length < 0)
                continue;
            if (static_cast<std::size_t>(indexedNames + 1) * 2 > firstByName.size())
            {
                std::vector<int> previous(std::max<std::size_t>(1024, firstByName.size() * 2), noEntry);
                previous.swap(firstByName);
                for (const int entry : previous)
                {
                    if (entry != noEntry)
                    {
                        const char* indexed = reinterpret_cast<const char*>(Record(entry));
                        Slot(indexed, static_cast<std::size_t>(NameLength(indexed))) = entry;
                    }
                }
            }
            // An earlier entry of the same name keeps its slot: the first one wins.
            int& slot = Slot(name, static_cast<std::size_t>(length));
            if (slot == noEntry)
            {
                slot = indexedCount;
                ++indexedNames;
            }
        }
    }
    catch (const std::bad_alloc&)
    {
        ForgetNames();
        return false;
    }
    return true;
}

int StarCatalogue::FindByName(StarCatalogueEntry& entry) const
{
    // Without room for the index the lookup still works, by scanning.
    if (!IndexNames())
        return Fetch(&entry);

    const int length = NameLength(entry.name);
    if (length < 0 || firstByName.empty())
        return -1;
    const int found = Slot(entry.name, static_cast<std::size_t>(length));
    if (found == noEntry)
        return -1;
    std::memcpy(&entry, Record(found), sizeof entry);
    return 0;
}

void StarCatalogue::Release()
{
    Close();
    ForgetNames();
}
