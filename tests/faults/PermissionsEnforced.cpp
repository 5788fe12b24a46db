/*
 * The constructor clears three capabilities from root's effective set but leaves the permitted set
 * alone, which is what lets the destructor raise them again from the saved words.
 */
#include "PermissionsEnforced.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace
{
bool GetCaps(__user_cap_data_struct (&data)[2])
{
    // Version 3 of the header makes the kernel fill two data structs, and pid 0 means the calling
    // thread.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return syscall(SYS_capget, &header, data) == 0;
}

bool SetCaps(__user_cap_data_struct (&data)[2])
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return syscall(SYS_capset, &header, data) == 0;
}
} // namespace

PermissionsEnforced::PermissionsEnforced()
{
    if (geteuid() != 0)
    {
        isActive = true;
        return;
    }
    __user_cap_data_struct data[2];
    if (!GetCaps(data))
    {
        reason = std::string("cannot read the capabilities: ") + std::strerror(errno);
        return;
    }
    savedEffective[0] = data[0].effective;
    savedEffective[1] = data[1].effective;
    // Capability numbers run across two 32-bit words: CAP_FOWNER, number 3, is bit 3 of word 0, so
    // the mask is 0x8.
    for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
        data[capability / 32].effective &= ~(1u << (capability % 32));
    if (!SetCaps(data))
    {
        reason = std::string("cannot drop root's permission override: ") + std::strerror(errno);
        return;
    }
    isActive = true;
    restore = true;
}

PermissionsEnforced::~PermissionsEnforced()
{
    __user_cap_data_struct data[2];
    if (!restore || !GetCaps(data))
        return;
    // Only the effective words go back; the rest stays as just read.
    data[0].effective = savedEffective[0];
    data[1].effective = savedEffective[1];
    SetCaps(data);
}
