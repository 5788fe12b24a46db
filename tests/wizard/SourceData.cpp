/*
 * Builds source lines and catalogue entries as raw strings for the tests' files.
 */
#include "SourceData.h"

#include "support/SourceLine.h"

std::string SourceData::PcobsLine(const std::string& star, const std::string& jd, const std::string& magnitude,
                                  const std::string& observer)
{
    // Pairs of column and text, ended by CR LF.
    return SourceLine({{8, star}, {18, jd}, {30, magnitude}, {36, " V     "}, {62, observer}}) + "\r\n";
}

std::string SourceData::KsoloLine(const std::string& star, const std::string& jd, const std::string& magnitude,
                                  const std::string& observer)
{
    return SourceLine({{13, star}, {30, jd}, {45, magnitude}, {51, " V     "}, {60, observer}}) + "\r\n";
}

std::string SourceData::CatalogueEntry(const std::string& name)
{
    // A fixed 37 bytes: "R AND" fills five and leaves 32 NULs.
    std::string entry(37, '\0');
    entry.replace(0, name.size(), name);
    return entry;
}
