#ifndef PELGATH_TESTS_SUPPORT_SOURCESAMPLES_H
#define PELGATH_TESTS_SUPPORT_SOURCESAMPLES_H

#include <string>
#include <vector>

// Files of every kind the program reads, as their programs write them.
namespace SourceSamples
{

// An observer's PCObs file: two header lines, then `lines` observations.
std::string PcobsFile(const std::string& code, int lines);
// A KSOLO ".raw" file of `lines` observations.
std::string KsoloFile(const std::string& code, int lines);
// VALT_ESZ's star table with the one star R AND, and an observation table
// with `lines` observations of it for each code.
std::string ValtEszStarTable();
std::string ValtEszObservationTable(const std::vector<std::string>& codes, int lines);
// A "stars.db" that knows R AND.
std::string StarsDb();
// A version-2 ".obs" file with the given ids.
std::string ObsFile(const std::vector<int>& ids);

} // namespace SourceSamples

#endif
