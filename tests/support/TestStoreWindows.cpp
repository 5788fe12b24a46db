/*
 * Keeps the two parts of the store as registry keys under an application name that the constructor
 * makes up. The constructor turns each text into values, Open and RegistryValue go to the same key
 * through that name, and the destructor deletes it under both roots.
 */
#include "support/TestStore.h"

#include "host/HostConfig.h"

#include <wx/arrstr.h>
#include <wx/log.h>
#include <wx/msw/registry.h>
#include <wx/utils.h>

#include <stdexcept>

namespace
{

wxString KeyPath(const wxString& appName)
{
    return "Software\\Morvel\\" + appName;
}

wxRegKey::StdKey RootOf(TestStore::Part part)
{
    return part == TestStore::userPart ? wxRegKey::HKCU : wxRegKey::HKLM;
}

// Writes the values of a store file's text under the key, a "[Group]" line
// opening the sub-key of that name, as the registry store reads them back.
void WriteKeys(wxRegKey::StdKey root, const wxString& appName, const std::string& text)
{
    wxString group;
    const wxString all = wxString::FromUTF8(text);
    // The '\0' switches off wxSplit's escape character; with its default, a backslash before a
    // line break would join two lines.
    for (const wxString& line : wxSplit(all, '\n', '\0'))
    {
        if (line.StartsWith("[") && line.EndsWith("]"))
        {
            // "[Group]" has 7 characters, so Mid(1, 5) leaves "Group", which holds for the lines
            // up to the next bracketed one.
            group = line.Mid(1, line.length() - 2);
            continue;
        }
        if (!line.Contains("="))
            continue;
        wxString path = KeyPath(appName);
        if (!group.empty())
            path += "\\" + group;
        wxRegKey key(root, path);
        // Only the first '=' separates: "a=b=c" stores "b=c" under the name "a".
        if (!key.Create() || !key.SetValue(line.BeforeFirst('='), line.AfterFirst('=')))
            throw std::runtime_error("cannot write the test's registry key");
    }
}

void RemoveKeys(wxRegKey::StdKey root, const wxString& appName)
{
    wxRegKey key(root, KeyPath(appName));
    // DeleteSelf takes the sub-keys of the groups along with the key.
    if (key.Exists())
        key.DeleteSelf();
}

} // namespace

TestStore::TestStore(const wxString& folder, const std::string& userText, const std::string& machineText)
    : folder(folder)
{
    // The process id separates test programs running at once, the counter the stores made within
    // one of them.
    static int made = 0;
    appName = wxString::Format("Pelora-test-%lu-%d", wxGetProcessId(), ++made);
    WriteKeys(wxRegKey::HKCU, appName, userText);
    WriteKeys(wxRegKey::HKLM, appName, machineText);
}

TestStore::~TestStore()
{
    RemoveKeys(wxRegKey::HKCU, appName);
    RemoveKeys(wxRegKey::HKLM, appName);
}

std::unique_ptr<HostConfig> TestStore::Open() const
{
    // The registry store takes file names as key names: the application name
    // alone places it under Software\Morvel.
    return std::make_unique<HostConfig>(appName);
}

bool TestStore::InRegistry()
{
    return true;
}

wxString TestStore::RegistryValue(Part part, const wxString& entry) const
{
    // A missing key or value is an ordinary answer here, so the framework's error messages are
    // silenced until the return.
    wxLogNull absentIsNone;
    wxString keyPath = KeyPath(appName);
    // "Group/name" reads the value "name" in the sub-key Group; without a slash AfterLast gives
    // the whole entry and the application's own key is read.
    if (entry.Contains("/"))
        keyPath += "\\" + entry.BeforeLast('/');
    const wxString name = entry.AfterLast('/');
    wxRegKey key(RootOf(part), keyPath);
    wxString value;
    if (!key.Exists() || !key.HasValue(name) || !key.QueryValue(name, value))
        return "(none)";
    return value;
}

std::string TestStore::FileText(Part) const
{
    return std::string();
}
