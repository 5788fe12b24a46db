#include "support/FixtureFolder.h"

#include "support/FileBytes.h"
#include "support/TemporaryFolder.h"
#include "support/TestPlatform.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <system_error>

FixtureFolder::FixtureFolder(const wxString& parent)
    : folder(MakeTemporaryFolder("pelgath", parent))
{
}

FixtureFolder::~FixtureFolder()
{
    // A test that made the folder read-only to provoke a failed write may
    // have stopped before giving the permission back.
    if (TestPlatform::FileModes())
        TestPlatform::SetMode(Bytes(), 0755);
    // By bytes: a name in no encoding, which some tests make, stops the
    // framework's listing and would leave the folder behind.
    std::error_code ignored;
    std::filesystem::remove_all(std::filesystem::u8path(Bytes()), ignored);
}

std::string FixtureFolder::Bytes() const
{
    return PathBytes(folder);
}

std::string FixtureFolder::File(const std::string& name) const
{
    return Bytes() + "/" + name;
}

std::string FixtureFolder::Write(const std::string& name, const std::string& bytes) const
{
    const std::string path = File(name);
    std::FILE* file = OpenPath(path, "wb");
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
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::u8path(Bytes())))
        names.push_back(entry.path().filename().u8string());
    std::sort(names.begin(), names.end());
    return names;
}

void FixtureFolder::MakeFolder(const std::string& name) const
{
    std::error_code failure;
    if (!std::filesystem::create_directory(std::filesystem::u8path(File(name)), failure))
        throw std::runtime_error("cannot create " + name);
}
