/*
 * Gives a test its own configuration store: registry keys on Windows, two files in the given
 * folder elsewhere. The constructor writes the user's and the machine's text, and each Open makes
 * a new HostConfig on what is stored by then. The destructor removes the keys; files are left to
 * whoever owns the folder.
 */
#include "support/TestStore.h"

#include "app/HostConfig.h"

#include <wx/arrstr.h>
#include <wx/ffile.h>

#ifdef __WINDOWS__
#include <wx/msw/registry.h>
#include <wx/utils.h>
#endif

#include <stdexcept>

namespace
{

#ifdef __WINDOWS__

wxString KeyPath(const wxString& appName)
{
    return "Software\\Morvel\\" + appName;
}

// Writes the values of a store file's text under the key, a "[Group]" line
// opening the sub-key of that name, as the registry store reads them back.
void WriteKeys(wxRegKey::StdKey root, const wxString& appName, const std::string& text)
{
    wxString group;
    const wxString all = wxString::FromUTF8(text);
    // The '\0' turns off wxSplit's escape character, by default a backslash, which would join a
    // line ending in one to the next.
    for (const wxString& line : wxSplit(all, '\n', '\0'))
    {
        if (line.StartsWith("[") && line.EndsWith("]"))
        {
            // "[Directories]" has 13 characters, and the 11 from position 1 are the name.
            group = line.Mid(1, line.length() - 2);
            continue;
        }
        if (!line.Contains("="))
            continue;
        // Values before the first group line go directly under the application's key.
        wxString path = KeyPath(appName);
        if (!group.empty())
            path += "\\" + group;
        wxRegKey key(root, path);
        if (!key.Create() || !key.SetValue(line.BeforeFirst('='), line.AfterFirst('=')))
            throw std::runtime_error("cannot write the test's registry key");
    }
}

void RemoveKeys(wxRegKey::StdKey root, const wxString& appName)
{
    wxRegKey key(root, KeyPath(appName));
    // A text without values made no key, so there may be nothing to delete.
    if (key.Exists())
        key.DeleteSelf();
}

#else

void WriteFile(const wxString& path, const std::string& text)
{
    wxFFile file(path, "wb");
    if (!file.IsOpened() || file.Write(text.data(), text.size()) != text.size())
        throw std::runtime_error("cannot write the test's store file");
}

#endif

} // namespace

TestStore::TestStore(const wxString& folder, const std::string& userText, const std::string& machineText)
    : folder(folder)
{
#ifdef __WINDOWS__
    static int made = 0;
    // The registry is shared between processes, so the process number and a count keep each
    // store's name apart.
    appName = wxString::Format("Pelora-test-%lu-%d", wxGetProcessId(), ++made);
    WriteKeys(wxRegKey::HKCU, appName, userText);
    WriteKeys(wxRegKey::HKLM, appName, machineText);
#else
    appName = "Pelora";
    if (!userText.empty())
        WriteFile(folder + "/user.conf", userText);
    if (!machineText.empty())
        WriteFile(folder + "/machine.conf", machineText);
#endif
}

TestStore::~TestStore()
{
#ifdef __WINDOWS__
    RemoveKeys(wxRegKey::HKCU, appName);
    RemoveKeys(wxRegKey::HKLM, appName);
#endif
}

std::unique_ptr<HostConfig> TestStore::Open() const
{
#ifdef __WINDOWS__
    // The registry store takes file names as key names: the application name
    // alone places it under Software\Morvel.
    return std::make_unique<HostConfig>(appName);
#else
    return std::make_unique<HostConfig>(appName, folder + "/user.conf", folder + "/machine.conf");
#endif
}
