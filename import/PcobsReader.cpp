#include "import/PcobsReader.h"

#include "app/HostConfig.h"
#include "import/ByteText.h"
#include "import/ImportLog.h"
#include "import/ImportRun.h"
#include "import/LineReader.h"
#include "import/SourceFolder.h"
#include "import/SourceFormat.h"
#include "import/TextObservationLayout.h"
#include "store/ObservationRecord.h"

#include <wx/intl.h>

#include <string>

namespace
{
constexpr int headerLines = 2;
}

PcobsReader::PcobsReader(ImportRun& run)
    : run(run)
{
}

bool PcobsReader::Read()
{
    const SourceFolder folder(run.options().sourceFolder);
    for (const wxString& code : run.options().observers)
    {
        wxString path;
        bool read = false;
        const bool goOn = run.ObserverPass(code, [&] {
            path = folder.FindFile(code + "Cumulative.txt");
            read = ReadFile(path);
            return read;
        });
        if (!goOn)
            return false;
        // A code that names no file is skipped without reading anything.
        if (read)
            ImportLog::Append(PCObs, currentObserver, path);
    }
    return true;
}

bool PcobsReader::ReadFile(const wxString& path)
{
    LineReader reader;
    if (!reader.Open(path))
    {
        run.Fail(wxString::Format(_("PCOBS  database file '%s' cannot be opened."), path),
                 _("Import PCObs data"));
        return false;
    }
    const std::string observer = ToBytes(currentObserver);
    std::string line;
    int skipped = 0;
    while (skipped < headerLines && reader.ReadLine(line))
        ++skipped;
    while (reader.ReadLine(line))
    {
        auto record = ConvertObservationLine(line, TextObservationLayout::pcobs, observer, run);
        if (record && !run.AddRecord(*record))
            return false;
    }
    return true;
}
