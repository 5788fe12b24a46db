#ifndef PELGATH_OBSERVERFILENAME_H
#define PELGATH_OBSERVERFILENAME_H

#include <wx/string.h>

// Whether an observer code can name the observer's ".obs" file and key.  A
// code comes from a file name or a dBase record; one that could leave the
// data folder, reach another key, name a device instead of a file, or hold a
// character no Windows file name may hold names nothing: on NTFS "A:B.obs"
// is the stream "B.obs" of a file "A", and "A?C.obs" cannot be created.
bool CanNameObservationFile(const wxString& code);
// What the user is told of such a code: its observations are not imported.
wxString CannotNameFileMessage(const wxString& code);

// Windows opens these names, in any letter case and with any extension, as
// devices: "NUL.obs" is the null device, "CON.obs" the console.
bool IsWindowsDeviceName(const wxString& code);

#endif
