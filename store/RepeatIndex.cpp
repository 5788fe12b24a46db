#include "store/RepeatIndex.h"

#include "store/ObservationRecord.h"
#include "store/RecordFile.h"

#include <cstring>

namespace
{
// The observation is everything after the id up to the scope, and
// everything after the scope: star, jd and magnitude, band, the texts, the
// codes and the two reserved words.
constexpr std::size_t observationStart = ObservationRecord::packedIdOffset + 4;
constexpr std::size_t scopeStart = ObservationRecord::packedScope.offset;
constexpr std::size_t scopeEnd = scopeStart + ObservationRecord::packedScope.width;
static_assert((scopeStart - observationStart) % 8 == 0 && (ObservationRecord::size - scopeEnd) % 8 == 4,
              "the hash reads whole words before the scope and a half word last");

std::uint64_t Word(const unsigned char* bytes)
{
    std::uint64_t word;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

std::uint64_t Mixed(std::uint64_t hash, std::uint64_t word)
{
    hash = (hash ^ word) * 0xBF58476D1CE4E5B9ull;
    return hash ^ (hash >> 31);
}

std::uint64_t ObservationHash(const unsigned char* record)
{
    std::uint64_t hash = 0;
    for (std::size_t offset = observationStart; offset < scopeStart; offset += 8)
        hash = Mixed(hash, Word(record + offset));
    std::size_t offset = scopeEnd;
    for (; offset + 8 <= ObservationRecord::size; offset += 8)
        hash = Mixed(hash, Word(record + offset));
    std::uint32_t last;
    std::memcpy(&last, record + offset, sizeof last);
    hash = Mixed(hash, last);
    return hash ^ (hash >> 29);
}

bool SameObservation(const unsigned char* one, const unsigned char* other)
{
    return std::memcmp(one + observationStart, other + observationStart, scopeStart - observationStart) == 0
           && std::memcmp(one + scopeEnd, other + scopeEnd, ObservationRecord::size - scopeEnd) == 0;
}
} // namespace

RepeatIndex::Key RepeatIndex::KeyOf(std::uint64_t hash, std::uint32_t attempt)
{
    const auto bits = static_cast<std::uint32_t>((hash + attempt * 0x9E3779B97F4A7C15ull) >> 32);
    return Key{bits == 0 ? 1u : bits};
}

RepeatIndex::Outcome RepeatIndex::Check(const RecordFile& table, unsigned resets, int last)
{
    // An index built anew is given its room at once, not grown step by step,
    // and keeps the room it had for the table before: an import goes from
    // observer to observer, and an index freed and taken again for each left
    // the heap in pieces that a run's peak memory paid for.
    const bool current = taken.Update(
        last, resets,
        [&] {
            records.Empty();
            records.Reserve(static_cast<std::size_t>(last));
        },
        [&](int index) { return Take(table, index); });
    if (!current)
        return Outcome::unknown;

    const unsigned char* record = table.Record(last);
    const std::uint64_t hash = ObservationHash(record);
    for (std::uint32_t attempt = 0;; ++attempt)
    {
        const std::int32_t* found = records.Find(KeyOf(hash, attempt));
        if (found == nullptr)
            return Outcome::newObservation;
        if (SameObservation(table.Record(*found), record))
            return Outcome::repeated;
    }
}

bool RepeatIndex::Take(const RecordFile& table, int index)
{
    const unsigned char* record = table.Record(index);
    const std::uint64_t hash = ObservationHash(record);
    for (std::uint32_t attempt = 0;; ++attempt)
    {
        bool added = false;
        std::int32_t* slot = records.Insert(KeyOf(hash, attempt), &added);
        if (slot == nullptr)
            return false;
        if (added)
            *slot = index;
        // A repeat within the table needs no key of its own: its first
        // record answers for it.
        if (added || SameObservation(table.Record(*slot), record))
            return true;
    }
}
