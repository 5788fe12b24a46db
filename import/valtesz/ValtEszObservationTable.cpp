#include "import/valtesz/ValtEszObservationTable.h"

#include "import/reader/ByteText.h"
#include "import/reader/ObserverCode.h"
#include "import/valtesz/TextModeReader.h"
#include "store/NulCutKey.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

namespace
{
constexpr std::uint64_t noCode = UINT64_MAX;
constexpr std::size_t sparseCodes = 192;

// A code as VALT_ESZ compares it with the initials (up to a NUL, at most
// observerCodeWidth bytes), as their key; noCode for a text that no initials
// can equal.
std::uint64_t CodeKey(std::string_view code)
{
    return UpToNul(code).size() > observerCodeWidth ? noCode : NulCutKey(code);
}
} // namespace

bool ValtEszObservationTable::Load(TextModeReader& reader)
{
    try
    {
        ReadRecords(reader);
        return GroupByCode();
    }
    catch (const std::bad_alloc&)
    {
        return false;
    }
}

void ValtEszObservationTable::ReadRecords(TextModeReader& reader)
{
    // Read in place: the file's length is as much as text mode can give.
    // Not cleared first: a pass over the whole table, and most of its page
    // faults, for bytes that the read gives anyway.
    const long long length = reader.Length();
    std::size_t capacity = length > valtEszDataOffset ? static_cast<std::size_t>(length - valtEszDataOffset) : 0;
    readRecords.reset(new char[capacity]);
    std::size_t got = 0;
    if (reader.Seek(valtEszDataOffset))
    {
        got = reader.Read(readRecords.get(), capacity);
        // A file that grew since is read on.
        while (got == capacity)
        {
            const std::size_t larger = capacity + capacity / 2 + ValtEszObservation::size * 2048;
            std::unique_ptr<char[]> grown(new char[larger]);
            std::memcpy(grown.get(), readRecords.get(), got);
            readRecords = std::move(grown);
            capacity = larger;
            got += reader.Read(readRecords.get() + got, capacity - got);
        }
    }
    records = readRecords.get();
    // A record cut short by the end of the data is not one.
    recordBytes = got - got % ValtEszObservation::size;
}

// One pass: each record is linked to the one of its code before it, which
// lies a few records back, in memory still in the processor's cache.
bool ValtEszObservationTable::GroupByCode()
{
    const std::size_t recordCount = recordBytes / ValtEszObservation::size;
    // Far more room than a table's few codes need: a code is then found at
    // its first slot nearly always, and the processor guesses the search's
    // end right.
    if (recordCount > UINT32_MAX || !groupOfCode.Reserve(sparseCodes))
        return false;
    // Not cleared first: a record's number is written when the next of its
    // code comes, and the last of each code names itself.
    nextOfCode.reset(new std::uint32_t[recordCount]);
    for (std::size_t record = 0; record < recordCount; ++record)
    {
        // Found, nearly always: only a new code needs the index to make room.
        const std::uint64_t code = Observation(record).codeKey();
        CodeGroup* group = groupOfCode.Find(code);
        if (group == nullptr && (group = groupOfCode.Insert(code)) == nullptr)
            return false;
        const auto number = static_cast<std::uint32_t>(record);
        if (group->size++ == 0)
            group->first = number;
        else
            nextOfCode[group->last] = number;
        group->last = number;
    }
    groupOfCode.ForEach([&](std::uint64_t, CodeGroup& group) { nextOfCode[group.last] = group.last; });
    return true;
}

const ValtEszObservationTable::CodeGroup* ValtEszObservationTable::GroupOf(std::string_view code) const
{
    // A code longer than the initials, or with a NUL in it, equals none of them.
    const std::uint64_t key = CodeKey(code);
    if (key == noCode || code.find('\0') != std::string_view::npos)
        return nullptr;
    return groupOfCode.Find(key);
}
