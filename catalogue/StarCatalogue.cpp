#include "catalogue/StarCatalogue.h"

#include "host/HostConfig.h"
#include "store/NulCutKey.h"

#include <cstdint>
#include <cstring>
#include <string_view>

namespace
{
const int nameLength = sizeof(StarCatalogueEntry::name);

// The name up to its NUL as a key: the key of its first 8 bytes, and of the
// 4 after them where the first 8 hold no NUL.  False for a name that fills
// its field without one, which no lookup can match.
bool KeyOf(const char* name, StarName& key)
{
    static_assert(sizeof key.bytes == 12, "a name is one word and a half");
    const std::string_view field(name, sizeof key.bytes);
    const std::size_t nul = field.find('\0');
    if (nul == std::string_view::npos)
        return false;
    const std::uint64_t first = NulCutKey(field.substr(0, 8));
    const auto second = static_cast<std::uint32_t>(nul > 8 ? NulCutKey(field.substr(8)) : 0);
    std::memcpy(key.bytes, &first, sizeof first);
    std::memcpy(key.bytes + sizeof first, &second, sizeof second);
    return true;
}
} // namespace

bool StarName::operator==(const StarName& other) const
{
    return std::memcmp(bytes, other.bytes, sizeof bytes) == 0;
}

// The name's 12 bytes as two words, the second scattered by an odd
// multiplier before the two are joined, so that names alike in both halves
// do not meet; the index's own mix then spreads every bit over the slot
// number.
std::uint64_t IndexHash(const StarName& name)
{
    static_assert(sizeof name.bytes == 12, "a name is one word and a half");
    std::uint64_t first;
    std::uint32_t second;
    std::memcpy(&first, name.bytes, sizeof first);
    std::memcpy(&second, name.bytes + sizeof first, sizeof second);
    return first ^ second * 0xC2B2AE3D27D4EB4Full;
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
    // Room for every name at once when the index starts over, instead of
    // growing it step by step through the catalogue.
    return namesIndexed.Update(
        count(), resets(),
        [&] {
            firstByName.Clear();
            firstByName.Reserve(static_cast<std::size_t>(count()));
        },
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

bool StarCatalogue::Knows(const StarCatalogueEntry& entry) const
{
    if (!IndexNames())
        return Find(&entry) != nullptr;
    StarName name;
    return KeyOf(entry.name, name) && firstByName.Find(name) != nullptr;
}

void StarCatalogue::Release()
{
    Close();
    ForgetNames();
}
