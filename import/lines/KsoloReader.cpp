#include "import/lines/KsoloReader.h"

#include "import/reader/ByteText.h"
#include "import/run/ImportRun.h"
#include "import/lines/LineReader.h"
#include "import/lines/TextObservationLayout.h"

#include <wx/intl.h>

#include <string>

KsoloReader::KsoloReader(ImportRun& run, const char* fileSuffix)
    : run(run),
      fileSuffix(fileSuffix),
      folder(run.options().sourceFolder)
{
}

// KSOLO names its files and marks its lines with the code in capitals.
wxString KsoloReader::FileCode(const wxString& code) const
{
    return FromBytes(RuntimeUpperCase(ToBytes(code)));
}

bool KsoloReader::ReadObserver(const wxString& code)
{
    const wxArrayString files = folder.ListFiles(code + fileSuffix, false);
    for (const wxString& path : files)
    {
        const wxString cannotOpen = wxString::Format(_("KSOLO database file '%s' cannot be opened."), path);
        LineReader reader;
        if (!reader.Open(path))
        {
            run.Fail(reader.error().Explain(cannotOpen));
            return false;
        }
        if (!ImportObservationLines(reader, TextObservationLayout::ksolo, code, spellings, run))
            return false;
        if (reader.failed())
        {
            // What was read of the file is not all of it: the observer's
            // other files do not go in without it.
            run.Abandon(cannotOpen, reader.error());
            return false;
        }
        reader.Close();
        run.LogSource(code, path);
    }
    return true;
}
