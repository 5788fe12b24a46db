/*
 * Runs imports in a TestHost and reads back from its folders what they left. The constructor
 * points the options at the source folder, and each RunImport then sets only the format and the
 * observers, so whatever else a test changes in the options holds for its later runs. The reporter
 * is not emptied between runs either: its texts and tally add up over a test.
 */
#include "support/ImportFixture.h"

#include "host/HostConfig.h"
#include "import/run/ImportRun.h"

#include <cstring>

ImportFixture::ImportFixture()
    : root(host.Root()),
      sourceFolder(host.SourceFolder()),
      dataFolder(host.DataFolder()),
      programFolder(host.ProgramFolder())
{
    options.sourceFolder = sourceFolder;
}

std::string ImportFixture::Source(const std::string& name, const std::string& bytes) const
{
    return host.WriteSource(name, bytes);
}

std::string ImportFixture::DataFile(const std::string& name) const
{
    return root.File("data/" + name);
}

std::string ImportFixture::ProgramFile(const std::string& name) const
{
    return root.File("program/" + name);
}

void ImportFixture::RunImport(SourceFormat format, const std::vector<wxString>& observers)
{
    options.format = format;
    options.observers.clear();
    for (const wxString& code : observers)
        options.observers.Add(code);
    ImportRun(options, reporter, host.Installation()).Run();
}

std::vector<ObservationFields> ImportFixture::StoredRecords(const std::string& code) const
{
    const std::string bytes = FileBytes(DataFile(code + ".obs"));
    std::vector<ObservationFields> records;
    // The literal has seven characters, so the eighth byte compared is its closing NUL. A shorter
    // file or another header gives no records.
    if (bytes.size() < 8 || std::memcmp(bytes.data(), "/OBS:V2", 8) != 0)
        return records;
    // An incomplete record at the end is left out.
    for (std::size_t at = 8; at + ObservationRecord::size <= bytes.size(); at += ObservationRecord::size)
        records.push_back(ObservationFields::Unpack(reinterpret_cast<const unsigned char*>(bytes.data() + at)));
    return records;
}

std::vector<std::string> ImportFixture::LogLines() const
{
    std::vector<std::string> lines;
    const std::string text = FileBytes(ProgramFile("Pelgath.log"));
    std::size_t start = 0;
    for (std::size_t end; (end = text.find(lineEnd, start)) != std::string::npos; start = end + lineEnd.size())
        lines.push_back(text.substr(start, end - start));
    // Text after the last line end is a line too; a log that ends with one gives no empty last
    // line.
    if (start < text.size())
        lines.push_back(text.substr(start));
    return lines;
}

wxString ImportFixture::UsersOnDisk() const
{
    return host.OpenStore()->Read("Users", "");
}

void ImportFixture::WriteConfig(const wxString& key, const wxString& value)
{
    host.Config().Write(key, value);
}
