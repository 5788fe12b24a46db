#ifndef PELGATH_TESTS_RECORDINGLOG_H
#define PELGATH_TESTS_RECORDINGLOG_H

#include <wx/log.h>
#include <wx/string.h>

#include <vector>

// Keeps the framework's error messages, which the program shows the user in
// the framework's own words, while it is the active log target.
class RecordingLog : public wxLog
{
public:
    RecordingLog();
    ~RecordingLog() override;

    std::vector<wxString> errors;

protected:
    void DoLogRecord(wxLogLevel level, const wxString& message, const wxLogRecordInfo& info) override;

private:
    wxLog* previous;
    bool wasEnabled;
};

#endif
