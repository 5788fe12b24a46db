/*
 * Keeps the star table as one block of bytes and finds a record by its designation, through an
 * index built at the first look-up or by a scan when the index is empty. Both ways give the first
 * record of a designation. The index holds offsets into the block, so Assign clears it with the
 * old data.
 */
#include "import/valtesz/ValtEszStarTable.h"

#include "import/reader/ByteText.h"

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
    indexed = false;
}

// Built at the first look-up: the import's star identification reads the
// table in order once and looks nothing up.
void ValtEszStarTable::IndexDesignations() const
{
    // Set before the reservation, so that a failed one is not tried again at each look-up.
    indexed = true;
    if (!firstByDesignation.Reserve(size()))
        return;
    ForEachRecord([&](const ValtEszStarRecord& record) {
        bool added = false;
        std::size_t* first = firstByDesignation.Insert(DesignationKey(record.harvard().data()), &added);
        // A repeated designation is not added again and keeps the offset of its earliest record.
        if (added)
            *first = static_cast<std::size_t>(record.bytes - tableData.data());
    });
}

std::size_t ValtEszStarTable::size() const
{
    // A record at the end that was cut short still counts when its
    // designation was read whole.
    const std::size_t whole = tableData.size() / ValtEszStarRecord::size;
    // With 24-byte records, 71 bytes hold two whole ones and 23 bytes of a third, whose
    // designation ends at byte 70, so the size is 3; with 69 bytes it is 2.
    return whole + (HoldsDesignation(whole * ValtEszStarRecord::size) ? 1 : 0);
}

bool ValtEszStarTable::HoldsDesignation(std::size_t offset) const
{
    return offset + harvardOffset + harvardWidth <= tableData.size();
}

bool ValtEszStarTable::FindByDesignation(const char* harvard, ValtEszStarRecord& record) const
{
    const std::uint64_t designation = DesignationKey(harvard);
    if (!indexed)
        IndexDesignations();
    if (firstByDesignation.size() == 0)
        return ScanForDesignation(designation, record);
    const std::size_t* first = firstByDesignation.Find(designation);
    if (first == nullptr)
        return false;
    // The record points into the table's own bytes and is valid only until the next Assign.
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
