#ifndef PELGATH_PROCESSFIGURES_H
#define PELGATH_PROCESSFIGURES_H

// What the system counts for this process: the processor time it used and
// the memory it holds.  Memory is the resident set (on Windows the working
// set), the part of the process in physical memory, on both systems.  Each
// system's side is in a file of its own, which the build picks:
// ProcessFiguresPosix.cpp and ProcessFiguresWindows.cpp.
class ProcessFigures
{
public:
    // User and system (kernel) time so far.
    static double CpuSeconds();
    // Of that, the time in the program's own code and its libraries.
    static double UserSeconds();
    static double ResidentBytes();
    // The largest resident set the process has had so far.
    static double PeakResidentBytes();
};

#endif
