/*
 * Asks the operating system for the running process's processor time and memory, through Win32
 * process calls on Windows and through getrusage and /proc elsewhere. Each method makes a fresh
 * query and keeps no state, so calls need no order. Both branches convert to seconds or bytes as
 * doubles.
 */
#include "ProcessFigures.h"

#include <wx/defs.h>

#ifdef __WINDOWS__

#include <wx/msw/wrapwin.h>

#include <psapi.h>

namespace
{
// FILETIME counts 100-nanosecond ticks in two 32-bit halves, low half first: 25,000,000 ticks give
// 2.5 seconds.
double Seconds(const FILETIME& time)
{
    const ULARGE_INTEGER ticks{{time.dwLowDateTime, time.dwHighDateTime}};
    return static_cast<double>(ticks.QuadPart) / 1e7;
}

PROCESS_MEMORY_COUNTERS MemoryCounters()
{
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    // A failed query leaves all counters zero, so both memory figures then read 0.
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

#else

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>

double ProcessFigures::CpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // The microsecond parts may add up to over a second: 1.7 s user and 2.6 s system give 3 + 1.3
    // = 4.3.
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
           + static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double ProcessFigures::UserSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec) + static_cast<double>(usage.ru_utime.tv_usec) / 1e6;
}

double ProcessFigures::ResidentBytes()
{
    long pages = 0;
    long resident = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r"))
    {
        // The first field, the total size, is read only to reach the second, the resident pages.
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

double ProcessFigures::PeakResidentBytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux reports ru_maxrss in kilobytes.
    return static_cast<double>(usage.ru_maxrss) * 1024.0;
}

#endif
