#include "import/run/RejectionList.h"

#include "import/run/SourceFormat.h"
#include "store/PlatformFiles.h"

#include <string>

namespace
{
// A tab or a line end inside a field would move the columns of the rest of
// the line or start a new one; the source's other bytes are written as they
// are, in the observer's old code page.
void AppendField(std::string& line, std::string_view field)
{
    line += '\t';
    for (const char byte : field)
        line += static_cast<unsigned char>(byte) < 0x20 ? ' ' : byte;
}
} // namespace

RejectionList::RejectionList(const HostConfig& config)
    : file(config, "Pelgath-rejected.txt")
{
}

const TextFilePlace& RejectionList::Append(SourceFormat format, std::string_view observer, const wxString& message,
                                           const std::vector<std::string_view>& fields)
{
    std::string line = TimeStamp();
    AppendField(line, InfoOf(format).name);
    AppendField(line, observer);
    AppendField(line, PlatformFiles::TextBytes(message.BeforeFirst('\n')));
    for (const std::string_view field : fields)
        AppendField(line, field);
    line += '\n';
    return file.Append(line);
}

const std::string& RejectionList::TimeStamp()
{
    const std::time_t now = std::time(nullptr);
    if (now != stampedAt)
    {
        stamp = ProgramFolderText::TimeStamp(now);
        stampedAt = now;
    }
    return stamp;
}
