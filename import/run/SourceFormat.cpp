#include "import/run/SourceFormat.h"

#include "import/lines/KsoloReader.h"
#include "import/lines/PcobsReader.h"
#include "import/valtesz/ValtEszReader.h"

#include <wx/intl.h>

namespace
{
std::unique_ptr<SourceReader> MakeValtEsz(ImportRun& run, const SourceFormatInfo& info)
{
    return std::make_unique<ValtEszReader>(run, info.observationTable, info.starTable);
}

std::unique_ptr<SourceReader> MakePcobs(ImportRun& run, const SourceFormatInfo& info)
{
    return std::make_unique<PcobsReader>(run, info.observerFileSuffix);
}

std::unique_ptr<SourceReader> MakeKsolo(ImportRun& run, const SourceFormatInfo& info)
{
    return std::make_unique<KsoloReader>(run, info.observerFileSuffix);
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
    if (position < 0 || position >= sourceFormatCount)
        return std::nullopt;
    return static_cast<SourceFormat>(position);
}

const SourceFormatInfo& InfoOf(SourceFormat format)
{
    return formats[static_cast<int>(format)];
}

std::unique_ptr<SourceReader> SourceFormatInfo::MakeReader(ImportRun& run) const
{
    return makeReader(run, *this);
}

wxString SourceFormatInfo::TranslatedCaption() const
{
    return wxGetTranslation(caption);
}
