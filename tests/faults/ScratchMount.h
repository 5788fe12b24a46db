#ifndef PELGATH_TESTS_SCRATCHMOUNT_H
#define PELGATH_TESTS_SCRATCHMOUNT_H

#include <cstddef>
#include <string>

// A small RAM disk mounted on a folder, so a test can fill a file system or
// make it read-only, which permission bits cannot do against root.  The
// mount lives in a mount namespace of this process only: nobody else sees it
// and it goes with the process whatever happens.  Needs root (or
// CAP_SYS_ADMIN); without it mounted() is false and why() says so.
class ScratchMount
{
public:
    ScratchMount(const std::string& folder, std::size_t bytes);
    ~ScratchMount();
    ScratchMount(const ScratchMount&) = delete;
    ScratchMount& operator=(const ScratchMount&) = delete;

    bool mounted() const { return isMounted; }
    const std::string& why() const { return reason; }

    // Read-only from now on, for root as well.
    bool MakeReadOnly();

private:
    std::string folder;
    bool isMounted = false;
    std::string reason;
};

#endif
