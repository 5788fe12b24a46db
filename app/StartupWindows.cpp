#include "app/Startup.h"

#include <wx/filename.h>
#include <wx/stdpaths.h>

// A shortcut starts the executable by the path of its own file, which the
// system gives here.
wxString Startup::ExecutableFolder()
{
    return wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath();
}
