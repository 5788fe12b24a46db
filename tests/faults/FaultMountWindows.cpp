#include "FaultMount.h"

#include <windows.h>

#include <cstdlib>
#include <fstream>

// Under Wine only, which sees the Linux file system as drive Z: and passes
// the Linux environment on: tests/faults/wine-fault-fs.sh lays fault_fs over
// Wine's temporary folder, where the tests' hosts are made, before it starts
// the test program, and names that folder and the rules file in Windows'
// spelling in PELGATH_FAULT_FS_ROOT and PELGATH_FAULT_FS_RULES.  A mount here
// is that one mount seen from a folder in it: its rules name their paths from
// the mount's root.
FaultMount::FaultMount(const std::string& folder)
    : folder(folder)
{
    const char* root = std::getenv("PELGATH_FAULT_FS_ROOT");
    const char* rules = std::getenv("PELGATH_FAULT_FS_RULES");
    if (root == nullptr || rules == nullptr)
    {
        reason = "not run by tests/faults/wine-fault-fs.sh, which mounts fault_fs for Wine";
        return;
    }
    std::string base = root;
    while (!base.empty() && (base.back() == '\\' || base.back() == '/'))
        base.pop_back();
    const bool inside = folder.size() > base.size() && _strnicmp(folder.c_str(), base.c_str(), base.size()) == 0
                        && (folder[base.size()] == '\\' || folder[base.size()] == '/');
    if (!inside)
    {
        reason = folder + " is not in the mounted folder " + base;
        return;
    }
    pathInMount = folder.substr(base.size());
    for (char& c : pathInMount)
        if (c == '\\')
            c = '/';
    rulesFile = rules;
    isMounted = true;
    SetRules("");
}

FaultMount::~FaultMount()
{
    if (isMounted)
        SetRules("");
}

// Replaced in one step: the daemon never reads half of the rules.
void FaultMount::ReplaceRulesFile(const std::string& text)
{
    const std::string next = rulesFile + ".next";
    std::ofstream(next, std::ios::binary) << text;
    MoveFileExA(next.c_str(), rulesFile.c_str(), MOVEFILE_REPLACE_EXISTING);
}
