#ifndef PELGATH_TESTS_PERMISSIONSENFORCED_H
#define PELGATH_TESTS_PERMISSIONSENFORCED_H

#include <string>

// While it lives, permission bits bind this process even when it runs as
// root (as the tests do in CI): root's overriding capabilities are taken out
// of the effective set and put back afterwards.  Without the means to do
// that, active() is false and why() says so.
class PermissionsEnforced
{
public:
    PermissionsEnforced();
    ~PermissionsEnforced();
    PermissionsEnforced(const PermissionsEnforced&) = delete;
    PermissionsEnforced& operator=(const PermissionsEnforced&) = delete;

    bool active() const { return isActive; }
    const std::string& why() const { return reason; }

private:
    bool isActive = false;
    bool restore = false;
    std::string reason;
    unsigned savedEffective[2] = {};
};

#endif
