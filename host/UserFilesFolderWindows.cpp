#include "host/UserFilesFolder.h"

#include <wx/filename.h>
#include <wx/utils.h>

// The user's local application data, which the system names in the
// environment of every program it starts; a value that is not a full path
// ("C:\...", "\\server\share\...") names no folder, since the current drive
// or folder would complete it.
wxString UserFilesFolder::Path()
{
    wxString local;
    if (!wxGetEnv("LOCALAPPDATA", &local))
        return wxString();
    wxFileName folder = wxFileName::DirName(local);
    if (!folder.IsAbsolute())
        return wxString();
    folder.AppendDir("Pelgath");
    return folder.GetPath();
}
