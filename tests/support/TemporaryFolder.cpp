#include "support/TemporaryFolder.h"

#include "support/FileBytes.h"

#include <wx/filename.h>
#include <wx/utils.h>

#include <filesystem>
#include <stdexcept>
#include <system_error>

wxString MakeTemporaryFolder(const wxString& prefix, const wxString& parent)
{
    static unsigned long count = 0;
    const wxString in = parent.empty() ? wxFileName::GetTempDir() : parent;
    const wxString base = in + wxFileName::GetPathSeparator() + prefix
                          + wxString::Format("-%lu-", wxGetProcessId());
    // A folder of the same name is left from an earlier process that had
    // this one's number and was killed before it cleaned up.
    for (int attempt = 0; attempt < 1000; ++attempt)
    {
        const wxString path = base + wxString::Format("%lu", count++);
        std::error_code failure;
        if (std::filesystem::create_directory(std::filesystem::u8path(PathBytes(path)), failure))
            return path;
        if (failure)
            break;
    }
    throw std::runtime_error("cannot create a temporary folder in " + PathBytes(in));
}
