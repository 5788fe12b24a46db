/*
 * Keeps one table row for each source format and hands it out by enumeration value. A row carries
 * file names, a caption and a factory function, so a reader is made without switching on the
 * format: MakeReader passes the row itself to the factory, which picks the names its reader needs.
 * Page positions, enumeration values and table rows must keep the same order, as plain casts lead
 * from one to the next.
 */
#include "import/run/SourceFormat.h"

#include "import/lines/KsoloReader.h"
#include "import/lines/PcobsReader.h"
#include "import/valtesz/ValtEszReader.h"

#include <wx/intl.h>

namespace
{
std::unique_ptr<SourceReader> MakeValtEsz(const ReaderInput& input, RecordSink& sink, const SourceFormatInfo& info)
{
    return std::make_unique<ValtEszReader>(input, sink, info.observationTable, info.starTable);
}

std::unique_ptr<SourceReader> MakePcobs(const ReaderInput& input, RecordSink& sink, const SourceFormatInfo& info)
{
    return std::make_unique<PcobsReader>(input, sink, info.observerFileSuffix);
}

std::unique_ptr<SourceReader> MakeKsolo(const ReaderInput& input, RecordSink& sink, const SourceFormatInfo& info)
{
    return std::make_unique<KsoloReader>(input, sink, info.observerFileSuffix);
}

// In the order of the enumeration.
const SourceFormatInfo formats[sourceFormatCount] = {
    {"VALT_ESZ 1.05", wxTRANSLATE("Import VALT_ESZ data"), "c_eszl.dbf", nullptr, nullptr, "c_eszl.dbf", "C_cszot.dbf",
     MakeValtEsz},
    {"PCObs 1.2-1.4", wxTRANSLATE("Import PCObs data"), "???Cumulative.txt", "???Cumulative.txt", "Cumulative.txt",
     nullptr, nullptr, MakePcobs},
    {"KSOLO 4.2", wxTRANSLATE("Import KSOLO data"), "*.raw", "*.raw", "*.raw", nullptr, nullptr, MakeKsolo},
};
} // namespace

std::optional<SourceFormat> SourceFormatAt(int position)
{
    // Positions 0 to 2 pass; -1 or 3 gives nothing, so the cast cannot make a value that InfoOf
    // would index outside the table.
    if (position < 0 || position >= sourceFormatCount)
        return std::nullopt;
    return static_cast<SourceFormat>(position);
}

const SourceFormatInfo& InfoOf(SourceFormat format)
{
    return formats[static_cast<int>(format)];
}

std::unique_ptr<SourceReader> SourceFormatInfo::MakeReader(const ReaderInput& input, RecordSink& sink) const
{
    return makeReader(input, sink, *this);
}

wxString SourceFormatInfo::TranslatedCaption() const
{
    // The table only marks the caption for translation; the lookup happens here, at each call.
    return wxGetTranslation(caption);
}
