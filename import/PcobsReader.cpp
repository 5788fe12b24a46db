/*
 * Imports one observer's PCObs file: finds it by code, passes over the header and packs each
 * matching line straight into a record supplied by the run. The lines are matched against
 * currentObserver, not the argument of ReadObserver, so both must name the same observer before
 * the call.
 */
#include "import/PcobsReader.h"

#include "app/HostConfig.h"
#include "import/ByteText.h"
#include "import/ImportRun.h"
#include "import/LineReader.h"
#include "import/TextObservationLayout.h"

#include <wx/intl.h>

#include <string>

namespace
{
constexpr int headerLines = 2;
}

PcobsReader::PcobsReader(ImportRun& run)
    : run(run), folder(run.options().sourceFolder)
{
}

bool PcobsReader::ReadObserver(const wxString& code)
{
    path = folder.FindFile(code + "Cumulative.txt");
    LineReader reader;
    if (!reader.Open(path))
    {
        run.Fail(wxString::Format(_("PCOBS  database file '%s' cannot be opened."), path));
        return false;
    }
    const std::string observer = ToBytes(currentObserver);
    std::string line;
    int skipped = 0;
    // The count is tested first, so the third line is not consumed; a shorter file simply gives no
    // records.
    while (skipped < headerLines && reader.ReadLine(line))
        ++skipped;
    while (reader.ReadLine(line))
    {
        if (!IsObservationOf(line, TextObservationLayout::pcobs, observer))
            continue;
        unsigned char* record = run.NewRecord();
        if (record == nullptr)
            return false;
        PackObservationLine(line, TextObservationLayout::pcobs, run, record);
    }
    return true;
}
