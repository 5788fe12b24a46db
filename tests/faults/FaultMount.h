#ifndef PELGATH_TESTS_FAULTMOUNT_H
#define PELGATH_TESTS_FAULTMOUNT_H

#include <string>

// The tests' file system fault_fs laid over a folder, showing the folder's
// own files under their own paths, until a test arms a fault on one of them.
// On Linux the daemon is a child process; it goes, and the mount with it,
// when the mount goes or this process dies.  Under Wine the mount is made
// before the test starts (FaultMountWindows.cpp says how).  Without FUSE (no
// /dev/fuse, no right to mount) mounted() is false and why() says so.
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
    // /ABC.obs EIO"), the paths from the folder's root; they hold from the
    // next call into the folder on.  Empty rules fail nothing.
    void SetRules(const std::string& rules);

private:
    // Each platform's file: FaultMountPosix.cpp and FaultMountWindows.cpp.
    void ReplaceRulesFile(const std::string& text);

    std::string folder;
    // Where the folder lies in the mount, "" when the mount is the folder.
    std::string pathInMount;
    std::string rulesFile;
    std::string controlFolder;
    int daemon = -1;
    bool isMounted = false;
    std::string reason;
};

#endif
