#include "app/Startup.h"

#include <wx/filename.h>
#include <wx/stdpaths.h>

#include <cstdlib>

wxString Startup::ExecutableFolder()
{
    wxString path = wxStandardPaths::Get().GetExecutablePath();
    // The system's own name for the file, not the link the user started.
    if (char* real = realpath(path.fn_str(), nullptr))
    {
        path = wxString(real, *wxConvFileName);
        std::free(real);
    }
    return wxFileName(path).GetPath();
}
