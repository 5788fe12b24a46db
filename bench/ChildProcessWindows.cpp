/*
 * Starts the running executable again with the folder as its current directory, waits without a
 * time limit and returns its exit code.
 */
#include "ChildProcess.h"

#include <wx/msw/wrapwin.h>

#include <cstdio>
#include <vector>

int ChildProcess::Measure(const std::string& name, const std::filesystem::path& folder)
{
    std::vector<wchar_t> program(32768);
    const DWORD length = GetModuleFileNameW(nullptr, program.data(), static_cast<DWORD>(program.size()));
    // A length equal to the buffer's size means the path was cut short.
    if (length == 0 || length == program.size())
        return -1;
    // The program is named on its own, so the command line needs no quotes.
    std::wstring commandLine = L"import_benchmark --measure " + std::wstring(name.begin(), name.end());
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION child{};
    std::fflush(stdout);
    std::fflush(stderr);
    // CreateProcessW may write into the command line, so it gets a modifiable buffer.
    if (!CreateProcessW(program.data(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        folder.c_str(), &startup, &child))
        return -1;
    CloseHandle(child.hThread);
    DWORD status = 0;
    const bool ended = WaitForSingleObject(child.hProcess, INFINITE) == WAIT_OBJECT_0
                       && GetExitCodeProcess(child.hProcess, &status);
    // The handle must stay open until the exit code has been read.
    CloseHandle(child.hProcess);
    return ended ? static_cast<int>(status) : -1;
}
