/*
 * Hands paths to the C library as bytes, with no conversion on opening.
 */
#include "support/FileBytes.h"

std::string PathBytes(const wxString& path)
{
    const wxScopedCharBuffer bytes = path.fn_str();
    return std::string(bytes.data(), bytes.length());
}

std::FILE* OpenPath(const std::string& path, const char* mode)
{
    return std::fopen(path.c_str(), mode);
}
