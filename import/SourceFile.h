#ifndef PELGATH_SOURCEFILE_H
#define PELGATH_SOURCEFILE_H

#include "store/SystemError.h"

#include <wx/string.h>

#include <cstdio>

// Opens a source file for reading its bytes; nullptr, with the system's
// reason in `why`, when it cannot be opened.  A folder opens on Linux but
// reads nothing, and the Windows runtime does not open it at all: a source
// that is a folder is refused on both, so that it never reads as empty.
std::FILE* OpenSourceFile(const wxString& path, SystemError& why);

#endif
