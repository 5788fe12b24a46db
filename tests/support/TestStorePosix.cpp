/*
 * Keeps the two parts of the store as plain files in the caller's folder. One naming helper serves
 * the constructor, Open and FileText, so all three meet on the same paths. The object removes
 * nothing when it goes; the files stay until the folder's owner clears them.
 */
#include "support/TestStore.h"

#include "host/HostConfig.h"
#include "support/FileBytes.h"

#include <wx/ffile.h>

#include <stdexcept>

namespace
{

const char* FileName(TestStore::Part part)
{
    return part == TestStore::userPart ? "/user.conf" : "/machine.conf";
}

void WriteFile(const wxString& path, const std::string& text)
{
    // Binary mode keeps the line ends as the test gave them.
    wxFFile file(path, "wb");
    if (!file.IsOpened() || file.Write(text.data(), text.size()) != text.size())
        throw std::runtime_error("cannot write the test's store file");
}

} // namespace

TestStore::TestStore(const wxString& folder, const std::string& userText, const std::string& machineText)
    : folder(folder),
      appName("Pelora")
{
    // An empty text makes no file, so a test can also start with a part that is absent.
    if (!userText.empty())
        WriteFile(folder + FileName(userPart), userText);
    if (!machineText.empty())
        WriteFile(folder + FileName(machinePart), machineText);
}

TestStore::~TestStore() = default;

std::unique_ptr<HostConfig> TestStore::Open() const
{
    return std::make_unique<HostConfig>(appName, folder + FileName(userPart), folder + FileName(machinePart));
}

bool TestStore::InRegistry()
{
    return false;
}

wxString TestStore::RegistryValue(Part, const wxString&) const
{
    return "(none)";
}

std::string TestStore::FileText(Part part) const
{
    return FileBytes(PathBytes(folder + FileName(part)));
}
