#include "ProcessFigures.h"

#include <wx/msw/wrapwin.h>

#include <psapi.h>

namespace
{
double Seconds(const FILETIME& time)
{
    const ULARGE_INTEGER ticks{{time.dwLowDateTime, time.dwHighDateTime}};
    return static_cast<double>(ticks.QuadPart) / 1e7;
}

PROCESS_MEMORY_COUNTERS MemoryCounters()
{
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters))
        counters = PROCESS_MEMORY_COUNTERS{};
    return counters;
}
} // namespace

double ProcessFigures::CpuSeconds()
{
    FILETIME created, exited, kernel, user;
    if (!GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user))
        return 0;
    return Seconds(kernel) + Seconds(user);
}

double ProcessFigures::UserSeconds()
{
    FILETIME created, exited, kernel, user;
    if (!GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user))
        return 0;
    return Seconds(user);
}

double ProcessFigures::ResidentBytes()
{
    return static_cast<double>(MemoryCounters().WorkingSetSize);
}

// The peak working set, not the peak of committed memory (PeakPagefileUsage):
// it is what getrusage's maximum resident set counts on Linux, so the two
// builds' figures mean the same; and Wine keeps no peak of committed memory.
double ProcessFigures::PeakResidentBytes()
{
    return static_cast<double>(MemoryCounters().PeakWorkingSetSize);
}
