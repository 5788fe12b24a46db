#include "import/run/ImportLog.h"

#include "import/reader/ByteText.h"
#include "import/run/ProgramFolderText.h"
#include "import/run/SourceFormat.h"
#include "store/PlatformFiles.h"

#include <string>
#include <string_view>

namespace
{
// As printf's "%-*s": the text up to a NUL, blank-padded to the width, a
// longer text whole.
std::string Column(std::string_view text, std::size_t width)
{
    std::string column(UpToNul(text));
    if (column.size() < width)
        column.resize(width, ' ');
    return column;
}
} // namespace

void ImportLog::Append(const HostConfig& config, SourceFormat format, const wxString& observer,
                       const wxString& sourcePath)
{
    // The code is the source's own bytes.
    const std::string line = Column(ProgramFolderText::TimeStamp(), 25) + ' ' + Column(InfoOf(format).name, 16) + ' '
                             + Column(ToBytes(observer), 5) + ' ' + PlatformFiles::PathBytes(sourcePath) + '\n';
    ProgramFolderText::Append(config, "Pelgath.log", line);
}
