#include "host/HostStore.h"

#include <wx/config.h>
#include <wx/msw/wrapwin.h>

#include <cstddef>

// The registry: the user's key, the machine's key read as fallback.
const long HostStore::style = wxCONFIG_USE_GLOBAL_FILE;

namespace
{
// What the system call wrote into the buffer; empty when it failed or the
// buffer was too small.
template <std::size_t Size>
wxString Written(const wchar_t (&folder)[Size], UINT length)
{
    return length > 0 && length < Size ? wxString(folder, length) : wxString();
}
} // namespace

wxString HostStore::SystemFolder()
{
    wchar_t folder[256];
    return Written(folder, GetSystemDirectoryW(folder, 256));
}

wxString HostStore::OsFolder()
{
    wchar_t folder[MAX_PATH];
    return Written(folder, GetWindowsDirectoryW(folder, MAX_PATH));
}
