#ifndef PELGATH_REJECTIONLIST_H
#define PELGATH_REJECTIONLIST_H

#include "import/run/ProgramFolderText.h"
#include "import/run/SourceFormat.h"
#include "import/run/TextFilePlace.h"

#include <wx/string.h>

#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class HostConfig;

// "Pelgath-rejected.txt" in the program folder (or, where the program folder
// cannot take it, in the user's own folder for the program's files): one
// line for every observation an import has rejected, whether its message was
// shown or not, so that the user can mend the star names and import those
// observations again.  Tab-separated, for a spreadsheet; append-only, like the log, and
// never read by the program.
class RejectionList
{
public:
    // The list in the program folder that the configuration names; it is
    // opened at the first rejection and kept open while this object lives.
    explicit RejectionList(const HostConfig& config);

    // Appends the time, the format, the observer's code, the reason (the
    // first line of the rejection's message) and the record's fields; gives
    // where the line went.  A list that cannot be written never disturbs the
    // import.
    const TextFilePlace& Append(SourceFormat format, std::string_view observer, const wxString& message,
                                const std::vector<std::string_view>& fields);

private:
    // TimeStamp, formatted once for each second: a run can reject many
    // observations in one.
    const std::string& TimeStamp();

    ProgramFolderText file;
    std::optional<std::time_t> stampedAt;
    std::string stamp;
};

#endif
