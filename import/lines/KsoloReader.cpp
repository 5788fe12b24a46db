#include "import/lines/KsoloReader.h"

#include "import/lines/LineReader.h"
#include "import/lines/ObservationLines.h"
#include "import/reader/ByteText.h"
#include "import/reader/ReaderInput.h"
#include "import/reader/RecordSink.h"

#include <wx/intl.h>

#include <string>

KsoloReader::KsoloReader(const ReaderInput& input, RecordSink& sink, const char* fileSuffix)
    : sink(sink),
      dates(input.dates),
      fileSuffix(fileSuffix),
      folder(input.sourceFolder)
{
}

// KSOLO names its files and marks its lines with the code in capitals.
wxString KsoloReader::FileCode(const wxString& code) const
{
    return FromBytes(RuntimeUpperCase(ToBytes(code)));
}

bool KsoloReader::ReadObserver(const wxString& code)
{
    const std::string codeBytes = ToBytes(code);
    for (const wxString& path : folder.ListFiles(code + fileSuffix, false))
    {
        if (!ReadFile(path, codeBytes))
            return false;
    }
    return true;
}

bool KsoloReader::ReadFile(const wxString& path, const std::string& code)
{
    const wxString cannotOpen = wxString::Format(_("KSOLO database file '%s' cannot be opened."), path);
    LineReader reader;
    if (!reader.Open(path))
    {
        sink.CannotOpen(cannotOpen, reader.error());
        return false;
    }
    if (!ReadObservationLines(reader, TextObservationLayout::ksolo, code, spellings, dates, sink))
        return false;
    if (reader.failed())
    {
        // What was read of the file is not all of it: the observer's other
        // files do not go in without it.
        sink.CannotRead(cannotOpen, reader.error());
        return false;
    }
    sink.SourceRead(path);
    return true;
}
