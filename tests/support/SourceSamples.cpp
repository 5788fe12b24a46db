/*
 * Builds small input files in memory and returns their bytes; nothing is written to disk here.
 * Stars in the PCObs and KSOLO files are named from the observer's code and a number from 1, such
 * as "ABC-1", so a record can be traced to its file and line.
 */
#include "support/ObservationFields.h"
#include "support/SourceSamples.h"

#include "store/ObservationRecord.h"
#include "support/SourceLine.h"
#include "support/ValtEszFixture.h"

namespace SourceSamples
{

std::string PcobsFile(const std::string& code, int lines)
{
    std::string file = "PCObs cumulative file\r\nstar       jd\r\n";
    for (int i = 1; i <= lines; ++i)
    {
        const std::string star = code + "-" + std::to_string(i);
        file += SourceLine({{8, star}, {18, "2451000.5"}, {30, "9.8"}, {36, " V"}, {54, "t7"}, {62, code}}) + "\r\n";
    }
    return file;
}

std::string KsoloFile(const std::string& code, int lines)
{
    std::string file;
    for (int i = 1; i <= lines; ++i)
    {
        const std::string star = code + "-" + std::to_string(i);
        // "<11:" has no decimal point, so a reader has to bring it to "<11.0 :", and " V  A" has
        // to be split into a band and a code.
        file += SourceLine({{13, star}, {30, "2452000.125"}, {45, "<11:"}, {51, " V  A"}, {60, code}}) + "\r\n";
    }
    return file;
}

std::string ValtEszStarTable()
{
    return ValtEszFixture::StarTable(ValtEszFixture::Star("R", "AND", "0001+38"));
}

std::string ValtEszObservationTable(const std::vector<std::string>& codes, int lines)
{
    std::string records;
    // The codes take turns: for "A" and "B" and 2 lines the order is A, B, A, B.
    for (int i = 0; i < lines; ++i)
        for (const std::string& code : codes)
            records += ValtEszFixture::Observation("51234.5", ' ', "9.5", "0001+38", code);
    return ValtEszFixture::ObservationTable(records);
}

std::string StarsDb()
{
    std::string entry(37, '\0');
    entry.replace(0, 5, "R AND");
    return entry;
}

std::string ObsFile(const std::vector<int>& ids)
{
    // The length 8 takes in the literal's NUL, the last byte of the header that
    // ImportFixture::StoredRecords compares.
    std::string bytes("/OBS:V2", 8);
    for (const int id : ids)
    {
        ObservationFields record;
        record.id = id;
        SetField(record.star, "OLD " + std::to_string(id));
        // The date follows the id: id 3 gives 2450003.5.
        record.jd = 2450000.5 + id;
        unsigned char packed[ObservationRecord::size];
        record.Pack(packed);
        bytes.append(reinterpret_cast<const char*>(packed), sizeof packed);
    }
    return bytes;
}

} // namespace SourceSamples
