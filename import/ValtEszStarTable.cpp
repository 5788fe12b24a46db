/*
 * Keeps the star table's raw bytes and finds the first record with a given designation. Assign
 * stores the bytes and indexes record offsets by DesignationKey; FindByDesignation looks there, or
 * scans the bytes in file order when the index is empty. Both ways give the same record.
 */
#include "import/ValtEszStarTable.h"

#include "import/ByteText.h"

#include <string_view>
#include <utility>

namespace
{
constexpr std::size_t harvardOffset = 14;
constexpr std::size_t harvardWidth = 8;
} // namespace

ValtEszStarTable::ValtEszStarTable(std::string data)
{
    Assign(std::move(data));
}

void ValtEszStarTable::Assign(std::string data)
{
    tableData = std::move(data);
    firstByDesignation.Clear();
    // A record at the end that was cut short still counts when its
    // designation was read whole.
    const std::size_t records = tableData.size() / ValtEszStarRecord::size + 1;
    // Without room the index stays empty, which sends each lookup to the scan: slower, but with
    // the same result.
    if (!firstByDesignation.Reserve(records))
        return;
    for (std::size_t offset = 0; HoldsDesignation(offset); offset += ValtEszStarRecord::size)
    {
        bool added = false;
        std::size_t* first =
            firstByDesignation.Insert(DesignationKey(tableData.data() + offset + harvardOffset), &added);
        // A repeated designation keeps its earliest offset: with equal ones at 0 and 48, 0 stays.
        if (added)
            *first = offset;
    }
}

std::size_t ValtEszStarTable::size() const
{
    // A record at the end that was cut short still counts when its
    // designation was read whole.
    const std::size_t whole = tableData.size() / ValtEszStarRecord::size;
    // With 46 bytes, one record is whole and the second's designation ends at 24 + 14 + 8 = 46, so
    // the size is 2.
    return whole + (HoldsDesignation(whole * ValtEszStarRecord::size) ? 1 : 0);
}

bool ValtEszStarTable::HoldsDesignation(std::size_t offset) const
{
    return offset + harvardOffset + harvardWidth <= tableData.size();
}

bool ValtEszStarTable::FindByDesignation(const char* harvard, ValtEszStarRecord& record) const
{
    const std::uint64_t designation = DesignationKey(harvard);
    if (firstByDesignation.size() == 0)
        return ScanForDesignation(designation, record);
    const std::size_t* first = firstByDesignation.Find(designation);
    if (first == nullptr)
        return false;
    // Points into tableData, so the record is valid only until the next Assign or the table's end.
    record.bytes = tableData.data() + *first;
    return true;
}

bool ValtEszStarTable::ScanForDesignation(std::uint64_t designation, ValtEszStarRecord& record) const
{
    for (std::size_t offset = 0; HoldsDesignation(offset); offset += ValtEszStarRecord::size)
    {
        if (DesignationKey(tableData.data() + offset + harvardOffset) == designation)
        {
            record.bytes = tableData.data() + offset;
            return true;
        }
    }
    return false;
}
