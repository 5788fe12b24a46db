#ifndef PELGATH_BENCHMARKDATA_H
#define PELGATH_BENCHMARKDATA_H

#include <cstdint>
#include <random>
#include <string>
#include <vector>

// Source data of all three formats and a host catalogue, made up but shaped
// like real archives: observations of many observers over tens of thousands
// of stars, the magnitude and band forms the readers meet, CR LF lines, and
// dBase tables with their 162-byte headers and 0x1A end marks.  The same
// arguments always give the same bytes.
class BenchmarkData
{
public:
    BenchmarkData(long observations, int observers, int catalogueNames, int starTableRecords);

    // The codes of the first `observers` observers, as the data use them.
    static std::vector<std::string> ObserverCodes(int observers);
    const std::vector<std::string>& observerCodes() const { return codes; }
    long observations() const { return totalObservations; }

    // "stars.db": every name a VALT_ESZ star is known by, bar a few, and
    // names for the text formats' stars.
    void WriteCatalogue(const std::string& programFolder) const;
    // Per observer a few "<CODE>nnnn.raw" files holding its share of the lines.
    void WriteKsolo(const std::string& folder);
    // Per observer "<code>Cumulative.txt": two header lines, then its lines.
    void WritePcobs(const std::string& folder);
    // "c_eszl.dbf" with the observers' records interleaved, and "C_cszot.dbf".
    void WriteValtEsz(const std::string& folder);

    // VALT_ESZ records that star identification must reject: their
    // designation is not in the star table, or their star's name is not in
    // the catalogue.
    long valtEszRejections() const { return rejections; }

private:
    struct Star
    {
        std::string name;
        std::string constellation;
        std::string harvard;
        std::string hostName;
        bool catalogued;
    };

    std::string TextLine(bool ksolo, const std::string& code);
    std::uint32_t Next() { return random(); }

    long totalObservations;
    int catalogueSize;
    std::vector<std::string> codes;
    std::vector<Star> stars;
    std::vector<std::string> textStarNames;
    std::mt19937 random;
    long rejections = 0;
};

#endif
