#include "SourceData.h"

#include "import/lines/TextObservationLayout.h"
#include "support/ImportFixture.h"

namespace
{
std::string Line(const TextObservationLayout& layout, const std::string& star, const std::string& jd,
                 const std::string& magnitude, const std::string& observer)
{
    LineFields fields;
    fields.star = star;
    fields.julianDate = jd;
    fields.magnitude = magnitude;
    fields.bandAndCodes = " V     ";
    fields.observer = observer;
    return BuildLine(layout, fields) + "\r\n";
}
} // namespace

std::string SourceData::PcobsLine(const std::string& star, const std::string& jd, const std::string& magnitude,
                                  const std::string& observer)
{
    return Line(TextObservationLayout::pcobs, star, jd, magnitude, observer);
}

std::string SourceData::KsoloLine(const std::string& star, const std::string& jd, const std::string& magnitude,
                                  const std::string& observer)
{
    return Line(TextObservationLayout::ksolo, star, jd, magnitude, observer);
}

std::string SourceData::CatalogueEntry(const std::string& name)
{
    std::string entry(37, '\0');
    entry.replace(0, name.size(), name);
    return entry;
}
