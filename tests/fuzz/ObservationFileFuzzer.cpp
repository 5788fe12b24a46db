#include "host/HostConfig.h"
#include "store/ObservationFile.h"
#include "store/ObservationRecord.h"

#include "FuzzTarget.h"
#include "support/FileBytes.h"
#include "support/ObservationFields.h"
#include "support/TestHost.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace
{
// Whether the file's last record repeats one before it, by a look at each.
bool RepeatsByAFullLook(const ObservationFile& file)
{
    const unsigned char* last = file.Record(file.count() - 1);
    for (int i = 0; i + 1 < file.count(); ++i)
    {
        const unsigned char* record = file.Record(i);
        if (std::memcmp(record + 4, last + 4, 40) == 0 && std::memcmp(record + 60, last + 60, 60) == 0)
            return true;
    }
    return false;
}

// The next record to add in the skipping mode: a record of the table again,
// under a new number and another scope, or with one byte changed; a record of
// its own when the table is empty.  The choices follow from `seed`, which
// any change of the input changes.
void PickRecord(const ObservationFile& observationFile, std::uint32_t& seed, unsigned char* record)
{
    seed = seed * 1664525u + 1013904223u;
    const std::uint32_t pick = seed >> 8;
    if (observationFile.count() == 0)
    {
        ObservationFields fields;
        SetField(fields.star, "R LEO");
        fields.jd = 2451234.5 + (pick & 3);
        fields.Pack(record);
    }
    else
        std::memcpy(record, observationFile.Record(static_cast<int>(pick % observationFile.count())),
                    ObservationRecord::size);
    ObservationRecord::SetPackedId(record, observationFile.NextId());
    record[ObservationRecord::packedScope.offset] ^= (pick >> 2) & 1;
    if ((pick >> 3) & 1)
        record[(pick >> 4) % ObservationRecord::size] ^= 1 + ((pick >> 12) & 0x7F);
}

// Adds records some of which repeat the table's: the file must tell the
// repeats as a look at every record does, and keep the old records and the
// others.
void AddSkippingRepeats(ObservationFile& observationFile, int added, const std::string& content)
{
    std::uint32_t seed = 2166136261u;
    for (const char byte : content)
        seed = (seed ^ static_cast<unsigned char>(byte)) * 16777619u;
    const int loaded = observationFile.count();
    std::string expected;
    for (int i = 0; i < loaded; ++i)
        expected.append(reinterpret_cast<const char*>(observationFile.Record(i)), ObservationRecord::size);
    for (int i = 0; i < added; ++i)
    {
        unsigned char record[ObservationRecord::size];
        PickRecord(observationFile, seed, record);
        unsigned char* last = observationFile.AppendRecord();
        if (last == nullptr)
            std::abort();
        std::memcpy(last, record, sizeof record);
        const RepeatIndex::Outcome outcome = observationFile.LastRecordRepeats();
        if (outcome == RepeatIndex::Outcome::unknown
            || (outcome == RepeatIndex::Outcome::repeated) != RepeatsByAFullLook(observationFile))
            std::abort();
        if (outcome == RepeatIndex::Outcome::repeated)
            observationFile.TakeBackLast();
        else
            expected.append(reinterpret_cast<const char*>(record), sizeof record);
    }
    if (observationFile.Save() != 0)
        std::abort();
    observationFile.Discard();
    if (observationFile.Open("ABC") != 0
        || static_cast<std::size_t>(observationFile.count()) * ObservationRecord::size != expected.size())
        std::abort();
    for (int i = 0; i < observationFile.count(); ++i)
    {
        if (std::memcmp(observationFile.Record(i),
                        expected.data() + static_cast<std::size_t>(i) * ObservationRecord::size,
                        ObservationRecord::size)
            != 0)
            std::abort();
    }
    observationFile.Discard();
}
} // namespace

// The first byte says how many observations to add, and whether repeats of
// the file's observations are to be skipped; the rest is the observer's
// ".obs" file, of either version.  Whatever it holds, every record loaded
// must come back unchanged after the additions are saved and the file is
// opened again, with the new records behind them under new numbers; and a
// look at a path through it fails the load.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const TestHost& host = FuzzTarget::Host();
    const int added = data[0] % 8;
    const bool skippingRepeats = (data[0] & 8) != 0;
    const std::string content(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::string path = host.Root().Write("data/ABC.obs", content);
    ObservationFile& observationFile = host.Observations();

    // A path the system cannot look at (one that runs through the file) is
    // never a new, empty file, and nothing is written there.
    if (observationFile.Open("ABC.obs/X") == 0 || observationFile.count() != 0)
        std::abort();
    observationFile.Discard();
    if (FileBytes(path) != content)
        std::abort();

    if (observationFile.Open("ABC") != 0)
        std::abort();
    const int loaded = observationFile.count();
    if (loaded != static_cast<int>(content.size() / ObservationRecord::size))
        std::abort();
    if (skippingRepeats)
    {
        AddSkippingRepeats(observationFile, added, content);
        return 0;
    }
    std::vector<unsigned char> before;
    int largest = 0;
    for (int i = 0; i < loaded; ++i)
    {
        const unsigned char* record = observationFile.Record(i);
        before.insert(before.end(), record, record + ObservationRecord::size);
        largest = std::max(largest, ObservationRecord::PackedId(record));
    }

    for (int i = 0; i < added; ++i)
    {
        ObservationFields record;
        SetField(record.star, "R LEO");
        record.jd = 2451234.5 + i;
        record.id = observationFile.NextId();
        const int expected = largest == INT_MAX ? INT_MAX : ++largest;
        if (record.id != expected || AddFields(observationFile, record) != 0)
            std::abort();
    }
    if (observationFile.Save() != 0)
        std::abort();
    observationFile.Close();
    if (added == 0 && FileBytes(path) != content)
        std::abort();

    if (observationFile.Open("ABC") != 0 || observationFile.count() != loaded + added)
        std::abort();
    for (int i = 0; i < loaded; ++i)
    {
        if (std::memcmp(observationFile.Record(i),
                        before.data() + static_cast<std::size_t>(i) * ObservationRecord::size, ObservationRecord::size)
            != 0)
            std::abort();
    }
    for (int i = 0; i < added; ++i)
    {
        const ObservationFields record = ObservationFields::Unpack(observationFile.Record(loaded + i));
        if (FieldText(record.star) != "R LEO" || record.jd != 2451234.5 + i)
            std::abort();
    }
    observationFile.Discard();
    return 0;
}
