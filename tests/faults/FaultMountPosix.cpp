#include "FaultMount.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

namespace
{
dev_t DeviceOf(const std::string& path)
{
    struct stat status;
    return stat(path.c_str(), &status) == 0 ? status.st_dev : 0;
}

std::string Contents(const std::string& path)
{
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The daemon in the foreground and single-threaded: it ends on SIGTERM, and
// on the death of this process, unmounting as it goes.
[[noreturn]] void RunDaemon(const std::string& folder, const std::string& rules, const std::string& errors)
{
    const int log = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (log >= 0)
        dup2(log, STDERR_FILENO);
    execl(PELGATH_FAULT_FS, PELGATH_FAULT_FS, folder.c_str(), folder.c_str(), rules.c_str(), "-f", "-s", "-o",
          "fsname=fault_fs", nullptr);
    std::perror(PELGATH_FAULT_FS);
    _exit(127);
}

// Empty once the folder is another device: the mount is there.
std::string WaitForMount(pid_t& daemon, const std::string& folder, dev_t before, const std::string& errors)
{
    for (int tries = 0; tries < 500; ++tries)
    {
        int status;
        if (waitpid(daemon, &status, WNOHANG) == daemon)
        {
            daemon = -1;
            return "fault_fs ended without mounting: " + Contents(errors);
        }
        if (DeviceOf(folder) != before)
            return std::string();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return "fault_fs did not mount within five seconds";
}
} // namespace

FaultMount::FaultMount(const std::string& folder)
    : folder(folder)
{
    if (access("/dev/fuse", R_OK | W_OK) != 0)
    {
        reason = std::string("/dev/fuse cannot be used: ") + std::strerror(errno);
        return;
    }
    char control[] = "/tmp/pelgath-fault-fs-XXXXXX";
    if (mkdtemp(control) == nullptr)
    {
        reason = std::string("no folder for the rules: ") + std::strerror(errno);
        return;
    }
    controlFolder = control;
    rulesFile = controlFolder + "/rules";
    SetRules("");
    const dev_t before = DeviceOf(folder);
    pid_t started = fork();
    if (started == 0)
        RunDaemon(folder, rulesFile, controlFolder + "/errors");
    if (started < 0)
    {
        reason = std::string("cannot start fault_fs: ") + std::strerror(errno);
        return;
    }
    reason = WaitForMount(started, folder, before, controlFolder + "/errors");
    daemon = started;
    isMounted = reason.empty();
}

FaultMount::~FaultMount()
{
    if (daemon > 0)
    {
        kill(daemon, SIGTERM);
        int status;
        waitpid(daemon, &status, 0);
    }
    // A daemon that died without unmounting leaves a mount that answers
    // nothing; the folder's own files are under it still.
    if (isMounted && DeviceOf(folder) == 0)
        umount2(folder.c_str(), MNT_DETACH);
    if (!controlFolder.empty())
    {
        std::remove(rulesFile.c_str());
        std::remove((controlFolder + "/errors").c_str());
        rmdir(controlFolder.c_str());
    }
}

// Replaced in one step: the daemon never reads half of the rules.
void FaultMount::ReplaceRulesFile(const std::string& text)
{
    const std::string next = rulesFile + ".next";
    std::ofstream(next) << text;
    std::rename(next.c_str(), rulesFile.c_str());
}
