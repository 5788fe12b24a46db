#include "support/FixtureFolder.h"

#include "support/FileBytes.h"

#include <wx/filefn.h>
#include <wx/filename.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <sys/stat.h>

FixtureFolder::FixtureFolder()
{
    const wxString base = wxFileName::CreateTempFileName("pelgath");
    wxRemoveFile(base);
    if (!wxMkdir(base))
        throw std::runtime_error("cannot create a temporary folder");
    folder = base;
}

FixtureFolder::~FixtureFolder()
{
    // A test that made the folder read-only to provoke a failed write may
    // have stopped before giving the permission back.
    chmod(Bytes().c_str(), 0755);
    wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE);
}

std::string FixtureFolder::Bytes() const
{
    const wxScopedCharBuffer bytes = folder.fn_str();
    return std::string(bytes.data(), bytes.length());
}

std::string FixtureFolder::File(const std::string& name) const
{
    return Bytes() + "/" + name;
}

std::string FixtureFolder::Write(const std::string& name, const std::string& bytes) const
{
    const std::string path = File(name);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        throw std::runtime_error("cannot write " + path);
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    if (std::fclose(file) != 0 || !written)
        throw std::runtime_error("cannot write " + path);
    return path;
}

std::string FixtureFolder::Read(const std::string& name) const
{
    return FileBytes(File(name));
}

std::vector<std::string> FixtureFolder::Names() const
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(Bytes()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

void FixtureFolder::MakeFolder(const std::string& name) const
{
    if (mkdir(File(name).c_str(), 0755) != 0)
        throw std::runtime_error("cannot create " + name);
}
