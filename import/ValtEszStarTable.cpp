#include "import/ValtEszStarTable.h"

#include <utility>

namespace
{
constexpr std::size_t harvardOffset = 14;
constexpr std::size_t harvardWidth = 8;

// VALT_ESZ compares designations as C strings of at most 8 characters, so
// two designations are equal when they agree up to the first NUL.
std::string_view DesignationKey(std::string_view harvard)
{
    return harvard.substr(0, harvard.find('\0'));
}
} // namespace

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
        const std::string_view harvard(tableData.data() + offset + harvardOffset, harvardWidth);
        firstByDesignation.emplace(std::string(DesignationKey(harvard)), offset);
    }
}

bool ValtEszStarTable::FindByDesignation(const char* harvard, ValtEszStarRecord& record) const
{
    const auto found = firstByDesignation.find(std::string(DesignationKey(std::string_view(harvard, harvardWidth))));
    if (found == firstByDesignation.end())
        return false;
    record.bytes = tableData.data() + found->second;
    return true;
}
