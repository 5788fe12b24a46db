/*
 * Creates a uniquely named temporary folder, hands out paths in it as bytes and removes it with
 * its content in the destructor.
 */
#include "FixtureFolder.h"

#include <wx/filefn.h>
#include <wx/filename.h>

#include <cstdio>
#include <stdexcept>
#include <sys/stat.h>

FixtureFolder::FixtureFolder()
{
    const wxString base = wxFileName::CreateTempFileName("pelgath");
    // CreateTempFileName has created an empty file to reserve the name, and it must go before a
    // folder can take that name.
    wxRemoveFile(base);
    if (!wxMkdir(base))
        throw std::runtime_error("cannot create a temporary folder");
    folder = base;
}

FixtureFolder::~FixtureFolder()
{
    wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE);
}

std::string FixtureFolder::File(const std::string& name) const
{
    // The path's bytes in the file system's encoding; the name is appended unconverted.
    const wxScopedCharBuffer bytes = folder.fn_str();
    return std::string(bytes.data(), bytes.length()) + "/" + name;
}

std::string FixtureFolder::Write(const std::string& name, const std::string& bytes) const
{
    const std::string path = File(name);
    // Binary mode keeps line ends and zero bytes as given.
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        throw std::runtime_error("cannot write " + path);
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
    return path;
}

void FixtureFolder::MakeFolder(const std::string& name) const
{
    if (mkdir(File(name).c_str(), 0755) != 0)
        throw std::runtime_error("cannot create " + name);
}
