#ifndef PELGATH_TESTS_FAULTMOUNT_H
#define PELGATH_TESTS_FAULTMOUNT_H

#include <string>
#include <sys/types.h>

// The tests' file system fault_fs laid over a folder, showing the folder's
// own files under their own paths, until a test arms a fault on one of them.
// The daemon is a child process; it goes, and the mount with it, when the
// mount goes or this process dies.  Without FUSE (no /dev/fuse, no right to
// mount) mounted() is false and why() says so.
class FaultMount
{
public:
    explicit FaultMount(const std::string& folder);
    ~FaultMount();
    FaultMount(const FaultMount&) = delete;
    FaultMount& operator=(const FaultMount&) = delete;

    bool mounted() const { return isMounted; }
    const std::string& why() const { return reason; }

    // Replaces the rules, one a line as fault_fs reads them ("getattr
    // /ABC.obs EIO"); they hold from the next call into the folder on.
    // Empty rules fail nothing.
    void SetRules(const std::string& rules);

private:
    bool WaitForMount(dev_t before);
    void Unmount();

    std::string folder;
    std::string controlFolder;
    std::string rulesFile;
    pid_t daemon = -1;
    bool isMounted = false;
    std::string reason;
};

#endif
