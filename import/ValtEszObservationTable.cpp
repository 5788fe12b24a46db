#include "import/ValtEszObservationTable.h"

#include "import/ByteText.h"
#include "import/HugePages.h"
#include "import/TextModeReader.h"

#include <new>

namespace
{
constexpr std::uint64_t noCode = UINT64_MAX;

// A code as VALT_ESZ compares it with the initials (up to a NUL, at most 3
// bytes), as a number that is equal exactly when the texts are; noCode for a
// text that no initials can equal.
std::uint64_t CodeKey(std::string_view code)
{
    const std::string_view initials = UpToNul(code);
    return initials.size() > 3 ? noCode : BytesKey(initials);
}
} // namespace

bool ValtEszObservationTable::Load(TextModeReader& reader)
{
    try
    {
        return ReadRecords(reader) && GroupByCode();
    }
    catch (const std::bad_alloc&)
    {
        return false;
    }
}

bool ValtEszObservationTable::ReadRecords(TextModeReader& reader)
{
    // Read in place: the file's length is as much as text mode can give, and
    // only a file that grew since is read on in blocks.
    const long length = reader.Length();
    const std::size_t size = length > valtEszDataOffset ? static_cast<std::size_t>(length - valtEszDataOffset) : 0;
    // Each observer's pass reads its records scattered over the whole table.
    records.reserve(size);
    AdviseHugePages(records.data(), size);
    records.resize(size);
    std::size_t got = 0;
    if (reader.Seek(valtEszDataOffset))
    {
        got = reader.Read(records.data(), records.size());
        if (got == records.size())
        {
            char block[ValtEszObservation::size * 2048];
            std::size_t more;
            do
            {
                more = reader.Read(block, sizeof block);
                records.append(block, more);
                got += more;
            } while (more == sizeof block);
        }
    }
    records.resize(got);
    // A record cut short by the end of the data is not one.
    records.resize(records.size() - records.size() % ValtEszObservation::size);
    return records.size() / ValtEszObservation::size <= UINT32_MAX;
}

// A counting sort: the groups are counted first, so that they take exactly
// one number per record.
bool ValtEszObservationTable::GroupByCode()
{
    const std::size_t recordCount = records.size() / ValtEszObservation::size;
    for (std::size_t record = 0; record < recordCount; ++record)
    {
        CodeGroup* group = groupOfCode.Insert(CodeKey(Observation(record).initials()));
        if (group == nullptr)
            return false;
        ++group->size;
    }
    std::size_t start = 0;
    groupOfCode.ForEach([&](std::uint64_t, CodeGroup& group) {
        group.start = start;
        start += group.size;
        group.size = 0;
    });
    recordsByCode.resize(recordCount);
    for (std::size_t record = 0; record < recordCount; ++record)
    {
        CodeGroup& group = *groupOfCode.Find(CodeKey(Observation(record).initials()));
        recordsByCode[group.start + group.size++] = static_cast<std::uint32_t>(record);
    }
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
