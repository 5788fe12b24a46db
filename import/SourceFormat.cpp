/*
 * Holds one table row per source format, with its names, file patterns and the function that makes
 * its reader. A list position becomes a format through SourceFormatAt, and InfoOf then picks the
 * row.
 */
#include "import/SourceFormat.h"

#include "import/KsoloReader.h"
#include "import/PcobsReader.h"
#include "import/ValtEszReader.h"

#include <wx/intl.h>

namespace
{
// Gives every reader's constructor the same signature, so that a plain function pointer fits in
// the table.
template <class Reader>
std::unique_ptr<SourceReader> Make(ImportRun& run)
{
    return std::make_unique<Reader>(run);
}

// In the order of the enumeration.
const SourceFormatInfo formats[sourceFormatCount] = {
    {"VALT_ESZ 1.05", wxTRANSLATE("Import VALT_ESZ data"), "c_eszl.dbf", nullptr, nullptr, "c_eszl.dbf", "C_cszot.dbf",
     Make<ValtEszReader>},
    {"PCObs 1.2-1.4", wxTRANSLATE("Import PCObs data"), "???Cumulative.txt", "???Cumulative.txt", "Cumulative.txt",
     nullptr, nullptr, Make<PcobsReader>},
    {"KSOLO 4.2", wxTRANSLATE("Import KSOLO data"), "*.raw", "*.raw", "*.raw", nullptr, nullptr, Make<KsoloReader>},
};
} // namespace

std::optional<SourceFormat> SourceFormatAt(int position)
{
    // Position -1 (no choice yet) and 3 give no format, while 2 gives KSOLO.
    if (position < 0 || position >= sourceFormatCount)
        return std::nullopt;
    return static_cast<SourceFormat>(position);
}

const SourceFormatInfo& InfoOf(SourceFormat format)
{
    // The index is not checked here, so a bare number has to pass through SourceFormatAt first.
    return formats[static_cast<int>(format)];
}

wxString SourceFormatInfo::TranslatedCaption() const
{
    // The table holds the untranslated text; looking it up at each call follows the language then
    // in force.
    return wxGetTranslation(caption);
}
