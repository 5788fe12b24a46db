/*
 * Becomes the active log target while it lives, then restores the earlier target and enabled
 * state, so nested ones must end in reverse order.
 */
#include "system/SystemErrorLog.h"

SystemErrorLog::SystemErrorLog()
    : previous(wxLog::SetActiveTarget(this)),
      wasEnabled(wxLog::EnableLogging(true))
{
}

SystemErrorLog::~SystemErrorLog()
{
    wxLog::EnableLogging(wasEnabled);
    wxLog::SetActiveTarget(previous);
}

void SystemErrorLog::DoLogRecord(wxLogLevel level, const wxString& message, const wxLogRecordInfo& info)
{
    if (level > wxLOG_Warning)
    {
        if (previous != nullptr && wasEnabled)
            previous->LogRecord(level, message, info);
        return;
    }
    if (level <= wxLOG_Error)
        sawError = true;
    wxUIntPtr code = 0;
    // The first nonzero code stays: after 5 and then 32, first() still gives 5.
    if (!firstError.IsSet() && info.GetNumValue(wxLOG_KEY_SYS_ERROR_CODE, &code))
        firstError = SystemError(static_cast<unsigned long>(code));
}
