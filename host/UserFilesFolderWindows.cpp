#include "host/UserFilesFolder.h"

#include <wx/utils.h>
#include <wx/wxcrt.h>

namespace
{
// "C:\..." or "\\server\share...": a path that no current drive or folder
// completes.
bool IsFullPath(const wxString& path)
{
    const bool drive =
        path.length() >= 3 && wxIsalpha(path[0]) && path[1] == ':' && (path[2] == '\\' || path[2] == '/');
    return drive || path.StartsWith("\\\\");
}
} // namespace

// The user's local application data, which the system names in the
// environment of every program it starts; a value that is not a full path
// names no folder.
wxString UserFilesFolder::Path()
{
    wxString local;
    if (!wxGetEnv("LOCALAPPDATA", &local) || !IsFullPath(local))
        return wxString();
    while (local.length() > 3 && (local.EndsWith("\\") || local.EndsWith("/")))
        local.RemoveLast();
    if (!local.EndsWith("\\") && !local.EndsWith("/"))
        local += '\\';
    return local + "Pelgath";
}
