#ifndef PELGATH_TESTS_SOURCEDATA_H
#define PELGATH_TESTS_SOURCEDATA_H

#include <string>

// Source lines of the two text formats, laid out at their fixed columns, and
// catalogue entries; the VALT_ESZ tables come from ValtEszFixture.
class SourceData
{
public:
    static std::string PcobsLine(const std::string& star, const std::string& jd, const std::string& magnitude,
                                 const std::string& observer);
    static std::string KsoloLine(const std::string& star, const std::string& jd, const std::string& magnitude,
                                 const std::string& observer);
    // One stars.db entry of the host's catalogue.
    static std::string CatalogueEntry(const std::string& name);
};

#endif
