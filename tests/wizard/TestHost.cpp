#include "TestHost.h"

#include "app/HostConfig.h"

namespace
{
std::string Settings(const FixtureFolder& root, const std::string& languageFile)
{
    std::string settings = "ProgramRelease=1.2\n";
    if (!languageFile.empty())
        settings += "LanguageFile=" + languageFile + "\n";
    return settings + "[Directories]\nDataPath=" + root.File("data") + "\n";
}
} // namespace

TestHost::TestHost(const std::string& languageFile)
    : store(root.path(), Settings(root, languageFile)),
      config(store.Open()),
      previous(hostConfig)
{
    root.MakeFolder("program");
    root.MakeFolder("data");
    root.MakeFolder("source");
    hostConfig = config.get();
    hostConfig->SetPath(ProgramFolder(), Program);
}

TestHost::~TestHost()
{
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
    return root.Read("data/" + name);
}

std::string TestHost::ReadProgramFile(const std::string& name) const
{
    return root.Read("program/" + name);
}
