#include "catalogue/StarCatalogue.h"

#include "host/HostConfig.h"

#include <cstdint>
#include <cstring>

namespace
{
const int nameLength = sizeof(StarCatalogueEntry::name);

// The name up to its NUL as a key; false for a name that fills its field
// without one, which no lookup can match.
bool KeyOf(const char* name, StarName& key)
{
    const void* end = std::memchr(name, '\0', nameLength);
    if (end == nullptr)
        return false;
    std::memcpy(key.bytes, name, static_cast<std::size_t>(static_cast<const char*>(end) - name));
    return true;
}
} // namespace

bool StarName::operator==(const StarName& other) const
{
    return std::memcmp(bytes, other.bytes, sizeof bytes) == 0;
}

// FNV-1a over the name's bytes.
std::uint64_t IndexHash(const StarName& name)
{
    std::uint64_t hash = 0xCBF29CE484222325ull;
    for (const char byte : name.bytes)
        hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001B3ull;
    return hash;
}

StarCatalogue::StarCatalogue(const HostConfig& config)
    : RecordFile(sizeof(StarCatalogueEntry), nameLength, false),
      config(config)
{
}

StarCatalogue::~StarCatalogue()
{
    Release();
}

int StarCatalogue::Load()
{
    ForgetNames();
    SetPath(config.GetPath("stars.db", Program));
    // The names are indexed at the first lookup: an import of a format that
    // looks up no star needs only to know that the file can be read.
    return RecordFile::Load();
}

void StarCatalogue::ForgetNames() const
{
    firstByName.Clear();
    namesIndexed.Reset();
}

bool StarCatalogue::IndexNames() const
{
    return namesIndexed.Update(
        count(), resets(), [&] { firstByName.Clear(); },
        [&](int index) {
            StarName name;
            if (!KeyOf(reinterpret_cast<const char*>(Record(index)), name))
                return true;
            bool added = false;
            int* first = firstByName.Insert(name, &added);
            // An earlier entry of the same name keeps its place: the first one wins.
            if (added)
                *first = index;
            return first != nullptr;
        });
}

int StarCatalogue::FindByName(StarCatalogueEntry& entry) const
{
    // Without room for the index the lookup still works, by scanning.
    if (!IndexNames())
        return Fetch(&entry);

    StarName name;
    if (!KeyOf(entry.name, name))
        return -1;
    const int* found = firstByName.Find(name);
    if (found == nullptr)
        return -1;
    std::memcpy(&entry, Record(*found), sizeof entry);
    return 0;
}

void StarCatalogue::Release()
{
    Close();
    ForgetNames();
}
