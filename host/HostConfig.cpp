#include "host/HostConfig.h"

#include "host/HostStore.h"
#include "system/SystemErrorLog.h"

#include <wx/config.h>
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

} // namespace

HostConfig::HostConfig(const wxString& appName, const wxString& localFile, const wxString& globalFile)
{
    // What the store says while it reads its files goes no further: a box in
    // the framework's English about a line of the host's file would mean
    // nothing to the user at start-up.  A fault is told in the program's
    // words when a value cannot be saved because of it.
    const SystemErrorLog reading;
    const AssertsOff asserts;
    values = std::make_unique<wxConfig>(appName, "Morvel", localFile, globalFile, HostStore::style);
    readFault = reading.errorLogged();
}

HostConfig::~HostConfig() = default;

wxString HostConfig::Read(const wxString& key, const wxString& defaultValue) const
{
    return values->Read(key, defaultValue);
}

bool HostConfig::Write(const wxString& key, const wxString& value)
{
    const wxString refusal = WriteRefusal(key);
    if (!refusal.empty())
    {
        wxLogError("%s", refusal);
        return false;
    }
    // On disk at once: the wizard closes right after the run that writes.
    return values->Write(key, value) && values->Flush();
}

wxString HostConfig::WriteRefusal(const wxString& key) const
{
    // Rewriting a store that could not be read would drop what the host
    // keeps in the lines we did not understand.
    if (!readFault)
        return wxString();
    return wxString::Format(_("The configuration of Pelora is not valid; \"%s\" was not saved."), key);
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
        base = HostStore::SystemFolder();
        break;
    case OS:
        base = HostStore::OsFolder();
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
