#include "catalogue/StarCatalogue.h"

#include "host/HostConfig.h"

#include <cstdint>
#include <cstring>

namespace
{
const int nameLength = sizeof(StarCatalogueEntry::name);
const int fetchAhead = 8;
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the first byte of a name is the lowest of its word");

// The name up to its NUL as a key; false for a name that fills its field
// without one, which no lookup can match.  Taken as a word and a half, with
// the bytes from the first NUL on cleared at once: a loop over the bytes took
// a jump for every name that the processor could not foresee, and the index
// of the whole catalogue is built from these keys.  The test
// StarCatalogueTest.LookupsAgreeWithAScanInFileOrder holds the keys to a scan
// that compares the names as texts.
bool KeyOf(const char* name, StarName& key)
{
    static_assert(nameLength == 12, "a name is one word and a half");
    constexpr std::uint64_t ones = 0x0101010101010101ull;
    constexpr std::uint64_t markers = 0x8080808080808080ull;
    std::uint64_t first;
    std::uint32_t second;
    std::memcpy(&first, name, sizeof first);
    std::memcpy(&second, name + sizeof first, sizeof second);
    // The marker of each NUL byte, the lowest one true: a byte of 1 above
    // a NUL may show as one too, but never one below it.
    const std::uint64_t firstNuls = (first - ones) & ~first & markers;
    const std::uint64_t secondNuls = (second - ones) & ~std::uint64_t{second} & markers & 0x80808080u;
    if (firstNuls != 0)
    {
        first &= (firstNuls & -firstNuls) - 1;
        second = 0;
    }
    else if (secondNuls != 0)
        second &= static_cast<std::uint32_t>((secondNuls & -secondNuls) - 1);
    else
        return false;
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
// number.  Hashed a byte at a time, the catalogue's 40,000 names took a
// twelve-step chain of multiplications each.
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
            // The slot of a name a few entries on is fetched while this one
            // goes in: the catalogue's names fall anywhere in the index.
            StarName name;
            if (index + fetchAhead < count() && KeyOf(reinterpret_cast<const char*>(Record(index + fetchAhead)), name))
                firstByName.Prefetch(name);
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
