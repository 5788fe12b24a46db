#include "import/ProgramFolderText.h"

#include "app/HostConfig.h"

#include <wx/time.h>
#include <wx/wxcrt.h>

#include <cstdio>
#include <ctime>

void ProgramFolderText::Append(const wxString& name, const std::string& line)
{
    std::FILE* file = wxFopen(hostConfig->GetPath(name, Program), "a");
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
    if (wxLocaltime_r(&now, &local) != nullptr)
        std::strftime(stamp, sizeof stamp, "%c", &local);
    return stamp;
}

std::string ProgramFolderText::PathBytes(const wxString& path)
{
#ifdef __WINDOWS__
    const auto bytes = path.mb_str(wxConvLocal);
#else
    const auto bytes = path.fn_str();
#endif
    return bytes.data() != nullptr ? std::string(bytes.data()) : std::string();
}

std::string ProgramFolderText::TextBytes(const wxString& text)
{
#ifdef __WINDOWS__
    const auto local = text.mb_str(wxConvLocal);
    if (local.data() != nullptr)
        return local.data();
#endif
    return text.utf8_string();
}
