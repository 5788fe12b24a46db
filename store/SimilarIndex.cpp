#include "store/SimilarIndex.h"

#include "store/ObservationRecord.h"
#include "store/RecordFile.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <string>

namespace
{
using Record = ObservationRecord;

// The star's name as it is compared: up to its NUL, its blanks left out and
// its letters in capitals.
std::string StarName(const unsigned char* record)
{
    std::string name;
    const unsigned char* field = record + Record::packedStar.offset;
    for (std::size_t i = 0; i < Record::packedStar.width && field[i] != '\0'; ++i)
    {
        const unsigned char byte = field[i];
        if (byte == ' ')
            continue;
        name += static_cast<char>(byte >= 'a' && byte <= 'z' ? byte - 'a' + 'A' : byte);
    }
    return name;
}

std::uint64_t StarKey(const std::string& name)
{
    std::uint64_t hash = 14695981039346656037ull;
    for (const char byte : name)
        hash = (hash ^ static_cast<unsigned char>(byte)) * 1099511628211ull;
    return hash;
}
} // namespace

bool SimilarIndex::Build(const RecordFile& table, int count)
{
    indexed = &table;
    groups.Clear();
    order.clear();
    try
    {
        for (int i = 0; i < count; ++i)
        {
            Group* group = groups.Insert(StarKey(StarName(table.Record(i))));
            if (group == nullptr)
                throw std::bad_alloc();
            ++group->size;
        }
        std::uint32_t next = 0;
        groups.ForEach([&](std::uint64_t, Group& group) {
            group.first = next;
            next += group.size;
            group.size = 0;
        });
        order.resize(static_cast<std::size_t>(count));
    }
    catch (const std::bad_alloc&)
    {
        groups.Clear();
        order.clear();
        return false;
    }
    for (int i = 0; i < count; ++i)
    {
        Group* group = groups.Find(StarKey(StarName(table.Record(i))));
        order[group->first + group->size++] = static_cast<std::uint32_t>(i);
    }
    SortGroupsByTime();
    return true;
}

void SimilarIndex::SortGroupsByTime()
{
    groups.ForEach([&](std::uint64_t, Group& group) {
        const auto begin = order.begin() + group.first;
        std::stable_sort(begin, begin + group.size, [&](std::uint32_t a, std::uint32_t b) {
            return Record::PackedJd(indexed->Record(static_cast<int>(a)))
                   < Record::PackedJd(indexed->Record(static_cast<int>(b)));
        });
    });
}

const unsigned char* SimilarIndex::Find(const unsigned char* record) const
{
    const std::string name = StarName(record);
    const Group* group = groups.Find(StarKey(name));
    if (group == nullptr)
        return nullptr;
    const double time = Record::PackedJd(record);
    // The last digit of a date keyed with four decimals is no more than the
    // double nearest it: a date the window's width away still counts.
    const double reach = window + 1e-9;
    const auto begin = order.begin() + group->first;
    const auto end = begin + group->size;
    const auto jd = [&](std::uint32_t number) { return Record::PackedJd(indexed->Record(static_cast<int>(number))); };
    auto at = std::lower_bound(begin, end, time - reach,
                               [&](std::uint32_t number, double bound) { return jd(number) < bound; });
    const unsigned char* nearest = nullptr;
    double nearestDistance = reach;
    for (; at != end && jd(*at) <= time + reach; ++at)
    {
        const unsigned char* stored = indexed->Record(static_cast<int>(*at));
        const double distance = std::fabs(jd(*at) - time);
        if (distance <= nearestDistance && StarName(stored) == name)
        {
            nearest = stored;
            nearestDistance = distance;
        }
    }
    return nearest;
}
