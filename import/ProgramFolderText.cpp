/*
 * Adds lines to text files in the program folder and supplies the time stamp such lines can start
 * with.
 */
#include "import/ProgramFolderText.h"

#include "host/HostConfig.h"

#include <wx/time.h>
#include <wx/wxcrt.h>

#include <cstdio>
#include <ctime>

void ProgramFolderText::Append(const HostConfig& config, const wxString& name, const std::string& line)
{
    std::FILE* file = wxFopen(config.GetPath(name, Program), "a");
    if (file == nullptr)
        return;
    std::fwrite(line.data(), 1, line.size(), file);
    std::fclose(file);
}

std::string ProgramFolderText::TimeStamp()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    char stamp[128] = "";
    // The stamp stays empty when the time cannot be converted to local time.
    if (wxLocaltime_r(&now, &local) != nullptr)
        std::strftime(stamp, sizeof stamp, "%c", &local);
    return stamp;
}
