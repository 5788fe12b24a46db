#ifndef PELGATH_HOSTSTORE_H
#define PELGATH_HOSTSTORE_H

#include <wx/string.h>

// Where the host's configuration and the system's folders are on this
// system: the registry and the system's calls on Windows, files elsewhere.
namespace HostStore
{
// The configuration store's style: which of the user's and the machine's
// parts are read and which takes the writes.
extern const long style;

// The system's folder and the folder of the system's installation (the
// kinds System and OS); empty where the system has none.
wxString SystemFolder();
wxString OsFolder();
} // namespace HostStore

#endif
