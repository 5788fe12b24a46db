#ifndef PELGATH_VALTESZSTARTABLE_H
#define PELGATH_VALTESZSTARTABLE_H

#include "store/FlatIndex.h"
#include "store/NulCutKey.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// One 24-byte record of VALT_ESZ's star table "C_cszot.dbf"; fixed-width,
// blank-padded texts with no terminator.
struct ValtEszStarRecord
{
    static constexpr std::size_t size = 24;

    const char* bytes;

    std::string_view name() const { return std::string_view(bytes + 1, 8); }
    std::string_view constellation() const { return std::string_view(bytes + 11, 3); }
    std::string_view harvard() const { return std::string_view(bytes + 14, 8); }
};

// The data records of "C_cszot.dbf" as read from byte 162.
class ValtEszStarTable
{
public:
    ValtEszStarTable() = default;
    explicit ValtEszStarTable(std::string data);

    void Assign(std::string data);

    // The first record whose designation equals the 8 given characters,
    // compared as VALT_ESZ compares them (ending at a NUL in either text);
    // false when there is none.
    bool FindByDesignation(const char* harvard, ValtEszStarRecord& record) const;

    // The 8 designation characters as VALT_ESZ compares them: the bytes up
    // to the first NUL, zeros after it, as one number; two designations are
    // equal exactly when their keys are.
    static std::uint64_t DesignationKey(const char* harvard) { return NulCutKey(std::string_view(harvard, 8)); }

    // The number of records that hold a whole designation, and each of them
    // in table order: the records FindByDesignation chooses from.
    std::size_t size() const;
    template <class Visit>
    void ForEachRecord(Visit visit) const;

private:
    // Whether the record at `offset` holds a whole designation.
    bool HoldsDesignation(std::size_t offset) const;
    bool ScanForDesignation(std::uint64_t designation, ValtEszStarRecord& record) const;

    std::string tableData;
    void IndexDesignations() const;

    // Where the first record of each designation starts, by DesignationKey,
    // once a look-up has built it; empty, and the table scanned instead,
    // when there was no memory for it.
    mutable FlatIndex<std::uint64_t, std::size_t> firstByDesignation;
    mutable bool indexed = false;
};

template <class Visit>
void ValtEszStarTable::ForEachRecord(Visit visit) const
{
    for (std::size_t offset = 0; HoldsDesignation(offset); offset += ValtEszStarRecord::size)
        visit(ValtEszStarRecord{tableData.data() + offset});
}

#endif
