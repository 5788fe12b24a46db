/*
 * Forks, and the child alone changes folder before it becomes a fresh run of this executable.
 */
#include "ChildProcess.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

int ChildProcess::Measure(const std::string& name, const std::filesystem::path& folder)
{
    // Earlier output still buffered here would otherwise appear after the child's own.
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t child = fork();
    if (child < 0)
        return -1;
    if (child == 0)
    {
        if (chdir(folder.c_str()) == 0)
            execl("/proc/self/exe", "import_benchmark", "--measure", name.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}
