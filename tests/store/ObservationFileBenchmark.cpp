#include "store/ObservationFile.h"

#include "store/ObservationRecord.h"
#include "support/ObservationFields.h"
#include "support/TestHost.h"

#include <chrono>
#include <cstdio>

// Numbers and appends a long import's worth of records, as the import run
// does, and prints how long each step took.
int main()
{
    const TestHost host;
    ObservationFile& store = host.Observations();
    ObservationFields record;
    SetField(record.star, "SS CYG");
    SetField(record.band, "mv");
    for (int total : {100000, 1000000})
    {
        store.Discard();
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < total; ++i)
        {
            record.id = store.NextId();
            if (AddFields(store, record) != 0)
                return 1;
        }
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        std::printf("%d records numbered and appended: %.3f s (%.1f ns each), last id %d\n", total, took.count(),
                    took.count() * 1e9 / total, store.NextId() - 1);
    }
    store.Discard();
    return 0;
}
