#include "host/UserFilesFolder.h"

#include <wx/utils.h>

namespace
{
// An absolute path from the environment, without the separators at its end
// (so "/" comes back empty); false when the variable is unset or relative.
bool AbsoluteFromEnvironment(const wxString& variable, wxString& path)
{
    if (!wxGetEnv(variable, &path) || !path.StartsWith("/"))
        return false;
    while (path.EndsWith("/"))
        path.RemoveLast();
    return true;
}
} // namespace

// The freedesktop.org folder for state that outlives a run, such as logs:
// $XDG_STATE_HOME, ignored when it is not an absolute path, or else
// ~/.local/state.
wxString UserFilesFolder::Path()
{
    wxString base;
    if (AbsoluteFromEnvironment("XDG_STATE_HOME", base))
        return base + "/pelgath";
    if (AbsoluteFromEnvironment("HOME", base))
        return base + "/.local/state/pelgath";
    return wxString();
}
