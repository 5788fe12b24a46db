/*
 * Words an error for the user; with number 0 the message stands without a reason.
 */
#include "system/SystemError.h"

wxString SystemError::Reason() const
{
    return errorCode == 0 ? wxString() : SystemText(errorCode);
}

wxString SystemError::Explain(const wxString& message) const
{
    const wxString reason = Reason();
    return reason.empty() ? message : message + "\n\n" + reason;
}
