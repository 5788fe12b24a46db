#ifndef PELGATH_TESTS_SUPPORT_REFERENCECONVERSIONS_H
#define PELGATH_TESTS_SUPPORT_REFERENCECONVERSIONS_H

#include "import/lines/TextObservationLayout.h"
#include "store/ObservationRecord.h"

#include <array>
#include <string>
#include <string_view>

class JulianDateReader;

// The conversions of a source text as their rules state them, one step after
// the other on std::string, with the C runtime doing every conversion of a
// number.  The program converts the same texts by faster ways of its own;
// the tests, the fuzzers and conversion_equality hold the two against each
// other, so nothing here may share code with what it checks.
namespace ReferenceConversions
{

// strtod of the text, under the locale in force, after its first
// foreignDecimal() has been made the nativeDecimal() of `dates`.  A NUL in
// the text ends the number, as it ends any C string.
double JulianDate(std::string_view text, const JulianDateReader& dates);

// The same double to the last bit: -0.0 is not 0.0, and NaNs must agree in
// sign and payload.
bool SameBits(double a, double b);

// The host's form of a KSOLO or PCObs magnitude column of at most 6 bytes,
// with the mend that keeps an uncertainty mark inside the record's field.
std::string Magnitude(std::string_view column);

struct BandAndCodes
{
    std::string band;
    // Every code, before the record's field cuts them to four.
    std::string codes;
};
BandAndCodes BandColumn(std::string_view column);

// VALT_ESZ's "%c%4.1f" of the flag and the number in the magnitude text
// (strtod, up to a NUL), as the record's field keeps it: up to the first NUL
// of what was written, at most 7 bytes.
std::string ValtEszMagnitude(char fainterFlag, std::string_view magnitudeText);

// The record a KSOLO or PCObs line gives: every field but scope and id,
// which stay zero like every byte between the fields.
using Record = std::array<unsigned char, ObservationRecord::size>;
Record PackLine(std::string_view line, const TextObservationLayout& layout, const JulianDateReader& dates);

// The name of the field that holds the first byte where the two records
// differ, or an empty text when they are the same.
std::string FirstDifference(const unsigned char* record, const Record& reference);

// The bytes of a text with every byte that is not printable ASCII written as
// \xHH, for the message that shows a mismatch.
std::string Visible(std::string_view text);
// A double's exact value in hexadecimal ("%a"), for the same messages.
std::string Hex(double value);

} // namespace ReferenceConversions

#endif
