#include "import/ValtEszStarTable.h"

#include "import/ByteText.h"

#include <string_view>
#include <utility>

namespace
{
constexpr std::size_t harvardOffset = 14;
constexpr std::size_t harvardWidth = 8;
} // namespace

std::uint64_t ValtEszStarTable::DesignationKey(const char* harvard)
{
    return BytesKey(std::string_view(harvard, harvardWidth));
}

ValtEszStarTable::ValtEszStarTable(std::string data)
{
    Assign(std::move(data));
}

void ValtEszStarTable::Assign(std::string data)
{
    tableData = std::move(data);
    // A record at the end that was cut short still counts when its
    // designation was read whole.
    const std::size_t records = tableData.size() < harvardOffset + harvardWidth
                                    ? 0
                                    : (tableData.size() - harvardOffset - harvardWidth) / ValtEszStarRecord::size + 1;
    std::size_t slots = 16;
    slotBits = 4;
    while (slots * 3 < records * 4)
    {
        slots *= 2;
        ++slotBits;
    }
    firstByDesignation.assign(slots, FirstRecord());
    for (std::size_t offset = 0; offset + harvardOffset + harvardWidth <= tableData.size();
         offset += ValtEszStarRecord::size)
    {
        const std::uint64_t designation = DesignationKey(tableData.data() + offset + harvardOffset);
        FirstRecord& slot = firstByDesignation[SlotOf(designation)];
        if (slot.offset == noRecord)
            slot = {designation, offset};
    }
}

bool ValtEszStarTable::FindByDesignation(const char* harvard, ValtEszStarRecord& record) const
{
    if (firstByDesignation.empty())
        return false;
    const FirstRecord& slot = firstByDesignation[SlotOf(DesignationKey(harvard))];
    if (slot.offset == noRecord)
        return false;
    record.bytes = tableData.data() + slot.offset;
    return true;
}

// The designation's slot, or the empty slot where it would go.
std::size_t ValtEszStarTable::SlotOf(std::uint64_t designation) const
{
    const std::size_t mask = firstByDesignation.size() - 1;
    std::size_t index = HashSlot(designation, slotBits);
    while (firstByDesignation[index].offset != noRecord && firstByDesignation[index].designation != designation)
        index = (index + 1) & mask;
    return index;
}
