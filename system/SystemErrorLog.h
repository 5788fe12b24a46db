#ifndef PELGATH_SYSTEMERRORLOG_H
#define PELGATH_SYSTEMERRORLOG_H

#include "system/SystemError.h"

#include <wx/log.h>

// While one lives, the framework's errors and warnings come here instead of
// to the user: a failed file operation reaches the user once, in the
// program's own message, and the framework's own box (in its English,
// naming the same file again) would be a second one.  What it keeps is the
// system's reason that the framework took with its first error, right after
// the call that failed.  Messages of lower levels go on to the log in force
// before.
class SystemErrorLog : public wxLog
{
public:
    SystemErrorLog();
    ~SystemErrorLog() override;
    SystemErrorLog(const SystemErrorLog&) = delete;
    SystemErrorLog& operator=(const SystemErrorLog&) = delete;

    const SystemError& first() const { return firstError; }
    // Whether an error (not only a warning) came.
    bool errorLogged() const { return sawError; }

protected:
    void DoLogRecord(wxLogLevel level, const wxString& message, const wxLogRecordInfo& info) override;

private:
    wxLog* previous;
    // Logging turned off around this (wxLogNull) would lose the reason.
    bool wasEnabled;
    SystemError firstError;
    bool sawError = false;
};

#endif
