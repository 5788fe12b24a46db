#include "support/FileBytes.h"

#include <wx/filefn.h>
#include <wx/wxcrt.h>

#ifdef __WINDOWS__

std::string PathBytes(const wxString& path)
{
    return std::string(path.utf8_str());
}

std::FILE* OpenPath(const std::string& path, const char* mode)
{
    return wxFopen(wxString::FromUTF8(path), mode);
}

#else

std::string PathBytes(const wxString& path)
{
    const wxScopedCharBuffer bytes = path.fn_str();
    return std::string(bytes.data(), bytes.length());
}

std::FILE* OpenPath(const std::string& path, const char* mode)
{
    return std::fopen(path.c_str(), mode);
}

#endif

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
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        bytes.append(buffer, got);
    std::fclose(file);
    return bytes;
}
