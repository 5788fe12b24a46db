#ifndef PELGATH_VALTESZSTARTABLE_H
#define PELGATH_VALTESZSTARTABLE_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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
    static std::uint64_t DesignationKey(const char* harvard);

private:
    // Where a designation's first record starts; noRecord in an empty slot.
    struct FirstRecord
    {
        std::uint64_t designation = 0;
        std::size_t offset = noRecord;
    };
    static constexpr std::size_t noRecord = SIZE_MAX;

    std::size_t SlotOf(std::uint64_t designation) const;

    std::string tableData;
    // The first record of each designation, by DesignationKey, in one flat
    // table (open addressing, a power of two of slots, at most three
    // quarters full): an observation of a star not met before costs one
    // look into memory, not a chain of them.
    std::vector<FirstRecord> firstByDesignation;
    // The number of bits of a slot's index.
    int slotBits = 0;
};

#endif
