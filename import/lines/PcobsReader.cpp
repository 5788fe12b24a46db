/*
 * Finds one observer's file in the source folder, skips its header and streams the observations
 * into the sink, telling it apart whether the file failed to open or to be read.
 */
#include "import/lines/PcobsReader.h"

#include "import/lines/LineReader.h"
#include "import/lines/ObservationLines.h"
#include "import/reader/ByteText.h"
#include "import/reader/ReaderInput.h"
#include "import/reader/RecordSink.h"

#include <wx/intl.h>

#include <string_view>

namespace
{
constexpr int headerLines = 2;
}

PcobsReader::PcobsReader(const ReaderInput& input, RecordSink& sink, const char* fileSuffix)
    : sink(sink),
      dates(input.dates),
      fileSuffix(fileSuffix),
      folder(input.sourceFolder)
{
}

bool PcobsReader::ReadObserver(const wxString& code)
{
    path = folder.FindFile(code + fileSuffix);
    const wxString cannotOpen = wxString::Format(_("PCOBS  database file '%s' cannot be opened."), path);
    LineReader reader;
    if (!reader.Open(path))
    {
        sink.CannotOpen(cannotOpen, reader.error());
        return false;
    }
    std::string_view header;
    int skipped = 0;
    // The count is tested first, so the first observation is not read and lost as a third header
    // line.
    while (skipped < headerLines && reader.ReadLine(header))
        ++skipped;
    if (!ReadObservationLines(reader, TextObservationLayout::pcobs, ToBytes(code), spellings, dates, sink))
        return false;
    // A read error ends the lines as the file's end does; only failed() distinguishes them.
    if (!reader.failed())
        return true;
    sink.CannotRead(cannotOpen, reader.error());
    return false;
}
