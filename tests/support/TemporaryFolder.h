#ifndef PELGATH_TESTS_SUPPORT_TEMPORARYFOLDER_H
#define PELGATH_TESTS_SUPPORT_TEMPORARYFOLDER_H

#include <wx/string.h>

// Makes a new, empty folder in the parent folder (the system's temporary
// folder when none is given), named from the prefix, the process and a count,
// and gives its path.  The folder is made in one step: taking a temporary
// file's name, removing the file and making a folder of that name lets two
// test programs started together end up with the same name, and under Wine,
// whose names count up from the clock, they did.
wxString MakeTemporaryFolder(const wxString& prefix, const wxString& parent = wxString());

#endif
