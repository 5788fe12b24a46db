#include "app/HostConfig.h"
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

// The first byte says how many observations to add; the rest is the
// observer's ".obs" file, of either version.  Whatever it holds, every record
// loaded must come back unchanged after the additions are saved and the file
// is opened again, with the new records behind them under new numbers.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const TestHost& host = FuzzTarget::Host();
    const int added = data[0] % 8;
    const std::string content(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::string path = host.Root().Write("data/ABC.obs", content);
    currentObserver = "ABC";

    if (observationFile.Open() != 0)
        std::abort();
    const int loaded = observationFile.count();
    if (loaded != static_cast<int>(content.size() / ObservationRecord::size))
        std::abort();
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

    if (observationFile.Open() != 0 || observationFile.count() != loaded + added)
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
