#include "TestHost.h"

#include "app/HostConfig.h"

#include <fstream>
#include <iterator>

namespace
{
std::string ReadWhole(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}
}

TestHost::TestHost(const std::string& languageFile)
    : previous(hostConfig)
{
    root.MakeFolder("program");
    root.MakeFolder("data");
    root.MakeFolder("source");
    std::string settings = "ProgramRelease=1.2\n";
    if (!languageFile.empty())
        settings += "LanguageFile=" + languageFile + "\n";
    settings += "[Directories]\nDataPath=" + root.File("data") + "\n";
    root.Write("user.conf", settings);
    hostConfig = new HostConfig("Pelora", wxString(root.File("user.conf")),
                                wxString(root.File("machine.conf")));
    hostConfig->SetPath(ProgramFolder(), Program);
}

TestHost::~TestHost()
{
    delete hostConfig;
    hostConfig = previous;
}

wxString TestHost::ProgramFolder() const
{
    return root.File("program");
}

wxString TestHost::DataFolder() const
{
    return root.File("data");
}

wxString TestHost::SourceFolder() const
{
    return root.File("source");
}

std::string TestHost::WriteSource(const std::string& name, const std::string& bytes) const
{
    return root.Write("source/" + name, bytes);
}

void TestHost::WriteProgramFile(const std::string& name, const std::string& bytes) const
{
    root.Write("program/" + name, bytes);
}

std::string TestHost::ReadData(const std::string& name) const
{
    return ReadWhole(root.File("data/" + name));
}

std::string TestHost::ReadProgramFile(const std::string& name) const
{
    return ReadWhole(root.File("program/" + name));
}
