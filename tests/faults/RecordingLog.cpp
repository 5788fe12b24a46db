/*
 * Takes over as the wxWidgets log target while alive, then restores the previous target and
 * enabled state.
 */
#include "RecordingLog.h"

RecordingLog::RecordingLog()
    : previous(wxLog::SetActiveTarget(this)),
      wasEnabled(wxLog::EnableLogging(true))
{
}

RecordingLog::~RecordingLog()
{
    wxLog::SetActiveTarget(previous);
    wxLog::EnableLogging(wasEnabled);
}

void RecordingLog::DoLogRecord(wxLogLevel level, const wxString& message, const wxLogRecordInfo&)
{
    // Smaller levels are more severe.
    if (level <= wxLOG_Error)
        errors.push_back(message);
}
