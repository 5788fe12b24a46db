#include "host/HostStore.h"

#include <wx/config.h>

// The user's file ~/.Pelora wins and takes the writes; /etc/Pelora.conf is
// the machine-wide fallback.  The global style alone never saves anything.
const long HostStore::style = wxCONFIG_USE_LOCAL_FILE | wxCONFIG_USE_GLOBAL_FILE;

// The folders of the Windows system have no counterpart here.
wxString HostStore::SystemFolder()
{
    return wxString();
}

wxString HostStore::OsFolder()
{
    return wxString();
}
