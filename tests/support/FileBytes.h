#ifndef PELGATH_TESTS_SUPPORT_FILEBYTES_H
#define PELGATH_TESTS_SUPPORT_FILEBYTES_H

#include <wx/string.h>

#include <cstdio>
#include <string>

// Paths as the tests hold them, in std::string: the file system's own bytes
// on Linux, UTF-8 on Windows, whose file names are wide.
std::string PathBytes(const wxString& path);
std::FILE* OpenPath(const std::string& path, const char* mode);
// A file in one of the host's folders as the program names it: joined with
// the platform's separator, "\\" on Windows.
wxString HostFile(const wxString& folder, const wxString& name);

// The bytes of a file, empty when it cannot be read.
std::string FileBytes(const std::string& path);

#endif
