/*
 * Adds lines to a text file in the program folder and formats local time stamps. The first Append
 * opens the file and the destructor closes it.
 */
#include "import/ProgramFolderText.h"

#include "host/HostConfig.h"

#include <wx/time.h>
#include <wx/wxcrt.h>

#include <ctime>

// Only a reference to the configuration is kept, and it is used as late as Append, so the
// configuration must outlive this object.
ProgramFolderText::ProgramFolderText(const HostConfig& config, const wxString& name)
    : config(config),
      name(name)
{
}

ProgramFolderText::~ProgramFolderText()
{
    if (file != nullptr)
        std::fclose(file);
}

void ProgramFolderText::Append(const std::string& line)
{
    if (file == nullptr)
        file = wxFopen(config.GetPath(name, Program), "a");
    if (file == nullptr)
        return;
    std::fwrite(line.data(), 1, line.size(), file);
    std::fflush(file);
}

void ProgramFolderText::Append(const HostConfig& config, const wxString& name, const std::string& line)
{
    // The temporary is destroyed at the end of this statement, which closes the file.
    ProgramFolderText(config, name).Append(line);
}

std::string ProgramFolderText::TimeStamp()
{
    return TimeStamp(std::time(nullptr));
}

std::string ProgramFolderText::TimeStamp(std::time_t when)
{
    std::tm local{};
    char stamp[128] = "";
    // When the conversion to local time fails, the stamp stays empty.
    if (wxLocaltime_r(&when, &local) != nullptr)
        std::strftime(stamp, sizeof stamp, "%c", &local);
    return stamp;
}
