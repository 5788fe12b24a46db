#ifndef PELGATH_TESTS_SOURCEDATA_H
#define PELGATH_TESTS_SOURCEDATA_H

#include <string>

// Source data of the three formats, laid out at their fixed columns.
class SourceData
{
public:
    static std::string PcobsLine(const std::string& star, const std::string& jd,
                                 const std::string& magnitude, const std::string& observer);
    static std::string KsoloLine(const std::string& star, const std::string& jd,
                                 const std::string& magnitude, const std::string& observer);
    // One c_eszl.dbf record: JD minus 2400000, flag, magnitude, designation, initials.
    static std::string ValtEszObservation(const std::string& jd, char flag,
                                          const std::string& magnitude,
                                          const std::string& harvard,
                                          const std::string& initials);
    // One C_cszot.dbf record.
    static std::string ValtEszStar(const std::string& name, const std::string& constellation,
                                   const std::string& harvard);
    // A dBase table: a 162-byte header that is never read, then the records.
    static std::string DbaseTable(const std::string& records);
    // One stars.db entry of the host's catalogue.
    static std::string CatalogueEntry(const std::string& name);
};

#endif
