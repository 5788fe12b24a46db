/*
 * The constructor gives the process a private mount namespace, mounts a tmpfs of the given size in
 * it and keeps the first failure in reason; the other methods touch the mount only if that
 * succeeded.
 */
#include "ScratchMount.h"

#include <cerrno>
#include <cstring>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace
{
// Once per process: later mounts stay in this process's own namespace.
bool PrivateMountNamespace(std::string& reason)
{
    // -1 is untried, 0 failed and 1 ready; a failure sticks, so later calls report the same text
    // without trying again.
    static int result = -1;
    static std::string failure;
    if (result < 0)
    {
        // A new namespace inherits shared propagation, so without MS_PRIVATE on the whole tree
        // later mounts could still spread outside.
        if (unshare(CLONE_NEWNS) != 0)
            failure = std::string("cannot make a mount namespace: ") + std::strerror(errno);
        else if (mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            failure = std::string("cannot make the mounts private: ") + std::strerror(errno);
        result = failure.empty() ? 1 : 0;
    }
    reason = failure;
    return result == 1;
}
} // namespace

ScratchMount::ScratchMount(const std::string& folder, std::size_t bytes)
    : folder(folder)
{
    if (geteuid() != 0)
    {
        reason = "needs root to mount a RAM disk";
        return;
    }
    if (!PrivateMountNamespace(reason))
        return;
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
    if (mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) != 0)
    {
        reason = std::string("cannot mount a RAM disk: ") + std::strerror(errno);
        return;
    }
    isMounted = true;
}

ScratchMount::~ScratchMount()
{
    // MNT_DETACH unmounts even while files there are open.
    if (isMounted)
        umount2(folder.c_str(), MNT_DETACH);
}

bool ScratchMount::MakeReadOnly()
{
    return isMounted && mount("tmpfs", folder.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}
