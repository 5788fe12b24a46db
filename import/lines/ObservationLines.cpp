/*
 * Pulls lines from a reader one by one, passes over those of other observers, and packs the rest
 * directly into the sink's records.
 */
#include "import/lines/ObservationLines.h"

#include "import/lines/LineReader.h"
#include "import/reader/RecordSink.h"

bool ReadObservationLines(LineReader& reader, const TextObservationLayout& layout, std::string_view code,
                          ColumnSpellings& spellings, const JulianDateReader& dates, RecordSink& sink)
{
    std::string_view line;
    while (reader.ReadLine(line))
    {
        if (!IsObservationOf(line, layout, code))
            continue;
        // Asked for only once the line matches, so a skipped line leaves no unfilled record.
        unsigned char* record = sink.NewRecord();
        if (record == nullptr)
            return false;
        PackReaderLine(line, layout, dates, spellings, record);
        if (!sink.RecordFilled())
            return false;
    }
    return true;
}
