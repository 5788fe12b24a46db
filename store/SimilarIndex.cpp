/*
 * Finds a stored observation of the same star close in time to a given one. Build counts the
 * records under each star key, lays their numbers out group after group in one vector and sorts
 * each group by Julian Date; Find goes by key to one group and by binary search to the dates in
 * reach. Only record numbers are kept: names and dates are read from the table again, so the table
 * must outlive the index and keep the indexed records in place.
 */
#include "store/SimilarIndex.h"

#include "store/ObservationRecord.h"
#include "store/RecordFile.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

namespace
{
using Record = ObservationRecord;

// The star's name as it is compared: up to its NUL, its blanks left out and
// its letters in capitals.
struct StarName
{
    // "ab Cyg" becomes "ABCYG" with size 5. A field with no NUL ends at its width, which is also
    // the size of bytes, so the copy cannot overrun.
    explicit StarName(const unsigned char* record)
    {
        const unsigned char* field = record + Record::packedStar.offset;
        for (std::size_t i = 0; i < Record::packedStar.width && field[i] != '\0'; ++i)
        {
            const unsigned char byte = field[i];
            if (byte != ' ')
                bytes[size++] = byte >= 'a' && byte <= 'z' ? static_cast<unsigned char>(byte - 'a' + 'A') : byte;
        }
    }

    bool operator==(const StarName& other) const
    {
        return size == other.size && std::memcmp(bytes, other.bytes, size) == 0;
    }

    SimilarIndex::StarKey Key() const
    {
        std::uint64_t hash = 14695981039346656037ull;
        for (std::size_t i = 0; i < size; ++i)
            hash = (hash ^ bytes[i]) * 1099511628211ull;
        const auto bits = static_cast<std::uint32_t>(hash >> 32);
        return {bits == 0 ? 1u : bits};
    }

    unsigned char bytes[Record::packedStar.width] = {};
    std::size_t size = 0;
};
} // namespace

bool SimilarIndex::Build(const RecordFile& table, int count)
{
    indexed = &table;
    groups.Empty();
    order.clear();
    try
    {
        // Thrown so that a full index and a failed resize of order share one cleanup.
        if (!Group(table, count))
            throw std::bad_alloc();
    }
    catch (const std::bad_alloc&)
    {
        groups.Clear();
        order.clear();
        return false;
    }
    SortGroupsByTime();
    return true;
}

// A counting sort by star: the groups' sizes, where each begins, and each
// record placed in its group.
bool SimilarIndex::Group(const RecordFile& table, int count)
{
    for (int i = 0; i < count; ++i)
    {
        // The keyword struct is needed: the method Group hides the type of that name here.
        struct Group* group = groups.Insert(StarName(table.Record(i)).Key());
        if (group == nullptr)
            return false;
        ++group->size;
    }
    std::uint32_t next = 0;
    groups.ForEach([&](const StarKey&, struct Group& group) {
        group.first = next;
        next += group.size;
        // From here size counts the records placed so far. Groups of 2 and 3 records begin at 0
        // and 2, and the second pass brings their sizes back to 2 and 3.
        group.size = 0;
    });
    order.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
    {
        // Present for each record, since the first pass inserted the same key.
        struct Group* group = groups.Find(StarName(table.Record(i)).Key());
        order[group->first + group->size++] = static_cast<std::uint32_t>(i);
    }
    return true;
}

void SimilarIndex::SortGroupsByTime()
{
    groups.ForEach([&](const StarKey&, struct Group& group) {
        const auto begin = order.begin() + group.first;
        std::sort(begin, begin + group.size, [&](std::uint32_t a, std::uint32_t b) {
            const double first = JulianDate(a);
            const double second = JulianDate(b);
            // Equal dates fall back on the record number, which makes the order definite.
            return first < second || (first == second && a < b);
        });
    });
}

double SimilarIndex::JulianDate(std::uint32_t number) const
{
    return Record::PackedJd(indexed->Record(static_cast<int>(number)));
}

const unsigned char* SimilarIndex::Find(const unsigned char* record) const
{
    const StarName name(record);
    const struct Group* group = groups.Find(name.Key());
    if (group == nullptr)
        return nullptr;
    // The last digit of a date keyed with four decimals is no more than the
    // double nearest it: a date the window's width away still counts.
    const double reach = window + 1e-9;
    const double time = Record::PackedJd(record);
    const auto begin = order.begin() + group->first;
    const auto end = begin + group->size;
    auto at = std::lower_bound(begin, end, time - reach,
                               [&](std::uint32_t number, double bound) { return JulianDate(number) < bound; });
    const unsigned char* nearest = nullptr;
    double nearestDistance = reach;
    for (; at != end && JulianDate(*at) <= time + reach; ++at)
    {
        const unsigned char* stored = indexed->Record(static_cast<int>(*at));
        const double distance = std::fabs(JulianDate(*at) - time);
        // The distance is tested first, so a name is built only for a candidate at least as near.
        // Of two equally near, the later in the group wins.
        if (distance <= nearestDistance && StarName(stored) == name)
        {
            nearest = stored;
            nearestDistance = distance;
        }
    }
    return nearest;
}
