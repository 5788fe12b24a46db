#include "FaultMount.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/prctl.h>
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
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    const int log = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (log >= 0)
        dup2(log, STDERR_FILENO);
    execl(PELGATH_FAULT_FS, PELGATH_FAULT_FS, folder.c_str(), folder.c_str(), rules.c_str(), "-f", "-s", "-o",
          "fsname=fault_fs", nullptr);
    std::perror(PELGATH_FAULT_FS);
    _exit(127);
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
    daemon = fork();
    if (daemon == 0)
        RunDaemon(folder, rulesFile, controlFolder + "/errors");
    if (daemon < 0)
        reason = std::string("cannot start fault_fs: ") + std::strerror(errno);
    else
        isMounted = WaitForMount(before);
}

FaultMount::~FaultMount()
{
    Unmount();
    if (!controlFolder.empty())
    {
        std::remove(rulesFile.c_str());
        std::remove((controlFolder + "/errors").c_str());
        rmdir(controlFolder.c_str());
    }
}

bool FaultMount::WaitForMount(dev_t before)
{
    for (int tries = 0; tries < 500; ++tries)
    {
        int status;
        if (waitpid(daemon, &status, WNOHANG) == daemon)
        {
            daemon = -1;
            reason = "fault_fs ended without mounting: " + Contents(controlFolder + "/errors");
            return false;
        }
        if (DeviceOf(folder) != before)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    reason = "fault_fs did not mount within five seconds";
    Unmount();
    return false;
}

void FaultMount::Unmount()
{
    if (daemon <= 0)
        return;
    kill(daemon, SIGTERM);
    int status;
    waitpid(daemon, &status, 0);
    daemon = -1;
    // A daemon that died without unmounting leaves a mount that answers
    // nothing; the folder's own files are under it still.
    if (isMounted)
        umount2(folder.c_str(), MNT_DETACH);
    isMounted = false;
}

void FaultMount::SetRules(const std::string& rules)
{
    // Replaced in one step: the daemon never reads half of the rules.
    const std::string next = rulesFile + ".next";
    std::ofstream(next) << rules;
    std::rename(next.c_str(), rulesFile.c_str());
}
