#ifndef PELGATH_CHILDPROCESS_H
#define PELGATH_CHILDPROCESS_H

#include <filesystem>
#include <string>

// This program started again, so that a measurement has a process of its own.
// Each system's side is in a file of its own, which the build picks:
// ChildProcessPosix.cpp and ChildProcessWindows.cpp.
class ChildProcess
{
public:
    // Runs this program with `--measure <name>` in the folder (its current
    // folder) and waits for it; its exit status, -1 when it could not be
    // started or did not end normally.  The name must hold no blank.
    static int Measure(const std::string& name, const std::filesystem::path& folder);
};

#endif
