#include "import/ValtEszStarTable.h"

#include <utility>

namespace
{
constexpr std::size_t harvardOffset = 14;
constexpr std::size_t harvardWidth = 8;
} // namespace

std::uint64_t ValtEszStarTable::DesignationKey(const char* harvard)
{
    // Taken for every observation: eight bytes are read faster in one loop
    // than searched for a NUL first.
    std::uint64_t key = 0;
    for (std::size_t i = 0; i < harvardWidth && harvard[i] != '\0'; ++i)
        key |= static_cast<std::uint64_t>(static_cast<unsigned char>(harvard[i])) << (8 * i);
    return key;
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
