#include "host/HostConfig.h"

#include "host/HostStore.h"

#include <wx/debug.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/translation.h>

#include <memory>

namespace
{

const char* const hostDirNames[] = {"", "Program", "DataPath", "Report", "Charts", "Catalog", "Work", "System", "OS"};

wxString DirectoryKey(int kind)
{
    return wxString("Directories/") + hostDirNames[kind];
}

// Notes whether the store complained while reading its files.  Its errors
// and warnings go no further: a box in the framework's English about a line
// of the host's file would mean nothing to the user at start-up.  The fault
// is told in the program's words when a value cannot be saved because of it.
// Messages of lower levels pass on unchanged.
class ReadFaultLog : public wxLog
{
public:
    // Logging is switched on for the reading even where the caller has
    // silenced it, so a fault is seen; the messages still stay silent then.
    ReadFaultLog()
        : previous(wxLog::GetActiveTarget()),
          passOn(wxLog::EnableLogging(true))
    {
        wxLog::SetActiveTarget(this);
    }
    ~ReadFaultLog() override
    {
        wxLog::SetActiveTarget(previous);
        wxLog::EnableLogging(passOn);
    }

    bool faulty = false;

protected:
    void DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo& info) override
    {
        if (level <= wxLOG_Error)
            faulty = true;
        if (level > wxLOG_Warning && passOn && previous)
            previous->LogRecord(level, msg, info);
    }

private:
    wxLog* previous;
    bool passOn;
};

// wxFileConfig asserts on some malformed lines (an entry with no name) where
// it logs others; a broken host file must give the log messages, not an
// assertion report.
class AssertsOff
{
public:
    AssertsOff()
        : previous(wxSetAssertHandler(nullptr))
    {
    }
    ~AssertsOff() { wxSetAssertHandler(previous); }

private:
    wxAssertHandler_t previous;
};

struct StoreReading
{
    ReadFaultLog log;
    AssertsOff asserts;
};

// Lives while the base class reads the store's files.
std::unique_ptr<StoreReading> storeReading;

const wxString& BeginReading(const wxString& appName)
{
    storeReading = std::make_unique<StoreReading>();
    return appName;
}

} // namespace

HostConfig::HostConfig(const wxString& appName, const wxString& localFile, const wxString& globalFile)
    : wxConfig(BeginReading(appName), "Morvel", localFile, globalFile, HostStore::style),
      readFault(storeReading->log.faulty)
{
    storeReading.reset();
}

HostConfig::~HostConfig() = default;

wxString HostConfig::Read(const wxString& key, const wxString& defaultValue) const
{
    return wxConfig::Read(key, defaultValue);
}

bool HostConfig::Write(const wxString& key, const wxString& value)
{
    if (readFault)
    {
        // Rewriting a store that could not be read would drop what the host
        // keeps in the lines we did not understand.
        wxLogError(_("The configuration of Pelora is not valid; \"%s\" was not saved."), key);
        return false;
    }
    // On disk at once: the wizard closes right after the run that writes.
    return wxConfig::Write(key, value) && Flush();
}

wxString HostConfig::GetPath(const wxString& name, int kind) const
{
    wxString base;
    switch (kind)
    {
    case Program:
        base = programFolder;
        break;
    case DataPath:
    case Report:
        base = Read(DirectoryKey(kind), wxString());
        break;
    case Work:
        base = wxGetCwd();
        break;
    case System:
    case OS:
        base = HostStore::SystemFolder(kind);
        break;
    default:
        break;
    }
    if (!base.EndsWith(wxString(wxFILE_SEP_PATH)))
        base += wxFILE_SEP_PATH;
    return base + name;
}

void HostConfig::SetPath(const wxString& value, int kind)
{
    switch (kind)
    {
    case Program:
        programFolder = value;
        break;
    case DataPath:
    case Report:
    case Charts:
    case Catalog:
        Write(DirectoryKey(kind), value);
        break;
    case Work:
        wxSetWorkingDirectory(value);
        break;
    default:
        break;
    }
}
