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
    return BytesKey(UpToNul(std::string_view(harvard, harvardWidth)));
}

ValtEszStarTable::ValtEszStarTable(std::string data)
{
    Assign(std::move(data));
}

void ValtEszStarTable::Assign(std::string data)
{
    tableData = std::move(data);
    firstByDesignation.clear();
    // A record at the end that was cut short still counts when its
    // designation was read whole.
    for (std::size_t offset = 0; offset + harvardOffset + harvardWidth <= tableData.size();
         offset += ValtEszStarRecord::size)
    {
        firstByDesignation.emplace(DesignationKey(tableData.data() + offset + harvardOffset), offset);
    }
}

bool ValtEszStarTable::FindByDesignation(const char* harvard, ValtEszStarRecord& record) const
{
    const auto found = firstByDesignation.find(DesignationKey(harvard));
    if (found == firstByDesignation.end())
        return false;
    record.bytes = tableData.data() + found->second;
    return true;
}
