/*
 * Makes errors from the system's numbers and words them for the user, leaving both lookups to
 * PlatformFiles.
 */
#include "store/SystemError.h"

#include "store/PlatformFiles.h"

SystemError SystemError::OfLastCall()
{
    return SystemError(PlatformFiles::LastCallError());
}

SystemError SystemError::OfFolder()
{
    return SystemError(PlatformFiles::FolderError());
}

wxString SystemError::Reason() const
{
    // Number 0 gives an empty text, which makes Explain return the message alone.
    return errorCode == 0 ? wxString() : PlatformFiles::ErrorText(errorCode);
}

wxString SystemError::Explain(const wxString& message) const
{
    const wxString reason = Reason();
    return reason.empty() ? message : message + "\n\n" + reason;
}
