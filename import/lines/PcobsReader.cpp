#include "import/lines/PcobsReader.h"

#include "import/run/ImportRun.h"
#include "import/lines/LineReader.h"
#include "import/lines/TextObservationLayout.h"

#include <wx/intl.h>

#include <string_view>

namespace
{
constexpr int headerLines = 2;
}

PcobsReader::PcobsReader(ImportRun& run, const char* fileSuffix)
    : run(run),
      fileSuffix(fileSuffix),
      folder(run.options().sourceFolder)
{
}

bool PcobsReader::ReadObserver(const wxString& code)
{
    path = folder.FindFile(code + fileSuffix);
    const wxString cannotOpen = wxString::Format(_("PCOBS  database file '%s' cannot be opened."), path);
    LineReader reader;
    if (!reader.Open(path))
    {
        run.Fail(reader.error().Explain(cannotOpen));
        return false;
    }
    std::string_view header;
    int skipped = 0;
    while (skipped < headerLines && reader.ReadLine(header))
        ++skipped;
    if (!ImportObservationLines(reader, TextObservationLayout::pcobs, code, spellings, run))
        return false;
    if (!reader.failed())
        return true;
    run.Abandon(cannotOpen, reader.error());
    return false;
}
