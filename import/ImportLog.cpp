#include "import/ImportLog.h"

#include "app/HostConfig.h"
#include "import/ByteText.h"
#include "import/SourceFormat.h"

#include <cstdio>
#include <ctime>
#include <string>

void ImportLog::Append(int formatIndex, const wxString& observer, const wxString& sourcePath)
{
    const wxString logPath = hostConfig->GetPath("Pelgath.log", Program);
    std::FILE* log = std::fopen(logPath.fn_str(), "a");
    if (log == nullptr)
        return;

    const std::time_t now = std::time(nullptr);
    std::tm local{};
    char stamp[128] = "";
    if (localtime_r(&now, &local) != nullptr)
        std::strftime(stamp, sizeof stamp, "%c", &local);

    const char* format = formatIndex >= 0 && formatIndex < sourceFormatCount
                             ? sourceFormatNames[formatIndex]
                             : "";
    // The code is the source's own bytes; the path is named as the file
    // system names it.
    const std::string code = ToBytes(observer);
    const auto path = sourcePath.fn_str();
    std::fprintf(log, "%-25s %-16s %-5s %s\n", stamp, format, code.c_str(),
                 path.data() != nullptr ? path.data() : "");
    std::fclose(log);
}
