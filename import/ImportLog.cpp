#include "import/ImportLog.h"

#include "app/HostConfig.h"
#include "import/ByteText.h"
#include "import/SourceFormat.h"

#include <wx/time.h>
#include <wx/wxcrt.h>

#include <cstdio>
#include <ctime>
#include <string>

void ImportLog::Append(SourceFormat format, const wxString& observer, const wxString& sourcePath)
{
    const wxString logPath = hostConfig->GetPath("Pelgath.log", Program);
    // Text mode: on Windows the lines end in CR LF, as the host's tools expect.
    std::FILE* log = wxFopen(logPath, "a");
    if (log == nullptr)
        return;

    const std::time_t now = std::time(nullptr);
    std::tm local{};
    char stamp[128] = "";
    if (wxLocaltime_r(&now, &local) != nullptr)
        std::strftime(stamp, sizeof stamp, "%c", &local);

    // The code is the source's own bytes; the path is named as the file
    // system names it, on Windows in the system's code page.
    const std::string code = ToBytes(observer);
#ifdef __WINDOWS__
    const auto path = sourcePath.mb_str(wxConvLocal);
#else
    const auto path = sourcePath.fn_str();
#endif
    std::fprintf(log, "%-25s %-16s %-5s %s\n", stamp, InfoOf(format).name, code.c_str(),
                 path.data() != nullptr ? path.data() : "");
    std::fclose(log);
}
