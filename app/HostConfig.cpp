#include "app/HostConfig.h"

#include "app/HelpViewer.h"

#include <wx/debug.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/translation.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

#ifdef __WINDOWS__
#include <wx/msw/wrapwin.h>
#endif

HostConfig* hostConfig = nullptr;

namespace
{

struct BuiltinText
{
    int number;
    wxString text;
};

// The help file name (102) stays empty until start-up has translated it.
BuiltinText builtinTexts[] = {
    {102, wxString()},
};
constexpr int builtinTextCount = sizeof(builtinTexts) / sizeof(builtinTexts[0]);

const char* const hostDirNames[] = {"", "Program", "DataPath", "Report", "Charts", "Catalog", "Work", "System", "OS"};

wxString DirectoryKey(int kind)
{
    return wxString("Directories/") + hostDirNames[kind];
}

#ifdef __WINDOWS__
// The registry: the user's key, the machine's key read as fallback.
constexpr long storeStyle = wxCONFIG_USE_GLOBAL_FILE;
#else
// The user's file ~/.Pelora wins and takes the writes; /etc/Pelora.conf is
// the machine-wide fallback.  The global style alone never saves anything.
constexpr long storeStyle = wxCONFIG_USE_LOCAL_FILE | wxCONFIG_USE_GLOBAL_FILE;
#endif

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
    : wxConfig(BeginReading(appName), "Morvel", localFile, globalFile, storeStyle),
      texts(nullptr),
      helpViewer(nullptr),
      readFault(storeReading->log.faulty)
{
    storeReading.reset();
    ReloadTexts();
}

HostConfig::~HostConfig()
{
    delete[] texts;
}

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
    // hostConfig is never deleted, so nothing else would put the value on disk.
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
#ifdef __WINDOWS__
    case System:
    {
        wchar_t folder[256];
        const UINT length = GetSystemDirectoryW(folder, 256);
        if (length > 0 && length < 256)
            base = wxString(folder, length);
        break;
    }
    case OS:
    {
        wchar_t folder[MAX_PATH];
        const UINT length = GetWindowsDirectoryW(folder, MAX_PATH);
        if (length > 0 && length < MAX_PATH)
            base = wxString(folder, length);
        break;
    }
#endif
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

int HostConfig::ReloadTexts()
{
    if (!texts)
    {
        texts = new (std::nothrow) TextEntry[builtinTextCount];
        if (!texts)
            return -1;
    }
    for (int i = 0; i < builtinTextCount; ++i)
    {
        texts[i].number = builtinTexts[i].number;
        const wxScopedCharBuffer utf8 = builtinTexts[i].text.utf8_str();
        size_t length = std::min(utf8.length(), sizeof(texts[i].text) - 1);
        // Cut on a character boundary so the stored text stays readable.
        while (length > 0 && length < utf8.length() && (utf8.data()[length] & 0xC0) == 0x80)
            --length;
        std::memcpy(texts[i].text, utf8.data(), length);
        texts[i].text[length] = '\0';
    }
    return 0;
}

wxString HostConfig::GetText(int number)
{
    if (!texts && ReloadTexts() != 0)
        return wxString();
    for (int i = 0; i < builtinTextCount; ++i)
    {
        if (texts[i].number == number)
            return wxString::FromUTF8(texts[i].text);
    }
    return wxString();
}

void HostConfig::SetBuiltinText(int number, const wxString& text)
{
    for (BuiltinText& entry : builtinTexts)
    {
        if (entry.number == number)
            entry.text = text;
    }
}

void HostConfig::ShowHelp(const wxString& topic)
{
    wxString file = GetText(102);
    if (file.empty())
        file = "pelora_en.chm";
    const wxString path = GetPath(file, Program);
    if (helpViewer)
        helpViewer->ShowTopic(path, topic);
}
