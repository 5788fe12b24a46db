#ifndef PELGATH_USERFILESFOLDER_H
#define PELGATH_USERFILESFOLDER_H

#include <wx/string.h>

// The user's own folder for the program's files: where the import log and the
// list of rejected observations go when the program folder cannot take them,
// as under Program Files for a user without administrator rights.  Each
// system's answer is in a file of its own: UserFilesFolderWindows.cpp and
// UserFilesFolderPosix.cpp.
namespace UserFilesFolder
{
// The folder's full path, whether it exists yet or not; empty when the
// environment names no such folder.
wxString Path();
} // namespace UserFilesFolder

#endif
