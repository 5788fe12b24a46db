/*
 * Takes the times and the peak from getrusage and the present resident set from Linux's /proc,
 * asking the system anew at each call.
 */
#include "ProcessFigures.h"

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>

double ProcessFigures::CpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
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
        // The second field counts resident pages, not bytes; when the file cannot be opened or
        // parsed, the result is 0.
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
    // Linux gives ru_maxrss in KiB, so 2048 becomes 2097152 bytes.
    return static_cast<double>(usage.ru_maxrss) * 1024.0;
}
