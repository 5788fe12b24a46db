/*
 * Carries paths as UTF-8 and turns them back into wxString to open a file.
 */
#include "support/FileBytes.h"

#include <wx/wxcrt.h>

std::string PathBytes(const wxString& path)
{
    return std::string(path.utf8_str());
}

std::FILE* OpenPath(const std::string& path, const char* mode)
{
    return wxFopen(wxString::FromUTF8(path), mode);
}
