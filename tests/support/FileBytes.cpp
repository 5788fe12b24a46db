/*
 * Joins host paths and reads whole files for the tests, with the opening left to the platform's
 * OpenPath.
 */
#include "support/FileBytes.h"

#include <wx/filefn.h>

wxString HostFile(const wxString& folder, const wxString& name)
{
    return folder + wxFILE_SEP_PATH + name;
}

std::string FileBytes(const std::string& path)
{
    std::string bytes;
    std::FILE* file = OpenPath(path, "rb");
    if (file == nullptr)
        return bytes;
    char buffer[4096];
    std::size_t got;
    // A short block is still appended; only zero ends the loop.
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        bytes.append(buffer, got);
    std::fclose(file);
    return bytes;
}
