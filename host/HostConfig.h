#ifndef PELGATH_HOSTCONFIG_H
#define PELGATH_HOSTCONFIG_H

#include <wx/string.h>

#include <memory>

class wxConfigBase;

// The kinds of folder that GetPath and SetPath know.  The values are those the
// host program uses; kinds 2 to 5 are stored under "Directories/<name>".
enum HostDir
{
    HostDirNone = 0,
    Program = 1,
    DataPath = 2,
    Report = 3,
    Charts = 4,
    Catalog = 5,
    Work = 6,
    System = 7,
    OS = 8
};

// The host program's configuration, kept in its store under the vendor
// "Morvel".  On Windows the store is the registry, Software\Morvel\<app> of
// the current user with the local machine's key as fallback; elsewhere it is
// the user's file ~/.<app> with the machine-wide file as fallback.  Tests pass
// their own file names there, and an application name of their own on
// Windows, where the file names would be taken as key names.
class HostConfig
{
public:
    explicit HostConfig(const wxString& appName, const wxString& localFile = wxString(),
                        const wxString& globalFile = wxString());
    ~HostConfig();
    HostConfig(const HostConfig&) = delete;
    HostConfig& operator=(const HostConfig&) = delete;

    wxString Read(const wxString& key, const wxString& defaultValue) const;
    // Puts the value on disk at once; false when it could not be saved.
    bool Write(const wxString& key, const wxString& value);
    // True when the store's files held something it could not read; such a
    // store is not rewritten.  Only the file store knows such faults.
    bool ReadFault() const { return readFault; }
    // Why a Write of the key is refused before the store is asked, in the
    // program's words; empty when the store takes writes.
    wxString WriteRefusal(const wxString& key) const;

    wxString GetPath(const wxString& name, int kind) const;
    void SetPath(const wxString& value, int kind);

    // The store itself, to look at what it holds; values change only
    // through Write, which keeps the rule above.
    const wxConfigBase& store() const { return *values; }

private:
    std::unique_ptr<wxConfigBase> values;
    wxString programFolder;
    bool readFault = false;
};

#endif
