/*
 * Builds one temporary folder tree per process and fills, empties and splits input for it. The
 * first call of Get makes the folders, points hostConfig at the new configuration and registers
 * RemoveRoot, which asks Get for the root again at exit. The static helpers don't call Get
 * themselves, so a target has to do so before it uses the folders.
 */
#include "FuzzHost.h"

#include "app/HostConfig.h"

#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace
{
wxString TemporaryRoot()
{
    wxString base = wxGetenv("TMPDIR");
    if (base.empty())
        base = wxDirExists("/dev/shm") ? "/dev/shm" : "/tmp";
    const wxString root = wxFileName::CreateTempFileName(base + "/pelgath-fuzz");
    // The call above creates a file to reserve a unique name, and it must go before a folder can
    // take that name.
    wxRemoveFile(root);
    if (root.empty() || !wxMkdir(root))
        throw std::runtime_error("cannot create the fuzz host folder");
    return root;
}

void RemoveRoot()
{
    wxFileName::Rmdir(FuzzHost::Get().root, wxPATH_RMDIR_RECURSIVE);
}
} // namespace

FuzzHost& FuzzHost::Get()
{
    // Never destroyed, so the folder is still known when the exit handler
    // removes it.
    static FuzzHost* const host = new FuzzHost;
    return *host;
}

FuzzHost::FuzzHost()
    : root(TemporaryRoot()),
      sourceFolder(root + "/source"),
      dataFolder(root + "/data"),
      programFolder(root + "/program")
{
    // Failures of file operations are part of what is fuzzed; their log
    // messages would only slow the run down.
    wxLog::EnableLogging(false);
    wxMkdir(sourceFolder);
    wxMkdir(dataFolder);
    wxMkdir(programFolder);
    config = std::make_unique<HostConfig>("Pelora", root + "/user.conf", root + "/machine.conf");
    hostConfig = config.get();
    hostConfig->Write("Directories/DataPath", dataFolder);
    hostConfig->SetPath(programFolder, Program);
    std::atexit(RemoveRoot);
}

std::string FuzzHost::Write(const wxString& folder, const std::string& name, std::string_view bytes)
{
    const wxScopedCharBuffer folderBytes = folder.fn_str();
    const std::string path = std::string(folderBytes.data(), folderBytes.length()) + "/" + name;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        std::abort();
    // An empty view may have a null pointer, so fwrite is skipped and the file stays empty.
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size())
        std::abort();
    std::fclose(file);
    return path;
}

void FuzzHost::Clear(const wxString& folder)
{
    wxArrayString files;
    // Without wxDIR_DIRS the search doesn't descend into subfolders.
    wxDir::GetAllFiles(folder, &files, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN);
    for (const wxString& file : files)
        wxRemoveFile(file);
}

// The views point into data, so they are valid only as long as the input is.
std::vector<std::string_view> FuzzHost::Parts(const std::uint8_t* data, std::size_t size, std::size_t count)
{
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    std::vector<std::string_view> parts;
    // The last part keeps any further separators: with count 2, "a@@PART@@b@@PART@@c" gives "a"
    // and "b@@PART@@c".
    while (parts.size() + 1 < count)
    {
        const std::size_t cut = rest.find(partSeparator);
        if (cut == std::string_view::npos)
            break;
        parts.push_back(rest.substr(0, cut));
        rest.remove_prefix(cut + partSeparator.size());
    }
    parts.push_back(rest);
    // Parts the input lacks become empty views, so callers can index up to count.
    parts.resize(count);
    return parts;
}
