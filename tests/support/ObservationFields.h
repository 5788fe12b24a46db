#ifndef PELGATH_OBSERVATIONFIELDS_H
#define PELGATH_OBSERVATIONFIELDS_H

#include "store/ObservationRecord.h"

#include <cstdint>
#include <string_view>

class ObservationFile;

// A record's fields one by one, for tests to build records and to read what
// was stored.  Pack and Unpack lay them out at their fixed offsets, so the
// compiler's padding never reaches the bytes compared.
struct ObservationFields
{
    std::int32_t id = 0;
    char star[ObservationRecord::packedStar.width] = {};
    double jd = 0.0;
    char magnitude[ObservationRecord::packedMagnitude.width] = {};
    char band[ObservationRecord::packedBand.width] = {};
    char scope[ObservationRecord::packedScope.width] = {};
    char text7[ObservationRecord::packedText7.width] = {};
    char text11[ObservationRecord::packedText11.width] = {};
    char code4[ObservationRecord::packedCode4.width] = {};   // may be full, without a NUL
    char text32[ObservationRecord::packedText32.width] = {}; // may be full, without a NUL

    void Pack(unsigned char* out) const;
    static ObservationFields Unpack(const unsigned char* in);
};

// Adds the record at the end of the file's table: 0, or -1 when the table
// cannot grow.
int AddFields(ObservationFile& file, const ObservationFields& fields);

// The text of a field, up to its NUL or its full width.
template <std::size_t N>
std::string_view FieldText(const char (&field)[N])
{
    std::size_t length = 0;
    while (length < N && field[length] != '\0')
        ++length;
    return std::string_view(field, length);
}

#endif
